#pragma once
// The schema, as numbered steps applied once each, in order, on SQLite and PostgreSQL alike.
#include "db/connection.hpp"

namespace marblix_service {

// Brings the schema up to date. Runs inside a write transaction the caller opened (and, on
// PostgreSQL, after taking the migration lock), so concurrent service processes apply each step once.
// The steps themselves may take long on a big database (an index over every player) and run with a
// patient timeout; reading where the schema stands does not. Throws DatabaseError, naming both
// versions, for a schema newer than this program's: a newer service wrote it, and this one would
// fail on it request by request.
void ApplyMigrations(Connection& db);

// The step this program brings a schema to.
int KnownSchemaVersion();

// Highest step the schema has reached.
int SchemaVersion(Connection& db);

}  // namespace marblix_service
