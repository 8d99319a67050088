#include "platform/net/http_client.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <utility>

#include "platform/net/curl_global.hpp"

namespace engine {
namespace {

struct Transfer {
    HttpTransferId id = 0;
    HttpCallback onDone;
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
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

struct Completion {
    HttpTransferId id = 0;
    HttpCallback onDone;
    HttpResult result;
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

}  // namespace

struct HttpClient::Impl {
    HttpOptions options;
    CURLM* multi = nullptr;
    std::string setupError;  // when set, every transfer fails with it
    HttpTransferId nextId = 1;
    std::unordered_map<HttpTransferId, std::unique_ptr<Transfer>> running;
    std::deque<Completion> ready;  // finished, callback not yet run

    explicit Impl(HttpOptions o) : options(std::move(o)) {
        setupError = EnsureCurlGlobalInit();
        if (setupError.empty()) {
            multi = curl_multi_init();
            if (!multi) setupError = "libcurl could not create a transfer group";
        }
    }

    ~Impl() {
        DropRunning();
        if (multi) curl_multi_cleanup(multi);
    }

    void DropRunning() {
        for (auto& [id, transfer] : running) curl_multi_remove_handle(multi, transfer->easy);
        running.clear();
    }

    CURLcode Configure(Transfer& t, const std::string& url, const std::string* form) const {
        CURLcode rc = CURLE_OK;
        auto set = [&](CURLoption option, auto value) {
            if (rc == CURLE_OK) rc = curl_easy_setopt(t.easy, option, value);
        };
        set(CURLOPT_URL, url.c_str());
        // Addresses come from settings and from answers of other servers: never file:, ftp: and the like.
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);  // profile pictures answer with a redirect to their host
        set(CURLOPT_MAXREDIRS, 5L);
        set(CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
        set(CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_USERAGENT, options.userAgent.c_str());
        set(CURLOPT_ACCEPT_ENCODING, "");  // whatever this libcurl can decode; the body arrives decoded
        if (!options.caBundlePath.empty()) set(CURLOPT_CAINFO, options.caBundlePath.c_str());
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
            curl_slist* list = curl_slist_append(t.headers, line);
            if (!list) return CURLE_OUT_OF_MEMORY;
            t.headers = list;
        }
        set(CURLOPT_HTTPHEADER, t.headers);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form->size()));
        set(CURLOPT_COPYPOSTFIELDS, form->c_str());
        return rc;
    }

    // Failures found before the transfer could start are still delivered from Poll(), like all others.
    HttpTransferId Start(const std::string& url, const std::string* form, HttpCallback onDone) {
        const HttpTransferId id = nextId++;
        auto fail = [&](std::string error) {
            ready.push_back({id, std::move(onDone), Failure(std::move(error))});
            return id;
        };
        if (!setupError.empty()) return fail(setupError);

        auto transfer = std::make_unique<Transfer>();
        transfer->id = id;
        transfer->maxBody = options.maxBodyBytes;
        transfer->easy = curl_easy_init();
        if (!transfer->easy) return fail("libcurl could not create a transfer");
        if (const CURLcode rc = Configure(*transfer, url, form); rc != CURLE_OK) return fail(curl_easy_strerror(rc));
        if (const CURLMcode mc = curl_multi_add_handle(multi, transfer->easy); mc != CURLM_OK)
            return fail(curl_multi_strerror(mc));
        transfer->onDone = std::move(onDone);
        running.emplace(id, std::move(transfer));
        return id;
    }

    HttpResult Outcome(Transfer& t, CURLcode code) const {
        HttpResult result;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        result.status = static_cast<int>(status);
        if (code != CURLE_OK) {
            if (t.tooLarge)
                result.error = "The answer is larger than " + std::to_string(options.maxBodyBytes) + " bytes";
            else
                result.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
        } else if (status >= 400) {
            // Same words libcurl uses for its own fail-on-error; the body is kept for the caller's log.
            result.error = "The requested URL returned error: " + std::to_string(status);
        } else {
            result.ok = true;
        }
        result.body = std::move(t.body);
        return result;
    }

    void Advance() {
        if (running.empty()) return;
        int stillRunning = 0;
        if (const CURLMcode mc = curl_multi_perform(multi, &stillRunning); mc != CURLM_OK) {
            // The group itself is broken: end every transfer rather than leave them waiting forever.
            for (auto& [id, transfer] : running) {
                curl_multi_remove_handle(multi, transfer->easy);
                ready.push_back({id, std::move(transfer->onDone), Failure(curl_multi_strerror(mc))});
            }
            running.clear();
            return;
        }
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            const CURLcode code = msg->data.result;  // msg is invalid once the handle is removed
            void* owner = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
            auto& transfer = *static_cast<Transfer*>(owner);
            HttpResult result = Outcome(transfer, code);
            curl_multi_remove_handle(multi, easy);
            const HttpTransferId id = transfer.id;
            ready.push_back({id, std::move(transfer.onDone), std::move(result)});
            running.erase(id);
        }
    }
};

HttpClient::HttpClient() : HttpClient(HttpOptions{}) {}

HttpClient::HttpClient(HttpOptions options)
    : impl_(std::make_unique<Impl>(std::move(options))), alive_(std::make_shared<bool>(true)) {}

HttpClient::~HttpClient() { *alive_ = false; }

HttpTransferId HttpClient::Get(const std::string& url, HttpCallback onDone) {
    return impl_->Start(url, nullptr, std::move(onDone));
}

HttpTransferId HttpClient::PostForm(const std::string& url, const FormFields& fields, HttpCallback onDone) {
    const std::string body = EncodeForm(fields);
    return impl_->Start(url, &body, std::move(onDone));
}

HttpTransferId HttpClient::Download(const std::string& url, HttpCallback onDone) {
    return impl_->Start(url, nullptr, std::move(onDone));
}

void HttpClient::Poll() {
    impl_->Advance();
    // Bounded by what was ready when delivery began, so callbacks that keep starting transfers which fail at
    // once cannot keep Poll() looping. The client may be gone after any callback: check alive before going on.
    const std::shared_ptr<bool> alive = alive_;
    Impl* impl = impl_.get();
    for (std::size_t left = impl->ready.size(); left > 0 && !impl->ready.empty(); --left) {
        Completion next = std::move(impl->ready.front());
        impl->ready.pop_front();
        if (next.onDone) next.onDone(std::move(next.result));
        if (!*alive) return;
    }
}

bool HttpClient::Cancel(HttpTransferId id) {
    auto& impl = *impl_;
    if (auto it = impl.running.find(id); it != impl.running.end()) {
        curl_multi_remove_handle(impl.multi, it->second->easy);
        impl.running.erase(it);
        return true;
    }
    const auto it =
        std::find_if(impl.ready.begin(), impl.ready.end(), [id](const Completion& c) { return c.id == id; });
    if (it == impl.ready.end()) return false;
    impl.ready.erase(it);
    return true;
}

void HttpClient::CancelAll() {
    impl_->DropRunning();
    impl_->ready.clear();
}

std::size_t HttpClient::InFlight() const { return impl_->running.size() + impl_->ready.size(); }

}  // namespace engine
