// The browser's own HTTP stack (emscripten's fetch over XMLHttpRequest): callbacks arrive from the page's
// event loop between frames and are handed to the client by Advance(), like libcurl's completions.
#include <emscripten/fetch.h>

#include <cstring>
#include <unordered_map>
#include <utility>

#include "platform/net/http_transport.hpp"

namespace engine {
namespace {

HttpResult Failure(std::string error) {
    HttpResult result;
    result.error = std::move(error);
    return result;
}

bool HttpAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

class FetchTransport : public HttpTransport {
public:
    explicit FetchTransport(HttpOptions o) : options_(std::move(o)) {}
    ~FetchTransport() override { CancelAll(); }

    void Start(HttpTransferId id, const std::string& url, const std::string* form, long totalTimeoutMs) override {
        if (!HttpAddress(url)) {
            finished_.emplace_back(id, Failure("Protocol not supported or disabled: " + url));
            return;
        }
        auto t = std::make_unique<Running>();
        t->owner = this;
        t->id = id;
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, form ? "POST" : "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = static_cast<unsigned long>(totalTimeoutMs > 0 ? totalTimeoutMs : options_.totalTimeoutMs);
        attr.onsuccess = &Done;
        attr.onerror = &Done;
        attr.userData = t.get();
        static const char* const formHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
        if (form) {
            t->form = *form;  // fetch reads the body when it sends, after this call returns
            attr.requestHeaders = formHeaders;
            attr.requestData = t->form.data();
            attr.requestDataSize = t->form.size();
        }
        running_.emplace(id, std::move(t));
        emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str());
        // A fetch that fails at once may already have finished (and been forgotten) inside that call.
        if (auto it = running_.find(id); it != running_.end()) it->second->fetch = fetch;
    }

    void Advance(HttpFinished& finished) override {
        for (auto& f : finished_) finished.push_back(std::move(f));
        finished_.clear();
    }

    void Cancel(HttpTransferId id) override {
        if (auto it = running_.find(id); it != running_.end()) {
            if (it->second->fetch) emscripten_fetch_close(it->second->fetch);  // aborts it; no callback follows
            running_.erase(it);
        }
        std::erase_if(finished_, [id](const auto& f) { return f.first == id; });
    }

    void CancelAll() override {
        for (auto& [id, t] : running_)
            if (t->fetch) emscripten_fetch_close(t->fetch);
        running_.clear();
        finished_.clear();
    }

private:
    struct Running {
        FetchTransport* owner = nullptr;
        HttpTransferId id = 0;
        std::string form;
        emscripten_fetch_t* fetch = nullptr;
    };

    static void Done(emscripten_fetch_t* fetch) {
        auto* t = static_cast<Running*>(fetch->userData);
        t->owner->Finish(*t, fetch);
    }

    void Finish(Running& t, emscripten_fetch_t* fetch) {
        HttpResult result;
        if (fetch->status == 0) {
            // No answer at all: refused, unreachable, blocked by the page's origin rules, or out of time.
            result = Failure(std::string("Could not reach ") + fetch->url);
        } else if (fetch->numBytes > options_.maxBodyBytes) {
            result = Failure("The answer is larger than " + std::to_string(options_.maxBodyBytes) + " bytes");
            result.status = fetch->status;
        } else {
            result = FinishedAnswer(fetch->status, std::string(fetch->data, static_cast<std::size_t>(fetch->numBytes)));
        }
        const HttpTransferId id = t.id;
        emscripten_fetch_close(fetch);
        running_.erase(id);  // t is gone from here on
        finished_.emplace_back(id, std::move(result));
    }

    HttpOptions options_;
    std::unordered_map<HttpTransferId, std::unique_ptr<Running>> running_;
    HttpFinished finished_;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeHttpTransport(const HttpOptions& options) {
    return std::make_unique<FetchTransport>(options);
}

}  // namespace engine
