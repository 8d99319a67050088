// libcurl's multi interface, advanced without blocking once a frame; libcurl itself is loaded on a
// thread when the first transport is made, and transfers asked for meanwhile wait in line.
#include "platform/net/http_transport.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/net/curl_global.hpp"
#include "platform/net/curl_api.hpp"

namespace engine {
namespace {

struct Transfer {
    const CurlApi* curl = nullptr;
    HttpTransferId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::size_t maxBody = 0;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The easy handle must already be out of the multi handle.
    ~Transfer() {
        if (easy) curl->easyCleanup(easy);
        curl->slistFreeAll(headers);
    }
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (n > transfer.maxBody - transfer.body.size()) {
        transfer.tooLarge = true;
        return 0;  // anything but n makes libcurl abort the transfer
    }
    transfer.body.append(data, n);
    return n;
}

HttpResult Failure(std::string error) {
    HttpResult result;
    result.error = std::move(error);
    return result;
}

// A transfer asked for while libcurl was still loading.
struct Queued {
    HttpTransferId id = 0;
    std::string url;
    std::optional<std::string> form;
    long totalTimeoutMs = 0;
};

class CurlTransport : public HttpTransport {
public:
    explicit CurlTransport(HttpOptions o) : options_(std::move(o)) { LoadCurlWhenNeeded(); }

    ~CurlTransport() override {
        CancelAll();
        if (multi_) curl_->multiCleanup(multi_);
    }

    void Start(HttpTransferId id, const std::string& url, const std::string* form, long totalTimeoutMs) override {
        // Until libcurl is there, transfers wait in line; they start, in order, on the first Advance after.
        if (!queued_.empty() || !Ready()) {
            queued_.push_back({id, url, form ? std::optional<std::string>(*form) : std::nullopt, totalTimeoutMs});
            return;
        }
        Begin(id, url, form, totalTimeoutMs);
    }

    void Advance(HttpFinished& finished) override {
        if (!queued_.empty() && Ready()) {
            for (const Queued& q : queued_) Begin(q.id, q.url, q.form ? &*q.form : nullptr, q.totalTimeoutMs);
            queued_.clear();
        }
        for (auto& f : failedAtStart_) finished.push_back(std::move(f));
        failedAtStart_.clear();
        if (running_.empty()) return;
        int stillRunning = 0;
        if (const CURLMcode mc = curl_->multiPerform(multi_, &stillRunning); mc != CURLM_OK) {
            // The group itself is broken: end every transfer rather than leave them waiting forever.
            for (auto& [id, transfer] : running_) {
                curl_->multiRemoveHandle(multi_, transfer->easy);
                finished.emplace_back(id, Failure(curl_->multiStrerror(mc)));
            }
            running_.clear();
            return;
        }
        int queued = 0;
        while (CURLMsg* msg = curl_->multiInfoRead(multi_, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            const CURLcode code = msg->data.result;  // msg is invalid once the handle is removed
            void* owner = nullptr;
            curl_->easyGetinfo(easy, CURLINFO_PRIVATE, &owner);
            auto& transfer = *static_cast<Transfer*>(owner);
            HttpResult result = Outcome(transfer, code);
            curl_->multiRemoveHandle(multi_, easy);
            const HttpTransferId id = transfer.id;
            finished.emplace_back(id, std::move(result));
            running_.erase(id);
        }
    }

    void Cancel(HttpTransferId id) override {
        if (auto it = running_.find(id); it != running_.end()) {
            curl_->multiRemoveHandle(multi_, it->second->easy);
            running_.erase(it);
        }
        std::erase_if(failedAtStart_, [id](const auto& f) { return f.first == id; });
        std::erase_if(queued_, [id](const Queued& q) { return q.id == id; });
    }

    void CancelAll() override {
        for (auto& [id, transfer] : running_) curl_->multiRemoveHandle(multi_, transfer->easy);
        running_.clear();
        failedAtStart_.clear();
        queued_.clear();
    }

    void CloseIdleConnections() override {
        if (!multi_ || !running_.empty() || !queued_.empty()) return;
        // The group owns the connection cache: a fresh group starts with none.
        curl_->multiCleanup(multi_);
        multi_ = curl_->multiInit();
        if (!multi_) {
            setupError_ = "libcurl could not create a transfer group";
        }
    }

private:
    // True once libcurl has either come (with a transfer group made) or failed to: from then on
    // transfers start, or fail with the reason, at once.
    bool Ready() {
        if (curl_ || !setupError_.empty()) return true;
        if (const CurlApi* api = CurlIfReady()) {
            multi_ = api->multiInit();
            if (!multi_)
                setupError_ = "libcurl could not create a transfer group";
            else
                curl_ = api;
            return true;
        }
        setupError_ = CurlFailure();
        return !setupError_.empty();
    }

    void Begin(HttpTransferId id, const std::string& url, const std::string* form, long totalTimeoutMs) {
        auto fail = [&](std::string error) { failedAtStart_.emplace_back(id, Failure(std::move(error))); };
        if (!setupError_.empty()) return fail(setupError_);
        auto transfer = std::make_unique<Transfer>();
        transfer->curl = curl_;
        transfer->id = id;
        transfer->maxBody = options_.maxBodyBytes;
        transfer->easy = curl_->easyInit();
        if (!transfer->easy) return fail("libcurl could not create a transfer");
        if (const CURLcode rc = Configure(*transfer, url, form, totalTimeoutMs); rc != CURLE_OK)
            return fail(curl_->easyStrerror(rc));
        if (const CURLMcode mc = curl_->multiAddHandle(multi_, transfer->easy); mc != CURLM_OK)
            return fail(curl_->multiStrerror(mc));
        running_.emplace(id, std::move(transfer));
    }

    CURLcode Configure(Transfer& t, const std::string& url, const std::string* form, long ownTimeoutMs) const {
        const long total = ownTimeoutMs > 0 ? ownTimeoutMs : options_.totalTimeoutMs;
        CURLcode rc = CURLE_OK;
        auto set = [&](CURLoption option, auto value) {
            if (rc == CURLE_OK) rc = curl_->easySetopt(t.easy, option, value);
        };
        set(CURLOPT_URL, url.c_str());
        // Addresses come from settings and from answers of other servers: never file:, ftp: and the like.
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);  // profile pictures answer with a redirect to their host
        set(CURLOPT_MAXREDIRS, 5L);
        set(CURLOPT_CONNECTTIMEOUT_MS, std::min(options_.connectTimeoutMs, total));
        set(CURLOPT_TIMEOUT_MS, total);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_USERAGENT, options_.userAgent.c_str());
        set(CURLOPT_ACCEPT_ENCODING, "");  // whatever this libcurl can decode; the body arrives decoded
        if (!options_.caBundlePath.empty()) set(CURLOPT_CAINFO, options_.caBundlePath.c_str());
        set(CURLOPT_ERRORBUFFER, t.errorBuffer);
        set(CURLOPT_WRITEFUNCTION, &WriteBody);
        set(CURLOPT_WRITEDATA, static_cast<void*>(&t));
        set(CURLOPT_PRIVATE, static_cast<void*>(&t));
        if (!form) {
            set(CURLOPT_HTTPGET, 1L);
            return rc;
        }
        if (rc != CURLE_OK) return rc;
        for (const char* line : {"Content-Type: application/x-www-form-urlencoded",
                                 "Expect:"}) {  // no 100-continue round trip before larger bodies
            curl_slist* list = curl_->slistAppend(t.headers, line);
            if (!list) return CURLE_OUT_OF_MEMORY;
            t.headers = list;
        }
        set(CURLOPT_HTTPHEADER, t.headers);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form->size()));
        set(CURLOPT_COPYPOSTFIELDS, form->c_str());
        return rc;
    }

    HttpResult Outcome(Transfer& t, CURLcode code) const {
        long status = 0;
        curl_->easyGetinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_OK) {
            HttpResult answer = FinishedAnswer(status, std::move(t.body));
            curl_off_t wait = -1;
            if (curl_->easyGetinfo(t.easy, CURLINFO_RETRY_AFTER, &wait) == CURLE_OK && wait >= 0)
                answer.retryAfterSeconds = static_cast<long>(wait);
            return answer;
        }
        HttpResult result;
        result.status = static_cast<int>(status);
        if (t.tooLarge)
            result.error = "The answer is larger than " + std::to_string(options_.maxBodyBytes) + " bytes";
        else
            result.error = t.errorBuffer[0] ? t.errorBuffer : curl_->easyStrerror(code);
        result.body = std::move(t.body);
        return result;
    }

    HttpOptions options_;
    const CurlApi* curl_ = nullptr;  // set once libcurl is loaded and the group made
    CURLM* multi_ = nullptr;
    std::vector<Queued> queued_;
    std::string setupError_;  // when set, every transfer fails with it
    std::unordered_map<HttpTransferId, std::unique_ptr<Transfer>> running_;
    HttpFinished failedAtStart_;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeHttpTransport(const HttpOptions& options) {
    return std::make_unique<CurlTransport>(options);
}

}  // namespace engine
