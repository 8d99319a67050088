#include "platform/store/preference_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <variant>

#include "platform/sys/atomic_file.hpp"
#include "platform/sys/log.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {

using Value = std::variant<int, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;
// Members we cannot use (a fraction, a huge number, a list ...): kept as they are and written back.
using Foreign = std::map<std::string, nlohmann::json, std::less<>>;

// Far above anything the game stores; a bigger file is not ours and is not read into memory.
constexpr std::size_t kMaxStoreBytes = 16u << 20;

std::optional<int> AsInt(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(u);
    } else if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        if (i >= INT_MIN && i <= INT_MAX) return static_cast<int>(i);
    }
    return std::nullopt;
}

// Parses the stored text; on failure leaves the outputs untouched and says why. Members of a type the
// store does not hold are put in `foreign` with a log line each; the rest loads.
bool ParseEntries(const std::string& text, Entries& out, Foreign& foreign, std::string& why) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        why = text.empty() ? "empty file" : "not valid JSON";
        return false;
    }
    if (!doc.is_object()) {
        why = "not a JSON object";
        return false;
    }
    Entries entries;
    Foreign odd;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const auto& v = it.value();
        if (v.is_string()) {
            entries.emplace(it.key(), v.get<std::string>());
        } else if (auto i = AsInt(v)) {
            entries.emplace(it.key(), *i);
        } else {
            Log::Error("[PreferenceStore] Load ---> skipped key \"" + it.key() + "\": " + std::string(v.type_name()) +
                       " " + v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).substr(0, 80) +
                       " is neither a text nor a 32-bit integer (kept in the file as it is)");
            odd.emplace(it.key(), v);
        }
    }
    out = std::move(entries);
    foreign = std::move(odd);
    return true;
}

std::string Serialise(const Entries& entries, const Foreign& foreign) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : foreign) doc[key] = value;
    for (const auto& [key, value] : entries) {
        if (const int* i = std::get_if<int>(&value))
            doc[key] = *i;
        else
            doc[key] = std::get<std::string>(value);
    }
    // Texts are expected to be UTF-8; stray bytes become U+FFFD on disk rather than failing the write.
    return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

struct PreferenceStore::Impl {
    fs::path folder;
    fs::path file;
    Entries entries;
    Foreign foreign;
    bool dirty = false;          // memory holds changes the disk does not (a write failed or was withheld)
    bool damagedOnDisk = false;  // the file on disk does not parse and is not yet moved aside
    std::string loadError;       // the file exists but could not be read: never written over this run
    std::string writeError;      // why the last write failed
    int batchDepth = 0;          // > 0 while a Batch is open: writes wait for its end
    bool batchPending = false;   // a change was made inside the open Batch

    void Load();
    bool MoveDamagedAside(fs::path& aside, std::string& error);
    bool Persist();
    void Forget(std::string_view key) {
        if (auto it = foreign.find(key); it != foreign.end()) foreign.erase(it);
    }
};

bool PreferenceStore::Impl::MoveDamagedAside(fs::path& aside, std::string& error) {
    aside = DamagedCopyPath(file);
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        if (errno == ENOENT) {  // gone meanwhile: nothing left to keep
            damagedOnDisk = false;
            aside.clear();
            return true;
        }
        error = std::string("cannot move aside ") + file.string() + ": " + std::strerror(errno);
        return false;
    }
    damagedOnDisk = false;
    return true;
}

void PreferenceStore::Impl::Load() {
    RemoveStaleTemporaries(file);
    std::string text;
    std::string why;
    switch (ReadSmallFile(file, kMaxStoreBytes, text, &why)) {
        case ReadOutcome::Missing: return;  // first run: nothing stored yet
        case ReadOutcome::Failed:
            // Not damaged, only out of reach: leave it exactly as it is and write nothing over it.
            loadError = why;
            Log::Error("[PreferenceStore] Load ---> " + why + "; the store is left untouched and nothing is saved");
            return;
        case ReadOutcome::Ok: break;
    }
    if (ParseEntries(text, entries, foreign, why)) return;
    // Start empty, but keep the old file rather than overwriting it later.
    damagedOnDisk = true;
    fs::path aside;
    std::string moveError;
    std::string line = "[PreferenceStore] Load ---> damaged store " + file.string() + " (" + why + "), starting empty";
    if (MoveDamagedAside(aside, moveError))
        line += aside.empty() ? "" : "; kept as " + aside.string();
    else
        line += "; it stays in place and no change is saved until it can be moved aside (" + moveError + ")";
    Log::Error(line);
}

bool PreferenceStore::Impl::Persist() {
    if (file.empty()) return true;  // memory-only store
    if (batchDepth > 0) {
        batchPending = true;
        return true;
    }
    if (!loadError.empty()) {
        dirty = true;
        writeError = "the store could not be read at start (" + loadError + ")";
        return false;
    }
    if (damagedOnDisk) {
        fs::path aside;
        std::string error;
        if (!MoveDamagedAside(aside, error)) {
            dirty = true;
            writeError = error;
            Log::Error("[PreferenceStore] Save ---> not saved, the damaged store could not be moved aside (" + error +
                       "); the change is kept in memory");
            return false;
        }
        if (!aside.empty()) Log::Info("[PreferenceStore] Save ---> damaged store kept as " + aside.string());
    }
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) fs::create_directories(folder, ec);
    std::string error;
    if (WriteFileAtomically(file, Serialise(entries, foreign), &error)) {
        dirty = false;
        writeError.clear();
        return true;
    }
    dirty = true;
    writeError = error;
    Log::Error("[PreferenceStore] Save ---> failed, the change is kept in memory: " + error);
    return false;
}

PreferenceStore::PreferenceStore(fs::path folder) : impl_(std::make_unique<Impl>()) {
    if (folder.empty()) return;
    impl_->folder = std::move(folder);
    impl_->file = impl_->folder / kFileName;
    impl_->Load();
}

PreferenceStore::~PreferenceStore() = default;

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = impl_->entries.find(key);
    if (it == impl_->entries.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = impl_->entries.find(key);
    if (it == impl_->entries.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const { return impl_->entries.find(key) != impl_->entries.end(); }

std::string PreferenceStore::KeepDamaged(std::string_view key, std::string_view text) {
    const std::string prefix = std::string(key) + ".damaged-";
    for (const auto& [name, value] : impl_->entries) {
        const std::string* kept = std::get_if<std::string>(&value);
        if (kept && *kept == text && name.starts_with(prefix)) return name;
    }
    const std::string stamped = prefix + UtcStamp();
    std::string name = stamped;
    for (int n = 2; HasKey(name); ++n) name = stamped + "-" + std::to_string(n);
    SetString(name, text);
    return name;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    impl_->Forget(key);
    auto it = impl_->entries.find(key);
    if (it != impl_->entries.end()) {
        if (!impl_->dirty && std::holds_alternative<int>(it->second) && std::get<int>(it->second) == value) return;
        it->second = value;
    } else {
        impl_->entries.emplace(std::string(key), value);
    }
    impl_->Persist();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    impl_->Forget(key);
    auto it = impl_->entries.find(key);
    if (it != impl_->entries.end()) {
        const std::string* old = std::get_if<std::string>(&it->second);
        if (!impl_->dirty && old && *old == value) return;
        it->second = std::string(value);
    } else {
        impl_->entries.emplace(std::string(key), std::string(value));
    }
    impl_->Persist();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = impl_->entries.find(key);
    auto odd = impl_->foreign.find(key);
    if (it == impl_->entries.end() && odd == impl_->foreign.end() && !impl_->dirty) return;
    if (odd != impl_->foreign.end()) impl_->foreign.erase(odd);
    if (it != impl_->entries.end()) impl_->entries.erase(it);
    impl_->Persist();
}

void PreferenceStore::DeleteAll() {
    if (impl_->entries.empty() && impl_->foreign.empty() && !impl_->dirty) return;
    impl_->entries.clear();
    impl_->foreign.clear();
    impl_->Persist();
}

fs::path PreferenceStore::FilePath() const { return impl_->file; }

bool PreferenceStore::Save(std::string* error) {
    bool ok = impl_->Persist();
    if (!ok && error) *error = impl_->writeError;
    return ok;
}

bool PreferenceStore::HasUnsavedChanges() const { return impl_->dirty; }
const std::string& PreferenceStore::LoadError() const { return impl_->loadError; }
const std::string& PreferenceStore::LastWriteError() const { return impl_->writeError; }

PreferenceStore::Batch::Batch(PreferenceStore& store) : store_(store) { ++store_.impl_->batchDepth; }

PreferenceStore::Batch::~Batch() {
    Impl& impl = *store_.impl_;
    if (--impl.batchDepth > 0 || !impl.batchPending) return;
    impl.batchPending = false;
    impl.Persist();
}

namespace {
std::unique_ptr<PreferenceStore>& SharedSlot() {
    static std::unique_ptr<PreferenceStore> slot;
    return slot;
}
}  // namespace

PreferenceStore& PreferenceStore::Shared() {
    auto& slot = SharedSlot();
    if (!slot) {
        Log::Error("[PreferenceStore] Shared ---> used before it was opened; values are kept in memory only");
        slot = std::make_unique<PreferenceStore>(fs::path{});
    }
    return *slot;
}

PreferenceStore& PreferenceStore::OpenShared(fs::path folder) {
    auto& slot = SharedSlot();
    slot.reset();
    slot = std::make_unique<PreferenceStore>(std::move(folder));
    return *slot;
}

void PreferenceStore::CloseShared() { SharedSlot().reset(); }

}  // namespace engine
