#pragma once
// A picture fetched over HTTP and turned into a texture on the main thread.
#include <functional>
#include <string>

#include "platform/net/http_client.hpp"
#include "platform/render/texture.hpp"

namespace engine {

// onDone gets the texture, or none with an error text (transfer failed, or bytes not a picture).
HttpTransferId DownloadTexture(HttpClient& http, const std::string& url,
                               std::function<void(TexturePtr, const std::string& error)> onDone);

}  // namespace engine
