#include "platform/net/texture_download.hpp"

#include <vector>

#include "platform/render/renderer.hpp"

namespace engine {

HttpTransferId DownloadTexture(HttpClient& http, const std::string& url,
                               std::function<void(TexturePtr, const std::string&)> onDone) {
    return http.Download(url, [onDone = std::move(onDone)](HttpResult r) {
        if (!onDone) return;
        if (!r.ok) {
            onDone(nullptr, r.error);
            return;
        }
        Renderer* renderer = Renderer::Current();
        auto bytes = r.Bytes();
        std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
        TexturePtr tex = renderer ? renderer->DecodeImage(data) : nullptr;
        if (!tex)
            onDone(nullptr, "not a picture");
        else
            onDone(tex, "");
    });
}

}  // namespace engine
