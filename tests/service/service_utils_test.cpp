// The request log's parameter text: serialisation with UTF-16 lengths, and encipherment checked
// against vectors made by an independent implementation (Python's hashlib and cryptography).
#include "service/service_utils.hpp"

#include <gtest/gtest.h>

#include "platform/sys/settings.hpp"
#include "service/service_config.hpp"

namespace marblix {
namespace {

// The same text as the build's default pass phrase: SerializeUsesThePassPhraseSetting compares the
// two. The expected cipher texts depend on it as well, so a new default means new vectors.
constexpr const char* kDefaultPhrase = "Marblix/lines-of-five:9x9;six-colours+NORMAL&ARCADE~keepit@quiet!";

struct SerialCase {
    HttpParams params;
    const char* text;
};

// An entry is written as D, L, then name=value, where L is the length of name=value in UTF-16
// units and D is the number of digits in L. For gold=12345 L is 10 and D is 2, giving
// 210gold=12345. Null leaves the value empty but still counts the name and the equals sign: name=
// has five units, hence 15name=.
TEST(ServiceUtils, SerialisesEachEntryAfterItsTwoLengthFields) {
    const SerialCase cases[] = {
        {{{"uuid", std::int64_t{42}}, {"mode", std::int64_t{1}}}, "beggin17uuid=4216mode=1"},
        {{{"gold", std::int64_t{12345}}}, "beggin210gold=12345"},                                 // ten units: D = 2
        {{{"name", std::string("J\xC3\xA9r\xC3\xB4me")}}, "beggin211name=J\xC3\xA9r\xC3\xB4me"},  // é, ô: one unit each
        {{{"x", std::string("\xF0\x9F\x98\x80"
                            "ab")}},
         "beggin16x=\xF0\x9F\x98\x80"
         "ab"},  // outside the basic plane: two
        {{{"name", std::monostate{}}, {"gold", std::int64_t{-5}}}, "beggin15name=17gold=-5"},
        {{{"listFriends", std::string(R"(["11","22"])")}}, R"(beggin223listFriends=["11","22"])"},
        {{}, "beggin"},
    };
    for (const SerialCase& c : cases) EXPECT_EQ(ServiceUtils::SerializedText(c.params), c.text);
}

// Equal text and phrase must give equal cipher text on every run, so anything random mixed into
// the encryption would fail here. The last vector repeats the first text under another phrase,
// which shows that the phrase matters.
TEST(ServiceUtils, EnciphersAsTheIndependentReaderExpects) {
    struct Vector {
        const char* plain;
        const char* password;
        const char* base64;
    };
    const Vector vectors[] = {
        {"beggin17uuid=4216mode=1", kDefaultPhrase, "4kQjnWt9d4R14GQmDRBrupn14JbqZE+sMMlurgnolZVptq3EwZe04ILRrZ2Qkwl0"},
        {"beggin211name=J\xC3\xA9r\xC3\xB4me", kDefaultPhrase,
         "81hfRhXZDBML7W03djzugG+p0J5W7f6XcBHaYQJNJ+8HiJxVcb9X9Ys7rBGXZpsw"},
        {"beggin16x=\xF0\x9F\x98\x80"
         "ab",
         kDefaultPhrase, "S18wuz3yOdQeNvWvxs1zpUSl9Acd2Q6Z/mPo7FcXjKk="},
        {"beggin17uuid=4216mode=1", "short", "UsTlc8ZdIlrAmjF7GEBHKYfDoo1NN/r4sGkC/F+ZtbHGF95BPGdJKUM4haqmw2g3"},
    };
    for (const Vector& v : vectors) EXPECT_EQ(ServiceUtils::EncryptString(v.plain, v.password), v.base64) << v.plain;
}

TEST(ServiceUtils, SerializeUsesThePassPhraseSetting) {
    engine::Settings& s = engine::Settings::Shared();
    s.Set("service.pass_phrase", kDefaultPhrase);
    const HttpParams params{{"uuid", std::int64_t{42}}, {"mode", std::int64_t{1}}};
    EXPECT_EQ(ServiceUtils::Serialize(params), "4kQjnWt9d4R14GQmDRBrupn14JbqZE+sMMlurgnolZVptq3EwZe04ILRrZ2Qkwl0");
    s.Set("service.pass_phrase", "short");
    EXPECT_EQ(ServiceUtils::Serialize(params), "UsTlc8ZdIlrAmjF7GEBHKYfDoo1NN/r4sGkC/F+ZtbHGF95BPGdJKUM4haqmw2g3");
    // Runs last, so the shared settings are left with an empty phrase and not with the short one.
    s.Set("service.pass_phrase", "");  // unset: the build's default
    EXPECT_EQ(ServiceConfig::sKey(), kDefaultPhrase);
    EXPECT_TRUE(ServiceConfig::IsValidPassPhrase(ServiceConfig::sKey()));
}

// The samples are 1, 6, 23 and 20 bytes long, none a multiple of 16, so each needs padding.
TEST(ServiceUtils, EncryptLeavesEmptyTextAndPadsEverythingElseToWholeBlocks) {
    EXPECT_EQ(ServiceUtils::Encrypt(""), "");
    for (const char* text : {"b", "beggin", "beggin17uuid=4216mode=1", "0123456789abcdef0123"}) {
        const std::string cipher = ServiceUtils::Base64Decode(ServiceUtils::Encrypt(text));
        // Base64Decode answers bad input with an empty string, whose size of 0 would pass the
        // check for whole blocks.
        EXPECT_GT(cipher.size(), 0u);
        EXPECT_EQ(cipher.size() % 16, 0u) << text;
    }
}

// The samples cover two, one and no padding signs: h leaves two, he and hello leave one. UTF-8
// bytes go through unchanged.
TEST(ServiceUtils, PlainBase64BothWays) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"h", "aA=="}, {"he", "aGU="}, {"hello", "aGVsbG8="}, {"J\xC3\xA9r\xC3\xB4me", "SsOpcsO0bWU="}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(ServiceUtils::Base64Encode(plain), encoded);
        EXPECT_EQ(ServiceUtils::Base64Decode(encoded), plain);
    }
    // Bad characters give an empty result, not the part decoded before them.
    EXPECT_EQ(ServiceUtils::Base64Decode("not base64!"), "");
}

}  // namespace
}  // namespace marblix
