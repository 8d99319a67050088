#include "platform/store/preference_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "platform/sys/log.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {

using Value = std::variant<int, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;

std::string ErrnoText(std::string_view what, const fs::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Reads the whole file. Returns false with errno set on failure.
bool ReadWholeFile(const fs::path& path, std::string& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    out.clear();
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int saved = errno;
            ::close(fd);
            errno = saved;
            return false;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

// Parses the stored text; on failure leaves `out` untouched and says why.
bool ParseEntries(const std::string& text, Entries& out, std::string& why) {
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
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const auto& v = it.value();
        if (v.is_string()) {
            entries.emplace(it.key(), v.get<std::string>());
        } else if (v.is_number_unsigned() && v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)) {
            entries.emplace(it.key(), static_cast<int>(v.get<std::uint64_t>()));
        } else if (v.is_number_integer() && !v.is_number_unsigned() && v.get<std::int64_t>() >= INT_MIN &&
                   v.get<std::int64_t>() <= INT_MAX) {
            entries.emplace(it.key(), static_cast<int>(v.get<std::int64_t>()));
        } else {
            // We never write anything else, so this file was not written by us whole.
            why = "unexpected value for key \"" + it.key() + "\"";
            return false;
        }
    }
    out = std::move(entries);
    return true;
}

std::string Serialise(const Entries& entries) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : entries) {
        if (const int* i = std::get_if<int>(&value))
            doc[key] = *i;
        else
            doc[key] = std::get<std::string>(value);
    }
    // Texts are expected to be UTF-8; stray bytes become U+FFFD on disk rather than failing the write.
    return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Writes `text` to `file` so that readers see either the old or the new content, never a mix.
bool WriteAtomically(const fs::path& folder, const fs::path& file, const std::string& text, std::string& error) {
    fs::path tmp = file;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = ErrnoText("cannot create", tmp);
        return false;
    }
    auto fail = [&](std::string_view what) {
        error = ErrnoText(what, tmp);
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    };
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write");
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return fail("cannot flush");
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("cannot close");
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        error = ErrnoText("cannot replace", file);
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

}  // namespace

struct PreferenceStore::Impl {
    fs::path folder;
    fs::path file;
    Entries entries;
    bool dirty = false;          // memory holds changes the disk does not (a write failed)
    bool damagedOnDisk = false;  // the file on disk is unreadable and not yet moved aside

    void Load();
    bool MoveDamagedAside(fs::path& aside, std::string& error);
    void Persist();
};

bool PreferenceStore::Impl::MoveDamagedAside(fs::path& aside, std::string& error) {
    const std::string base = file.string() + ".damaged-" + UtcStamp();
    aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        if (errno == ENOENT) {  // gone meanwhile: nothing left to keep
            damagedOnDisk = false;
            aside.clear();
            return true;
        }
        error = ErrnoText("cannot move aside", file);
        return false;
    }
    damagedOnDisk = false;
    return true;
}

void PreferenceStore::Impl::Load() {
    std::string text;
    std::string why;
    if (!ReadWholeFile(file, text)) {
        if (errno == ENOENT || errno == ENOTDIR) return;  // first run: nothing stored yet
        why = std::string("cannot read: ") + std::strerror(errno);
    } else if (ParseEntries(text, entries, why)) {
        return;
    }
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

void PreferenceStore::Impl::Persist() {
    if (file.empty()) return;  // memory-only store
    if (damagedOnDisk) {
        fs::path aside;
        std::string error;
        if (!MoveDamagedAside(aside, error)) {
            dirty = true;
            Log::Error("[PreferenceStore] Save ---> not saved, the damaged store could not be moved aside (" + error +
                       "); the change is kept in memory");
            return;
        }
        if (!aside.empty()) Log::Info("[PreferenceStore] Save ---> damaged store kept as " + aside.string());
    }
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) fs::create_directories(folder, ec);
    std::string error;
    if (WriteAtomically(folder, file, Serialise(entries), error)) {
        dirty = false;
    } else {
        dirty = true;
        Log::Error("[PreferenceStore] Save ---> failed, the change is kept in memory: " + error);
    }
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

void PreferenceStore::SetInt(std::string_view key, int value) {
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
    if (it == impl_->entries.end() && !impl_->dirty) return;
    if (it != impl_->entries.end()) impl_->entries.erase(it);
    impl_->Persist();
}

void PreferenceStore::DeleteAll() {
    if (impl_->entries.empty() && !impl_->dirty) return;
    impl_->entries.clear();
    impl_->Persist();
}

fs::path PreferenceStore::FilePath() const { return impl_->file; }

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
