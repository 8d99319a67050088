#pragma once
// A development stand-in for the social network's graph, served beside the game's operations when
// asked for (--dev-graph): who the signed-in player is, a small generated set of friends who also
// play (they get records and scores of their own), and a generated picture for every id.
//   GET /me?fields=name&access_token=ID          {"id": ID, "name": ...}
//   GET /me/friends?fields=id&access_token=ID    {"data": [{"id": ...}, ...]}
//   GET /{id}/picture?width=N&height=N           a PNG picture (N: 16 .. 512)
// The access token is the player's id, as the game's social stand-in sends it.
#include <string>
#include <vector>

#include "http/http_routes.hpp"

namespace marblix_service {

class GameService;

struct DevGraphOptions {
    std::string playerId = "1000000001";  // the game's social stand-in signs in as this id
    std::string playerName = "Alex Rivera";
};

struct DevFriend {
    std::string id;
    std::string name;
    int normalBest;
    int arcadeBest;
};

const std::vector<DevFriend>& DevGraphFriends();

// Gives each friend a record with its social id and scores; running it again changes nothing.
void SeedDevGraphFriends(GameService& game);

void AddDevGraphRoutes(HttpRoutes& routes, const DevGraphOptions& options);

}  // namespace marblix_service
