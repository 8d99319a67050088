// The settings file on any bytes: a file that loads, written back as "key = value" lines, loads to the
// same values; a file that is refused says why.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "fuzz_check.hpp"
#include "platform/sys/settings.hpp"

namespace fs = std::filesystem;

namespace {

// The folder is made on the first call and its path kept for the life of the process, so each
// input overwrites the same file. mkdtemp fills in the X characters in place, which is why it gets
// the string's own buffer.
const fs::path& File() {
    static const fs::path file = [] {
        std::string base = (fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()).string();
        std::string pattern = base + "/marblix-fuzz-settings-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        return fs::path(pattern) / "settings.conf";
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::map<std::string, std::string> defaults = {{"service.base_url", "http://default/"}, {"x", "1"}};
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(File(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Settings first;
    std::string error;
    if (!first.Load(defaults, File().string(), {}, &error)) {
        fuzz::Check(!error.empty(), "a refusal says why");
        return 0;
    }
    {
        // The enclosing block closes this stream before the second Load reads the file.
        std::ofstream rewritten(File(), std::ios::binary | std::ios::trunc);
        for (const auto& [key, value] : first.values()) rewritten << key << " = " << value << "\n";
    }
    engine::Settings second;
    // No defaults are passed here: they could fill in for a line lost in the rewrite and hide the
    // loss.
    fuzz::Check(second.Load({}, File().string(), {}, &error), "a rewritten file loads");
    fuzz::Check(second.values() == first.values(), "every value survives");
    return 0;
}
