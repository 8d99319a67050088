#pragma once
// The parameter that proves who calls: sent to the service, never written to a log, not even
// enciphered (whoever holds the log's pass phrase must not become the player).
#include "service/http_params.hpp"

namespace marblix {

inline constexpr const char* kTokenParam = "token";

// The parameters without the secret, in their order.
inline HttpParams WithoutSecrets(const HttpParams& params) {
    HttpParams out;
    for (const auto& [key, value] : params)
        if (key != kTokenParam) out.Add(key, value);
    return out;
}

}  // namespace marblix
