#pragma once

#include <json/value.h>

#include "TowerModule/MazeRecords.h"
#include "Utils/Model/SingleInstance.h"

// The maze store: the current maze, the event the last roll met and the one being fought.
// Not observable: the controller tells the one registered board.
class MazeModel : public SingleInstance<MazeModel> {
public:
    MazeInfoParam& getMazeInfos() { return mMazeInfo; }
    void clearMazeInfo() { mMazeInfo.id = 0; }

    // The MazeThing id the last roll met; 0 for none.
    int getEventId() const { return mEventId; }
    void setEventId(const int& eventId) { mEventId = eventId; }
    // Below 1 when no event started a fight.
    int getCurEventId() const { return mCurEventId; }
    void setCurEventId(const int& eventId) { mCurEventId = eventId; }
    // The event is over: neither the roll's event nor a fight's is pending.
    void clearMazEvent() {
        mEventId = 0;
        mCurEventId = 0;
    }

    // Also the player record's copy, and the head bar is told.
    void setMovePower(int movePower);
    // Replaces the pieces held with a reply's "maplist".
    void readMapList(const Json::Value& list);

    // An event's "data": its changes go to the player's stores; returns what it gave.
    _Maze_ReWard_Show processMazesData(const Json::Value& data);
    // A chosen card's "data".
    ChoosedItemReward processMazesOpenCardData(const Json::Value& data);

private:
    friend class SingleInstance<MazeModel>;
    MazeModel() = default;
    ~MazeModel() = default;

    const MazeMapItem* heldPiece(int id) const;

    MazeInfoParam mMazeInfo;
    int mEventId = 0;
    int mCurEventId = 0;
};
