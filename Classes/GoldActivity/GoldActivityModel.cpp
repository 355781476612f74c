/*
 * Holds the state of the gold draw and tells observers by id what changed. The controller passes
 * each reply to a parse method, which stores the values before it notifies, so observers read the
 * new state. A table reply also starts the clock, whose ticks run both countdowns. The player's
 * own result is kept apart from the others until the screen calls getMoney().
 */
#include "GoldActivity/GoldActivityModel.h"

#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "Utils/Numbers/SaturatedInt.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/StringFormat.h"
#include "Utils/Time/LocalTimer.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Name first, then gold: the screen fills its result line by these positions.
OtherPlayerChange resultOf(const Json::Value& data) {
    return {reply::toString(data, "name"), std::to_string(reply::toInt(data, "gold"))};
}

}  // namespace

GoldActivityModel::~GoldActivityModel() {
    if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeLocalTimerListener(this);
}

void GoldActivityModel::parseTableInfo(const Json::Value& data) {
    mIsLoaded = true;
    mRemainingSec = reply::toInt(data, "remaining_time");
    mOpenSec = reply::toInt(data, "opentime");
    mDrawCount = reply::toInt(data, "drawcount");
    mGoldNum = reply::toInt(data, "changgold");
    mTable.vip.clear();
    mTable.cost.clear();
    mTable.show.clear();
    StringFormat::parseCsvStringVec(reply::toString(data, "vip"), mTable.vip);
    StringFormat::parseCsvStringVec(reply::toString(data, "cost"), mTable.cost);
    StringFormat::parseCsvStringVec(reply::toString(data, "show"), mTable.show);
    mTable.tips = reply::toString(data, "tips");
    mTable.info = reply::toString(data, "info");
    mOtherChanges.clear();
    // Pushing to the front reverses the reply, so a, b, c is kept as c, b, a. New results join at
    // the back, which makes the back the newest end.
    for (const Json::Value& entry : reply::array(data, "historylist")) mOtherChanges.push_front(resultOf(entry));
    setLocalTime();
    notifyChange(GOLD_ACTIVITY_TABLE);
}

void GoldActivityModel::setLocalTime() {
    // An opening time of 0 means the activity is already open. The flag keeps later tables and
    // ticks from announcing the opening again.
    if (mOpenSec == 0 && !mIsOpened) {
        mIsOpened = true;
        notifyChange(GOLD_ACTIVITY_OPENED);
    }
    if (mRemainingSec > 0 || mOpenSec > 0) {
        LocalTimer* clock = LocalTimer::getInstance();
        // The later of the two countdowns sets the end: 600 seconds to the opening and 3600 to the
        // end give now plus 3600. The sum is made in long long and then limited, because two large
        // ints could overflow.
        setEndTimeStamp(
            saturatedInt(static_cast<long long>(clock->getCurServerTime()) + std::max(mRemainingSec, mOpenSec)));
        clock->addLocalTimerListener(this);
    }
}

void GoldActivityModel::timeTick(int elapsedSeconds) {
    if (mRemainingSec <= 0 && mOpenSec <= 0) {
        mRemainingSec = 0;
        setEndTimeStamp(0);
    }
    if (mRemainingSec >= elapsedSeconds) mRemainingSec -= elapsedSeconds;
    if (mOpenSec >= 0 && !mIsOpened) {
        // A tick may overshoot: 3 seconds left and a tick of 5 give -2, which is set back to 0
        // before the opening is announced.
        mOpenSec -= elapsedSeconds;
        if (mOpenSec <= 0) {
            mOpenSec = 0;
            mIsOpened = true;
            notifyChange(GOLD_ACTIVITY_OPENED);
        }
    }
    notifyChange(GOLD_ACTIVITY_TICK);
}

bool GoldActivityModel::isHaveChange() const {
    // The count of draws made is also the index of the next one, so with five table rows a count
    // of 4 still has a draw and 5 has none.
    return mRemainingSec > 0 && mDrawCount < static_cast<int>(mTable.vip.size());
}

void GoldActivityModel::parsechangeGold(const Json::Value& data) {
    MainModel* player = MainModel::getInstance();
    // The new gold is stored and its observers told before the draw is announced, so the draw's
    // observers already read the new amount.
    player->setGold(reply::toInt(data, "curGold"), false);
    player->notifyObservers(nullptr);
    mGoldNum = reply::toInt(data, "changegold");
    mDrawCount = reply::toInt(data, "drawcount");
    notifyChange(GOLD_ACTIVITY_OWN_DRAW);
}

void GoldActivityModel::parseotherChangeGoldInfo(const Json::Value& data) {
    if (reply::toInt(data, "id") == MainModel::getInstance()->getMainParam()->id) {
        // Held back so that the list does not give away the win while the counter is still
        // rolling.
        mMyChange = resultOf(data);
    } else {
        appendResult(resultOf(data));
    }
    notifyChange(GOLD_ACTIVITY_RESULTS);
}

// Without the player's own broadcast there is nothing to move into the list.
void GoldActivityModel::getMoney() {
    if (!mMyChange.empty()) appendResult(std::move(mMyChange));
    mMyChange.clear();
    notifyChange(GOLD_ACTIVITY_RESULTS);
}

void GoldActivityModel::appendResult(OtherPlayerChange result) {
    // The oldest result makes room first: with four in the list, a fifth pushes out the one at the
    // front.
    if (mOtherChanges.size() >= kShownResults) mOtherChanges.pop_front();
    mOtherChanges.push_back(std::move(result));
}
