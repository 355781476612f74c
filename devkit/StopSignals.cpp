/*
 * Queries the current hang-up action without changing it, and builds the set of stop signals,
 * which omits SIGHUP when hang-ups were ignored.
 */
#include "devkit/StopSignals.h"

namespace stopsignals {

bool hangUpsIgnoredAtStart() {
    struct sigaction hangUp {};
    sigaction(SIGHUP, nullptr, &hangUp);
    return hangUp.sa_handler == SIG_IGN;
}

sigset_t set(bool hangUpsIgnored) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    if (!hangUpsIgnored) sigaddset(&signals, SIGHUP);
    return signals;
}

}  // namespace stopsignals
