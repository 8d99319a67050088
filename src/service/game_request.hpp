#pragma once
// The entry point of every service operation: base address plus path, default callbacks, and a
// request that is only sent while the device has a network (offline it is dropped: nothing is sent
// and no callback ever runs).
#include <string>
#include <vector>

#include "service/http_mehod.hpp"
#include "service/http_params.hpp"
#include "service/url_request.hpp"

namespace marblix {

class GameRequest {
public:
    enum class Mode : int { Silent = 0, Normal = 1, Retry = 2 };  // carried, not acted on
    struct Result {};

    static inline std::string lastRequestURL;                // the address of the last request started
    static inline std::vector<std::string> postParamFilter;  // kept for the operations; unused

    static Result Request(const std::string& path, HttpMehod httpMethod, HttpParams params,
                          URLRequest::Callback onSuccess, URLRequest::Callback onFailed, Mode mode);
    // The same without the waiting notice; a missing failure action logs the error text.
    static Result RequestNoDialog(const std::string& path, HttpMehod httpMethod, HttpParams params,
                                  URLRequest::Callback onSuccess, URLRequest::Callback onFailed, Mode mode);
};

}  // namespace marblix
