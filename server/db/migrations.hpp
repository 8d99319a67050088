#pragma once
// The schema, as numbered steps applied once each, in order, on SQLite and PostgreSQL alike.
#include "db/connection.hpp"

namespace marblix_service {

// Brings the schema up to date. Runs inside a write transaction the caller opened (and, on
// PostgreSQL, after taking the migration lock), so concurrent service processes apply each step once.
void ApplyMigrations(Connection& db);

// Highest step the schema has reached.
int SchemaVersion(Connection& db);

}  // namespace marblix_service
