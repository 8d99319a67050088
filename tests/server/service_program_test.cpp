// The service program itself: it refuses to start where it cannot serve (an address in use, a
// database it cannot open) with a message and a failing exit, stops promptly on SIGTERM with
// connections open, and logs one line per request that names no parameter's value.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "server/raw_connection.hpp"
#include "server/service_fixture.hpp"

extern char** environ;

namespace servicetest {
namespace {

using namespace std::chrono_literals;

// marblix-service with `args`, its standard error in a file.
class Program {
public:
    Program(const std::vector<std::string>& args, const std::string& errFile) {
        std::vector<std::string> all = {MARBLIX_SERVICE_BINARY};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~Program() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // The exit status within `patience`, or -1 (and the program is killed).
    int Wait(std::chrono::milliseconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(10ms);
        }
        return -1;
    }
    void Signal(int sig) { ::kill(pid_, sig); }

private:
    pid_t pid_ = -1;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int WaitForPort(const std::string& portFile) {
    for (int i = 0; i < 1000; ++i) {
        std::ifstream in(portFile);
        int port = 0;
        if (in >> port && port > 0) return port;
        std::this_thread::sleep_for(10ms);
    }
    return -1;
}

class ServiceProgram : public ServiceFixture {
protected:
    std::string File(const char* name) { return (folder_.path() / name).string(); }
    testsupport::TempFolder folder_;
};
SERVICE_TEST_BACKENDS(ServiceProgram);

TEST_P(ServiceProgram, RefusesToStartWhereItCannotServe) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {"the fixture's port",
         {"--db", databaseUrl(), "--listen", "127.0.0.1:" + std::to_string(port())},
         "already in use"},
        {"no PostgreSQL there",
         {"--db", "postgresql://127.0.0.1:1/marblix?connect_timeout=5", "--listen", "127.0.0.1:0"},
         "cannot open the database"},
        {"an unknown kind of database",
         {"--db", "mysql://127.0.0.1/marblix", "--listen", "127.0.0.1:0"},
         "unknown database kind"},
        {"a file in a folder that cannot be made",
         {"--db", "sqlite:/proc/marblix/x.sqlite", "--listen", "127.0.0.1:0"},
         "cannot open the database"},
    };
    for (const Case& c : cases) {
        const std::string err = File("stderr");
        Program program(c.args, err);
        EXPECT_EQ(program.Wait(60s), 1) << c.what;
        EXPECT_NE(Slurp(err).find(c.says), std::string::npos) << c.what << ": " << Slurp(err);
    }
    EXPECT_EQ(Get("/health").status, 200) << "the service on the port was disturbed";
}

TEST_P(ServiceProgram, StopsPromptlyOnSigtermWithConnectionsOpenAndLogsNoParameterValue) {
    const std::string portFile = File("port"), err = File("log");
    Program program({"--db", databaseUrl(), "--listen", "127.0.0.1:0", "--port-file", portFile}, err);
    const int port = WaitForPort(portFile);
    ASSERT_GT(port, 0) << Slurp(err);

    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 100; ++i) idle.push_back(std::make_unique<RawConnection>(port));
    RawConnection c(port);
    const std::string secret = "s3cr3tT0ken";
    auto post = [](const std::string& path, const std::string& body) {
        return "POST " + path + " HTTP/1.1\r\nHost: t\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    // A fault, then a sound request: the second line must not repeat the first's fault.
    ASSERT_TRUE(c.Send(post("/CL_SynsCoin", "uuid=1&gold=-7&token=" + secret) +
                       post("/CL_GetRanking", "listFriends=%5B%5D&token=" + secret)));
    ASSERT_EQ(CountAnswers(c.ReadAnswers(2, 20s)), 2);

    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(20s), 0) << "SIGTERM did not stop it";
    const std::string log = Slurp(err);
    std::istringstream lines(log);
    std::vector<std::string> requests;
    for (std::string line; std::getline(lines, line);)
        if (line.find(" request id=") != std::string::npos) requests.push_back(line);
    ASSERT_EQ(requests.size(), 2u) << log;
    EXPECT_NE(requests[0].find("path=/CL_SynsCoin status=200 respond=2 ms="), std::string::npos) << requests[0];
    EXPECT_NE(requests[0].find("fault=\"parameter gold"), std::string::npos) << requests[0];
    EXPECT_NE(requests[1].find("path=/CL_GetRanking status=200 respond=1 ms="), std::string::npos) << requests[1];
    EXPECT_EQ(requests[1].find("fault="), std::string::npos) << requests[1];
    EXPECT_EQ(log.find(secret), std::string::npos);
    EXPECT_EQ(log.find("gold="), std::string::npos);
    EXPECT_EQ(log.find("=-7"), std::string::npos);
}

}  // namespace
}  // namespace servicetest
