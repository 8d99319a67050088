#pragma once
#include <memory>
#include <string>

#include "db/storage.hpp"

namespace marblix_service {

// One SQLite file in WAL mode with synchronous=FULL. Writes of concurrent requests are committed
// together (group commit): each request runs in a savepoint of its own, so a
// failing request leaves no trace while the others keep theirs, and everyone is answered after the
// one fsync that covers them all. Reads run on their own connections, beside the writer. A write
// waits for the file's write lock (another process may hold it) no longer than the timeout.
std::unique_ptr<Storage> OpenSqliteStorage(const std::string& path, const StorageOptions& options);

}  // namespace marblix_service
