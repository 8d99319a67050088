/*
 * Builds and starts service requests. Both entry points fill in a failure action when the caller
 * gives none, then hand over to Start, which joins the address, wraps the callbacks in a shared
 * URLRequest and sends it. They differ in the waiting hook and in that default: Request stays
 * silent, RequestNoDialog logs.
 */
#include "service/game_request.hpp"

#include <memory>
#include <utility>

#include "platform/sys/device.hpp"
#include "platform/sys/log.hpp"
#include "service/network_api_manager.hpp"
#include "service/service_config.hpp"

namespace marblix {

namespace {

GameRequest::Result Start(const std::string& path, HttpMehod httpMethod, HttpParams params,
                          URLRequest::Callback onSuccess, URLRequest::Callback onFailed,
                          std::function<void()> waiting) {
    const std::string url = ServiceConfig::API_BASE_URL() + path;
    // Set before the network check, so it also names a request that is then dropped offline.
    GameRequest::lastRequestURL = url;
    auto request = std::make_shared<URLRequest>(url, std::move(onSuccess), std::move(onFailed), std::move(waiting));
    request->WithParam(httpMethod, std::move(params));
    // The Result is empty either way, so a caller cannot learn from it that nothing was sent.
    if (engine::Device::internetReachable()) request->Send();
    return {};
}

}  // namespace

GameRequest::Result GameRequest::Request(const std::string& path, HttpMehod httpMethod, HttpParams params,
                                         URLRequest::Callback onSuccess, URLRequest::Callback onFailed, Mode) {
    static const URLRequest::Callback doNothing = [](URLRequest&) {};
    return Start(path, httpMethod, std::move(params), std::move(onSuccess),
                 onFailed ? std::move(onFailed) : URLRequest::Callback(doNothing),
                 [] { NetworkApiManager::NetworkWaiting(); });
}

GameRequest::Result GameRequest::RequestNoDialog(const std::string& path, HttpMehod httpMethod, HttpParams params,
                                                 URLRequest::Callback onSuccess, URLRequest::Callback onFailed, Mode) {
    static const URLRequest::Callback logError = [](URLRequest& r) { engine::Log::Error(r.errorMessage); };
    return Start(path, httpMethod, std::move(params), std::move(onSuccess),
                 onFailed ? std::move(onFailed) : URLRequest::Callback(logError), nullptr);
}

}  // namespace marblix
