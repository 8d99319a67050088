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

bool MeteredStorage::Ping(std::chrono::milliseconds timeout) {
    const bool answered = inner_.Ping(timeout);
    if (!answered) ++metrics_.databaseErrors;
    return answered;
}

bool StorageReachable(Storage& storage) { return storage.Ping(std::chrono::seconds(1)); }

}  // namespace marblix_service
