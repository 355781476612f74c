// The limited-time hero event's replies come from the server: any text, read as the event
// list, the main info, a draw of either kind and a box claim, with the clock run past the
// event's moments, and any four lines as its "point", "pointReward", "rank" and
// "rankReward" texts, leave the store readable without a fault or a leak, with boxes
// numbered by their place and never more boxes than scores or groups.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "HeroModule/HeroModel.h"
#include "LimitTimeHero/LimitTimeHeroController.h"
#include "LimitTimeHero/LimitTimeHeroModel.h"
#include "LimitTimeHero/LimitTimeHeroTexts.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "support/peers/TableFolder.h"

namespace {

void tables() {
    static TableFolder* folder = [] {
        auto* made = new TableFolder();
        made->writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10129,100\n10130,900\n10131,50\n10132,450\n");
        made->writePackageTable(DATA_TOOL, "id,itemName,itemTyp\n41001,Blade,4\n1001,Potion,1\n");
        DataManager::destroyInstance();
        return made;
    }();
    (void)folder;
}

std::vector<std::string> lines(const std::string& text, size_t count) {
    std::vector<std::string> out;
    size_t start = 0;
    while (out.size() + 1 < count) {
        const size_t cut = text.find('\n', start);
        if (cut == std::string::npos) break;
        out.push_back(text.substr(start, cut - start));
        start = cut + 1;
    }
    out.push_back(start <= text.size() ? text.substr(start) : std::string());
    out.resize(count);
    return out;
}

void requireNumberedBoxes(const std::vector<RewardBox>& boxes, size_t most) {
    if (boxes.size() > most) std::abort();
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].id != static_cast<int>(i)) std::abort();
    }
}

size_t pieces(const std::string& text) {
    size_t count = 1;
    for (char c : text) count += c == '|';
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    tables();
    const std::string text(reinterpret_cast<const char*>(data), size);
    LocalTimer* clock = LocalTimer::getInstance();
    clock->startTimer(1000);

    {
        LimitTimeHeroController first;
        LimitTimeHeroController second;
        first.onRecvMessage(LimitTimeHeroController::kTableData, text.c_str());
        first.onRecvMessage(LimitTimeHeroController::kMainInfo, text.c_str());
        LimitTimeHeroModel* model = LimitTimeHeroModel::getInstance();
        // A current event of each kind takes the draw.
        for (int type : {ACT_TYPE_HERO, ACT_TYPE_BOX}) {
            Json::Value list;
            list["ActiveInfoList"][0]["type"] = type;
            list["ActiveInfoList"][0]["openTime"] = 900;
            list["ActiveInfoList"][0]["overTime"] = 1100;
            list["ActiveInfoList"][0]["showTime"] = 100;
            model->initActInfoFromSvr(list);
            model->noteDrawSent(size % 2 == 0 ? CHOU_KA_ONE : CHOU_KA_TEN);
            second.onRecvMessage(LimitTimeHeroController::kTakeCard, text.c_str());
            second.onRecvMessage(LimitTimeHeroController::kScoreReward, text.c_str());
        }
        first.onRecvMessage(LimitTimeHeroController::kTableData, text.c_str());
        for (int moment : {1000, 1100, 1200, 5000}) {
            clock->startTimer(moment);
            clock->updateTime(1.0f);
        }
        model->isCanGetScoreBox();
        model->getRankRewardData();
        model->getRewardBoxById(static_cast<int>(size));
    }

    const std::vector<std::string> texts = lines(text, 4);
    const std::vector<RewardBox> boxes = limit_texts::scoreBoxes(texts[0], texts[1]);
    requireNumberedBoxes(boxes, std::min(pieces(texts[0]), pieces(texts[1])));
    limit_texts::rankBand(texts[2]);
    limit_texts::rankItems(texts[3]);

    Json::Value list;
    Json::Value& event = list["ActiveInfoList"][0];
    event["point"] = texts[0];
    event["pointReward"] = texts[1];
    event["mailInfoList"][0]["rank"] = texts[2];
    event["mailInfoList"][0]["rankReward"] = texts[3];
    LimitTimeHeroModel* model = LimitTimeHeroModel::getInstance();
    model->initActInfoFromSvr(list);
    if (const ActData* act = model->getActData()) requireNumberedBoxes(act->boxes, boxes.size());

    LimitTimeHeroModel::destroyInstance();
    LocalTimer::destroyInstance();
    HeroModel::destroyInstance();
    ToolModel::destroyInstance();
    MainModel::destroyInstance();
    // The clock's stopped tick leaves the scheduler only with a frame: left, it would count
    // the input as a leak and pay for a heap scan.
    engine::Director::getInstance()->reset();
    return 0;
}
