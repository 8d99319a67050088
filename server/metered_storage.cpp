#include "metered_storage.hpp"

namespace marblix_service {

template <class Call>
void MeteredStorage::Counted(Call call) {
    struct InProgress {
        std::atomic<std::int64_t>& n;
        explicit InProgress(std::atomic<std::int64_t>& count) : n(count) { ++n; }
        ~InProgress() { --n; }
    } progress(metrics_.databaseWorkInProgress);
    try {
        call();
    } catch (const DatabaseError&) {
        ++metrics_.databaseErrors;
        throw;
    }
}

void MeteredStorage::Write(const Work& work) {
    Counted([&] { inner_.Write(work); });
}

void MeteredStorage::Read(const Work& work) {
    Counted([&] { inner_.Read(work); });
}

bool StorageReachable(Storage& storage) {
    try {
        storage.Read([](Connection& c) { c.Exec("SELECT 1"); });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace marblix_service
