/*
 * Checks the form encoding byte for byte: single texts against their encoded form, then whole
 * field lists joined into one body.
 */
#include "platform/net/form_encoding.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EncodeCase {
    const char* text;
    const char* encoded;
};

TEST(FormEncoding, EncodesTextAsBrowsersDo) {
    const EncodeCase cases[] = {
        {"", ""},
        {"Marblix09", "Marblix09"},
        {"*-._", "*-._"},
        {"a b", "a+b"},
        {"a&b=c", "a%26b%3Dc"},
        {"+%?/#~", "%2B%25%3F%2F%23%7E"},
        {"line\nnext\t", "line%0Anext%09"},
        {"\xC3\xA9", "%C3%A9"},                              // é
        {"\xE6\x97\xA5\xE6\x9C\xAC", "%E6%97%A5%E6%9C%AC"},  // 日本
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormUrlEncode(c.text), c.encoded);
    }
}

TEST(FormEncoding, KeepsEveryByteIncludingNul) {
    // The length is given because a view built from the bare literal would stop at the NUL after
    // one byte.
    EXPECT_EQ(FormUrlEncode(std::string_view("a\0b", 3)), "a%00b");
    // Where char is signed this byte is negative, so its two hex digits must come from the
    // unsigned value.
    EXPECT_EQ(FormUrlEncode("\xFF"), "%FF");
}

TEST(FormEncoding, JoinsFieldsInTheirOrder) {
    EXPECT_EQ(EncodeForm({}), "");
    EXPECT_EQ(EncodeForm({{"uuid", "42"}, {"mode", "1"}}), "uuid=42&mode=1");
    // A repeated key keeps both values, and nothing is sorted.
    EXPECT_EQ(EncodeForm({{"z", "1"}, {"a", "2"}, {"z", "3"}}), "z=1&a=2&z=3");
    EXPECT_EQ(EncodeForm({{"empty", ""}, {"full name", "A&B"}}), "empty=&full+name=A%26B");
}

}  // namespace
}  // namespace engine
