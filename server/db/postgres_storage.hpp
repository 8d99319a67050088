#pragma once
#include <memory>
#include <string>

#include "db/storage.hpp"

namespace marblix_service {

// A pool of libpq connections, one transaction per unit of work. Any number of service processes
// may share one database: they keep no state of their own.
std::unique_ptr<Storage> OpenPostgresStorage(const std::string& url);

}  // namespace marblix_service
