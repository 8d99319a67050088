#include "platform/sys/quit_signals.hpp"

#include <signal.h>

#include "platform/sys/device.hpp"

namespace engine {

namespace {
void OnQuitSignal(int) { Application::Quit(); }  // only stores a flag: safe in a handler
}  // namespace

void InstallQuitSignals() {
    struct sigaction sa {};
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &sa, nullptr);
}

}  // namespace engine
