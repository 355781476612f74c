/*
 * Applies maze replies to the held map pieces and passes the player's gains on to the hero, item
 * and main stores. Both process methods run applyChanges on the reply's "changeInfo" and return a
 * plain record for the board to show. The pieces are either replaced whole by readMapList or
 * merged by processMazesData, which also works out what was gained.
 */
#include "TowerModule/MazeModel.h"

#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"

namespace {

void applyChanges(const Json::Value& data) {
    const Json::Value& change = reply::object(data, "changeInfo");
    MainModel::getInstance()->updateData(change, nullptr);
    HeroModel::getInstance()->updateData(reply::array(change, "petList"));
    ToolModel::getInstance()->updateToolJsonData(reply::array(change, "itemList"), nullptr, nullptr);
}

// The first entry of the piece in a reply's map list.
const Json::Value* findPiece(const Json::Value& pieces, int id) {
    // If an id appears twice the first entry counts, which the loop for new pieces in
    // processMazesData matches.
    for (const Json::Value& entry : pieces) {
        if (reply::toInt(entry, "id") == id) return &entry;
    }
    return nullptr;
}

}  // namespace

// The pointer leads into maplist, so adding or clearing pieces can invalidate it; use it at once.
const MazeMapItem* MazeModel::heldPiece(int id) const {
    for (const MazeMapItem& piece : mMazeInfo.maplist) {
        if (piece.id == id) return &piece;
    }
    return nullptr;
}

_Maze_ReWard_Show MazeModel::processMazesData(const Json::Value& data) {
    _Maze_ReWard_Show reward;
    reward.coin = reply::toInt(data, "getCoin");
    reward.gold = reply::toInt(data, "getGold");
    reward.exp = reply::toInt(data, "getExp");
    for (const Json::Value& entry : reply::array(data, "getItemList")) {
        reward.items.push_back({reply::toInt(entry, "id"), reply::toInt(entry, "amount")});
    }
    applyChanges(data);
    setMovePower(reply::toInt(data, "movePower"));
    // Held pieces in their order, then the pieces the store does not hold yet: a gain of
    // their whole count.
    const Json::Value& pieces = reply::array(data, "maplist");
    // The reply gives totals, so a gain is the difference. Held 2 and reply 5 give a gain of 3;
    // held 2 and reply 1 give no gain, but the count still drops to 1. A piece the reply leaves
    // out keeps its count.
    for (MazeMapItem& held : mMazeInfo.maplist) {
        const Json::Value* entry = findPiece(pieces, held.id);
        if (entry == nullptr) continue;
        const int count = reply::toInt(*entry, "count");
        if (count > held.count) reward.mapGains.push_back({held.id, count - held.count});
        held.count = count;
    }
    for (const Json::Value& entry : pieces) {
        const int id = reply::toInt(entry, "id");
        // Skips the pieces updated above, and also a repeated new id, since its first entry has
        // been added by then.
        if (heldPiece(id) != nullptr) continue;
        const int count = reply::toInt(entry, "count");
        mMazeInfo.maplist.push_back({id, count});
        // A new piece with count 0 is stored but not shown as a gain.
        if (count > 0) reward.mapGains.push_back({id, count});
    }
    return reward;
}

ChoosedItemReward MazeModel::processMazesOpenCardData(const Json::Value& data) {
    applyChanges(data);
    ChoosedItemReward reward;
    reward.openCount = reply::toInt(data, "openCount");
    reward.drawItemId = reply::toInt(data, "drawItemId");
    reward.drawItemCount = reply::toInt(data, "drawItemCount");
    reward.pos = reply::toInt(data, "pos");
    return reward;
}

// Writes both copies before notifying, so observers find the same value in either store.
void MazeModel::setMovePower(int movePower) {
    mMazeInfo.movePower = movePower;
    MainModel* player = MainModel::getInstance();
    player->getMainParam()->movePower = movePower;
    player->notifyObservers(nullptr);
}

void MazeModel::readMapList(const Json::Value& list) {
    mMazeInfo.maplist.clear();
    for (const Json::Value& entry : list) {
        mMazeInfo.maplist.push_back({reply::toInt(entry, "id"), reply::toInt(entry, "count")});
    }
}
