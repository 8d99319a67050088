#pragma once
// The five local counters of changes the game service has not confirmed yet, counted as consumption
// (spending adds, gaining subtracts). They live only in the preference store: every read asks it and
// every write is stored at once, so they survive restarts.
#include <cstdint>

namespace engine {
class PreferenceStore;
}

namespace marblix {

class LocalPlayerData {
public:
    // Uses the process-wide store, looked up on each access.
    LocalPlayerData() = default;
    // Uses the given store, which must outlive this object.
    explicit LocalPlayerData(engine::PreferenceStore& store) : _store(&store) {}

    std::int32_t usedGold() const;
    void usedGold(std::int32_t value);
    std::int32_t usedBack() const;
    void usedBack(std::int32_t value);
    std::int32_t usedHammer() const;
    void usedHammer(std::int32_t value);
    std::int32_t usedBomb() const;
    void usedBomb(std::int32_t value);
    std::int32_t usedColoredBomb() const;
    void usedColoredBomb(std::int32_t value);

private:
    engine::PreferenceStore& Store() const;
    engine::PreferenceStore* _store = nullptr;
};

}  // namespace marblix
