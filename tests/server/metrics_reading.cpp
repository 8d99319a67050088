#include "server/metrics_reading.hpp"

#include <httplib.h>

#include <sstream>

namespace servicetest {

std::string MetricsText(int port) {
    httplib::Client client("127.0.0.1", port);
    auto res = client.Get("/metrics");
    return res && res->status == 200 ? res->body : std::string();
}

double MetricValue(const std::string& text, const std::string& series) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.size() > series.size() && line.compare(0, series.size(), series) == 0 && line[series.size()] == ' ')
            return std::stod(line.substr(series.size() + 1));
    return -1;
}

}  // namespace servicetest
