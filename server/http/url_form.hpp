#pragma once
// application/x-www-form-urlencoded text (a query string or a form body) as its pairs, in order.
#include <string_view>

#include "http/http_routes.hpp"

namespace marblix_service {

// "+" is a space and %XX a byte; a "%" without two hex digits stays as it is. Empty pieces
// ("a=1&&b=2") are skipped; a piece without "=" has an empty value.
FormParams ParseUrlEncoded(std::string_view text);

}  // namespace marblix_service
