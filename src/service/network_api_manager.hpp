#pragma once
// The game's only client of its game service: one operation per service call. Each packs its
// arguments into named parameters (in the order the service reads them), POSTs them to the base
// address plus the operation's path, checks the answer and calls the caller's success action only
// for result code 1. Every action may be empty.
//
// Beyond the service's own contract, the operations that report counters (PostScore, UpdateCoin,
// UseItem, BuyItem) take an optional onSettled_, called once when a sent request has ended however
// it ended (after onSuccess_ when there is one), so that the synchronisation knows a change is no
// longer in flight. A request dropped for lack of network is never sent and calls nothing.
//
// Every operation that names a uuid sends that player's `token` (the live record's, else one an
// answer of this run gave), never logged. Answered "unauthorised" (a record from before tokens, or a
// token the service let go), it asks the record it answers to to identify again and sends once more. The changes
// that add up (UpdateCoin, UseItem, BuyItem) carry the caller's `requestId`, and onRefused_ runs
// when the service refused the change itself (result 0), so that id is done with.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "rules/board_types.hpp"
#include "service/service_record.hpp"
#include "ui/singleton_mono.hpp"

namespace marblix {

struct PlayerData;
struct RankingJSON;
struct ReplayJSON;
class URLRequest;

class NetworkApiManager : public SingletonMono<NetworkApiManager> {
public:
    using Done = std::function<void()>;
    using GotPlayer = std::function<void(const PlayerData&)>;
    using GotRanking = std::function<void(const RankingJSON&)>;
    using GotReplay = std::function<void(const ReplayJSON&)>;

    void Awake() override;

    // The player record the answers go to (set by the record itself; none: answers go nowhere).
    void AnswerTo(ServiceRecord* record_) { _record = record_; }
    // Forgets the record when it is the one answered to (the record is going).
    void LetGoOf(const ServiceRecord* record_) {
        if (_record == record_) _record = nullptr;
    }

    void CheckIdentify(const std::string& id_, const std::string& platform_, const std::string& name_,
                       const std::string& deviceModel_, GotPlayer onSuccess_, Done onFailed_);
    // On result 1 the record goes through the record's SyncPlayerData before onSuccess_ runs;
    // onFailed_ runs for every other end (no answer, a refusal, an answer that does not read).
    // accessToken_ is the social network's, which the service checks with the network itself.
    void SyncFacebookID(std::int64_t uuid_, const std::string& fbID_, const std::string& name_,
                        const std::string& accessToken_, Done onSuccess_, Done onFailed_);
    void GetDataPlayerByUUID(std::int64_t uuid_, GotPlayer onSuccess_, Done onFailed_);
    // Sends nothing for uuid 0.
    // replay_: the game that scored it (the service ranks only a score its replay proves); empty
    // for a best that has none, which the service keeps out of the rankings.
    // onRefused_: the service answered and did not take it (a replay it refuses or has already).
    void PostScore(std::int64_t uuid_, std::int32_t score_, std::int32_t mode_, const std::string& replay_,
                   Done onSuccess_, Done onSettled_ = {}, Done onRefused_ = {});
    // Sends nothing for uuid 0.
    void ChangeUserName(std::int64_t uuid_, const std::string& userName, Done onSuccess_);
    // coin_ is the new balance, not a change.
    void UpdateCoin(std::int64_t uuid_, std::int32_t coin_, const std::string& requestId_, Done onSuccess_,
                    Done onSettled_ = {}, Done onRefused_ = {});
    void UseItem(std::int64_t uuid_, PowerItemID itemID_, std::int32_t count, const std::string& requestId_,
                 Done onSuccess_, Done onSettled_ = {}, Done onRefused_ = {});
    void BuyItem(std::int64_t uuid_, PowerItemID itemID_, std::int32_t count, const std::string& requestId_,
                 Done onSuccess_, Done onSettled_ = {}, Done onRefused_ = {});
    // onFailed_ runs for every end but a confirmed list (no answer, a refusal, a garbled one).
    void GetRanking(const std::vector<std::string>& friends, GotRanking onSuccess_, Done onFailed_ = {});
    // The replay behind a ranking row, to watch: the player's ranked best of mode_ (0 Normal,
    // 1 Arcade) or of a daily board (2; day_ 0: the service's today). onFailed_ for every other
    // end, a row without a replay (the development graph's players) included.
    void GetReplay(std::int64_t uuid_, int mode_, int day_, GotReplay onSuccess_, Done onFailed_);
    // For the live record's uuid.
    void PushNotification(Done onSuccess_);

    // The friends parameter of GetRanking: a JSON array of the ids as strings, written by a JSON
    // writer, so no id can break out of its string.
    static std::string FriendsParameter(const std::vector<std::string>& friends);

    // The token to send for this player: the live record's, else the last one an answer gave.
    std::string TokenFor(std::int64_t uuid_) const;
    // Keeps a token an answer gave (the live record keeps its own, in the store).
    void KnowToken(std::int64_t uuid_, const std::string& token_);
    // Identifies as the record's identity; when that names the player uuid_ again, keeps its fresh
    // token and runs then_, else (or when the service cannot be asked) otherwise_.
    void IdentifyAgain(std::int64_t uuid_, Done then_, Done otherwise_);

    // Hooks of the request pipeline; nothing to do on a desktop.
    static void NetworkWaiting() {}
    static void NetworkFailed(URLRequest&) {}
    static void NetworkNotAvailable(URLRequest&) {}

private:
    ServiceRecord* _record = nullptr;
    std::map<std::int64_t, std::string> _answeredTokens;
};

}  // namespace marblix
