#include "data/pending_change.hpp"

#include <openssl/rand.h>

#include <nlohmann/json.hpp>
#include <random>

#include "platform/store/preference_store.hpp"

namespace marblix {

namespace {
std::string KeyOf(const std::string& counterKey) { return counterKey + ".pending"; }
}  // namespace

std::optional<PendingChange> PendingChange::Load(engine::PreferenceStore& store, const std::string& counterKey) {
    const auto doc = nlohmann::json::parse(store.GetString(KeyOf(counterKey)), nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    const auto uuid = doc.find("uuid"), id = doc.find("requestId"), delta = doc.find("delta"),
               target = doc.find("target");
    if (uuid == doc.end() || !uuid->is_number_integer() || id == doc.end() || !id->is_string() ||
        id->get<std::string>().empty() || delta == doc.end() || !delta->is_number_integer() || target == doc.end() ||
        !target->is_number_integer())
        return std::nullopt;
    return PendingChange{uuid->get<std::int64_t>(), id->get<std::string>(), delta->get<std::int32_t>(),
                         target->get<std::int32_t>()};
}

void PendingChange::Store(engine::PreferenceStore& store, const std::string& counterKey) const {
    store.SetString(
        KeyOf(counterKey),
        nlohmann::json{{"uuid", uuid}, {"requestId", requestId}, {"delta", delta}, {"target", target}}.dump());
}

void PendingChange::Clear(engine::PreferenceStore& store, const std::string& counterKey) {
    store.DeleteKey(KeyOf(counterKey));
}

std::string NewRequestId() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        // Without the cryptographic source an id must still differ from every other this device sent.
        std::random_device fallback;
        for (auto& b : bytes) b = static_cast<unsigned char>(fallback());
    }
    static const char kDigits[] = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        id += kDigits[b >> 4];
        id += kDigits[b & 0xF];
    }
    return id;
}

}  // namespace marblix
