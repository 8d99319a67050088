#include "service/respond_checker.hpp"

#include <nlohmann/json.hpp>

#include "platform/sys/log.hpp"
#include "service/secret_params.hpp"

namespace marblix::respond_log {

namespace {

// The answer as logged: an answer's secret is the player's, not the log's.
std::string Loggable(const std::string& text) {
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains(kTokenParam)) return text;
    doc.erase(kTokenParam);
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void Response(const URLRequest& request) {
    engine::Log::Info("Response ---> " + request.fullURL + " : " + Loggable(request.respondText));
}

void Exception(const std::string& why) { engine::Log::Error("Exception = " + why); }

void ErrorCode(std::int32_t code) { engine::Log::Info("[Network] Errorcode = " + std::to_string(code)); }

}  // namespace marblix::respond_log
