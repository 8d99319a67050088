/*
 * Runs units of work as PostgreSQL transactions on a bounded pool of libpq connections. A request
 * takes a connection, runs BEGIN, its work and COMMIT, and gives the connection back. PgConnection
 * turns server errors into two exception types, and Transact uses them to choose between running
 * the work again and passing the failure on. The first connection is opened at construction, where
 * it also brings the schema up to date before any request is served.
 */
#include "db/postgres_storage.hpp"

#include <libpq-fe.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <vector>

#include "db/migrations.hpp"

namespace marblix_service {

namespace {

// Total tries for one unit of work, the first included.
constexpr int kAttempts = 5;
// Any fixed number works; all service processes must agree on it.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(7363726)";

// "?" placeholders become "$1", "$2" ... (our statement texts hold no "?" inside literals).
std::string NumberPlaceholders(const char* text, int* count) {
    // For example "a = ? AND b = ?" becomes "a = $1 AND b = $2" with a count of 2.
    std::string out;
    int n = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == '?') {
            out += '$';
            out += std::to_string(++n);
        } else
            out += *p;
    }
    *count = n;
    return out;
}

// Owns one libpq result, so it is freed on every way out, a throw from Check included. Copying is
// off because two owners would clear it twice; PQclear accepts null.
class PgResult {
public:
    explicit PgResult(PGresult* r) : r_(r) {}
    ~PgResult() { PQclear(r_); }
    PgResult(const PgResult&) = delete;
    PgResult& operator=(const PgResult&) = delete;
    PGresult* get() const { return r_; }

private:
    PGresult* r_;
};

class PgConnection final : public Connection {
public:
    explicit PgConnection(const std::string& url) : conn_(PQconnectdb(url.c_str())) {
        // A constructor that throws gets no destructor call, so the handle is released here, after
        // its message has been copied out. A null handle also counts as not connected.
        if (PQstatus(conn_) != CONNECTION_OK) {
            std::string why = conn_ ? PQerrorMessage(conn_) : "out of memory";
            PQfinish(conn_);
            conn_ = nullptr;
            while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
            throw DatabaseError("cannot connect to PostgreSQL: " + why);
        }
    }
    ~PgConnection() override { PQfinish(conn_); }

    Dialect dialect() const override { return Dialect::PostgreSQL; }
    // Looks at the state libpq last recorded and sends nothing to the server.
    bool Healthy() const { return PQstatus(conn_) == CONNECTION_OK; }
    std::string Where() const {
        std::string host = PQhost(conn_) ? PQhost(conn_) : "";
        return "PostgreSQL database " + std::string(PQdb(conn_)) + " on " + host + ":" + PQport(conn_);
    }

    void Exec(const std::string& sql) override {
        PgResult r(PQexec(conn_, sql.c_str()));
        Check(r.get());
    }

    Result Run(const Sql& sql, const std::vector<Value>& params) override {
        // Slot 7 is prepared under the name "s7".
        std::string name = std::to_string(sql.slot);
        name.insert(0, 1, 's');
        // Prepared statements belong to the session and outlive a rollback, so this set stays
        // right when a transaction is undone. The slot is added only after the server has accepted
        // the statement.
        if (!prepared_.count(sql.slot)) {
            int count = 0;
            std::string text = NumberPlaceholders(sql.text, &count);
            PgResult r(PQprepare(conn_, name.c_str(), text.c_str(), count, nullptr));
            Check(r.get());
            prepared_.insert(sql.slot);
        }
        std::vector<std::string> texts;
        texts.reserve(params.size());
        for (const auto& p : params) {
            if (const auto* n = std::get_if<std::int64_t>(&p))
                texts.push_back(std::to_string(*n));
            else
                texts.push_back(std::get<std::string>(p));
        }
        // The pointers are collected only once texts is complete, and texts must stay untouched
        // until the call below has returned.
        std::vector<const char*> values;
        for (const auto& t : texts) values.push_back(t.c_str());
        PgResult r(
            PQexecPrepared(conn_, name.c_str(), static_cast<int>(values.size()), values.data(), nullptr, nullptr, 0));
        Check(r.get());
        Result out;
        const int rows = PQntuples(r.get()), cols = PQnfields(r.get());
        out.rows.reserve(rows);
        for (int i = 0; i < rows; ++i) {
            std::vector<std::optional<std::string>> cells;
            cells.reserve(cols);
            for (int c = 0; c < cols; ++c) {
                // PQgetvalue gives an empty string for NULL too, so only this test keeps the two
                // apart.
                if (PQgetisnull(r.get(), i, c))
                    cells.emplace_back();
                else
                    cells.emplace_back(PQgetvalue(r.get(), i, c));
            }
            out.rows.emplace_back(std::move(cells));
        }
        // The count arrives as text, and is empty for commands that have none.
        const char* tuples = PQcmdTuples(r.get());
        out.changed = tuples && *tuples ? std::strtoll(tuples, nullptr, 10) : 0;
        return out;
    }

private:
    // A null result, as when libpq runs out of memory, has no SQLSTATE and counts as a fatal
    // error; its message then comes from the connection. The message is copied before the caller's
    // PgResult frees it.
    void Check(PGresult* r) {
        auto status = PQresultStatus(r);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
        const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        std::string why = r ? PQresultErrorMessage(r) : PQerrorMessage(conn_);
        while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
        // unique_violation, serialization_failure, deadlock_detected: running again will do.
        if (state && (!std::strcmp(state, "23505") || !std::strcmp(state, "40001") || !std::strcmp(state, "40P01")))
            throw ConflictError(why);
        throw DatabaseError("PostgreSQL: " + why);
    }

    PGconn* conn_;
    std::set<int> prepared_;
};

class PostgresStorage final : public Storage {
public:
    PostgresStorage(std::string url, int connections) : url_(std::move(url)), limit_(connections) {
        auto conn = std::make_unique<PgConnection>(url_);
        open_ = 1;
        where_ = conn->Where();
        conn->Exec("BEGIN");
        try {
            // Taken before the version is read, so a second process waits here and then finds the
            // steps already recorded. The lock belongs to the transaction: COMMIT or ROLLBACK
            // releases it.
            conn->Exec(kMigrationLock);
            ApplyMigrations(*conn);
            conn->Exec("COMMIT");
        } catch (...) {
            conn->Exec("ROLLBACK");
            throw;
        }
        Give(std::move(conn));
    }

    void Write(const Work& work) override { Transact(work, "BEGIN"); }
    void Read(const Work& work) override { Transact(work, "BEGIN READ ONLY"); }
    std::string Describe() const override { return where_; }

private:
    // Work may run up to five times: conflicts one to four roll back and start over, the fifth is
    // thrown to the caller. Whatever work changes outside the database must therefore stand being
    // done again.
    void Transact(const Work& work, const char* begin) {
        auto conn = Take();
        for (int attempt = 1;; ++attempt) {
            try {
                conn->Exec(begin);
                work(*conn);
                // Inside the try because PostgreSQL may report a serialization failure only at
                // commit.
                conn->Exec("COMMIT");
                break;
            } catch (const ConflictError&) {
                Rollback(*conn);
                if (attempt == kAttempts) {
                    Give(std::move(conn));
                    throw;
                }
            } catch (...) {
                Rollback(*conn);
                Give(std::move(conn));
                throw;
            }
        }
        Give(std::move(conn));
    }

    static void Rollback(PgConnection& conn) {
        // On a dropped connection ROLLBACK fails as well; that must not replace the error being
        // handled. Give checks the connection's state afterwards.
        try {
            conn.Exec("ROLLBACK");
        } catch (...) {}
    }

    std::unique_ptr<PgConnection> Take() {
        std::unique_lock<std::mutex> lock(mutex_);
        freed_.wait(lock, [this] { return !idle_.empty() || open_ < limit_; });
        if (!idle_.empty()) {
            auto conn = std::move(idle_.back());
            idle_.pop_back();
            return conn;
        }
        // The place is counted before the lock is let go, so other threads cannot pass the limit
        // while this one connects, which may be slow.
        ++open_;
        lock.unlock();
        try {
            return std::make_unique<PgConnection>(url_);
        } catch (...) {
            // The failed connection gives its place back, and one waiting thread is woken to try
            // for itself.
            lock.lock();
            --open_;
            freed_.notify_one();
            throw;
        }
    }
    // A connection the server dropped is let go; the next request opens a fresh one.
    void Give(std::unique_ptr<PgConnection> conn) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (conn->Healthy())
            idle_.push_back(std::move(conn));
        else
            --open_;
        // Either branch helps a waiter: there is an idle connection to take or room to open a new
        // one.
        freed_.notify_one();
    }

    std::string url_;
    std::string where_;
    const int limit_;
    // Connections idle, lent out or being opened; guarded by mutex_, as idle_ is.
    int open_ = 0;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<std::unique_ptr<PgConnection>> idle_;
};

}  // namespace

std::unique_ptr<Storage> OpenPostgresStorage(const std::string& url, int connections) {
    return std::make_unique<PostgresStorage>(url, connections);
}

}  // namespace marblix_service
