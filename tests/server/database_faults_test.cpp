// A database that is locked, stopped, silent, missing or newer than the service: every request is
// answered (with an error) instead of waiting for it, and a start that cannot use it ends with a
// message and a non-zero exit instead of hanging or serving failures.
#include <arpa/inet.h>
#include <fcntl.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include <httplib.h>

#include "db/migrations.hpp"
#include "server/service_fixture.hpp"

extern char** environ;

namespace servicetest {
namespace {

using marblix_service::DatabaseError;
using std::chrono::milliseconds;

// The real program with these arguments on a free loopback port, its stdout and stderr together.
class ServiceProcess {
public:
    explicit ServiceProcess(const std::vector<std::string>& extra) {
        std::vector<std::string> args = {MARBLIX_SERVICE_BINARY, "--listen", "127.0.0.1:0", "--quiet",
                                         "--port-file",          portFile_};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        if (posix_spawn(&child_, argv[0], &files, nullptr, argv.data(), environ) != 0) child_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~ServiceProcess() { Wait(0); }

    // Its port once it listens; 0 when it ended first or took more than a minute.
    int Port() {
        for (int i = 0; i < 6000 && child_ > 0; ++i) {
            std::ifstream in(portFile_);
            int port = 0;
            if (in >> port && port > 0) return port;
            std::this_thread::sleep_for(milliseconds(10));
        }
        return 0;
    }
    void Signal(int sig) {
        if (child_ > 0) ::kill(child_, sig);
    }
    // Its exit code; -1 when it was still running after `seconds` (it is killed then: it would
    // otherwise have kept the test waiting for ever) or did not exit by itself.
    int Wait(int seconds = 60) {
        if (child_ <= 0) return exitCode_;
        int status = 0;
        pid_t ended = 0;
        for (int i = 0; i <= seconds * 10 && (ended = ::waitpid(child_, &status, WNOHANG)) == 0; ++i)
            std::this_thread::sleep_for(milliseconds(100));
        if (ended == 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, &status, 0);
        } else if (WIFEXITED(status)) {
            exitCode_ = WEXITSTATUS(status);
        }
        child_ = -1;
        return exitCode_;
    }
    std::string Output() const {
        std::ifstream in(log_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    testsupport::TempFolder folder_;
    std::string log_ = (folder_.path() / "out").string();
    std::string portFile_ = (folder_.path() / "port").string();
    pid_t child_ = -1;
    int exitCode_ = -1;
};

struct Ended {
    int exitCode;
    std::string output;
};

// A start that is meant to end by itself.
Ended RunService(const std::vector<std::string>& extra) {
    ServiceProcess service(extra);
    const int code = service.Wait();
    return {code, service.Output()};
}

// What OpenStorage throws, or "" when it opens.
std::string OpenFailure(const std::string& url, milliseconds timeout = milliseconds(1000)) {
    marblix_service::StorageOptions options;
    options.timeout = timeout;
    try {
        marblix_service::OpenStorage(url, options);
    } catch (const DatabaseError& e) {
        return e.what();
    }
    return {};
}

// A TCP port that takes connections (the kernel completes them) and never says a word.
class SilentListener {
public:
    SilentListener() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) == 0 && ::listen(fd_, 64) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
            port_ = ntohs(addr.sin_port);
    }
    ~SilentListener() { ::close(fd_); }
    int port() const { return port_; }

private:
    int fd_;
    int port_ = 0;
};

// ---- Starting against a database that cannot be used ----

TEST(DatabaseStart, ASilentDatabaseEndsTheStartWithAMessage) {
    SilentListener silent;
    ASSERT_GT(silent.port(), 0);
    const std::string url = "postgresql://marblix:hunter2@127.0.0.1:" + std::to_string(silent.port()) + "/marblix";

    const std::string why = OpenFailure(url, milliseconds(500));
    EXPECT_NE(why.find("did not answer within 0.5 s"), std::string::npos) << why;
    EXPECT_EQ(why.find("hunter2"), std::string::npos) << why;

    const auto run = RunService({"--db", url, "--db-timeout", "0.5"});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("cannot connect to PostgreSQL"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("did not answer"), std::string::npos) << run.output;
}

TEST(DatabaseStart, ABadAddressEndsTheStartWithAMessage) {
    struct Case {
        const char* url;
        const char* says;
    };
    const Case cases[] = {
        {"postgresql://marblix:hunter2@127.0.0.1:1/marblix", "cannot connect to PostgreSQL"},  // nothing listens
        {"postgresql://marblix:hunter2@[::1/marblix", "cannot connect to PostgreSQL"},         // malformed
        {"postgresql:///marblix?host=/nonexistent-marblix-folder", "cannot connect to PostgreSQL"},
        {"sqlite:/proc/marblix/service.sqlite", "cannot open SQLite file"},
        {"mysql://marblix:hunter2@127.0.0.1/marblix", "unknown database kind 'mysql'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const std::string why = OpenFailure(c.url);
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
        const auto run = RunService({"--db", c.url});
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("hunter2"), std::string::npos) << run.output;
    }
}

// ---- On both storages ----

class DatabaseFaults : public ServiceFixture {
protected:
    void RestartWithTimeout(milliseconds timeout) {
        storageOptions_.timeout = timeout;
        Restart();
    }
    Reply SetCoins(std::int64_t uuid, int gold) {
        return Post("/CL_SynsCoin", Signed(uuid, {{"gold", std::to_string(gold)}}));
    }
    // The program on this database: once `hang` has made the database stop answering, a request goes
    // in and SIGTERM follows while it waits. The program ends by itself, with status 0.
    void ExpectSigtermEndsItDuringAHang(const std::function<void()>& hang) {
        ServiceProcess service({"--db", databaseUrl(), "--db-timeout", "1"});
        const int port = service.Port();
        ASSERT_GT(port, 0) << service.Output();
        const std::string identify = "id=device-term&platform=DEVICE&name=Ann&deviceModel=Test";
        auto post = [&] {
            httplib::Client cli("127.0.0.1", port);
            cli.set_read_timeout(60, 0);
            return cli.Post("/CL_CheckIdentify", identify, "application/x-www-form-urlencoded");
        };
        ASSERT_TRUE(post()) << "the program did not answer while the database did";
        hang();
        if (IsSkipped()) return;
        std::thread waiting([&] { post(); });
        std::this_thread::sleep_for(milliseconds(200));  // most likely in the database's hands by now
        service.Signal(SIGTERM);
        EXPECT_EQ(service.Wait(), 0) << service.Output();
        waiting.join();
    }
};
SERVICE_TEST_BACKENDS(DatabaseFaults);

// Another session holds the write lock (SQLite: a writer on the file; PostgreSQL: a table lock)
// until Release or the end of the scope.
class HeldLock {
public:
    HeldLock(Backend backend, const std::string& url) {
        if (backend == Backend::SQLite) {
            EXPECT_EQ(sqlite3_open(url.substr(7).c_str(), &file_), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(file_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK)
                << sqlite3_errmsg(file_);
        } else {
            server_ = PQconnectdb(url.c_str());
            EXPECT_EQ(PQstatus(server_), CONNECTION_OK) << PQerrorMessage(server_);
            PGresult* r = PQexec(server_, "BEGIN; LOCK TABLE players IN ACCESS EXCLUSIVE MODE");
            EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
            PQclear(r);
        }
    }
    ~HeldLock() { Release(); }
    void Release() {
        if (file_) sqlite3_close(file_);  // closing rolls the open transaction back
        if (server_) PQfinish(server_);
        file_ = nullptr;
        server_ = nullptr;
    }

private:
    sqlite3* file_ = nullptr;
    PGconn* server_ = nullptr;
};

TEST_P(DatabaseFaults, AHeldLockAnswersWritesWithAnErrorAndTheyWorkOnceItGoes) {
    storageOptions_.connections = 2;  // more requests than connections: some wait for one, and are answered too
    RestartWithTimeout(milliseconds(500));
    const auto uuid = NewPlayer("device-lock");
    ASSERT_EQ(SetCoins(uuid, 10).respond(), 1);

    HeldLock lock(GetParam(), databaseUrl());
    std::vector<Reply> replies(6);
    std::vector<std::thread> clients;
    for (std::size_t i = 0; i < replies.size(); ++i)
        clients.emplace_back([&, i] { replies[i] = SetCoins(uuid, 20 + static_cast<int>(i)); });
    for (auto& c : clients) c.join();
    for (const auto& r : replies) {  // every one of them is answered, the queued ones too
        EXPECT_TRUE(r.failure.empty()) << "no answer: " << r.failure;
        EXPECT_GE(r.status, 500);
        EXPECT_EQ(r.respond(), 2);
    }
    if (GetParam() == Backend::SQLite) {
        // Reads go on beside a writer, but the write lock is what a service needs.
        EXPECT_EQ(Post("/CL_GetRanking", {{"listFriends", "[]"}}).respond(), 1);
        EXPECT_FALSE(storage().Ping(milliseconds(200)));
    } else {
        EXPECT_TRUE(storage().Ping(milliseconds(2000)));  // the server itself answers
    }

    lock.Release();
    EXPECT_EQ(SetCoins(uuid, 30).respond(), 1);
    EXPECT_EQ(Record(uuid)["gold"], 30);
    EXPECT_TRUE(storage().Ping(milliseconds(2000)));
}

TEST_P(DatabaseFaults, SigtermEndsTheProgramWhileALockHoldsUpARequest) {
    std::optional<HeldLock> lock;
    ExpectSigtermEndsItDuringAHang([&] { lock.emplace(GetParam(), databaseUrl()); });
}

TEST_P(DatabaseFaults, ANewerSchemaIsRefusedNamingBothVersions) {
    const int known = marblix_service::KnownSchemaVersion();
    const int newer = known + 3;
    storage().Write([&](marblix_service::Connection& db) {
        db.Exec("INSERT INTO schema_migrations (version) VALUES (" + std::to_string(newer) + ")");
    });

    const std::string why = OpenFailure(databaseUrl());
    EXPECT_NE(why.find("version " + std::to_string(newer)), std::string::npos) << why;
    EXPECT_NE(why.find("version " + std::to_string(known)), std::string::npos) << why;

    const auto run = RunService({"--db", databaseUrl()});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("newer than this service knows"), std::string::npos) << run.output;
}

// ---- PostgreSQL whose sessions stop answering or end ----

class PostgresSessions : public DatabaseFaults {
protected:
    void TearDown() override {
        Resume();
        DatabaseFaults::TearDown();
    }
    // Stops (SIGSTOP) the server processes behind the service's sessions, as a paused or swapped-out
    // server would be; false when they are not ours to stop (a server on another machine or user).
    bool StopSessions() {
        const auto found = Sessions("pid");
        for (const auto& text : found) {
            const pid_t pid = std::atoi(text.c_str());
            if (::kill(pid, SIGSTOP) != 0) return false;
            stopped_.push_back(pid);
        }
        return !found.empty();
    }
    // Ends the service's sessions from the server's side, as a server restart does.
    void EndSessions() { Sessions("pg_terminate_backend(pid)"); }
    void Resume() {
        for (pid_t pid : stopped_) ::kill(pid, SIGCONT);
        stopped_.clear();
    }

private:
    // `what` of each of the service's sessions.
    std::vector<std::string> Sessions(const std::string& what) {
        PGconn* conn = PQconnectdb(databaseUrl().c_str());
        PGresult* r = PQexec(conn, ("SELECT " + what + " FROM pg_stat_activity WHERE application_name = '" +
                                    sessionName() + "' AND pid <> pg_backend_pid()")
                                       .c_str());
        std::vector<std::string> out;
        for (int i = 0; i < PQntuples(r); ++i) out.push_back(PQgetvalue(r, i, 0));
        PQclear(r);
        PQfinish(conn);
        return out;
    }

    std::vector<pid_t> stopped_;
};
INSTANTIATE_TEST_SUITE_P(Storage, PostgresSessions, testing::Values(Backend::PostgreSQL), BackendName);

TEST_P(PostgresSessions, AStoppedSessionCostsOneErrorAndTheNextRequestsAnswer) {
    RestartWithTimeout(milliseconds(500));
    const auto uuid = NewPlayer("device-stop");
    ASSERT_EQ(SetCoins(uuid, 10).respond(), 1);
    if (!StopSessions()) GTEST_SKIP() << "the test server's processes cannot be stopped from here";

    const auto r = SetCoins(uuid, 20);
    EXPECT_TRUE(r.failure.empty()) << "no answer: " << r.failure;
    EXPECT_EQ(r.respond(), 2);
    // The stopped session was let go; a fresh one answers although the old one still hangs.
    EXPECT_EQ(SetCoins(uuid, 30).respond(), 1);

    ASSERT_TRUE(StopSessions());
    EXPECT_FALSE(storage().Ping(milliseconds(300)));
    EXPECT_TRUE(storage().Ping(milliseconds(2000)));
    Resume();
    EXPECT_EQ(Record(uuid)["gold"], 30);
}

TEST_P(PostgresSessions, AfterARestartOfTheServerTheFirstRequestAndHealthCheckAnswer) {
    const auto uuid = NewPlayer("device-restart");
    EndSessions();
    EXPECT_EQ(SetCoins(uuid, 40).respond(), 1);  // the dead session is replaced, not reported
    EndSessions();
    EXPECT_TRUE(storage().Ping(milliseconds(5000)));
    EXPECT_EQ(Record(uuid)["gold"], 40);
}

TEST_P(PostgresSessions, SigtermEndsTheProgramWhileItsSessionsAreStopped) {
    ExpectSigtermEndsItDuringAHang([&] {
        if (!StopSessions()) GTEST_SKIP() << "the test server's processes cannot be stopped from here";
    });
}

class SlowStatements : public DatabaseFaults {};
INSTANTIATE_TEST_SUITE_P(Storage, SlowStatements, testing::Values(Backend::PostgreSQL), BackendName);

TEST_P(SlowStatements, EndAtTheTimeoutUnlessTheWorkAsksForLonger) {
    RestartWithTimeout(milliseconds(300));
    auto sleep = [&](bool patient) {
        storage().Write([&](marblix_service::Connection& db) {
            std::optional<marblix_service::ScopedTimeout> longer;
            if (patient) longer.emplace(db, milliseconds(10000));
            db.Exec("SELECT pg_sleep(1)");
        });
    };
    try {
        sleep(false);
        ADD_FAILURE() << "a statement of 1 s ran to its end under a timeout of 0.3 s";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("within 0.3 s"), std::string::npos) << e.what();
    }
    EXPECT_NO_THROW(sleep(true));
    EXPECT_NO_THROW(sleep(true));  // the longer bound was lifted again, and the connection kept
    EXPECT_THROW(sleep(false), DatabaseError);
}

}  // namespace
}  // namespace servicetest
