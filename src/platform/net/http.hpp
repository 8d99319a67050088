#pragma once
// The game's one HTTP client, polled once per frame by the running world.
#include "platform/net/http_client.hpp"

namespace engine {

class World;

class Http {
public:
    static HttpClient& Shared();
    // Polls the shared client in the input stage of every frame of this world.
    static void Install(World& world);
};

}  // namespace engine
