// The icon is made of the game's own drawings, each keeping its gradients to itself.
#include "content/app_icon.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace marblix {
namespace {

TEST(AppIcon, PiecesShareOneDocumentWithoutTheirIdsMeeting) {
    const std::string body = SvgBody(
        R"svg(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><defs><linearGradient id="g"/></defs><rect fill="url(#g)"/><use href="#g"/></svg>)svg",
        "p_");
    EXPECT_EQ(body, R"svg(<defs><linearGradient id="p_g"/></defs><rect fill="url(#p_g)"/><use href="#p_g"/>)svg");
    EXPECT_EQ(SvgBody("no svg here", "p_"), "");

    const std::string icon = AppIconSvg(64);
    ASSERT_FALSE(icon.empty());
    EXPECT_NE(icon.find(R"(width="64" height="64")"), std::string::npos);
    // Every id is defined once, and every reference names one of them.
    std::set<std::string> ids;
    for (std::size_t at = icon.find(" id=\""); at != std::string::npos; at = icon.find(" id=\"", at + 1)) {
        const std::size_t start = at + 5;
        EXPECT_TRUE(ids.insert(icon.substr(start, icon.find('"', start) - start)).second);
    }
    EXPECT_GE(ids.size(), 4u);
    for (std::size_t at = icon.find("url(#"); at != std::string::npos; at = icon.find("url(#", at + 1)) {
        const std::size_t start = at + 5;
        EXPECT_EQ(ids.count(icon.substr(start, icon.find(')', start) - start)), 1u);
    }
}

}  // namespace
}  // namespace marblix
