#pragma once

// What the lower stores tell the stores above them, and ask of them, as the game has it:
// the role login's first-recharge progress, the main hero's level for the level-up and
// the talents, the workshop's verdict on worn items, the draw tickets in the bag, and the
// recharge screen's payments to the channel SDK.
class AppStoreHooks {
public:
    // Puts them into the lower stores; the application does it as it is made.
    static void install();
};
