// Counts as people read them, the same on every screen.
#include "ui/count_text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace marblix {
namespace {

// The pairs 999 and 1000 sit on either side of the first comma. The smallest 64-bit value has no
// positive counterpart in its type, so code that simply negated it before grouping would overflow.
TEST(CountText, GroupsThousandsWithCommas) {
    struct Case {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1500, "1,500"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {-4200, "-4,200"},
        {std::numeric_limits<std::int32_t>::max(), "2,147,483,647"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(CountText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace marblix
