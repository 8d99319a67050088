#include "http/operator_routes.hpp"

#include "metered_storage.hpp"

namespace marblix_service {

void AddOperatorRoutes(HttpRoutes& routes, Storage& storage, const ServiceMetrics& metrics) {
    routes.Get("/health", [&storage](const HttpRequest&) {
        if (StorageReachable(storage)) return HttpAnswer::Json(200, R"({"status":"ok"})", -1);
        HttpAnswer down = HttpAnswer::Json(503, R"({"status":"database unreachable"})", -1, "database unreachable");
        down.headers.emplace_back("Retry-After", "5");
        return down;
    });
    routes.Get("/metrics", [&metrics](const HttpRequest&) {
        HttpAnswer a;
        a.body = metrics.Render();
        a.contentType = "text/plain; version=0.0.4; charset=utf-8";
        return a;
    });
}

}  // namespace marblix_service
