#pragma once
// Where players live. A unit of work runs inside one transaction: all of its changes are kept or none.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "db/connection.hpp"

namespace marblix_service {

struct StorageOptions {
    // Most PostgreSQL connections of this process (the server's own limit is shared by every service
    // process). SQLite has one writer and as many readers as there are concurrent reads.
    int connections = 16;
    // The longest any database call, a wait for a pooled connection or a connection attempt may take
    // before it ends with a DatabaseError: a hung or silent database costs a request this, not more.
    std::chrono::milliseconds timeout{5000};
};

class Storage {
public:
    using Work = std::function<void(Connection&)>;
    virtual ~Storage() = default;
    // Runs `work` in a transaction that may write. A ConflictError from `work` rolls back and runs it
    // again (a few times); any other exception rolls back and reaches the caller. When Write returns,
    // the changes are on disk. Returns or throws within about the storage's timeout.
    virtual void Write(const Work& work) = 0;
    // Runs `work` on a consistent snapshot; it must not write.
    virtual void Read(const Work& work) = 0;
    // Whether the database answers (and, on SQLite, the write lock can be had) within `timeout`; never
    // throws. For a health check: cheap, and it changes nothing.
    virtual bool Ping(std::chrono::milliseconds timeout) = 0;
    virtual std::string Describe() const = 0;         // for the start-up line; never carries a password
    virtual std::string Stats() const { return {}; }  // for the last line at stop
};

// "sqlite:PATH" or "postgresql://..." / "postgres://...". Applies the schema migrations; refuses a
// schema newer than this program knows. Throws DatabaseError when the store cannot be opened, does
// not answer within the timeout, or holds a newer schema; the message says which.
std::unique_ptr<Storage> OpenStorage(const std::string& url, const StorageOptions& options = {});

}  // namespace marblix_service
