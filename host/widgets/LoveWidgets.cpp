/*
 * Builds the affection screens over the shared LoveModel. Three of the four builders call
 * sampleLove first, and the treasure board then parses its map and its cells before its screen is
 * made. affection() adds no sample hero and has the layer fill its own list.
 */
#include "widgets/LoveWidgets.h"

#include "LoveModule/LoveModel.h"
#include "LoveModule/Screens/LoveGoodWillPrize.h"
#include "LoveModule/Screens/LoveLayer.h"
#include "LoveModule/Screens/LoveProAdd.h"
#include "LoveModule/Screens/LoveTreasureScene.h"
#include "Utils/Text/JsonReader.h"

#include <json/value.h>

namespace lovewidgets {

namespace {

constexpr int kBlade = 41001;

// The Blade in the affection store, once.
void sampleLove() {
    LoveModel* model = LoveModel::getInstance();
    // A hero already in the store is kept with whatever values it has, so repeated calls do not
    // add it twice.
    if (model->getHeroByHeroId(kBlade) != nullptr) return;
    Json::Value data;
    Json::Value blade;
    blade["petId"] = kBlade;
    blade["level"] = 2;
    blade["goodWill"] = 120;
    blade["friendShip"] = 40;
    blade["type1"] = 102;
    blade["type2"] = 201;
    blade["type3"] = 302;
    blade["type4"] = 401;
    data["heroList"].append(blade);
    model->parseHeroListInfoData(data);
}

}  // namespace

engine::Node* levelUp() {
    sampleLove();
    // This is a copy, so the new level and love types stay out of the store. The dereference
    // relies on sampleLove having stored the hero.
    LOVE_HERO_INFO hero = *LoveModel::getInstance()->getHeroByHeroId(kBlade);
    hero.level = 3;
    hero.oldLoveType = 1;
    hero.loveType = 2;
    // The list belongs to the model, so the pointer handed to the screen outlives this function.
    std::vector<SEND_GIFT_REWARD>* rewards = LoveModel::getInstance()->getLoveGiftReeardVec();
    *rewards = {{1002, 2}, {10000, 20}};
    return LoveGoodWillPrize::create(hero, rewards, [] {});
}

engine::Node* attributes() {
    sampleLove();
    return LoveProAdd::create(kBlade);
}

engine::Node* treasureBoard() {
    sampleLove();
    LoveModel* model = LoveModel::getInstance();
    Json::Value maps;
    Json::Value map;
    map["id"] = 501;
    maps["mapIdList"].append(map);
    model->parseHeroPlayMapData(maps);
    Json::Value board;
    board["playStep"] = 5;
    const int kinds[] = {6, 2, 6, 1, 6, 3, 5};
    for (int i = 0; i < 49; ++i) {
        Json::Value cell;
        // Cell 24, the middle of the 49, gets event 0 and the flag, and cell 46 gets event 7. The
        // others repeat the seven kinds: cell 8 takes kinds[1], which is 2.
        cell["event"] = i == 24 ? 0 : i == 46 ? 7 : kinds[i % 7];
        cell["flg"] = i == 24 ? 1 : 0;
        board["mapCfg"].append(cell);
    }
    model->parseHeroChooseMapData(board);
    return LoveTreasureScene::create(0, kBlade);
}

engine::Node* affection() {
    LoveLayer* layer = LoveLayer::create(true);
    if (layer != nullptr) layer->addHeroList();
    return layer;
}

}  // namespace lovewidgets
