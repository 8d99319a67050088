#pragma once
#include <memory>
#include <string>

#include "db/storage.hpp"

namespace marblix_service {

// A pool of at most `options.connections` libpq connections, one transaction per unit of work; a
// request that finds them all busy waits for one, up to the timeout. Every call waits on the socket
// with a deadline (libpq's blocking calls have none), and the server is asked to cancel a statement
// at the timeout itself, so a locked table costs an error, not the connection. Any number of service
// processes may share one database: they keep no state of their own.
std::unique_ptr<Storage> OpenPostgresStorage(const std::string& url, const StorageOptions& options);

}  // namespace marblix_service
