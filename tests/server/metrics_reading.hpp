#pragma once
// Reads the service's GET /metrics the way a scraper does.
#include <string>

namespace servicetest {

// The text of GET /metrics on the loopback port; empty when it did not answer 200.
std::string MetricsText(int port);
// The value of the sample whose name and labels are exactly `series` (e.g.
// `marblix_requests_total{path="/health",respond="none"}`); -1 when there is none.
double MetricValue(const std::string& text, const std::string& series);

}  // namespace servicetest
