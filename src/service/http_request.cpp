#include "service/http_request.hpp"

#include <algorithm>
#include <utility>

#include "service/network_api_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/net/http.hpp"
#include "platform/sys/log.hpp"
#include "service/http_error_code.hpp"
#include "service/secret_params.hpp"
#include "service/service_backoff.hpp"
#include "service/service_utils.hpp"
#include "service/url_request.hpp"

namespace marblix {

namespace {

constexpr int kTooManyRequests = 429;

// Owned jointly by the routine and the transfer's callback, so a callback that outlives the
// routine still writes to live memory.
struct Outcome {
    bool done = false;
    engine::HttpResult result;
};

// A routine stopped mid-transfer (its object destroyed) takes the transfer with it.
struct TransferGuard {
    // Zero means there is nothing to cancel.
    engine::HttpTransferId id = 0;
    TransferGuard() = default;
    // A copy's destructor would cancel a transfer that is still being waited for.
    TransferGuard(const TransferGuard&) = delete;
    TransferGuard& operator=(const TransferGuard&) = delete;
    ~TransferGuard() {
        if (id) engine::Http::Shared().Cancel(id);
    }
};

}  // namespace

HTTPRequest* HTTPRequest::MakeCarrier() {
    engine::World* w = engine::World::Current();
    if (!w) return nullptr;
    return w->CreateObject("[HTTPRequest]")->AddComponent<HTTPRequest>();
}

void HTTPRequest::Send(std::shared_ptr<URLRequest> requestHandler, std::string method) {
    // With no current world there is no carrier: nothing is sent and no callback runs.
    if (HTTPRequest* sender = MakeCarrier()) sender->Request(std::move(requestHandler), std::move(method));
}

void HTTPRequest::Request(std::shared_ptr<URLRequest> requestHandler, std::string method) {
    engine::Component* host = this;
    if (auto client = NetworkApiManager::instance()) host = &*client;
    host->StartRoutine(
        Transfer(std::move(requestHandler), std::move(method), engine::Handle<engine::GameObject>(&gameObject())));
}

engine::Routine HTTPRequest::Transfer(std::shared_ptr<URLRequest> requestHandler, std::string method,
                                      engine::Handle<engine::GameObject> carrier) {
    URLRequest& request = *requestHandler;
    request.Waiting();
    // The service asked for a pause: this request goes when it is over.
    if (ServiceBackoff::Waiting()) co_await engine::WaitUntil([] { return !ServiceBackoff::Waiting(); });

    auto outcome = std::make_shared<Outcome>();
    auto deliver = [outcome](engine::HttpResult result) {
        outcome->result = std::move(result);
        outcome->done = true;
    };
    engine::HttpTransferOptions limit;
    limit.totalTimeoutMs = std::max<long>(1, request.timeoutTrigger);

    TransferGuard transfer;
    if (method == "POST") {
        engine::FormFields form;
        for (const auto& [key, value] : request.httpParams) form.push_back({key, TextForm(value)});
        engine::Log::Info(request.fullURL +
                          " - param : " + ServiceUtils::Serialize(WithoutSecrets(request.httpParams)));
        transfer.id = engine::Http::Shared().PostForm(request.fullURL, form, deliver, limit);
    } else {
        transfer.id = engine::Http::Shared().Get(request.fullURL, deliver, limit);
    }

    // The transfer's own end resumes the routine (its result delivered). The frame keeps the
    // outcome; the condition only looks at it (a shared copy in a temporary of the awaited
    // expression is released twice by this compiler).
    if (!outcome->done) co_await engine::WaitUntil([o = outcome.get()] { return o->done; });
    transfer.id = 0;

    const engine::HttpResult& result = outcome->result;
    if (result.status == kTooManyRequests) ServiceBackoff::Note(result.retryAfterSeconds);
    if (!result.ok) {
        engine::Log::Error("Error: " + result.error);
        if (result.error.find("500") != std::string::npos) engine::Log::Error(request.fullURL);
        request.errorMessage = result.error;
        request.respondCode = HTTPErrorCode::FAILED;
        request.Failed(result.error);
    } else {
        request.respondCode = HTTPErrorCode::OK;
        request.respondByteArray.assign(result.body.begin(), result.body.end());
        request.respondText = result.body;
        request.Success();
    }

    if (engine::GameObject* obj = carrier.Get())
        if (engine::World* w = engine::World::Current()) w->Destroy(obj);
}

}  // namespace marblix
