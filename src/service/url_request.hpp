#pragma once
// One request to the game service: its address, parameters, callbacks and outcome. Requests live
// in a shared_ptr (make them with std::make_shared) because the transfer's routine keeps them
// alive until it ends.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "service/http_mehod.hpp"
#include "service/http_params.hpp"

namespace marblix {

class URLRequest : public std::enable_shared_from_this<URLRequest> {
public:
    using Callback = std::function<void(URLRequest&)>;

    static constexpr std::int32_t kDefaultTimeoutMs = 60000;
    static constexpr std::int32_t kDefaultWaitingMs = 1000;

    HttpMehod _method = HttpMehod::POST;
    std::string errorMessage;  // the transport's text after a failure
    HttpParams httpParams;
    std::int32_t attempt = 0;  // raised each time the request is sent
    Callback onFailed;
    Callback onSuccess;
    std::function<void()> onWaiting;
    std::vector<unsigned char> respondByteArray;
    std::int32_t respondCode = 0;  // 200 after an answer, -1 after a failure
    std::string respondText;
    std::string URL;      // base address plus operation path
    std::string fullURL;  // what was requested (with the query string for GET)
    // The transfer's time limit in milliseconds: a transfer still running then fails with a text,
    // so a request can never wait forever.
    std::int32_t timeoutTrigger = kDefaultTimeoutMs;
    std::int32_t waitingTrigger = kDefaultWaitingMs;  // carried for the waiting notice, not used

    URLRequest(std::string url, Callback success, Callback failed, std::function<void()> waiting);

    URLRequest& WithParam(HttpMehod _httpMethod, HttpParams _params);

    void Send();
    void Send(std::int32_t _waitingTrigger, std::int32_t _timeoutTrigger);

    void Success();
    void Failed(const std::string& error);
    void Waiting();
};

}  // namespace marblix
