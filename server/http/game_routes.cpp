#include "http/game_routes.hpp"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>

#include "game/applied_requests.hpp"
#include "game/game_service.hpp"
#include "http/form_reader.hpp"

namespace marblix_service {

namespace {

constexpr std::int64_t kMaxUuid = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t kMaxNameChars = 50;
constexpr std::size_t kMaxIdChars = 128;
constexpr std::size_t kMaxFriends = 5000;
constexpr std::size_t kMaxTokenChars = 128;
constexpr std::size_t kMaxRequestIdChars = 64;
constexpr std::size_t kMaxAccessTokenChars = 4096;
// Longer than any replay the rules accept, so that the rules' own limit refuses an oversized one
// with its reason (the body cap bounds what arrives at all).
constexpr std::size_t kMaxReplayChars = 4 * 1024 * 1024;

using Operation = std::function<nlohmann::json(FormReader&, GameService&)>;

struct Route {
    const char* path;
    Operation run;
};

std::int64_t Uuid(FormReader& f) { return f.Int("uuid", 0, kMaxUuid); }
// Starting at 1 keeps zero and negative counts away from UseItem and BuyItem, and the upper bound
// makes the narrowing cast lossless.
std::int32_t Count(FormReader& f, const char* key) { return static_cast<std::int32_t>(f.Int(key, 1, kMaxInt32)); }
// The range is checked before the cast, and a fault yields 0, so only 0 to 3 are ever cast to
// Item.
Item ItemId(FormReader& f) { return static_cast<Item>(f.Int("itemID", 0, 3)); }

// A parameter whose absence the service answers itself (a refusal that says why), read only when sent.
std::string Optional(FormReader& f, const char* key, std::size_t maxChars) {
    return f.Has(key) ? f.Text(key, 0, maxChars) : std::string();
}

// The uuid and the player's secret; a missing or wrong secret is refused by the service.
Caller Player(FormReader& f) {
    auto uuid = Uuid(f);
    return {uuid, Optional(f, "token", kMaxTokenChars)};
}

std::string RequestId(FormReader& f) {
    auto id = Optional(f, "requestId", kMaxRequestIdChars);
    if (!id.empty() && !IsRequestId(id)) f.Refuse("requestId", "not 1 to 64 of A-Z a-z 0-9 _ -");
    return id;
}

// Each operation reads every parameter first; it acts only when all of them are sound.
template <class Call>
nlohmann::json WhenOk(const FormReader& f, Call call) {
    // The reads must be finished before this test: a parameter read inside the call would be
    // checked too late to stop it. The call runs at once, so the lambdas may capture their locals
    // by reference. The null JSON returned on a fault is replaced in AddGameRoutes.
    return f.ok() ? call() : nlohmann::json();
}

const Route kRoutes[] = {
    {"/CL_CheckIdentify",
     [](FormReader& f, GameService& g) {
         auto id = f.Text("id", 1, kMaxIdChars);
         auto platform = f.OneOf("platform", {"DEVICE", "IOS", "ANDROID"});
         // A minimum of 0 lets the name be empty, but the parameter must still be sent, since Raw
         // faults a missing one.
         auto name = f.Text("name", 0, kMaxNameChars);
         auto model = f.Text("deviceModel", 0, kMaxIdChars);
         return WhenOk(f, [&] { return g.CheckIdentify(id, platform, name, model); });
     }},
    {"/CL_FaceBookConnect",
     [](FormReader& f, GameService& g) {
         auto caller = Player(f);
         auto fb = f.SocialId("facebookID");
         auto name = f.Text("name", 0, kMaxNameChars);
         auto accessToken = Optional(f, "accessToken", kMaxAccessTokenChars);
         return WhenOk(f, [&] { return g.FaceBookConnect(caller, accessToken, fb, name); });
     }},
    {"/CL_GetDataPlayerByUUID",
     [](FormReader& f, GameService& g) {
         auto caller = Player(f);
         return WhenOk(f, [&] { return g.GetDataPlayerByUUID(caller); });
     }},
    {"/CL_PostScore",
     [](FormReader& f, GameService& g) {
         auto caller = Player(f);
         auto score = static_cast<std::int32_t>(f.Int("bestScore", 0, kMaxInt32));
         auto mode = static_cast<Mode>(f.Int("mode", 0, 2));
         auto replay = Optional(f, "replay", kMaxReplayChars);
         return WhenOk(f, [&] { return g.PostScore(caller, score, mode, replay); });
     }},
    {"/CL_ChangeUserName",
     [](FormReader& f, GameService& g) {
         auto caller = Player(f);
         auto name = f.Text("userName", 1, kMaxNameChars);
         return WhenOk(f, [&] { return g.ChangeUserName(caller, name); });
     }},
    {"/CL_SynsCoin",
     [](FormReader& f, GameService& g) {
         auto caller = Player(f);
         auto gold = static_cast<std::int32_t>(f.Int("gold", 0, kMaxInt32));
         auto requestId = RequestId(f);
         return WhenOk(f, [&] { return g.SynsCoin(caller, requestId, gold); });
     }},
    {"/CL_UseItem",
     [](FormReader& f, GameService& g) {
         auto caller = Player(f);
         auto item = ItemId(f);
         auto count = Count(f, "count");
         auto requestId = RequestId(f);
         return WhenOk(f, [&] { return g.UseItem(caller, requestId, item, count); });
     }},
    {"/CL_BuyItem",
     [](FormReader& f, GameService& g) {
         auto caller = Player(f);
         auto item = ItemId(f);
         auto count = Count(f, "count");
         auto requestId = RequestId(f);
         return WhenOk(f, [&] { return g.BuyItem(caller, requestId, item, count); });
     }},
    {"/CL_GetRanking",
     [](FormReader& f, GameService& g) {
         auto friends = f.SocialIdList("listFriends", kMaxFriends);
         return WhenOk(f, [&] { return g.GetRanking(friends); });
     }},
    {"/CL_GetReplay",
     [](FormReader& f, GameService& g) {
         auto uuid = Uuid(f);
         auto mode = static_cast<Mode>(f.Int("mode", 0, 2));
         std::optional<int> day;
         if (f.Has("day")) day = static_cast<int>(f.Int("day", 1, 10000000));
         return WhenOk(f, [&] { return g.GetReplay(uuid, mode, day); });
     }},
    {"/CL_PushNotification",
     [](FormReader& f, GameService& g) {
         auto caller = Player(f);
         return WhenOk(f, [&] { return g.PushNotification(caller); });
     }},
};

}  // namespace

OperationAnswer AnswerOperation(GameService& game, const std::string& path, const FormParams& params) {
    for (const Route& route : kRoutes) {
        if (path != route.path) continue;
        const FormReader::Params byName(params.begin(), params.end());  // keeps the order of repeats
        FormReader form(byName);
        nlohmann::json answer = route.run(form, game);
        if (!form.ok()) answer = {{"respond", kGeneralError}};
        // A refusal's reason (never a parameter's value) goes to the request's log line too.
        std::string fault = form.fault();
        if (fault.empty() && answer.contains("reason") && answer["reason"].is_string()) fault = answer["reason"];
        return {200, answer.dump(), answer.value("respond", kGeneralError), std::move(fault)};
    }
    return {404, "{\"respond\":2}", kGeneralError, {}};
}

void AddGameRoutes(HttpRoutes& routes, GameService& game) {
    // The operations change things, so they are POSTs only (a GET is answered 405).
    for (const Route& route : kRoutes)
        routes.Post(route.path, [&game, path = std::string(route.path)](const HttpRequest& request) {
            OperationAnswer a = AnswerOperation(game, path, request.form);
            return HttpAnswer::Json(a.status, std::move(a.body), a.respond, std::move(a.fault));
        });
}

}  // namespace marblix_service
