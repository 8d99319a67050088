/*
 * Turns a downloaded picture into a texture in three stages. The HTTP callback checks the result
 * and the size in the header, a background task decodes the pixels, and PollTextureDecodes()
 * creates the texture and calls back. Decodes under way sit in one list shared by the whole
 * program; the background task never touches it, so it has no lock.
 */
#include "platform/net/texture_download.hpp"

#include <chrono>
#include <future>
#include <vector>

#include "platform/core/background_task.hpp"
#include "platform/render/image_header.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/round_picture.hpp"
#include "platform/sys/log.hpp"

namespace engine {

namespace {

using Done = std::function<void(TexturePtr, const std::string&)>;

struct Decode {
    std::future<std::optional<DecodedImage>> pixels;
    Done onDone;
};

std::vector<Decode>& Pending() {
    static std::vector<Decode> pending;
    return pending;
}

// The limit is inclusive, and it is applied twice: to the size the header claims and to the size
// the decoder delivers.
bool Fits(std::uint32_t w, std::uint32_t h) { return w <= kMaxPictureSide && h <= kMaxPictureSide; }

}  // namespace

HttpTransferId DownloadTexture(HttpClient& http, const std::string& url, Done onDone, PictureShape shape) {
    return http.Download(url, [url, onDone = std::move(onDone), shape](HttpResult r) mutable {
        // With nobody to tell, nothing is decoded; so every entry in Pending() has a callable
        // onDone.
        if (!onDone) return;
        if (!r.ok) {
            onDone(nullptr, r.error);
            return;
        }
        const Renderer* renderer = Renderer::Current();
        auto bytes = r.Bytes();
        // Reading the size first refuses an oversized picture before any memory is spent on its
        // pixels.
        const std::optional<ImageSize> size = ReadImageSize({bytes.data(), bytes.size()});
        if (!renderer || !size || !Fits(size->width, size->height)) {
            if (size)
                Log::Error("Picture ---> " + url + " is " + std::to_string(size->width) + " x " +
                           std::to_string(size->height) + " pixels, refused");
            onDone(nullptr, "not a picture");
            return;
        }
        // The renderer outlives every decode: whoever replaces or destroys it calls DropTextureDecodes first.
        std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
        // The task owns a copy of the bytes, since the HTTP result is gone by the time it runs.
        auto pixels = RunInBackground([renderer, data = std::move(data), shape]() -> std::optional<DecodedImage> {
            DecodedImage image;
            if (!renderer->DecodePixels(data, image)) return std::nullopt;
            if (shape == PictureShape::Round) CutToCircle(image);
            return image;
        });
        Pending().push_back({std::move(pixels), std::move(onDone)});
    });
}

void PollTextureDecodes() {
    auto& pending = Pending();
    // Take the finished ones out first: a callback may start another download.
    std::vector<Decode> finished;
    for (auto it = pending.begin(); it != pending.end();) {
        // A zero wait only asks whether the result is there, so a slow decode never holds up the
        // frame.
        if (it->pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            finished.push_back(std::move(*it));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    for (Decode& d : finished) {
        std::optional<DecodedImage> image = d.pixels.get();
        // Asked anew for each picture, because the renderer may have changed since the decode
        // began or during the previous callback.
        Renderer* renderer = Renderer::Current();
        TexturePtr tex;
        if (image && renderer && image->width > 0 && image->height > 0 &&
            Fits(static_cast<std::uint32_t>(image->width), static_cast<std::uint32_t>(image->height)))
            tex = renderer->CreateTexture(image->width, image->height,
                                          image->rgba.empty() ? nullptr : image->rgba.data());
        if (tex)
            d.onDone(tex, "");
        else
            d.onDone(nullptr, "not a picture");
    }
}

std::size_t PendingTextureDecodes() { return Pending().size(); }

void DropTextureDecodes() {
    // Waiting comes before clearing: a decode under way still uses the renderer through a plain
    // pointer.
    for (Decode& d : Pending())
        if (d.pixels.valid()) d.pixels.wait();
    Pending().clear();
}

}  // namespace engine
