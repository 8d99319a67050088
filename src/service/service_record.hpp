#pragma once
// What the service client needs of the player record it answers to: who the player is, where a
// fresh token goes and where a record the service sent is merged. The record (DataManager) is
// above the client; the client knows it only through this.
#include <cstdint>
#include <string>
#include <tuple>

namespace marblix {

struct PlayerData;

class ServiceRecord {
public:
    virtual ~ServiceRecord() = default;
    // The live record, none until one is loaded, received or created.
    virtual const PlayerData* LiveRecord() const = 0;
    // Who the game identifies as with the service: id, platform, name.
    virtual std::tuple<std::string, std::string, std::string> ServiceIdentity() const = 0;
    // A fresh token the service gave for the live player.
    virtual void KeepToken(std::int64_t uuid_, const std::string& token_) = 0;
    // A record the service sent, merged into the live one.
    virtual void SyncPlayerData(const PlayerData& data_) = 0;
};

}  // namespace marblix
