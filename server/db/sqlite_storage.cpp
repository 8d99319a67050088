#include "db/sqlite_storage.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "db/migrations.hpp"

namespace marblix_service {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::size_t kMaxBatch = 256;
constexpr int kAttempts = 3;
// A batch whose most hurried request is nearly out of time still gets this long for the write lock.
constexpr milliseconds kLeastLockWait{50};

class SqliteConnection final : public Connection {
public:
    SqliteConnection(const std::string& path, milliseconds timeout) : timeout_(timeout) {
        int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK) {
            std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            sqlite3_close(db_);
            db_ = nullptr;
            throw DatabaseError("cannot open SQLite file " + path + ": " + why);
        }
        // A lock held by another process (a second service, a backup, an operator's shell) is waited
        // for until the call's deadline, then the call fails.
        sqlite3_busy_handler(db_, &SqliteConnection::OnBusy, this);
        Arm();
        Exec("PRAGMA journal_mode=WAL");
        // Balances are answered only after they are on disk.
        Exec("PRAGMA synchronous=FULL");
        Exec("PRAGMA foreign_keys=ON");
    }
    ~SqliteConnection() override {
        for (auto& [slot, stmt] : statements_) sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }

    Dialect dialect() const override { return Dialect::SQLite; }
    // Inside a pinned deadline this starts a new one: the work asked for this long.
    void SetTimeout(milliseconds timeout) override {
        timeout_ = timeout;
        if (pinned_) pinned_ = Clock::now() + timeout;
    }
    milliseconds timeout() const override { return timeout_; }
    // Every call until Unpin waits for locks until `deadline` at most, not each for the timeout.
    void PinDeadline(Clock::time_point deadline) { pinned_ = deadline; }
    void Unpin() { pinned_.reset(); }

    // Copies committed pages from the log into the database file without holding up any writer.
    void Checkpoint() { sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr); }

    void Exec(const std::string& sql) override {
        Arm();
        char* err = nullptr;
        int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err);
        std::string why = err ? err : "";
        sqlite3_free(err);
        if (rc != SQLITE_OK) Fail(rc, why);
    }

    Result Run(const Sql& sql, const std::vector<Value>& params) override {
        Arm();
        sqlite3_stmt* stmt = Prepared(sql);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        for (std::size_t i = 0; i < params.size(); ++i) {
            int idx = static_cast<int>(i + 1);
            if (const auto* n = std::get_if<std::int64_t>(&params[i]))
                sqlite3_bind_int64(stmt, idx, *n);
            else {
                const auto& t = std::get<std::string>(params[i]);
                sqlite3_bind_text(stmt, idx, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            }
        }
        Result out;
        const int columns = sqlite3_column_count(stmt);
        for (;;) {
            int rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE) break;
            if (rc != SQLITE_ROW) {
                int ext = sqlite3_extended_errcode(db_);
                std::string why = sqlite3_errmsg(db_);
                sqlite3_reset(stmt);
                Fail(ext, why);
            }
            std::vector<std::optional<std::string>> cells;
            cells.reserve(columns);
            for (int c = 0; c < columns; ++c) {
                if (sqlite3_column_type(stmt, c) == SQLITE_NULL)
                    cells.emplace_back();
                else
                    cells.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)));
            }
            out.rows.emplace_back(std::move(cells));
        }
        out.changed = sqlite3_changes64(db_);
        sqlite3_reset(stmt);
        return out;
    }

private:
    // Looked up by slot alone: two Sql constants sharing a slot would both run the text prepared
    // first.
    sqlite3_stmt* Prepared(const Sql& sql) {
        auto it = statements_.find(sql.slot);
        if (it != statements_.end()) return it->second;
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v3(db_, sql.text, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
        if (rc != SQLITE_OK) Fail(rc, sqlite3_errmsg(db_));
        statements_.emplace(sql.slot, stmt);
        return stmt;
    }

    [[noreturn]] void Fail(int code, const std::string& why) {
        if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY) throw ConflictError(why);
        if ((code & 0xFF) == SQLITE_BUSY)
            throw DatabaseError("SQLite: the database file stayed locked by another process for the " +
                                SecondsText(timeout_) + " a call may wait");
        throw DatabaseError("SQLite: " + why);
    }

    void Arm() { busyUntil_ = pinned_ ? *pinned_ : Clock::now() + timeout_; }

    static int OnBusy(void* self, int tries) {
        static constexpr int kPauseMs[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50};
        const auto left = static_cast<SqliteConnection*>(self)->busyUntil_ - Clock::now();
        if (left <= Clock::duration::zero()) return 0;
        const milliseconds pause{kPauseMs[std::min(tries, 9)]};
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, left));
        return 1;
    }

    sqlite3* db_ = nullptr;
    milliseconds timeout_;
    std::optional<Clock::time_point> pinned_;
    Clock::time_point busyUntil_;
    std::map<int, sqlite3_stmt*> statements_;
};

struct WriteJob {
    const Storage::Work* work;
    Clock::time_point deadline;
    bool counted = true;  // a health probe is no write
    std::exception_ptr failure;
    bool taken = false;  // in a batch being committed: its answer comes with the batch's
    bool done = false;
};

class SqliteStorage final : public Storage {
public:
    SqliteStorage(std::string path, milliseconds timeout) : path_(std::move(path)), timeout_(timeout) {
        writer_ = std::make_unique<SqliteConnection>(path_, timeout_);
        writer_->Exec("BEGIN IMMEDIATE");
        try {
            ApplyMigrations(*writer_);
            writer_->Exec("COMMIT");
        } catch (...) {
            try {
                writer_->Exec("ROLLBACK");
            } catch (...) {}
            throw;
        }
        // Checkpoints happen beside the writer, not inside its commits, so no commit waits for one.
        writer_->Exec("PRAGMA wal_autocheckpoint=0");
        writer_->Exec("PRAGMA journal_size_limit=67108864");  // a log grown under load shrinks back
        checkpointer_ = std::make_unique<SqliteConnection>(path_, timeout_);
        checkpointThread_ = std::thread([this] { CheckpointLoop(); });
    }

    ~SqliteStorage() override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Set under the mutex, so the loop either sees it before waiting or gets the wake-up.
            // The join has to come before the members are destroyed.
            stopping_ = true;
        }
        checkpointWake_.notify_all();
        checkpointThread_.join();
    }

    // Group commit without a thread of its own: whichever waiting request finds nobody committing
    // commits everything queued, its own work included, and wakes the others. Under load each fsync
    // covers many requests, and no hand-over to another thread stands between a request and its commit.
    void Write(const Work& work) override { Submit(work, Clock::now() + timeout_, true); }

    bool Ping(milliseconds timeout) override {
        try {
            Submit([](Connection& db) { db.Exec("SELECT 1"); }, Clock::now() + timeout, false);
            return true;
        } catch (...) {
            return false;
        }
    }

    void Read(const Work& work) override {
        std::unique_ptr<SqliteConnection> conn = TakeReader();
        try {
            // One transaction around the work gives all its queries the same snapshot, and in WAL
            // mode it does not block the writer.
            conn->Exec("BEGIN");
            work(*conn);
            conn->Exec("COMMIT");
        } catch (...) {
            try {
                conn->Exec("ROLLBACK");
            } catch (...) {}
            GiveBackReader(std::move(conn));
            throw;
        }
        GiveBackReader(std::move(conn));
    }

    std::string Describe() const override { return "SQLite " + path_; }
    std::string Stats() const override {
        std::lock_guard<std::mutex> lock(mutex_);
        char mean[32];
        // For example 10 writes in 4 commits give "2.5"; before the first commit the mean is 0.0,
        // which avoids dividing by zero.
        std::snprintf(mean, sizeof mean, "%.1f",
                      commits_ ? static_cast<double>(committedWrites_) / static_cast<double>(commits_) : 0.0);
        return std::to_string(committedWrites_) + " writes in " + std::to_string(commits_) + " commits (" + mean +
               " a commit)";
    }

private:
    // Group commit, bounded: a request still queued at its deadline leaves the queue with an error,
    // and a batch waits for the write lock no longer than its oldest request may.
    void Submit(const Work& work, Clock::time_point deadline, bool counted) {
        WriteJob job{&work, deadline, counted, nullptr};
        std::unique_lock<std::mutex> lock(mutex_);
        queue_.push_back(&job);
        while (!job.done) {
            if (committing_) {
                if (committed_.wait_until(lock, job.deadline) == std::cv_status::timeout && !job.taken) {
                    queue_.erase(std::find(queue_.begin(), queue_.end(), &job));
                    throw DatabaseError("SQLite: no commit within " + SecondsText(timeout_) +
                                        " (the writes before this one are still waiting for the database)");
                }
                continue;
            }
            committing_ = true;
            std::vector<WriteJob*> batch;
            while (!queue_.empty() && batch.size() < kMaxBatch) {
                batch.push_back(queue_.front());
                batch.back()->taken = true;
                queue_.pop_front();
            }
            lock.unlock();
            CommitBatch(batch);
            lock.lock();
            ++commits_;
            for (auto* j : batch) {
                if (j->counted) ++committedWrites_;
                j->done = true;
            }
            committing_ = false;
            committed_.notify_all();
        }
        if (job.failure) std::rethrow_exception(job.failure);
    }

    void CheckpointLoop() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stopping_) {
            // An early or spurious wake-up only brings the next checkpoint forward. The lock is
            // dropped while it runs so that writers can go on queueing.
            checkpointWake_.wait_for(lock, std::chrono::milliseconds(100));
            lock.unlock();
            checkpointer_->Checkpoint();
            lock.lock();
        }
    }

    void CommitBatch(const std::vector<WriteJob*>& batch) {
        auto deadline = batch.front()->deadline;
        for (const auto* job : batch) deadline = std::min(deadline, job->deadline);
        writer_->PinDeadline(std::max(deadline, Clock::now() + kLeastLockWait));
        struct Unpin {
            SqliteConnection& c;
            ~Unpin() { c.Unpin(); }
        } unpin{*writer_};
        std::vector<std::exception_ptr> failures(batch.size());
        try {
            writer_->Exec("BEGIN IMMEDIATE");
        } catch (...) {
            for (auto* job : batch) job->failure = std::current_exception();
            return;
        }
        try {
            RunBatch(batch, failures);
            writer_->Exec("COMMIT");
        } catch (...) {
            // Nothing of this batch was kept: every request in it hears of the failure.
            auto why = std::current_exception();
            try {
                writer_->Exec("ROLLBACK");
            } catch (...) {}
            for (auto* job : batch) job->failure = why;
            return;
        }
        for (std::size_t i = 0; i < batch.size(); ++i) batch[i]->failure = failures[i];
    }

    // Each request in a savepoint of its own: a request that fails is undone alone.
    void RunBatch(const std::vector<WriteJob*>& batch, std::vector<std::exception_ptr>& failures) {
        for (std::size_t i = 0; i < batch.size(); ++i) {
            for (int attempt = 1;; ++attempt) {
                writer_->Exec("SAVEPOINT request");
                try {
                    (*batch[i]->work)(*writer_);
                    writer_->Exec("RELEASE request");
                    break;
                } catch (const ConflictError&) {
                    // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE
                    // must follow before the next attempt or request opens one.
                    writer_->Exec("ROLLBACK TO request");
                    writer_->Exec("RELEASE request");
                    // Conflicts one and two start over in a new savepoint; the third is recorded,
                    // and the batch moves on to the next request.
                    if (attempt == kAttempts) {
                        failures[i] = std::current_exception();
                        break;
                    }
                } catch (...) {
                    writer_->Exec("ROLLBACK TO request");
                    writer_->Exec("RELEASE request");
                    failures[i] = std::current_exception();
                    break;
                }
            }
        }
    }

    std::unique_ptr<SqliteConnection> TakeReader() {
        {
            std::lock_guard<std::mutex> lock(readersMutex_);
            if (!readers_.empty()) {
                auto conn = std::move(readers_.back());
                readers_.pop_back();
                return conn;
            }
        }
        return std::make_unique<SqliteConnection>(path_, timeout_);
    }
    void GiveBackReader(std::unique_ptr<SqliteConnection> conn) {
        std::lock_guard<std::mutex> lock(readersMutex_);
        readers_.push_back(std::move(conn));
    }

    std::string path_;
    const milliseconds timeout_;
    std::unique_ptr<SqliteConnection> writer_;
    std::unique_ptr<SqliteConnection> checkpointer_;
    std::thread checkpointThread_;
    // Guards the queue, committing_, the two counters and stopping_. The readers have a mutex of
    // their own, so taking one does not contend with writers.
    mutable std::mutex mutex_;
    std::condition_variable committed_;
    bool committing_ = false;
    std::uint64_t commits_ = 0, committedWrites_ = 0;
    std::condition_variable checkpointWake_;
    std::deque<WriteJob*> queue_;
    bool stopping_ = false;
    std::mutex readersMutex_;
    std::vector<std::unique_ptr<SqliteConnection>> readers_;
};

}  // namespace

std::unique_ptr<Storage> OpenSqliteStorage(const std::string& path, const StorageOptions& options) {
    return std::make_unique<SqliteStorage>(path, options.timeout);
}

}  // namespace marblix_service
