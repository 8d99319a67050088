#pragma once
// What a route sees of a request and what it answers, whatever server carries them: the path, the
// parameters in the order they came, the caller's address. Routes are kept by method and path; a
// path may hold {placeholders}, each matching one non-empty segment.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace marblix_service {

using FormParams = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method;
    std::string path;                   // decoded, without the query
    FormParams query;                   // from the query string
    FormParams form;                    // from a form body (application/x-www-form-urlencoded)
    std::string address;                // the caller's, as text
    std::vector<std::string> pathArgs;  // the segments the route's {placeholders} matched

    // The first value of `key` in the query, or null.
    const std::string* QueryValue(const std::string& key) const;
};

struct HttpAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    // For the request log and the metrics: the answer's `respond` (-1: none) and, for a refused
    // request, what was wrong (a parameter's name, never its value).
    int respond = -1;
    std::string fault;

    static HttpAnswer Json(int status, std::string body, int respond, std::string fault = {});
};

// The answer of every refusal outside the operations' own: any client reads `respond` 2.
HttpAnswer FaultAnswer(int status);

using HttpHandler = std::function<HttpAnswer(const HttpRequest&)>;

class HttpRoutes {
public:
    void Get(std::string path, HttpHandler handler) { Add("GET", std::move(path), std::move(handler)); }
    void Post(std::string path, HttpHandler handler) { Add("POST", std::move(path), std::move(handler)); }

    // Finds the route (filling request.pathArgs) and answers: 404 for an unknown path, 405 with Allow
    // for a known path and another method. `label` is set to the route's path as it was added (the
    // bounded set the metrics count by) or "other".
    HttpAnswer Answer(HttpRequest& request, std::string& label) const;
    // The route's path as added, or "other": for requests refused before they reach a route.
    std::string LabelOf(const std::string& path) const;

private:
    struct Route {
        std::string method;
        std::string path;
        std::vector<std::string> segments;
        HttpHandler handler;
    };
    void Add(std::string method, std::string path, HttpHandler handler);
    static bool Matches(const Route& route, const std::string& path, std::vector<std::string>* args);

    std::vector<Route> routes_;
};

}  // namespace marblix_service
