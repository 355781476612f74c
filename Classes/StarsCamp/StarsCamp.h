#pragma once

// A star-camp class with nothing in it: the store, the controller and the screens do the
// camps' work. It makes no object, and setting it up does nothing.
class StarsCamp {
public:
    StarsCamp() = default;
    ~StarsCamp() = default;

    // Always null.
    static StarsCamp* create();
    void initUI();
};
