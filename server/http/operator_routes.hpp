#pragma once
// What an operator or a balancer asks: GET /health (200 while the database answers, 503 when it
// does not) and GET /metrics (the Prometheus text format).
#include "http/http_routes.hpp"
#include "http/service_metrics.hpp"

namespace marblix_service {

class Storage;

void AddOperatorRoutes(HttpRoutes& routes, Storage& storage, const ServiceMetrics& metrics);

}  // namespace marblix_service
