#pragma once
// Checks an answer before an operation sees it: the body must read as the operation's answer
// record, and only result codes 0 and 1 reach the operation's validator. Every other outcome is
// logged and goes no further.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "service/http_error_code.hpp"
#include "service/url_request.hpp"

namespace marblix {

namespace respond_log {
void Response(const URLRequest& request);
void Exception(const std::string& why);
void ErrorCode(std::int32_t code);
}  // namespace respond_log

class RespondChecker {
public:
    // T is an answer record with `respond` and a reader `static std::optional<T> FromJson(text, error)`.
    template <class T>
    static void Validate(URLRequest& request, const std::function<void(std::int32_t, const T&)>& validator) {
        std::string why;
        std::optional<T> record = T::FromJson(request.respondText, &why);
        respond_log::Response(request);
        std::int32_t code = HTTPErrorCode::FAILED;
        if (record)
            code = record->respond;
        else
            respond_log::Exception(why);
        if (record && (code == 0 || code == 1)) {
            if (validator) validator(code, *record);
            return;
        }
        respond_log::ErrorCode(code);
    }
};

}  // namespace marblix
