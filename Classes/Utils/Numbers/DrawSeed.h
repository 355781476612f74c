#pragma once

// The seed a store's draws (shuffled results and offers) start from: the device's own
// randomness, unless a host that must play a run the same every time fixes it. A store
// made again (a logout clears them) takes it again.
class DrawSeed {
public:
    static unsigned next();
    static void fix(unsigned seed);
    // The device's randomness again.
    static void release();
};
