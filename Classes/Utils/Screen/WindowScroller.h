#pragma once

namespace engine {
class Node;
}

// A screen that moves some of its own children through the window with actions of its own,
// not inside a scroll view: what of them lies outside the window now, it brings in later.
class WindowScroller {
public:
    virtual bool scrollsThroughWindow(const engine::Node* child) const = 0;

protected:
    ~WindowScroller() = default;
};
