#include "http/dev_graph.hpp"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "game/game_service.hpp"
#include "http/avatar_png.hpp"
#include "http/form_reader.hpp"
#include "http/http_service.hpp"

namespace marblix_service {

namespace {

constexpr int kDefaultPictureSide = 50;

void GraphError(httplib::Response& res, int status, const std::string& message) {
    nlohmann::json body = {{"error", {{"message", message}, {"type", "OAuthException"}}}};
    res.status = status;
    res.set_content(body.dump(), "application/json");
    NoteOutcome(0, message);
}

// The signed-in player's id from the access token; empty (and the answer set) when there is none.
std::string Viewer(const httplib::Request& req, httplib::Response& res) {
    const std::string token = req.has_param("access_token") ? req.get_param_value("access_token") : "";
    if (!IsSocialId(token)) {
        GraphError(res, 400, "An active access token must be used to query information about the current user.");
        return {};
    }
    return token;
}

std::string NameOf(const std::string& id, const DevGraphOptions& options) {
    if (id == options.playerId) return options.playerName;
    for (const DevFriend& f : DevGraphFriends())
        if (f.id == id) return f.name;
    return "Player " + id;
}

int PictureSide(const httplib::Request& req) {
    if (!req.has_param("width")) return kDefaultPictureSide;
    const std::string w = req.get_param_value("width");
    if (w.empty() || w.size() > 4 || w.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(w);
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
        game.PostScore(friendOf, f.normalBest, Mode::Normal);
        game.PostScore(friendOf, f.arcadeBest, Mode::Arcade);
    }
}

void AddDevGraphRoutes(httplib::Server& server, const DevGraphOptions& options) {
    server.Get("/me", [options](const httplib::Request& req, httplib::Response& res) {
        const std::string id = Viewer(req, res);
        if (id.empty()) return;
        res.set_content(nlohmann::json({{"id", id}, {"name", NameOf(id, options)}}).dump(), "application/json");
        NoteOutcome(1);
    });
    server.Get("/me/friends", [](const httplib::Request& req, httplib::Response& res) {
        if (Viewer(req, res).empty()) return;
        nlohmann::json data = nlohmann::json::array();
        for (const DevFriend& f : DevGraphFriends()) data.push_back({{"id", f.id}});
        res.set_content(nlohmann::json({{"data", data}}).dump(), "application/json");
        NoteOutcome(1);
    });
    server.Get(R"(/([A-Za-z0-9_.:-]{1,64})/picture)", [](const httplib::Request& req, httplib::Response& res) {
        std::string id = req.matches[1];
        if (id == "me" && (id = Viewer(req, res)).empty()) return;
        const int side = PictureSide(req);
        if (side < 16 || side > 512) {
            GraphError(res, 400, "width must be 16 to 512");
            return;
        }
        res.set_content(AvatarPng(id, side), "image/png");
        NoteOutcome(1);
    });
}

}  // namespace marblix_service
