#include "ChapterModule/ChapterController.h"

#include "ChapterModule/BarrierModel.h"
#include "ChapterModule/ChapterModel.h"
#include "Communication/SocketCommunicator.h"
#include "ToolModule/CustomPop.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/LeadingNumber.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr float kChapterPageWidth = 2938.0f;
constexpr int kStoryBarrier = 0;

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

// "a|b|c"; "-1" is empty.
std::vector<int> listCell(const std::string& cell) {
    std::vector<int> values;
    if (cell == "-1") return values;
    for (const std::string& part : split(cell, '|')) values.push_back(leading::toInt(part.c_str()));
    return values;
}

// "key,value|key,value"; "-1" is empty.
std::map<int, int> mapCell(const std::string& cell) {
    std::map<int, int> values;
    if (cell == "-1") return values;
    for (const std::string& pair : split(cell, '|')) {
        const std::vector<std::string> sides = split(pair, ',');
        if (sides.size() == 2) values[leading::toInt(sides[0].c_str())] = leading::toInt(sides[1].c_str());
    }
    return values;
}

}  // namespace

ChapterController::ChapterController() { SocketCommunicator::getInstance()->addListener(this); }

ChapterController::~ChapterController() { SocketCommunicator::getInstance()->removeListener(this); }

void ChapterController::handlePveData() {
    if (ChapterModel::getInstance()->isInit()) return;
    initLocalData();
    handleFightRecordData();
}

void ChapterController::initLocalData() {
    BarrierModel* barriers = BarrierModel::getInstance();
    if (barriers->isLocalDataReady()) return;
    procChapterData();
    procBarrierData();
    barriers->setLocalDataReady(true);
}

void ChapterController::procChapterData() {
    DataManager* data = DataManager::getInstance();
    std::map<int, tagChapterInfo> chapters;
    for (auto& [id, row] : data->getDTChapter()->getTableData()) {
        tagChapterInfo info;
        info.nChapterId = row.getIntData("id");
        info.strName = row.getStringData("name");
        for (int box = 1; box <= 3; ++box) {
            info.vcStarRewards.emplace_back(row.getIntData("starNum" + std::to_string(box)),
                                            mapCell(row.getStringData("reward" + std::to_string(box))));
        }
        info.nHighRaid = row.getIntData("high_raid");
        info.nMaze = row.getIntData("maze");
        info.nLevel = row.getIntData("level");
        info.strRes = row.getStringData("res");
        info.strDes = row.getStringData("des");
        info.nRollReward = row.getIntData("roll_reward");
        info.vcBarriers = listCell(row.getStringData("raids"));
        chapters[info.nChapterId] = info;
    }
    ChapterModel::getInstance()->updateChapterInfo(std::move(chapters));

    std::map<int, tagChapterPos> points;
    for (auto& [id, row] : data->getDTChapterPos()->getTableData()) {
        const int page = row.getIntData("id");
        for (const std::string& group : split(row.getStringData("location"), '|')) {
            const std::vector<std::string> numbers = split(group, ',');
            if (numbers.size() != 4) continue;
            tagChapterPos point;
            point.nPageId = page;
            point.nChapterId = leading::toInt(numbers[0].c_str());
            point.nParam = leading::toInt(numbers[1].c_str());
            point.fPosX = leading::toFloat(numbers[2].c_str()) + (page - 1) * kChapterPageWidth;
            point.fPosY = leading::toFloat(numbers[3].c_str());
            points[point.nChapterId] = point;
        }
    }
    ChapterModel::getInstance()->updateChapterPosInfo(std::move(points));
}

void ChapterController::procBarrierData() {
    DataManager* data = DataManager::getInstance();
    BarrierModel* barriers = BarrierModel::getInstance();
    barriers->clearStoryBarriers();
    for (auto& [id, row] : data->getDTBarrier()->getTableData()) {
        tagBarrierInfo info;
        info.id = row.getIntData("id");
        info.name = row.getStringData("name");
        info.type = row.getIntData("type");
        info.level = row.getIntData("level") - 1;
        info.enterLv = row.getIntData("enterLv");
        info.cost = row.getIntData("cost");
        info.vcMonsterId = listCell(row.getStringData("monsterId"));
        info.vcReward = listCell(row.getStringData("reward"));
        info.exp = row.getIntData("exp");
        info.coin = row.getIntData("coin");
        info.time = row.getIntData("time");
        info.resId = row.getIntData("resId");
        info.des = row.getStringData("des");
        info.vcRewardShow = listCell(row.getStringData("rewardShow"));
        for (int item : info.vcRewardShow) {
            if (RowData* tool = data->searchToolById(item)) {
                info.vcRewardShowResId.push_back(tool->getIntData("resId"));
                info.vcRewardShowQua.push_back(tool->getIntData("itemQua"));
            }
        }
        info.mapRewardFirst = mapCell(row.getStringData("rewardFirst"));
        info.bossShow = row.getIntData("bossShow");
        info.maxRound = row.getIntData("maxRound");
        info.timeCopy = info.time;
        if (info.type == kStoryBarrier) barriers->updateBarrierStoryInfo(info);
    }
}

void ChapterController::handleFightRecordData() { SocketCommunicator::getInstance()->sendMessage(kFightRecord, ""); }

void ChapterController::onRecvMessage(int command, const char* json) {
    if (command == kFightRecord) procFightRecordData(json);
}

void ChapterController::procFightRecordData(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    tagFightRecordChapterStory story;
    procChapterListData(reply::object(reply::object(root, "data"), "fightRecord"), story);
    ChapterModel::getInstance()->updateFightRecord(story);
}

void ChapterController::procChapterListData(const Json::Value& fightRecord, tagFightRecordChapterStory& story) {
    for (const std::string& name : fightRecord.getMemberNames()) {
        const int chapterId = leading::toInt(name.c_str());
        if (chapterId < 1) continue;
        const Json::Value& member = reply::object(fightRecord, name.c_str());
        tagFightRecordChapter& chapter = story.chapters[chapterId];
        const Json::Value& rewards = reply::array(member, "rewards");
        for (Json::ArrayIndex i = 0; i < rewards.size(); ++i) {
            const int index = reply::asInt(rewards[i], -1);
            if (index >= 1 && index <= 3) chapter.rewards[index - 1] = true;
        }
        const Json::Value& records = reply::array(member, "gkrecord");
        if (records.empty()) continue;
        if (chapterId > story.latestChapter) {
            story.latestChapter = chapterId;
            story.latestBarrier = -1;
        }
        for (Json::ArrayIndex i = 0; i < records.size(); ++i) {
            tagFightRecordBarrier barrier;
            procBarrierListData(records[i], barrier);
            chapter.mapPrevBarrier[barrier.id] = barrier;
            if (chapterId == story.latestChapter &&
                (story.latestBarrier < 0 || barrier.id % 1000 > story.latestBarrier % 1000))
                story.latestBarrier = barrier.id;
        }
    }
}

void ChapterController::procBarrierListData(const Json::Value& entry, tagFightRecordBarrier& barrier) {
    barrier.id = reply::toInt(entry, "id", -1);
    barrier.daycount = reply::toInt(entry, "daycount", 0);
    barrier.buycount = reply::toInt(entry, "buycount", 0);
    barrier.star = reply::toInt(entry, "star", 0);
}
