#pragma once

// The star camps' own name holds nothing: the screens, the store and the controller do the
// work. It makes no object, and setting it up does nothing.
class StarsCamp {
public:
    StarsCamp() = default;
    ~StarsCamp() = default;

    // Always null.
    static StarsCamp* create();
    void initUI();
};
