#include "db/storage.hpp"

#include "db/postgres_storage.hpp"
#include "db/sqlite_storage.hpp"

namespace marblix_service {

std::unique_ptr<Storage> OpenStorage(const std::string& url, const StorageOptions& options) {
    if (url.rfind("sqlite:", 0) == 0) {
        std::string path = url.substr(7);
        if (path.empty()) throw DatabaseError("sqlite: needs a file path, e.g. sqlite:/var/lib/marblix/service.sqlite");
        return OpenSqliteStorage(path, options);
    }
    if (url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0)
        return OpenPostgresStorage(url, options);
    // Only the scheme is echoed: the rest of a mistyped address may hold a password.
    throw DatabaseError("unknown database kind '" + url.substr(0, url.find(':')) +
                        "': use sqlite:PATH or postgresql://...");
}

}  // namespace marblix_service
