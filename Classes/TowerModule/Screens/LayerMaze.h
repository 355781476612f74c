#pragma once

#include "engine/CreateHelper.h"
#include "engine/Layer.h"

// The maze board.
class LayerMaze : public engine::Layer {
public:
    static LayerMaze* create() { return engine::createInitialised(new LayerMaze()); }

    // True when the current event has ended (or none runs): the board may go back to its
    // first state.
    void setFilishedFlag(bool finished) { mFinished = finished; }
    bool getFilishedFlag() const { return mFinished; }

private:
    LayerMaze() = default;

    bool mFinished = true;
};
