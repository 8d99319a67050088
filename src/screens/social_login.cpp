#include "screens/social_login.hpp"

#include "data/data_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/sdk/social_sdk.hpp"
#include "platform/sys/log.hpp"
#include "screens/gui_manager_home.hpp"
#include "service/network_api_manager.hpp"
#include "service/ranking_json.hpp"
#include "social/facebook_manager.hpp"

namespace marblix {

void SetHomeBusy(bool on) {
    GUIManager_Home* home = GUIManager_Home::instance();
    if (engine::GameObject* busy = home ? home->loading.Get() : nullptr) busy->SetActive(on);
}

void AskRankingWithFriends(Action<const RankingJSON&> onRanking) {
    FacebookManager::instance()->WhenFriendsKnown([onRanking = std::move(onRanking)] {
        NetworkApiManager::instance()->GetRanking(FacebookManager::instance()->friends, onRanking);
    });
}

void LoginAndLinkAccount(Action<> onSignedIn) {
    SetHomeBusy(true);
    FacebookManager::instance()->Login([onSignedIn = std::move(onSignedIn)](const std::vector<std::string>& who) {
        Invoke(onSignedIn);
        NetworkApiManager* api = NetworkApiManager::instance();
        DataManager* data = DataManager::instance();
        const std::int64_t uuid = data && data->playerData ? data->playerData->uuid : 0;
        const std::string id = who.at(0);
        auto linked = [id] {
            // The record reconciliation leaves the social id alone, so the link writes it itself:
            // the avatar and the feed posts of later runs need it.
            if (DataManager* d = DataManager::instance(); d && d->playerData) {
                d->playerData->fbID = id;
                d->SavePlayerData();
            }
            engine::Log::Info("Facebook Sync ---> DONE!");
            SetHomeBusy(false);
            // The picture may have come (or failed) before the id was known: show it or ask again.
            if (GUIManager_Home* home = GUIManager_Home::instance()) home->ActiveFbAvatar();
        };
        auto failed = [] {
            engine::Log::Info("Facebook Sync ---> FAILED!");
            SetHomeBusy(false);
        };
        const auto token = engine::SocialSdk::CurrentAccessToken();
        api->SyncFacebookID(uuid, id, who.at(1), token ? token->token : std::string(), linked, failed);
    });
}

}  // namespace marblix
