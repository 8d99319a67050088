#pragma once
// Query strings for GET requests, escaped the way the engine's form encoding escapes values.
#include <string>
#include <string_view>

#include "service/http_params.hpp"

namespace marblix {

class URLBuilder {
public:
    // "key=value&key=value" in the parameters' order, values escaped, a key alone with "=" when its
    // value is absent; "?" in front when asked. Empty text for no parameters (no "?" either).
    static std::string BuildQuery(const HttpParams& params, bool withQuestionMark);
    static std::string BuildURL(const std::string& baseUrl, const HttpParams& param);

    // UTF-8 bytes escaped: a space becomes '+'; control bytes, bytes above 0x7E and the reserved
    // characters @&;:<>=?"'/\!#%+$,{}|^[]` become '%' and two lower-case hex digits.
    static std::string Escape(std::string_view value);
};

}  // namespace marblix
