#include "ui/network_wait.hpp"

#include "platform/core/time.hpp"
#include "platform/sys/device.hpp"

namespace marblix {

int NetworkWait::Begin(double boundSeconds) {
    _bound = boundSeconds;
    end_ = WaitEnd::None;
    Restart();
    return ++_ticket;
}

void NetworkWait::Restart() { _deadline = engine::Time::unscaledTimeAsDouble() + _bound; }

bool NetworkWait::End(int ticket, WaitEnd how) {
    if (ticket != _ticket || !waiting()) return false;
    end_ = how;
    return true;
}

bool NetworkWait::Answer(int ticket) { return End(ticket, WaitEnd::Answered); }

bool NetworkWait::Fail(int ticket) { return End(ticket, WaitEnd::Failed); }

void NetworkWait::Poll() {
    if (!waiting()) return;
    if (!engine::Device::internetReachable())
        end_ = WaitEnd::Offline;
    else if (engine::Time::unscaledTimeAsDouble() >= _deadline)
        end_ = WaitEnd::TimedOut;
}

}  // namespace marblix
