/*
 * Checks the text that URLBuilder makes of request parameters, alone as a query and appended to an
 * address.
 */
#include "service/url_builder.hpp"

#include <gtest/gtest.h>

namespace marblix {
namespace {

// A space becomes a plus sign, escapes use lower-case hex, and ~*()-._ stay as they are. Null
// keeps its name with an empty value, and without parameters the question mark is dropped even
// when asked for.
TEST(URLBuilder, BuildsQueriesInOrderWithEscapedValues) {
    struct Case {
        HttpParams params;
        bool withQuestionMark;
        const char* query;
    };
    const Case cases[] = {
        {{}, true, ""},
        {{}, false, ""},
        {{{"name", std::string("a b&c")}}, true, "?name=a+b%26c"},
        {{{"uuid", std::int64_t{42}}, {"mode", std::int64_t{1}}}, false, "uuid=42&mode=1"},
        {{{"name", std::monostate{}}, {"n", std::int64_t{-3}}}, true, "?name=&n=-3"},
        {{{"v", std::string("=?/+%@#")}}, true, "?v=%3d%3f%2f%2b%25%40%23"},
        {{{"v", std::string("J\xC3\xA9r\xC3\xB4me\t~*()-._")}}, true, "?v=J%c3%a9r%c3%b4me%09~*()-._"},
    };
    for (const Case& c : cases) EXPECT_EQ(URLBuilder::BuildQuery(c.params, c.withQuestionMark), c.query);
    EXPECT_EQ(URLBuilder::BuildURL("http://h/CL_X", {{"a", std::string("1 2")}}), "http://h/CL_X?a=1+2");
}

}  // namespace
}  // namespace marblix
