/*
 * Claims the data folder in two stages: first the lock and a load of the shared preference store,
 * then a trial save. Either stage hands back a DataFolderProblem, and a default one means all went
 * well. The second stage writes through the shared store that the first one opened, so the order
 * matters.
 */
#include "app/data_folder_check.hpp"

#include "platform/store/preference_store.hpp"

namespace marblix {

namespace {
DataFolderProblem Unwritable(const std::string& folder, const std::string& why) {
    DataFolderProblem p;
    p.kind = DataFolderProblem::Kind::Unwritable;
    p.title = "CANNOT SAVE";
    p.text = "The data folder " + folder + " cannot be written (" + why + "). Nothing you earn would be kept.";
    return p;
}
}  // namespace

DataFolderProblem OpenDataFolder(const std::string& folder, engine::DataFolderLock& lock) {
    DataFolderProblem p;
    const engine::DataFolderLock::Outcome locked = lock.Acquire(folder);
    if (locked == engine::DataFolderLock::Outcome::InUse) {
        // Opened on an empty path even in this case, because the game still reaches the store
        // through Shared() later on.
        engine::PreferenceStore::OpenShared({});
        p.kind = DataFolderProblem::Kind::InUse;
        p.title = "ALREADY RUNNING";
        p.text = "Marblix is already running on the data folder " + folder +
                 ". Close it first, or start this one with another --data-dir.";
        return p;
    }
    engine::PreferenceStore& store = engine::PreferenceStore::OpenShared(folder);
    if (!store.LoadError().empty()) {
        p.kind = DataFolderProblem::Kind::Unreadable;
        p.title = "CANNOT READ";
        p.text = "The saved data in " + folder + " cannot be read (" + store.LoadError() +
                 "). It is left exactly as it is; fix its permissions and start again.";
        return p;
    }
    // Tested after the load, so unreadable data wins over a missing lock: Unwritable lets the
    // player go on without saving, Unreadable does not.
    if (locked == engine::DataFolderLock::Outcome::Unavailable) return Unwritable(folder, lock.error());
    return p;
}

DataFolderProblem ProveDataFolderWritable(const std::string& folder) {
    std::string why;
    engine::PreferenceStore::Shared().Save(&why);  // a real write of the store: proves the folder takes writes now
    return why.empty() ? DataFolderProblem{} : Unwritable(folder, why);
}

}  // namespace marblix
