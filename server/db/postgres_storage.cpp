#include "db/postgres_storage.hpp"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "db/migrations.hpp"

namespace marblix_service {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kAttempts = 5;
// Any fixed number works; all service processes must agree on it.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(7363726)";
// Another process may be applying a long schema step while holding the migration lock.
constexpr std::chrono::minutes kMigrationLockWait{30};
// The server cancels a statement at the timeout itself (the connection stays usable); we stop waiting
// a little later, for a server that cannot even do that.
constexpr milliseconds kGrace{500};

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

std::string Trimmed(std::string why) {
    while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
    return why;
}

// libpq quotes a malformed address whole, and the address may hold a password.
std::string WithoutAddress(std::string why, const std::string& url) {
    const auto scheme = url.find("://"), at = url.find('@');
    std::string password;
    if (scheme != std::string::npos && at != std::string::npos && at > scheme) {
        const auto colon = url.find(':', scheme + 3);
        if (colon < at) password = url.substr(colon + 1, at - colon - 1);
    }
    for (const std::string* secret : {&url, static_cast<const std::string*>(&password)}) {
        if (secret->empty()) continue;
        for (auto pos = why.find(*secret); pos != std::string::npos; pos = why.find(*secret, pos))
            why.replace(pos, secret->size(), "...");
    }
    return why;
}

// Until the socket is ready for `events`; false once the deadline has passed.
bool WaitSocket(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, events, 0};
        const int rc = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, INT_MAX)));
        if (rc > 0 || (rc < 0 && errno != EINTR)) return true;  // ready, or a fault libpq will report
    }
}

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using PgResult = std::unique_ptr<PGresult, ResultDeleter>;

class PgConnection final : public Connection {
public:
    // Connected by `deadline`, or a DatabaseError.
    PgConnection(const std::string& url, milliseconds timeout, Clock::time_point deadline) : timeout_(timeout) {
        // The address may name its own application_name; ours only stands in when it does not.
        const char* keys[] = {"fallback_application_name", "dbname", nullptr};
        const char* values[] = {"marblix-service", url.c_str(), nullptr};
        conn_ = PQconnectStartParams(keys, values, 1);
        if (!conn_) throw DatabaseError("cannot connect to PostgreSQL: out of memory");
        // libpq's own wait has no bound below the server's answer: a listener that never speaks would
        // hold us for ever. Host names are still resolved inside libpq, within the resolver's limits.
        const auto started = Clock::now();
        PostgresPollingStatusType status = PGRES_POLLING_WRITING;
        while (PQstatus(conn_) != CONNECTION_BAD && status != PGRES_POLLING_OK && status != PGRES_POLLING_FAILED) {
            const int fd = PQsocket(conn_);
            if (fd >= 0 && !WaitSocket(fd, status == PGRES_POLLING_READING ? POLLIN : POLLOUT, deadline)) {
                const std::string where = Address();
                Close();
                throw DatabaseError("cannot connect to PostgreSQL: " + where + " did not answer within " +
                                    SecondsText(std::chrono::ceil<milliseconds>(deadline - started)));
            }
            status = PQconnectPoll(conn_);
        }
        if (PQstatus(conn_) != CONNECTION_OK) {
            const std::string why = WithoutAddress(Trimmed(PQerrorMessage(conn_)), url);
            Close();
            throw DatabaseError("cannot connect to PostgreSQL: " + why);
        }
        PQsetnonblocking(conn_, 1);
        SetTimeout(timeout);
    }
    ~PgConnection() override { Close(); }

    Dialect dialect() const override { return Dialect::PostgreSQL; }
    bool Healthy() const {
        return conn_ && PQstatus(conn_) == CONNECTION_OK && PQtransactionStatus(conn_) == PQTRANS_IDLE;
    }
    std::string Where() const { return "PostgreSQL database " + std::string(PQdb(conn_)) + " on " + Address(); }

    // Inside a request's budget (Pin) this starts a new one: the work asked for this long.
    void SetTimeout(milliseconds timeout) override {
        timeout_ = timeout;
        if (pinned_) pinned_ = Clock::now() + timeout;
        Exec("SET statement_timeout = " + std::to_string(timeout.count()));
    }
    milliseconds timeout() const override { return timeout_; }
    // Whether it waited in the pool since it was opened (the server may have ended it meanwhile).
    bool pooled() const { return pooled_; }
    void MarkPooled() { pooled_ = true; }
    // Until Unpin no call waits past `deadline` (a request's whole budget), however many it makes.
    void Pin(Clock::time_point deadline) { pinned_ = deadline; }
    void Unpin() { pinned_.reset(); }

    void Exec(const std::string& sql) override {
        Usable();
        if (!PQsendQuery(conn_, sql.c_str())) Lost();
        Check(Await(Deadline()).get());
    }

    // A round trip by `deadline`, whatever the connection's own timeout.
    void Probe(Clock::time_point deadline) {
        Usable();
        if (!PQsendQuery(conn_, "SELECT 1")) Lost();
        Check(Await(deadline).get());
    }

    Result Run(const Sql& sql, const std::vector<Value>& params) override {
        Usable();
        std::string name = std::to_string(sql.slot);
        name.insert(0, 1, 's');
        if (!prepared_.count(sql.slot)) {
            int count = 0;
            std::string text = NumberPlaceholders(sql.text, &count);
            if (!PQsendPrepare(conn_, name.c_str(), text.c_str(), count, nullptr)) Lost();
            Check(Await(Deadline()).get());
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
        std::vector<const char*> values;
        values.reserve(texts.size());
        for (const auto& t : texts) values.push_back(t.c_str());
        if (!PQsendQueryPrepared(conn_, name.c_str(), static_cast<int>(values.size()), values.data(), nullptr, nullptr,
                                 0))
            Lost();
        PgResult r = Await(Deadline());
        Check(r.get());
        Result out;
        const int rows = PQntuples(r.get()), cols = PQnfields(r.get());
        out.rows.reserve(static_cast<std::size_t>(rows));
        for (int i = 0; i < rows; ++i) {
            std::vector<std::optional<std::string>> cells;
            cells.reserve(static_cast<std::size_t>(cols));
            for (int c = 0; c < cols; ++c) {
                if (PQgetisnull(r.get(), i, c))
                    cells.emplace_back();
                else
                    cells.emplace_back(PQgetvalue(r.get(), i, c));
            }
            out.rows.emplace_back(std::move(cells));
        }
        const char* tuples = PQcmdTuples(r.get());
        out.changed = tuples && *tuples ? std::strtoll(tuples, nullptr, 10) : 0;
        return out;
    }

private:
    Clock::time_point Deadline() const {
        const auto own = Clock::now() + timeout_;
        return (pinned_ ? std::min(own, *pinned_) : own) + kGrace;
    }

    std::string Address() const {
        const char* host = PQhost(conn_);
        const char* port = PQport(conn_);
        return std::string(host ? host : "") + ":" + (port ? port : "");
    }

    // Sends what is queued and collects the statement's results, never waiting past `deadline`. Of
    // several results (a text of several statements) the first failure counts, else the last one.
    PgResult Await(Clock::time_point deadline) {
        const auto started = Clock::now();
        auto giveUp = [&] {
            Close();
            throw DatabaseError("PostgreSQL did not answer within " +
                                SecondsText(std::chrono::ceil<milliseconds>(deadline - started)));
        };
        for (int pending; (pending = PQflush(conn_)) != 0;) {
            if (pending < 0) Lost();
            if (!WaitSocket(PQsocket(conn_), POLLIN | POLLOUT, deadline)) giveUp();
            if (!PQconsumeInput(conn_)) Lost();
        }
        PgResult kept;
        for (;;) {
            while (PQisBusy(conn_)) {
                if (!WaitSocket(PQsocket(conn_), POLLIN, deadline)) giveUp();
                if (!PQconsumeInput(conn_)) Lost();
            }
            PgResult next(PQgetResult(conn_));
            if (!next) break;
            if (!kept || Succeeded(kept.get())) kept = std::move(next);
        }
        if (!kept) Lost();
        return kept;
    }

    static bool Succeeded(PGresult* r) {
        auto status = PQresultStatus(r);
        return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    }

    void Check(PGresult* r) {
        if (Succeeded(r)) return;
        const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        const std::string why = Trimmed(PQresultErrorMessage(r));
        // unique_violation, serialization_failure, deadlock_detected: running again will do.
        if (state && (!std::strcmp(state, "23505") || !std::strcmp(state, "40001") || !std::strcmp(state, "40P01")))
            throw ConflictError(why);
        // query_canceled: our statement_timeout (a lock held elsewhere, or a server too slow).
        if (state && !std::strcmp(state, "57014"))
            throw DatabaseError("PostgreSQL did not finish a statement within " + SecondsText(timeout_) + ": " + why);
        throw DatabaseError("PostgreSQL: " + why);
    }

    void Usable() const {
        if (!conn_) throw DatabaseError("PostgreSQL: the connection was given up after a fault");
    }
    // The connection is of no further use: what it was doing is unknown.
    [[noreturn]] void Lost() {
        const std::string why = Trimmed(PQerrorMessage(conn_));
        Close();
        throw DatabaseError("PostgreSQL: " + why);
    }
    void Close() {
        PQfinish(conn_);
        conn_ = nullptr;
    }

    PGconn* conn_ = nullptr;
    milliseconds timeout_;
    std::optional<Clock::time_point> pinned_;
    bool pooled_ = false;
    std::set<int> prepared_;
};

// On a live server a rollback is immediate; on a dead one the connection is already given up.
void Rollback(PgConnection& conn) {
    conn.Unpin();
    try {
        conn.Exec("ROLLBACK");
    } catch (...) {}
}

class PostgresStorage final : public Storage {
public:
    PostgresStorage(std::string url, const StorageOptions& options)
        : url_(std::move(url)), limit_(options.connections), timeout_(options.timeout) {
        auto conn = std::make_unique<PgConnection>(url_, timeout_, Clock::now() + timeout_);
        open_ = 1;
        where_ = conn->Where();
        // BEGIN answers at once on a live server, so a stuck one is caught here, before the patient wait.
        conn->Exec("BEGIN");
        try {
            {
                ScopedTimeout patient(*conn, kMigrationLockWait);
                conn->Exec(kMigrationLock);
            }
            ApplyMigrations(*conn);
            conn->Exec("COMMIT");
        } catch (...) {
            Rollback(*conn);
            throw;
        }
        Give(std::move(conn));
    }

    void Write(const Work& work) override { Transact(work, "BEGIN"); }
    void Read(const Work& work) override { Transact(work, "BEGIN READ ONLY"); }
    // An idle connection the server dropped since (a restart) fails once; a fresh one tells the truth.
    bool Ping(milliseconds timeout) override {
        const auto deadline = Clock::now() + timeout;
        for (int attempt = 0; attempt < 2 && Clock::now() < deadline; ++attempt) {
            std::unique_ptr<PgConnection> conn;
            try {
                conn = Take(deadline);
            } catch (...) {
                return false;
            }
            bool answered = true;
            try {
                conn->Probe(deadline);
            } catch (...) {
                answered = false;
            }
            Give(std::move(conn));
            if (answered) return true;
        }
        return false;
    }
    std::string Describe() const override { return where_; }

private:
    // The wait for a connection, connecting and every statement share one budget: the timeout.
    void Transact(const Work& work, const char* begin) {
        const auto deadline = Clock::now() + timeout_;
        auto conn = Take(deadline);
        bool replaced = false;
        for (int attempt = 1;;) {
            conn->Pin(deadline);
            try {
                conn->Exec(begin);
            } catch (const DatabaseError&) {
                // An idle connection the server ended since its last use (a restart) fails here, before
                // anything was done: a fresh one takes its place, once.
                const bool stale = conn->pooled() && !conn->Healthy() && !replaced;
                Give(std::move(conn));
                if (!stale) throw;
                replaced = true;
                conn = Take(deadline);
                continue;
            }
            try {
                work(*conn);
                conn->Exec("COMMIT");
                conn->Unpin();
                break;
            } catch (const ConflictError&) {
                Rollback(*conn);
                if (++attempt > kAttempts) {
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

    std::unique_ptr<PgConnection> Take(Clock::time_point deadline) {
        const auto started = Clock::now();
        std::unique_lock<std::mutex> lock(mutex_);
        if (!freed_.wait_until(lock, deadline, [this] { return !idle_.empty() || open_ < limit_; }))
            throw DatabaseError("all " + std::to_string(limit_) + " PostgreSQL connections stayed busy for " +
                                SecondsText(std::chrono::ceil<milliseconds>(deadline - started)));
        if (!idle_.empty()) {
            auto conn = std::move(idle_.back());
            idle_.pop_back();
            return conn;
        }
        ++open_;
        lock.unlock();
        try {
            return std::make_unique<PgConnection>(url_, timeout_, deadline);
        } catch (...) {
            lock.lock();
            --open_;
            freed_.notify_one();
            throw;
        }
    }
    // A connection that failed is let go, and the idle ones with it: the server that dropped or stopped
    // answering one most likely did so to all. The next requests open fresh ones.
    void Give(std::unique_ptr<PgConnection> conn) {
        std::vector<std::unique_ptr<PgConnection>> dropped;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (conn->Healthy()) {
                conn->MarkPooled();
                idle_.push_back(std::move(conn));
            } else {
                dropped.push_back(std::move(conn));
                for (auto& c : idle_) dropped.push_back(std::move(c));
                idle_.clear();
                open_ -= static_cast<int>(dropped.size());
            }
            freed_.notify_all();
        }
    }

    std::string url_;
    std::string where_;
    const int limit_;
    const milliseconds timeout_;
    // Connections idle, lent out or being opened; guarded by mutex_, as idle_ is.
    int open_ = 0;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<std::unique_ptr<PgConnection>> idle_;
};

}  // namespace

std::unique_ptr<Storage> OpenPostgresStorage(const std::string& url, const StorageOptions& options) {
    return std::make_unique<PostgresStorage>(url, options);
}

}  // namespace marblix_service
