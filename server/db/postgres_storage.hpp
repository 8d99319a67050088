#pragma once
#include <memory>
#include <string>

#include "db/storage.hpp"

namespace marblix_service {

// A pool of at most `connections` libpq connections, one transaction per unit of work; a request
// that finds them all busy waits for one. Any number of service processes may share one database:
// they keep no state of their own.
std::unique_ptr<Storage> OpenPostgresStorage(const std::string& url, int connections);

}  // namespace marblix_service
