#include "http/dev_graph.hpp"

#include <nlohmann/json.hpp>

#include "game/game_service.hpp"
#include "http/avatar_png.hpp"
#include "http/form_reader.hpp"

namespace marblix_service {

namespace {

constexpr int kDefaultPictureSide = 50;

HttpAnswer GraphError(int status, const std::string& message) {
    nlohmann::json body = {{"error", {{"message", message}, {"type", "OAuthException"}}}};
    return HttpAnswer::Json(status, body.dump(), 0, message);
}

HttpAnswer Found(const nlohmann::json& body) { return HttpAnswer::Json(200, body.dump(), 1); }

// The signed-in player's id from the access token; empty when there is none.
std::string Viewer(const HttpRequest& req) {
    const std::string* token = req.QueryValue("access_token");
    return token && IsSocialId(*token) ? *token : std::string();
}

const char* kNoViewer = "An active access token must be used to query information about the current user.";

// The configured player is tried before the friend list; an id found in neither, such as 42,
// becomes "Player 42".
std::string NameOf(const std::string& id, const DevGraphOptions& options) {
    if (id == options.playerId) return options.playerName;
    for (const DevFriend& f : DevGraphFriends())
        if (f.id == id) return f.name;
    return "Player " + id;
}

int PictureSide(const HttpRequest& req) {
    const std::string* w = req.QueryValue("width");
    if (!w) return kDefaultPictureSide;
    if (w->empty() || w->size() > 4 || w->find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(*w);
}

}  // namespace

const std::vector<DevFriend>& DevGraphFriends() {
    static const std::vector<DevFriend> friends = {
        {"1000000101", "Mia Chen", 4820, 2650},         {"1000000102", "Noah Patel", 3975, 3110},
        {"1000000103", "Lena Hoffmann", 3510, 1980},    {"1000000104", "Omar Haddad", 2870, 2440},
        {"1000000105", "Sofia Rossi", 2315, 1720},      {"1000000106", "Kenji Watanabe", 1960, 2890},
        {"1000000107", "Ava Johnson", 1480, 1260},      {"1000000108", "Lucas Martin", 1125, 940},
        {"1000000109", "Zoe Williams", 860, 1530},      {"1000000110", "Mateo Garcia", 540, 610},
        {"1000000111", "Isabella Fernandes", 320, 280}, {"1000000112", "Finn O'Brien", 150, 420},
    };
    return friends;
}

void SeedDevGraphFriends(GameService& game) {
    for (const DevFriend& f : DevGraphFriends()) {
        const nlohmann::json who = game.CheckIdentify("dev-graph-" + f.id, "DEVICE", f.name, "DevGraph");
        if (!who.contains("playerData")) continue;
        const Caller friendOf{who["playerData"].value("uuid", std::int64_t{0}), who.value("token", "")};
        if (friendOf.uuid == 0) continue;
        // Linked the way a player links: the graph (this one, where a token is the id) names the account.
        game.FaceBookConnect(friendOf, f.id, f.id, f.name);
        game.PostDevelopmentScore(friendOf, f.normalBest, Mode::Normal);
        game.PostDevelopmentScore(friendOf, f.arcadeBest, Mode::Arcade);
    }
}

void AddDevGraphRoutes(HttpRoutes& routes, const DevGraphOptions& options) {
    routes.Get("/me", [options](const HttpRequest& req) {
        const std::string id = Viewer(req);
        if (id.empty()) return GraphError(400, kNoViewer);
        return Found({{"id", id}, {"name", NameOf(id, options)}});
    });
    routes.Get("/me/friends", [](const HttpRequest& req) {
        if (Viewer(req).empty()) return GraphError(400, kNoViewer);
        nlohmann::json data = nlohmann::json::array();
        for (const DevFriend& f : DevGraphFriends()) data.push_back({{"id", f.id}});
        return Found({{"data", data}});
    });
    routes.Get("/{id}/picture", [](const HttpRequest& req) {
        std::string id = req.pathArgs.at(0);
        if (id == "me" && (id = Viewer(req)).empty()) return GraphError(400, kNoViewer);
        if (!IsSocialId(id)) return GraphError(404, "Unknown path components");
        const int side = PictureSide(req);
        if (side < 16 || side > 512) return GraphError(400, "width must be 16 to 512");
        HttpAnswer picture;
        picture.body = AvatarPng(id, side);
        picture.contentType = "image/png";
        picture.respond = 1;
        return picture;
    });
}

}  // namespace marblix_service
