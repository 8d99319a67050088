#include "db/connection.hpp"

#include <cstdio>
#include <cstdlib>

namespace marblix_service {

std::int64_t Row::Int(std::size_t i) const {
    const auto& c = cells_.at(i);
    return c ? std::strtoll(c->c_str(), nullptr, 10) : 0;
}

std::string SecondsText(std::chrono::milliseconds t) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", static_cast<double>(t.count()) / 1000.0);
    return text;
}

}  // namespace marblix_service
