#include "app/data_folder_check.hpp"

#include "platform/store/preference_store.hpp"

namespace marblix {

DataFolderProblem OpenDataFolder(const std::string& folder, engine::DataFolderLock& lock) {
    DataFolderProblem p;
    const engine::DataFolderLock::Outcome locked = lock.Acquire(folder);
    if (locked == engine::DataFolderLock::Outcome::InUse) {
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
    std::string why;
    if (locked == engine::DataFolderLock::Outcome::Unavailable) why = lock.error();
    else store.Save(&why);  // a real write of the store: proves the folder takes writes now
    if (!why.empty()) {
        p.kind = DataFolderProblem::Kind::Unwritable;
        p.title = "CANNOT SAVE";
        p.text = "The data folder " + folder + " cannot be written (" + why +
                 "). Nothing you earn would be kept.";
    }
    return p;
}

}  // namespace marblix
