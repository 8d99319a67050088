/*
 * Reads a text cell as a decimal integer, NULL as 0.
 */
#include "db/connection.hpp"

#include <cstdlib>

namespace marblix_service {

std::int64_t Row::Int(std::size_t i) const {
    const auto& c = cells_.at(i);
    return c ? std::strtoll(c->c_str(), nullptr, 10) : 0;
}

}  // namespace marblix_service
