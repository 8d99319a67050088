/*
 * Builds query strings from request parameters. BuildURL appends to the base address what
 * BuildQuery joins, and BuildQuery passes present values through Escape while keys are written as
 * given.
 */
#include "service/url_builder.hpp"

namespace marblix {

namespace {
constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
}

std::string URLBuilder::Escape(std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(value.size() * 3);
    for (char ch : value) {
        // Plain char may be signed; as unsigned, a byte above 0x7F gives valid indexes into kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (c == ' ') {
            out += '+';
        } else if (c < 0x20 || c > 0x7E || kReserved.find(ch) != std::string_view::npos) {
            out += '%';
            // The high half of the byte comes first: & is 0x26 and becomes %26, and the two UTF-8
            // bytes of é become %c3%a9.
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        } else {
            out += ch;
        }
    }
    return out;
}

std::string URLBuilder::BuildQuery(const HttpParams& params, bool withQuestionMark) {
    if (params.empty()) return "";
    std::string out = withQuestionMark ? "?" : "";
    bool first = true;
    for (const auto& [key, value] : params) {
        if (!first) out += '&';
        first = false;
        out += key;
        out += '=';
        if (!std::holds_alternative<std::monostate>(value)) out += Escape(TextForm(value));
    }
    return out;
}

std::string URLBuilder::BuildURL(const std::string& baseUrl, const HttpParams& param) {
    return baseUrl + BuildQuery(param, true);
}

}  // namespace marblix
