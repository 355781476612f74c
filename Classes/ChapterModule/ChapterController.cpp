#include "ChapterModule/ChapterController.h"

#include "ChapterModule/ChapterModel.h"
#include "Communication/SocketCommunicator.h"
#include "ToolModule/CustomPop.h"
#include "Utils/Text/JsonReader.h"

#include <cstdlib>
#include <string>

ChapterController::ChapterController() { SocketCommunicator::getInstance()->addListener(this); }

ChapterController::~ChapterController() { SocketCommunicator::getInstance()->removeListener(this); }

void ChapterController::handlePveData() {
    if (ChapterModel::getInstance()->isInit()) return;
    handleFightRecordData();
}

void ChapterController::handleFightRecordData() {
    SocketCommunicator::getInstance()->sendMessage(kFightRecord, "");
}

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
        const int chapterId = std::atoi(name.c_str());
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
