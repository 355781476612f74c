#pragma once

#include <signal.h>

// The signals that stop a program run from the command line: an interrupt, a termination,
// and a hang-up (a closed terminal) unless the program was started to outlive hang-ups, as
// nohup starts it, ignoring them.
namespace stopsignals {

// Whether hang-ups were ignored when the program started: read before it sets any action.
bool hangUpsIgnoredAtStart();
sigset_t set(bool hangUpsIgnored);

}  // namespace stopsignals
