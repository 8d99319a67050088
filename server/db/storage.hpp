#pragma once
// Where players live. A unit of work runs inside one transaction: all of its changes are kept or none.
#include <functional>
#include <memory>
#include <string>

#include "db/connection.hpp"

namespace marblix_service {

class Storage {
public:
    using Work = std::function<void(Connection&)>;
    virtual ~Storage() = default;
    // Runs `work` in a transaction that may write. A ConflictError from `work` rolls back and runs it
    // again (a few times); any other exception rolls back and reaches the caller. When Write returns,
    // the changes are on disk.
    virtual void Write(const Work& work) = 0;
    // Runs `work` on a consistent snapshot; it must not write.
    virtual void Read(const Work& work) = 0;
    virtual std::string Describe() const = 0;         // for the start-up line; never carries a password
    virtual std::string Stats() const { return {}; }  // for the last line at stop
};

// "sqlite:PATH" or "postgresql://..." / "postgres://...". Applies the schema migrations.
// `connections` bounds the PostgreSQL connections of this process (the server's own limit is
// shared by every service process). Throws DatabaseError when the store cannot be opened.
std::unique_ptr<Storage> OpenStorage(const std::string& url, int connections = 16);

}  // namespace marblix_service
