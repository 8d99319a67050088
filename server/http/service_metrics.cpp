#include "http/service_metrics.hpp"

#include <cstdio>

namespace marblix_service {

namespace {

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

void Header(std::string& out, const char* name, const char* type, const char* help) {
    out += std::string("# HELP ") + name + " " + help + "\n# TYPE " + name + " " + type + "\n";
}

void Gauge(std::string& out, const char* name, const char* help, double value) {
    Header(out, name, "gauge", help);
    out += std::string(name) + " " + Number(value) + "\n";
}

}  // namespace

void ServiceMetrics::CountRequest(const std::string& route, int respond, double seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++requests_[{route, respond}];
    Latency& l = latency_[route];
    for (std::size_t i = 0; i < kBuckets.size(); ++i)
        if (seconds <= kBuckets[i]) ++l.buckets[i];
    ++l.count;
    l.sum += seconds;
}

void ServiceMetrics::CountRefusal(const std::string& why) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++refusals_[why];
}

std::string ServiceMetrics::Render() const {
    std::string out;
    std::lock_guard<std::mutex> lock(mutex_);
    Header(out, "marblix_requests_total", "counter", "Requests answered, by route and the answer's respond.");
    for (const auto& [key, n] : requests_)
        out += "marblix_requests_total{path=\"" + key.first + "\",respond=\"" +
               (key.second < 0 ? std::string("none") : std::to_string(key.second)) + "\"} " + std::to_string(n) + "\n";
    Header(out, "marblix_request_duration_seconds", "histogram",
           "Time from a request's first line to its answer sent, by route.");
    for (const auto& [route, l] : latency_) {
        const std::string label = "path=\"" + route + "\"";
        for (std::size_t i = 0; i < kBuckets.size(); ++i)
            out += "marblix_request_duration_seconds_bucket{" + label + ",le=\"" + Number(kBuckets[i]) + "\"} " +
                   std::to_string(l.buckets[i]) + "\n";
        out += "marblix_request_duration_seconds_bucket{" + label + ",le=\"+Inf\"} " + std::to_string(l.count) + "\n";
        out += "marblix_request_duration_seconds_sum{" + label + "} " + Number(l.sum) + "\n";
        out += "marblix_request_duration_seconds_count{" + label + "} " + std::to_string(l.count) + "\n";
    }
    Header(out, "marblix_requests_refused_total", "counter",
           "Requests refused before any route, by reason (rate_limited, origin, too_large, timeout).");
    for (const auto& [why, n] : refusals_)
        out += "marblix_requests_refused_total{reason=\"" + why + "\"} " + std::to_string(n) + "\n";
    Header(out, "marblix_database_errors_total", "counter", "Units of work the database failed.");
    out += "marblix_database_errors_total " + std::to_string(databaseErrors.load()) + "\n";
    Header(out, "marblix_connections_cut_total", "counter",
           "Connections closed because their request did not arrive whole in time.");
    out += "marblix_connections_cut_total " + std::to_string(connectionsCut.load()) + "\n";
    Gauge(out, "marblix_open_connections", "HTTP connections open now.", static_cast<double>(openConnections.load()));
    Gauge(out, "marblix_requests_in_progress", "Requests being answered now.",
          static_cast<double>(requestsInProgress.load()));
    Gauge(out, "marblix_request_threads", "Threads answering requests.", requestThreads);
    Gauge(out, "marblix_database_work_in_progress", "Units of work holding or waiting for a database connection.",
          static_cast<double>(databaseWorkInProgress.load()));
    if (databaseConnections > 0)
        Gauge(out, "marblix_database_connections_max", "Most database connections this process opens.",
              databaseConnections);
    return out;
}

}  // namespace marblix_service
