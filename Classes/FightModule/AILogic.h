#pragma once

#include "FightModule/FightSide.h"
#include "engine/Ref.h"

class FightModel;

// Launches one side's ready active skills, from position 0 upwards, while the side's skill
// points cover them. It never picks targets: a launched skill acts at its side's next turn.
class AILogic : public engine::Ref {
public:
    static AILogic* create(FightSide side);

    void start();
    void pause() { mRunning = false; }
    bool isRunning() const { return mRunning; }
    void execute();

private:
    explicit AILogic(FightSide side);

    FightSide mSide;
    FightModel* mModel;
    bool mRunning = true;
};
