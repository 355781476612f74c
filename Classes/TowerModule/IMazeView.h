#pragma once

// What the maze controller tells the board it has registered.
class IMazeView {
public:
    // The board goes back to its first state.
    virtual void gotoFirst() = 0;

protected:
    ~IMazeView() = default;
};
