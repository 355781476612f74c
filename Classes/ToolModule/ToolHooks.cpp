/*
 * Keeps one process-wide callback, which each set replaces and each tell skips while it is empty.
 */
#include "ToolModule/ToolHooks.h"

#include <utility>

namespace {

ToolHooks::Tell& drawTicket() {
    static ToolHooks::Tell tell;
    return tell;
}

}  // namespace

void ToolHooks::setDrawTicketHeld(Tell tell) { drawTicket() = std::move(tell); }

void ToolHooks::drawTicketHeld(int held) {
    if (drawTicket()) drawTicket()(held);
}
