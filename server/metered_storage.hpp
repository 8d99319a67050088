#pragma once
// A store that counts for the metrics what passes through it: units of work in progress (holding
// or waiting for a connection) and those the database failed. Conflicts the store retries itself
// never reach here, so they are not counted.
#include "db/storage.hpp"
#include "http/service_metrics.hpp"

namespace marblix_service {

class MeteredStorage final : public Storage {
public:
    MeteredStorage(Storage& inner, ServiceMetrics& metrics) : inner_(inner), metrics_(metrics) {}

    void Write(const Work& work) override;
    void Read(const Work& work) override;
    std::string Describe() const override { return inner_.Describe(); }
    std::string Stats() const override { return inner_.Stats(); }
    bool Ping(std::chrono::milliseconds timeout) override;  // a database that does not answer counts as an error

private:
    template <class Call>
    void Counted(Call call);

    Storage& inner_;
    ServiceMetrics& metrics_;
};

// The database answers within a short bound (a held write lock or a paused server counts as not):
// what a balancer's health check asks.
bool StorageReachable(Storage& storage);

}  // namespace marblix_service
