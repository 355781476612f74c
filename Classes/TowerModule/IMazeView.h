#pragma once

#include "TowerModule/MazeRecords.h"

// What the maze controller tells the board it has registered, once the stores hold the
// reply.
class IMazeView {
public:
    virtual void onGetAllMazesResult(const int& result) = 0;
    virtual void onRandomRoadResult(const int& result) = 0;
    virtual void onOpenBoxResult(const int& boxId) = 0;
    // The board's own: the controller never calls it.
    virtual void onOpenUnCompleteBoxResult(const int& boxId) = 0;
    virtual void onOpenBoxEndResult() = 0;
    virtual void onRewardResult(_Maze_ReWard_Show reward) = 0;
    virtual void onRewardOpenCardResult(ChoosedItemReward reward) = 0;
    // The board goes back to its first state.
    virtual void gotoFirst() = 0;
    // A request of `command` was refused or its reply could not be read: nothing changed,
    // and the board stops waiting for it.
    virtual void onRequestFailed(int command) = 0;

protected:
    ~IMazeView() = default;
};
