#include "LimitTimeHero/LimitTimeHeroModel.h"

#include "Utils/Numbers/SaturatedInt.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"
#include "Utils/Time/LocalTimer.h"

#include <algorithm>

namespace {

std::vector<RankRewardItem> boxItems(const std::string& group) {
    std::vector<RankRewardItem> items;
    std::vector<std::string> entries;
    StringFormat::split(entries, group, ";");
    for (const std::string& entry : entries) {
        if (entry.empty()) continue;
        const auto [itemId, count] = StringFormat::parseNumberPair(entry, ',');
        items.push_back({itemId, count});
    }
    return items;
}

// "point" holds the scores joined by "|", "pointReward" the boxes' item groups.
std::vector<RewardBox> scoreBoxes(const std::string& point, const std::string& pointReward) {
    std::vector<RewardBox> boxes;
    if (point.empty()) return boxes;
    std::vector<std::string> scores;
    std::vector<std::string> groups;
    StringFormat::split(scores, point, "|");
    StringFormat::split(groups, pointReward, "|");
    for (size_t i = 0; i < scores.size() && i < groups.size(); ++i) {
        RewardBox box;
        box.id = static_cast<int>(i);
        box.needScore = leading::toInt(scores[i].c_str());
        box.items = boxItems(groups[i]);
        boxes.push_back(std::move(box));
    }
    return boxes;
}

}  // namespace

LimitTimeHeroModel::~LimitTimeHeroModel() {
    if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeTimeStampListener(this);
}

ActData* LimitTimeHeroModel::getActData() { return mActList.empty() ? nullptr : &mActList.front(); }

bool LimitTimeHeroModel::isCanGetScoreBox() {
    const ActData* act = getActData();
    return act && std::any_of(act->boxes.begin(), act->boxes.end(), [](const RewardBox& box) { return box.canGet; });
}

void LimitTimeHeroModel::setActState(ActData* act) {
    const long long now = LocalTimer::getInstance()->getCurServerTime();
    if (now < static_cast<long long>(act->openTime)) {
        act->state = LIMIT_HERO_NOT_OPEN;
        act->leftTime = static_cast<int>(act->overTime - act->openTime);
    } else if (now < static_cast<long long>(act->overTime)) {
        act->state = LIMIT_HERO_DRAWING;
        act->leftTime = static_cast<int>(act->overTime - now);
    } else if (now < act->showEndTime) {
        act->state = LIMIT_HERO_SHOWING;
        act->leftTime = 0;
    } else {
        act->state = LIMIT_HERO_OVER;
        act->leftTime = 0;
    }
}

void LimitTimeHeroModel::initActInfoFromSvr(const Json::Value& data) {
    mActList.clear();
    for (const Json::Value& entry : reply::array(data, "ActiveInfoList")) {
        ActData act;
        act.id = reply::toInt(entry, "id");
        act.name = reply::toString(entry, "name");
        act.type = reply::toInt(entry, "type");
        act.heroId = reply::toInt(entry, "heroId");
        act.openTime = static_cast<unsigned int>(reply::toInt64(entry, "openTime"));
        act.overTime = static_cast<unsigned int>(reply::toInt64(entry, "overTime"));
        act.showEndTime = saturatedInt(static_cast<long long>(act.overTime) + reply::toInt(entry, "showTime"));
        act.serverTime = reply::toInt(entry, "serverTime");
        act.timeTyp = reply::toInt(entry, "timeTyp");
        setActState(&act);
        act.boxes = scoreBoxes(reply::toString(entry, "point"), reply::toString(entry, "pointReward"));
        mActList.push_back(std::move(act));
    }
    mGettedTableData = true;
    openTimer();
    notifyPhase();
}

void LimitTimeHeroModel::notifyPhase() {
    const ActData* act = getActData();
    const bool running = act && (act->state == LIMIT_HERO_DRAWING || act->state == LIMIT_HERO_SHOWING);
    notifyChange(running ? LIMIT_HERO_EVENT_RUNNING : LIMIT_HERO_EVENT_NONE);
}

void LimitTimeHeroModel::openTimer() {
    ActData* act = getActData();
    if (!act) return;
    if (act->state == LIMIT_HERO_NOT_OPEN) {
        setTimeStamp(static_cast<int>(act->openTime));
    } else if (act->state == LIMIT_HERO_SHOWING) {
        setTimeStamp(act->showEndTime);
    } else {
        return;
    }
    LocalTimer::getInstance()->addTimeStampListener(this);
}

void LimitTimeHeroModel::timeOut() {
    ActData* act = getActData();
    if (!act) return;
    if (act->state == LIMIT_HERO_NOT_OPEN) {
        act->state = LIMIT_HERO_DRAWING;
        notifyChange(LIMIT_HERO_EVENT_RUNNING);
    } else if (act->state == LIMIT_HERO_SHOWING) {
        const int ended = act->id;
        mActList.erase(std::remove_if(mActList.begin(), mActList.end(),
                                      [ended](const ActData& other) { return other.id == ended; }),
                       mActList.end());
        notifyChange(LIMIT_HERO_EVENT_NONE);
    }
}

void LimitTimeHeroModel::initMainInfoFromSvr(const Json::Value& data) {
    mCanBuyFree = reply::toInt(data, "isFree") != 0;
    mMyScore.topId = reply::toInt(data, "myTopId");
    mMyScore.score = reply::toInt(data, "myScore");
    mMyScore.nickName.clear();
    setBoxOpenState(data);
    notifyChange(LIMIT_HERO_EVENT_MAIN_INFO);
}

// "rewardList" holds the ids of the boxes claimed.
void LimitTimeHeroModel::setBoxOpenState(const Json::Value& data) {
    ActData* act = getActData();
    if (!act) return;
    const Json::Value& claimed = reply::array(data, "rewardList");
    for (RewardBox& box : act->boxes) {
        for (const Json::Value& id : claimed) {
            if (reply::asInt(id, -1) == box.id) box.got = true;
        }
        box.canGet = mMyScore.score >= box.needScore && !box.got;
    }
}
