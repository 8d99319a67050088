#include "platform/sys/local_day.hpp"

#include <chrono>
#include <ctime>

#include "platform/sys/settings.hpp"

namespace engine {

std::int32_t LocalCalendarDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    const std::chrono::year_month_day date{std::chrono::year{local.tm_year + 1900},
                                           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                           std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    const auto days = std::chrono::sys_days{date}.time_since_epoch().count();
    return static_cast<std::int32_t>(days) + Settings::Shared().GetInt("clock.day_shift", 0);
}

}  // namespace engine
