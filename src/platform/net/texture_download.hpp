#pragma once
// A picture fetched over HTTP and turned into a texture. The header is read first and anything that is
// not a picture of at most kMaxPictureSide pixels a side is refused as "not a picture"; decoding runs
// on a thread of its own, and the texture is made on the main thread at a later poll.
#include <cstddef>
#include <functional>
#include <string>

#include "platform/net/http_client.hpp"
#include "platform/render/texture.hpp"

namespace engine {

enum class PictureShape { AsDrawn, Round };

// onDone gets the texture, or none with an error text (transfer failed, or bytes not a picture). It runs
// on the main thread, from http.Poll() for a failure or from PollTextureDecodes() for a decoded picture.
// Round: the picture is cut to the disc inscribed in it (profile pictures), on the decoding thread.
HttpTransferId DownloadTexture(HttpClient& http, const std::string& url,
                               std::function<void(TexturePtr, const std::string& error)> onDone,
                               PictureShape shape = PictureShape::AsDrawn);

// Delivers the decodes that have finished. The running world calls it every frame (Http::Install).
void PollTextureDecodes();
std::size_t PendingTextureDecodes();
// Waits for the decodes under way and forgets them (their callbacks never run): before the renderer goes.
void DropTextureDecodes();

}  // namespace engine
