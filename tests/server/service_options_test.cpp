// The service's command line and the text checks its parameters go through.
#include <gtest/gtest.h>

#include "http/form_reader.hpp"
#include "marblix_version.hpp"
#include "service_options.hpp"

namespace {

TEST(ServiceListen, AcceptsHostAndPortAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        int port;
    };
    const Case cases[] = {
        {"127.0.0.1:8737", true, "127.0.0.1", 8737},
        {"0.0.0.0:0", true, "0.0.0.0", 0},
        {"[::1]:9000", true, "::1", 9000},
        {"localhost:65535", true, "localhost", 65535},
        {"127.0.0.1", false, "", 0},
        {":8737", false, "", 0},
        {"127.0.0.1:", false, "", 0},
        {"127.0.0.1:65536", false, "", 0},
        {"127.0.0.1:-1", false, "", 0},
        {"127.0.0.1:80a", false, "", 0},
        {"[::1:80", false, "", 0},
    };
    for (const auto& c : cases) {
        std::string host;
        // Starts outside the valid range, so a parser that reports success without setting the
        // port fails even in the port 0 case.
        int port = -1;
        EXPECT_EQ(marblix_service::ParseListen(c.text, host, port), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(host, c.host) << c.text;
            EXPECT_EQ(port, c.port) << c.text;
        }
    }
}

TEST(ServiceOptions, TheDatabaseTimeoutIsSecondsWithASaneFloor) {
    struct Case {
        std::vector<std::string> args;
        int exit;  // -1: go on
        long long millis;
    };
    const Case cases[] = {
        {{}, -1, 5000},
        {{"--db-timeout", "0.5"}, -1, 500},
        {{"--db-timeout", "30"}, -1, 30000},
        {{"--db-timeout", "0"}, 2, 0},  // every request would fail
        {{"--db-timeout", "soon"}, 2, 0},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"marblix-service"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        marblix_service::ServiceOptions options;
        testing::internal::CaptureStderr();
        const int code = marblix_service::ParseServiceOptions(static_cast<int>(argv.size()), argv.data(), options);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, c.exit) << testing::PrintToString(c.args);
        if (code < 0) {
            EXPECT_EQ(options.storage.timeout.count(), c.millis) << testing::PrintToString(c.args);
        }
    }
}

// --version answers with the program's name and version and ends the program with success.
TEST(ServiceOptions, VersionIsPrintedAndEndsTheRun) {
    char name[] = "marblix-service", flag[] = "--version";
    char* argv[] = {name, flag, nullptr};
    marblix_service::ServiceOptions options;
    testing::internal::CaptureStdout();
    const int code = marblix_service::ParseServiceOptions(2, argv, options);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out.rfind("marblix-service " MARBLIX_VERSION_TEXT, 0), 0u) << out;
}

TEST(ServiceText, CountsCharactersOfPlainUtf8AndRefusesTheRest) {
    struct Case {
        std::string text;
        long chars;
    };
    // Counts are code points, not bytes: "日本語" is nine bytes and counts 3. One bad sequence spoils
    // the whole text, so "abc" before a truncated character gives -1, not 3.
    const Case cases[] = {
        {"", 0},
        {"Player1234", 10},
        {"Zoë", 3},
        {"日本語", 3},
        {"😀", 1},
        {"a\tb", -1},
        {"a\x7f", -1},
        {"\xC2\x85", -1},  // control characters, C1 included
        {"\xC3\x28", -1},
        {"\xC0\xAF", -1},
        {"\xED\xA0\x80", -1},  // broken, overlong, surrogate
        {"\xF4\x90\x80\x80", -1},
        {"abc\xE2\x82", -1},  // past U+10FFFF, cut short
    };
    for (const auto& c : cases) EXPECT_EQ(marblix_service::CountPlainChars(c.text), c.chars) << c.text;
}

TEST(ServiceOptions, TheSocialGraphIsNamedOnTheCommandLine) {
    struct Case {
        std::vector<std::string> args;
        std::string graph;
        bool devGraph;
    };
    const Case cases[] = {
        {{}, "", false},
        {{"--dev-graph"}, "", true},
        {{"--social-graph", "https://graph.example/"}, "https://graph.example/", false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"marblix-service"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        marblix_service::ServiceOptions options;
        EXPECT_EQ(marblix_service::ParseServiceOptions(static_cast<int>(argv.size()), argv.data(), options), -1);
        EXPECT_EQ(options.socialGraph, c.graph);
        EXPECT_EQ(options.devGraph, c.devGraph);
    }
}

}  // namespace
