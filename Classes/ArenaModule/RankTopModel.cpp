/*
 * Turns one leaderboard reply into stored rows and the player's own places. The reply's "type"
 * picks the list, the own-place fields and the keys read for a row; lists of other kinds stay as
 * they were, so the screen can switch between them through getRankTopData.
 */
#include "ArenaModule/RankTopModel.h"

#include <utility>

#include "Utils/Text/JsonReader.h"

namespace {

rankTopInfo rowFrom(const Json::Value& entry, int kind) {
    rankTopInfo row;
    row.kind = static_cast<rankTopType>(kind);
    row.level = reply::toInt(entry, "level");
    row.totalAtk = reply::toInt(entry, "totalAtk");
    if (kind == RANK_TOP_GUILD) {
        row.resId = reply::toInt(entry, "resId");
        row.nickname = reply::toString(entry, "leader");
        row.group = reply::toString(entry, "name");
        row.characterId = reply::toInt(entry, "id");
        row.curNum = reply::toInt(entry, "curNum");
        row.maxNum = reply::toInt(entry, "maxNum");
        row.remark2 = reply::toString(entry, "remark2");
    } else {
        row.resId = reply::toInt(entry, "petResId");
        row.nickname = reply::toString(entry, "nickname");
        row.group = reply::toString(entry, "group");
        row.characterId = reply::toInt(entry, "characterId");
        row.vipLevel = reply::toInt(entry, "vipLevel");
        row.matrixIds = readMatrixIds(entry);
    }
    return row;
}

}  // namespace

std::vector<rankTopInfo>& RankTopModel::getRankTopData(rankTopType type) {
    const bool playerList = type >= RANK_TOP_LEVEL && type <= RANK_TOP_POWER_OTHER;
    // Kinds count from 1 and the array from 0: kind 3 gives mLists[2], while kind 4 or a value out
    // of range gives mLists[3].
    return mLists[playerList ? type - 1 : RANK_TOP_GUILD - 1];
}

void RankTopModel::initFromSvr(const Json::Value& data) {
    const int kind = reply::toInt(data, "type");
    const bool known = kind >= RANK_TOP_LEVEL && kind <= RANK_TOP_GUILD;
    if (known) mLists[kind - 1].clear();
    switch (kind) {
        case RANK_TOP_LEVEL:
            // Nothing sets this back, so once a level list has come, even a reply of unknown kind
            // reaches notifyChange.
            mLevelListLoaded = true;
            mMyRankInfo.myTotalAtk1 = reply::toInt(data, "myTotalAtk");
            mMyRankInfo.myTopId1 = reply::toInt(data, "myTopId");
            break;
        case RANK_TOP_POWER:
            mMyRankInfo.myTotalAtk2 = reply::toInt(data, "myTotalAtk");
            mMyRankInfo.myTopId2 = reply::toInt(data, "myTopId");
            break;
        case RANK_TOP_POWER_OTHER:
            mMyRankInfo.myTotalAtk2 = reply::toInt(data, "myTotalAtk");
            mMyRankInfo.myTopId3 = reply::toInt(data, "myTopId");
            break;
        case RANK_TOP_GUILD:
            mMyRankInfo.myGuildOrder = reply::toInt(data, "orderNum");
            mMyRankInfo.myGuildAtk = reply::toInt(data, "totalAtk");
            break;
        default: break;
    }
    if (known) {
        int rank = 0;
        for (const Json::Value& entry : reply::array(data, "topInfo")) {
            rankTopInfo row = rowFrom(entry, kind);
            // The place is not read from the reply but counted in its order, so the first entry
            // gets 1.
            row.rank = ++rank;
            mLists[kind - 1].push_back(std::move(row));
        }
    }
    if (mLevelListLoaded) notifyChange(kNoticeId);
}
