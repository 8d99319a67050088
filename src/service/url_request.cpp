/*
 * Carries one request from its parameters to its callbacks. WithParam sets method and parameters,
 * Send fixes the full URL and hands the object to HTTPRequest, and Success, Failed and Waiting
 * pass the outcome to whichever callbacks were set.
 */
#include "service/url_request.hpp"

#include <utility>

#include "service/http_request.hpp"
#include "service/url_builder.hpp"

namespace marblix {

URLRequest::URLRequest(std::string url, Callback success, Callback failed, std::function<void()> waiting)
    : onFailed(std::move(failed)), onSuccess(std::move(success)), onWaiting(std::move(waiting)), URL(std::move(url)) {}

URLRequest& URLRequest::WithParam(HttpMehod _httpMethod, HttpParams _params) {
    _method = _httpMethod;
    httpParams = std::move(_params);
    return *this;
}

void URLRequest::Send() { Send(waitingTrigger, timeoutTrigger); }

void URLRequest::Send(std::int32_t _waitingTrigger, std::int32_t _timeoutTrigger) {
    ++attempt;
    // A POST keeps the bare address here, and its parameters stay in httpParams for the transfer.
    fullURL = _method == HttpMehod::POST ? URL : URL + URLBuilder::BuildQuery(httpParams, true);
    waitingTrigger = _waitingTrigger;
    timeoutTrigger = _timeoutTrigger;
    // shared_from_this throws std::bad_weak_ptr if no shared_ptr owns the request, so one on the
    // stack cannot be sent.
    HTTPRequest::Send(shared_from_this(), MethodName(_method));
}

void URLRequest::Success() {
    if (onSuccess) onSuccess(*this);
}

void URLRequest::Failed(const std::string& error) {
    // Text and code are stored before the callback runs, because it receives the request and may
    // read them.
    errorMessage = error;
    respondCode = -1;
    if (onFailed) onFailed(*this);
}

void URLRequest::Waiting() {
    if (onWaiting) onWaiting();
}

}  // namespace marblix
