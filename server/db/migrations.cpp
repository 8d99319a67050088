#include "db/migrations.hpp"

#include <chrono>
#include <string>
#include <vector>

namespace marblix_service {

namespace {

// Each step is a list of statements valid in both dialects. Never edit a step that has shipped; add one.
const std::vector<std::vector<const char*>>& Steps() {
    static const std::vector<std::vector<const char*>> steps = {
        {
            // 1: players, the identities that find them, and the rank orders.
            "CREATE TABLE players ("
            " uuid BIGINT PRIMARY KEY,"
            " user_name TEXT NOT NULL,"
            " fb_id TEXT UNIQUE,"
            " gold INTEGER NOT NULL DEFAULT 0 CHECK (gold >= 0),"
            " normal_best INTEGER NOT NULL DEFAULT 0 CHECK (normal_best >= 0),"
            " normal_best_at BIGINT NOT NULL DEFAULT 0,"
            " arcade_best INTEGER NOT NULL DEFAULT 0 CHECK (arcade_best >= 0),"
            " arcade_best_at BIGINT NOT NULL DEFAULT 0,"
            " back_count INTEGER NOT NULL DEFAULT 0 CHECK (back_count >= 0),"
            " hammer_count INTEGER NOT NULL DEFAULT 0 CHECK (hammer_count >= 0),"
            " bomb_count INTEGER NOT NULL DEFAULT 0 CHECK (bomb_count >= 0),"
            " color_bomb_count INTEGER NOT NULL DEFAULT 0 CHECK (color_bomb_count >= 0),"
            " device_model TEXT NOT NULL DEFAULT '',"
            " time_last_login TEXT NOT NULL DEFAULT '',"
            " time_first_login_new_date TEXT NOT NULL DEFAULT '',"
            " created_at TEXT NOT NULL)",
            "CREATE TABLE identities ("
            " platform TEXT NOT NULL,"
            " platform_id TEXT NOT NULL,"
            " uuid BIGINT NOT NULL REFERENCES players (uuid),"
            " linked_at BIGINT NOT NULL DEFAULT 0,"
            " PRIMARY KEY (platform, platform_id))",
            "CREATE INDEX identities_by_player ON identities (uuid)",
            "CREATE INDEX players_normal_rank ON players (normal_best DESC, normal_best_at, uuid)",
            "CREATE INDEX players_arcade_rank ON players (arcade_best DESC, arcade_best_at, uuid)",
        },
        {
            // 2: the players' secrets (hashes only) and the request ids of changes already applied.
            "CREATE TABLE player_tokens ("
            " token_hash TEXT PRIMARY KEY,"
            " uuid BIGINT NOT NULL REFERENCES players (uuid),"
            " issued_at BIGINT NOT NULL)",
            "CREATE INDEX player_tokens_by_player ON player_tokens (uuid, issued_at)",
            // Each player numbers its applied requests, so the oldest beyond those kept are found at once.
            "ALTER TABLE players ADD COLUMN request_serial BIGINT NOT NULL DEFAULT 0",
            "CREATE TABLE applied_requests ("
            " uuid BIGINT NOT NULL REFERENCES players (uuid),"
            " request_id TEXT NOT NULL,"
            " serial BIGINT NOT NULL,"
            " answer TEXT NOT NULL,"
            " applied_at BIGINT NOT NULL,"
            " PRIMARY KEY (uuid, request_id))",
            "CREATE INDEX applied_requests_by_serial ON applied_requests (uuid, serial)",
        },
        {
            // 3: the best score of each player and mode that its replay proved, with that replay;
            // the rankings are made of these alone.
            "CREATE TABLE best_replays ("
            " uuid BIGINT NOT NULL REFERENCES players (uuid),"
            " mode INTEGER NOT NULL,"
            " score INTEGER NOT NULL CHECK (score >= 0),"
            " replay TEXT NOT NULL,"
            " posted_at BIGINT NOT NULL,"
            " PRIMARY KEY (uuid, mode))",
            "CREATE INDEX best_replays_rank ON best_replays (mode, score DESC, posted_at, uuid)",
        },
        {
            // 4: the daily board: each player's best verified score of each UTC day, with its replay.
            "CREATE TABLE daily_scores ("
            " uuid BIGINT NOT NULL REFERENCES players (uuid),"
            " day INTEGER NOT NULL,"
            " score INTEGER NOT NULL CHECK (score >= 0),"
            " replay TEXT NOT NULL,"
            " posted_at BIGINT NOT NULL,"
            " PRIMARY KEY (uuid, day))",
            "CREATE INDEX daily_scores_rank ON daily_scores (day, score DESC, posted_at, uuid)",
        },
    };
    return steps;
}

// A schema step builds indexes over every player; only a hung database takes longer than this.
constexpr std::chrono::minutes kStepTimeout{30};

// The slots key each connection's cache of prepared statements, so no other statement may use
// these numbers.
const Sql kCreateLedger{900, "CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY)"};
// MAX over an empty ledger is NULL; COALESCE turns that into version 0.
const Sql kVersion{901, "SELECT COALESCE(MAX(version), 0) FROM schema_migrations"};
const Sql kRecord{902, "INSERT INTO schema_migrations (version) VALUES (?)"};

}  // namespace

int SchemaVersion(Connection& db) {
    auto r = db.Run(kVersion, {});
    return r.rows.empty() ? 0 : static_cast<int>(r.rows[0].Int(0));
}

int KnownSchemaVersion() { return static_cast<int>(Steps().size()); }

void ApplyMigrations(Connection& db) {
    db.Exec(kCreateLedger.text);
    const int known = KnownSchemaVersion(), found = SchemaVersion(db);
    if (found > known)
        throw DatabaseError("the database's schema is at version " + std::to_string(found) +
                            ", newer than this service knows (version " + std::to_string(known) +
                            "): run the newer marblix-service that wrote it");
    if (found == known) return;
    ScopedTimeout patient(db, kStepTimeout);
    const auto& steps = Steps();
    for (int v = found + 1; v <= known; ++v) {
        for (const char* statement : steps[v - 1]) db.Exec(statement);
        db.Run(kRecord, {std::int64_t{v}});
    }
}

}  // namespace marblix_service
