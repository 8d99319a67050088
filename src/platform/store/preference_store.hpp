#pragma once
// Persistent key -> integer or text store, kept in one file in the data folder.
//
// File: <folder>/prefs.json, one JSON object whose members are the keys; a JSON integer is an int
// entry, a JSON string a text entry. Every change rewrites the whole file atomically (unique temp file in
// the same folder, fsync, rename over, fsync the folder), so a crash leaves either the old or the new store.
// - A member of another type (a fraction, a number beyond 32 bits, true, null, a list) is skipped with a
//   log line and written back unchanged; the rest loads.
// - A file that does not parse is moved aside to prefs.json.damaged-<UTC time> (kept so nothing is
//   lost) and the store starts empty.
// - A file that exists but cannot be read (no permission, I/O error, not a regular file) is not damaged:
//   it is left alone, LoadError() says why, and nothing is written over it this run.
// A failed write is logged; the value stays in memory and the next change retries the whole file.
// Main thread only.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    // Loads <folder>/prefs.json. An empty folder path gives a store kept in memory only.
    explicit PreferenceStore(std::filesystem::path folder);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Reading an absent key, or a key holding the other type, answers the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    bool HasKey(std::string_view key) const;

    // Each change is written to disk before returning.
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Changes made while a Batch lives reach the disk together, in one atomic replacement of the
    // file when the outermost Batch ends: a crash keeps all of them or none. Reads see them at once.
    class Batch {
    public:
        explicit Batch(PreferenceStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PreferenceStore& store_;
    };

    // Where the store lives (empty for a memory-only store).
    std::filesystem::path FilePath() const;

    // Writes the whole store now; false (and why) when it cannot reach the disk. At start this tells
    // whether the data folder takes writes at all.
    bool Save(std::string* error = nullptr);
    // Memory holds changes the disk does not.
    bool HasUnsavedChanges() const;
    // Non-empty when the file exists but could not be read at start; the store then never writes.
    const std::string& LoadError() const;
    const std::string& LastWriteError() const;

    // Keeps a text that could not be used under a key of its own before anything is written over
    // it: `key` + ".damaged-" + UTC time (with "-2", "-3" ... when taken). The same text kept once
    // already under such a key is not copied again. Answers the key that holds it.
    std::string KeepDamaged(std::string_view key, std::string_view text);

    // The process-wide store the game uses. The app opens it once with the data folder before anything
    // reads it; tests reopen it on a temporary folder. Reopening invalidates earlier references.
    // Used before it was opened, it is a memory-only store (and says so once in the log).
    static PreferenceStore& Shared();
    static PreferenceStore& OpenShared(std::filesystem::path folder);
    static void CloseShared();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
