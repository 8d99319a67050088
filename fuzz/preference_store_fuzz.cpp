// The store file on any bytes: opening never fails hard; a file that loads keeps every text and 32-bit
// integer member readable; saving writes a file that loads to the same store and saves the same again.
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz_check.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/log.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path& Folder() {
    static const fs::path folder = [] {
        std::string base = (fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()).string();
        std::string pattern = base + "/marblix-fuzz-store-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        engine::Log::SetEcho(false);
        return fs::path(pattern);
    }();
    return folder;
}

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = Folder();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path(), ec);
    const fs::path file = folder / engine::PreferenceStore::kFileName;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Log::ClearCaptured();

    const std::string text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    engine::PreferenceStore store(folder);
    fuzz::Check(store.LoadError().empty(), "a regular file is always read");
    if (doc.is_object()) {
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            const auto& v = it.value();
            if (v.is_string()) fuzz::Check(store.GetString(it.key(), "\x01") == v.get<std::string>(), "texts load");
            if (v.is_number_integer() && !v.is_number_unsigned() && v.get<std::int64_t>() >= INT_MIN &&
                v.get<std::int64_t>() <= INT_MAX)
                fuzz::Check(store.GetInt(it.key(), 0) == v.get<int>(), "integers load");
        }
    }
    fuzz::Check(store.Save(), "the store saves");
    const std::string first = Slurp(file);
    engine::PreferenceStore reopened(folder);
    fuzz::Check(reopened.Save(), "the saved store saves again");
    fuzz::Check(Slurp(file) == first, "saving is stable");
    if (doc.is_object()) {
        // Nothing of a store that parsed is dropped: every member is still in the file.
        const nlohmann::json saved = nlohmann::json::parse(first, nullptr, false);
        for (auto it = doc.begin(); it != doc.end(); ++it)
            fuzz::Check(saved.contains(it.key()), "every member is kept");
    }
    return 0;
}
