#include <curl/curl.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "game/social_graph.hpp"
#include "http/form_reader.hpp"

namespace marblix_service {

namespace {

constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
    auto* body = static_cast<std::string*>(out);
    const std::size_t n = size * count;
    if (body->size() + n > kMaxAnswerBytes) return 0;  // ends the transfer: no graph answer is that long
    body->append(data, n);
    return n;
}

struct Easy {
    CURL* handle = curl_easy_init();
    ~Easy() {
        if (handle) curl_easy_cleanup(handle);
    }
};

class HttpGraph final : public SocialGraph {
public:
    HttpGraph(std::string baseUrl, long timeoutMs) : base_(std::move(baseUrl)), timeoutMs_(timeoutMs) {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        if (base_.empty() || base_.back() != '/') base_ += '/';
    }

    SocialViewer Viewer(const std::string& accessToken) override {
        Easy easy;
        if (!easy.handle) return {};
        char* escaped = curl_easy_escape(easy.handle, accessToken.data(), static_cast<int>(accessToken.size()));
        if (!escaped) return {};
        const std::string url = base_ + "me?fields=id&access_token=" + escaped;
        curl_free(escaped);
        std::string body;
        curl_easy_setopt(easy.handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy.handle, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(easy.handle, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(easy.handle, CURLOPT_TIMEOUT_MS, timeoutMs_);
        curl_easy_setopt(easy.handle, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs_);
        curl_easy_setopt(easy.handle, CURLOPT_NOSIGNAL, 1L);  // request threads: no SIGALRM for name look-ups
        curl_easy_setopt(easy.handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy.handle, CURLOPT_FOLLOWLOCATION, 0L);
        if (curl_easy_perform(easy.handle) != CURLE_OK) return {};
        long status = 0;
        curl_easy_getinfo(easy.handle, CURLINFO_RESPONSE_CODE, &status);
        if (status >= 400 && status < 500) return {SocialViewer::Kind::Refused, {}};
        if (status != 200) return {};
        const auto answer = nlohmann::json::parse(body, nullptr, false);
        if (!answer.is_object() || !answer.contains("id")) return {};
        const auto& id = answer["id"];
        // Graphs answer ids as strings; a number is taken in its decimal form.
        std::string text = id.is_string() ? id.get<std::string>() : id.is_number_integer() ? id.dump() : "";
        // What is kept as a player's social id must look like one, whatever the graph says.
        if (!IsSocialId(text)) return {};
        return {SocialViewer::Kind::Known, std::move(text)};
    }

private:
    std::string base_;
    long timeoutMs_;
};

}  // namespace

std::unique_ptr<SocialGraph> HttpSocialGraph(std::string baseUrl, long timeoutMs) {
    return std::make_unique<HttpGraph>(std::move(baseUrl), timeoutMs);
}

}  // namespace marblix_service
