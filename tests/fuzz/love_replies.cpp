// The affection replies with a treasure board on the screen. The input is text in
// sections split by lines "%%": the texts of the replies 15001 to 15014 (15006 too, which
// nobody takes), fed in that order over a board of map 501 with hero 3101, each followed
// by taps on the cells next to the marker, the marker and a far one, a touch on the result
// panel while it shows and 0.4 s in four frames. Whatever comes, the marker stays on the
// board, nothing escapes or leaks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DataCollection.h"
#include "FuzzPictures.h"
#include "FuzzSections.h"
#include "FuzzTables.h"
#include "LoveModule/LoveController.h"
#include "LoveModule/LoveModel.h"
#include "LoveModule/Screens/LoveTreasureLayer.h"
#include "LoveModule/Screens/LoveTreasureScene.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/AudioEngine.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Layout.h"
#include "support/fixtures/LoveLayouts.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

void frames(int count, float seconds = 0.02f) {
    for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(seconds);
}

const char* const kStart[] = {
    R"({"result":1,"data":{"playNum":2,"heroList":[{"petId":3101,"level":1,"type1":101}],"giftList":[]}})",
    R"({"result":1,"data":{"allPlayCount":2,"mapIdList":[{"id":501,"flg":0}]}})",
};

// The pictures the board shows.
const char* const kPictures[] = {
    "Image/Icon/global/img_gezi1.png",
    "Image/Icon/global/img_gezi2.png",
    "Image/Icon/global/img_gezi_nanzhujue.png",
    "Image/Icon/global/img_tishi_di.png",
    "Image/Icon/global/btn_baoxiang_1.png",
    "Image/Icon/global/bg_tongyong.png",
    "Image/Icon/global/img_shuliang_di.png",
    "Image/Icon/global/btn_kuang_zhuangbei_1.png",
    "Image/Icon/global/btn_kuang_zhuangbei_2.png",
    "Image/Icon/global/img_dianjipingmu.png",
    "Image/Icon/global/img_haogan2_1.png",
    "Image/Icon/global/img_tanbao_chenggong.png",
    "Image/Icon/global/img_bushu.png",
    "Image/Icon/ActTip/img_gongxihuode.png",
    "Image/UITask/img_tanchu1_xian.png",
    "Image/UITask/img_tanchu1_di.png",
};

std::string startBoard() {
    std::string cells;
    for (int i = 0; i < 49; ++i) {
        if (i > 0) cells += ",";
        cells += i == 24 ? R"({"event":0,"flg":1})" : i % 5 == 0 ? R"({"event":2,"flg":0})" : R"({"event":6,"flg":0})";
    }
    return R"({"result":1,"data":{"playStep":5,"mapCfg":[)" + cells + "]}}";
}

// The cells a tap can tell apart: the marker's four neighbours, the marker and one far
// cell. Every other cell answers as the far one does (the same tip), and each tip stays on
// the scene for two seconds, so tapping all 49 made most of an input's cost.
std::vector<int> tapped(int marker) {
    std::vector<int> cells;
    for (int cell : {marker - 7, marker - 1, marker, marker + 1, marker + 7, (marker + 24) % 49})
        if (cell >= 0 && cell < 49) cells.push_back(cell);
    return cells;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    fuzzTablesOnce({
        {DATA_LOVE_HERO, "id,sort,heroTips\n3101,1,Blade\n"},
        {DATA_LOVE_LEVEL, "id,level,loveType,exp,friendShip,attrLimit\n1,1,1,100,10,1\n2,2,1,200,20,2\n"},
        {DATA_CHARACTER, "id,apt,atkTyp,jobType\n3101,9,1,1\n"},
        {DATA_TOOL_SYSTEM, "id,value\n10111,11009\n10112,50\n"},
        {DATA_TOOL, "id,itemName,resId,itemTyp\n3101,Ayla,931,4\n6101,Crown,961,5\n11009,Friendship,9,5\n"},
        {DATA_LOVE_TREASURE,
         "id,resID,treasureId,difficult,rewardItem,mapAnswer,findAnswer,failAnswer\n"
         "501,7,6101,3,\"11001,100|6101,2\",9001,9001,\n"},
        {DATA_LOVE_TALK, "id,answer\n9001,On we go\n"},
    });
    static const bool layouts = [] {
        const std::string root = engine::FileUtils::getInstance()->getSearchPaths().front();
        writeFuzzPictures(root, kPictures);
        return support::writeLoveFiles(root);
    }();
    (void)layouts;
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene() == nullptr) {
        director->runWithScene(engine::Scene::create());
        frames(1);
    }
    DataManager::getInstance()->resetAll();
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), 14);
    LoveController* controller = LoveController::getInstance();
    controller->onRecvMessage(LoveController::kHeroList, kStart[0]);
    controller->onRecvMessage(LoveController::kPlayMap, kStart[1]);
    controller->onRecvMessage(LoveController::kChooseMap, startBoard().c_str());
    LoveTreasureScene* scene = LoveTreasureScene::create(0, 3101);
    if (scene == nullptr) __builtin_trap();
    director->pushScene(scene);
    frames(1);
    LoveTreasureLayer* board = scene->treasureLayer();
    board->retain();
    for (int i = 0; i < 14; ++i) {
        controller->onRecvMessage(15001 + i, parts[i].c_str());
        if (board->curLatticeIndex() < -1 || board->curLatticeIndex() > 48) __builtin_trap();
        const std::vector<PLAY_MAP_NODE_INFO>& cells = *LoveModel::getInstance()->getPlayMapNode();
        for (int cell : tapped(board->curLatticeIndex()))
            if (cell < static_cast<int>(cells.size())) board->onLatticeTouched(TouchType::ENDED, cell, cells[cell].event);
        // The result panel takes touches only while it shows.
        if (board->ui().resultPanel != nullptr && board->ui().resultPanel->isVisible())
            board->onResultTouched(TouchType::ENDED);
        frames(4, 0.1f);
    }
    if (director->getRunningScene() == scene) director->popScene();
    frames(2);
    board->release();
    // The sound records every effect the board plays: left, the record would count the
    // input as a leak and pay for a heap scan.
    engine::AudioEngine::destroyInstance();
    DataCollection::clearData();
    frames(1);
    engine::PoolManager::getInstance()->drain();
    return 0;
}
