/*
 * Writes the log lines for RespondChecker::Validate: the full URL with the answer text, the reason
 * an answer was unreadable, and a result code that goes no further.
 */
#include "service/respond_checker.hpp"

#include "platform/sys/log.hpp"

namespace marblix::respond_log {

void Response(const URLRequest& request) {
    engine::Log::Info("Response ---> " + request.fullURL + " : " + request.respondText);
}

void Exception(const std::string& why) { engine::Log::Error("Exception = " + why); }

void ErrorCode(std::int32_t code) { engine::Log::Info("[Network] Errorcode = " + std::to_string(code)); }

}  // namespace marblix::respond_log
