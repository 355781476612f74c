#pragma once

#include "Utils/Model/SingleInstance.h"

// The maze store: the board event that started the running fight.
class MazeModel : public SingleInstance<MazeModel> {
public:
    // Below 1 when no event started a fight.
    int getCurEventId() const { return mCurEventId; }
    void setCurEventId(int eventId) { mCurEventId = eventId; }
    void clearMazEvent() { mCurEventId = 0; }

private:
    friend class SingleInstance<MazeModel>;
    MazeModel() = default;
    ~MazeModel() = default;

    int mCurEventId = 0;
};
