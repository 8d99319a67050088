#include "http/http_routes.hpp"

namespace marblix_service {

namespace {

std::vector<std::string> Segments(const std::string& path) {
    std::vector<std::string> out;
    std::size_t at = 1;
    while (at <= path.size()) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        out.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

bool IsPlaceholder(const std::string& segment) {
    return segment.size() > 2 && segment.front() == '{' && segment.back() == '}';
}

}  // namespace

const std::string* HttpRequest::QueryValue(const std::string& key) const {
    for (const auto& [k, v] : query)
        if (k == key) return &v;
    return nullptr;
}

HttpAnswer HttpAnswer::Json(int status, std::string body, int respond, std::string fault) {
    HttpAnswer a;
    a.status = status;
    a.body = std::move(body);
    a.respond = respond;
    a.fault = std::move(fault);
    return a;
}

HttpAnswer FaultAnswer(int status) { return HttpAnswer::Json(status, "{\"respond\":2}", 2); }

void HttpRoutes::Add(std::string method, std::string path, HttpHandler handler) {
    std::vector<std::string> segments = Segments(path);
    routes_.push_back({std::move(method), std::move(path), std::move(segments), std::move(handler)});
}

bool HttpRoutes::Matches(const Route& route, const std::string& path, std::vector<std::string>* args) {
    if (route.path == path) return true;
    if (route.path.find('{') == std::string::npos || path.empty() || path[0] != '/') return false;
    const std::vector<std::string> segments = Segments(path);
    if (segments.size() != route.segments.size()) return false;
    std::vector<std::string> found;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (IsPlaceholder(route.segments[i])) {
            if (segments[i].empty()) return false;
            found.push_back(segments[i]);
        } else if (segments[i] != route.segments[i]) {
            return false;
        }
    }
    if (args) *args = std::move(found);
    return true;
}

HttpAnswer HttpRoutes::Answer(HttpRequest& request, std::string& label) const {
    std::string allow;
    label = "other";
    for (const Route& route : routes_) {
        std::vector<std::string> args;
        if (!Matches(route, request.path, &args)) continue;
        label = route.path;
        if (route.method != request.method) {
            if (allow.find(route.method) == std::string::npos) allow += (allow.empty() ? "" : ", ") + route.method;
            continue;
        }
        request.pathArgs = std::move(args);
        return route.handler(request);
    }
    if (allow.empty()) return FaultAnswer(404);
    HttpAnswer refused = FaultAnswer(405);
    refused.headers.emplace_back("Allow", allow);
    return refused;
}

std::string HttpRoutes::LabelOf(const std::string& path) const {
    for (const Route& route : routes_)
        if (Matches(route, path, nullptr)) return route.path;
    return "other";
}

}  // namespace marblix_service
