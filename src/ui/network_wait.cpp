#include "ui/network_wait.hpp"

#include "platform/core/time.hpp"
#include "platform/sys/device.hpp"

namespace marblix {

int NetworkWait::Begin(double boundSeconds) {
    bound_ = boundSeconds;
    end_ = WaitEnd::None;
    Restart();
    return ++ticket_;
}

void NetworkWait::Restart() { deadline_ = engine::Time::unscaledTimeAsDouble() + bound_; }

bool NetworkWait::End(int ticket, WaitEnd how) {
    if (ticket != ticket_ || !waiting()) return false;
    end_ = how;
    return true;
}

bool NetworkWait::Answer(int ticket) { return End(ticket, WaitEnd::Answered); }

bool NetworkWait::Fail(int ticket) { return End(ticket, WaitEnd::Failed); }

void NetworkWait::Poll() {
    if (!waiting()) return;
    if (!engine::Device::internetReachable())
        end_ = WaitEnd::Offline;
    else if (engine::Time::unscaledTimeAsDouble() >= deadline_)
        end_ = WaitEnd::TimedOut;
}

}  // namespace marblix
