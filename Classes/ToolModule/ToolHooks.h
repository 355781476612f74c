#pragma once

#include <functional>

// What the item store tells the features above it, which it may not include: the
// application sets it at start-up; until then nothing is told.
class ToolHooks {
public:
    using Tell = std::function<void(int)>;

    // 1 while a card-draw ticket is held, else 0 (the card drawing's mark).
    static void setDrawTicketHeld(Tell tell);
    static void drawTicketHeld(int held);
};
