// The affection replies with a treasure board on the screen. The input is one reply: its
// first line the command (15001 to 15014; 15006, which nobody takes, or any other number
// is fed as well), the rest its text. It is followed by a tap on one of the cells next to
// the marker, the marker or a far one (the input's last byte picks it), a touch on the
// result panel while it shows, 0.4 s in four frames and two seconds more, so the tips go
// and the animations end. The board stays
// on the screen from input to input, as it does while the player plays it, so each input
// meets what the ones before did to it; a new board of map 501 with hero 3101, over
// emptied affection stores, comes only as the game would show one. Whatever comes, the
// marker stays on the board, nothing escapes or leaks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzPictures.h"
#include "FuzzTables.h"
#include "HeroModule/HeroModel.h"
#include "LoveModule/LoveController.h"
#include "LoveModule/LoveModel.h"
#include "LoveModule/Screens/LoveTreasureLayer.h"
#include "LoveModule/Screens/LoveTreasureScene.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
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

// The board on the screen from input to input. It is made anew, over emptied affection
// stores, as the game shows a new board once the player leaves one: when it is finished,
// drawn empty (no move can be played), no longer shown, or covered by a pop-up only the
// player's touch would close.
class KeptBoard {
public:
    LoveTreasureLayer* board() {
        if (mScene == nullptr) open();
        return mScene->treasureLayer();
    }

    void renewIfLeft() {
        const LoveTreasureLayer* board = mScene->treasureLayer();
        const bool shown = engine::Director::getInstance()->getRunningScene() == mScene;
        if (shown && !board->isFinished() && board->curLatticeIndex() >= 0 && !covered()) return;
        close();
        open();
    }

private:
    bool covered() const {
        return mScene->getChildrenCount() != mSceneChildren ||
               mScene->treasureLayer()->getChildrenCount() != mBoardChildren;
    }

    void open() {
        LoveController* controller = LoveController::getInstance();
        controller->onRecvMessage(LoveController::kHeroList, kStart[0]);
        controller->onRecvMessage(LoveController::kPlayMap, kStart[1]);
        controller->onRecvMessage(LoveController::kChooseMap, startBoard().c_str());
        mScene = LoveTreasureScene::create(0, 3101);
        if (mScene == nullptr) __builtin_trap();
        mScene->retain();
        engine::Director::getInstance()->pushScene(mScene);
        frames(1);
        mSceneChildren = mScene->getChildrenCount();
        mBoardChildren = mScene->treasureLayer()->getChildrenCount();
    }

    void close() {
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene() == mScene) director->popScene();
        frames(2);
        mScene->release();
        mScene = nullptr;
        // The stores the replies reach; the tables stay read, as they do through a session.
        LoveModel::destroyInstance();
        ToolModel::destroyInstance();
        HeroModel::destroyInstance();
        MainModel::destroyInstance();
    }

    LoveTreasureScene* mScene = nullptr;
    size_t mSceneChildren = 0;
    size_t mBoardChildren = 0;
};

// The command on the reply's first line, zero when it holds none; `text` gets the rest.
int commandOf(const std::string& reply, std::string& text) {
    const size_t end = reply.find('\n');
    const std::string line = reply.substr(0, end);
    text = end == std::string::npos ? std::string() : reply.substr(end + 1);
    char* rest = nullptr;
    const long command = std::strtol(line.c_str(), &rest, 10);
    return rest != line.c_str() && command > 0 && command < 100000 ? static_cast<int>(command) : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // libFuzzer leaves its first call, with no input, out of the coverage it counts: the
    // tables and the first board, made now, are made in the first call it counts.
    if (size == 0 || size > (1u << 16)) return 0;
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
    static KeptBoard kept;
    LoveTreasureLayer* board = kept.board();
    board->retain();
    std::string text;
    const int command = commandOf(std::string(reinterpret_cast<const char*>(data), size), text);
    LoveController::getInstance()->onRecvMessage(command, text.c_str());
    if (board->curLatticeIndex() < -1 || board->curLatticeIndex() > 48) __builtin_trap();
    const std::vector<PLAY_MAP_NODE_INFO>& cells = *LoveModel::getInstance()->getPlayMapNode();
    // One of the cells a tap can tell apart, picked by the input's last byte: the six taps
    // each input made ran the same tip and step code six times over.
    const std::vector<int> taps = tapped(board->curLatticeIndex());
    if (!taps.empty()) {
        const int cell = taps[data[size - 1] % taps.size()];
        if (cell < static_cast<int>(cells.size())) board->onLatticeTouched(TouchType::ENDED, cell, cells[cell].event);
    }
    // The result panel takes touches only while it shows.
    if (board->ui().resultPanel != nullptr && board->ui().resultPanel->isVisible())
        board->onResultTouched(TouchType::ENDED);
    frames(4, 0.1f);
    // Each tip stays two seconds.
    frames(1, 2.1f);
    board->release();
    kept.renewIfLeft();
    // The sound records every effect the board plays: left, the record would count the
    // input as a leak and pay for a heap scan.
    engine::AudioEngine::destroyInstance();
    engine::PoolManager::getInstance()->drain();
    return 0;
}
