// The treasure-map choice: four maps with their treasure, difficulty and stamp, a map's
// details and the way to its board.
#include "LoveModule/LoveController.h"
#include "LoveModule/LoveModel.h"
#include "LoveModule/Screens/LoveLayer.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// Row of the system table whose "value" is the affection level a hero needs before the maps are
// asked for; the same value also serves as the row id for levelTip.
constexpr int kPlayRow = 10089;
constexpr int kTextLevel = 20299, kTextNoHeroPlays = 20297, kTextNoPlays = 20298;
constexpr int kTextGoNoPlays = 20303, kTextWon = 20304, kTextLost = 20305;
// Bounds for widget names built in loops: five difficulty marks, numbered 1 to 5 on a map button
// but 0 to 4 in the details panel, and three reward slots numbered from 0.
constexpr int kDifficulties = 5, kRewardSlots = 3;
constexpr const char* kInfoFile = "Image/UIqingyuan/UITask2.ExportJson";
// Name given to the loaded details panel so that reopening and closing can find it again by name;
// no pointer to it is kept.
constexpr const char* kInfoName = "PlayInfo";

void tip(const std::string& text) {
    CustomTips::showUtf8(text, "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// A null root yields null, so lookups can be chained and the result tested once.
template <class W>
W* seek(engine::Node* root, const std::string& name) {
    return root != nullptr ? engine::ui::Helper::seekWidgetByName<W>(root, name) : nullptr;
}

// The map's treasure: its name and small icon.
void showTreasure(engine::Node* root, const RowData* map) {
    // With a null map row, or a treasure id that has no tool row, both widgets are still written:
    // an empty name and the icon path for resource 0. A button being refilled therefore drops the
    // previous map's treasure.
    const RowData* tool = map != nullptr
                              ? rowOrLog(DataManager::getInstance()->searchToolById(map->getIntData("treasureId")),
                                         "affection screen", DATA_TOOL, map->getIntData("treasureId"))
                              : nullptr;
    if (auto* name = seek<engine::ui::Text>(root, "Lab_Name")) {
        useUiFont(name);
        setTextOutlined(name, tool != nullptr ? tool->getStringData("itemName") : "", engine::Color3B(0, 0, 0), 2.0f);
    }
    if (auto* item = seek<engine::ui::ImageView>(root, "Img_Item"))
        item->loadTexture(ResourceUtils::getSmallIconPath(tool != nullptr ? tool->getIntData("resId") : 0));
}

}  // namespace

void LoveLayer::levelTip(int levelId) {
    // A missing level row still gives a tip, with an empty name and "LV0". With a row named X at
    // level 3 the text ends in "XLV3".
    const RowData* level = rowOrLog(DataManager::getInstance()->searchLoveLevelById(levelId), "affection screen",
                                    DATA_LOVE_LEVEL, levelId);
    tip(commonText(kTextLevel) + (level != nullptr ? level->getStringData("name") : "") + "LV" +
        std::to_string(level != nullptr ? level->getIntData("level") : 0));
}

void LoveLayer::initPlayView() {
    bindWidgets(mUi.root, {{"Pnl_play", &mUi.playPanel}});
    if (mUi.playPanel == nullptr) return;
    bindWidgets(mUi.playPanel, {
                                   {"Img_di", &mUi.playBoard},
                                   {"Panel_mapInfo", &mUi.mapInfo},
                               });
    if (mUi.mapInfo != nullptr) mUi.mapInfo->setVisible(false);
    if (mUi.playBoard == nullptr) return;
    // The home position must be read here, before intiPlay moves the board off screen: enterPlay
    // slides back to it, and its y is reused for the off-screen positions.
    mUi.playBoardPos = mUi.playBoard->getPosition();
    for (int i = 0; i < 4; ++i) {
        const std::string name = "map" + std::to_string(i + 1);
        bindWidgets(mUi.playBoard, {{name.c_str(), &mUi.mapBtns[i]}});
    }
}

// The gates run in order: level, then play counts. Without the gate row the tap does nothing
// further. Both the hero's own count and the overall count must be above zero. With 2 hero plays
// and 0 overall the tip is text 20298; with 0 hero plays it is 20297, whatever the overall count.
void LoveLayer::askForMaps(const LOVE_HERO_INFO& hero) {
    const RowData* gate = rowOrLog(DataManager::getInstance()->searchToolSystemById(kPlayRow), "affection screen",
                                   DATA_TOOL_SYSTEM, kPlayRow);
    if (gate == nullptr) return;
    if (hero.level < gate->getIntData("value")) return levelTip(gate->getIntData("value"));
    const int allPlays = *LoveModel::getInstance()->getAllPlayCount();
    if (hero.playCount > 0 && allPlays > 0) return LoveController::playMap(hero.petId);
    tip(commonText(hero.playCount <= 0 ? kTextNoHeroPlays : kTextNoPlays));
    setHeroRandSay("playAnswer");
}

// Handles arrived maps in two ways, chosen by the store's back flag. When it is clear, this is an
// entry from the hero view: the state changes, the hero view leaves and the maps are filled with
// their entry effects. When it is set, the maps are refilled in place.
void LoveLayer::onPlayMaps() {
    LoveModel* model = LoveModel::getInstance();
    bool& back = *model->getPlayMapBack();
    if (!back) {
        mState = LOVE_VIEW_PLAY;
        switchState();
        exitHero();
        intiPlay(true);
    } else {
        // The reference points into the store, so this consumes the flag even when another view is
        // showing; the next maps then count as a fresh entry.
        back = false;
        if (mState == LOVE_VIEW_PLAY) intiPlay(false);
    }
    int& flag = *model->getPlayFlag();
    if (flag == 1) {
        // Cleared before the request so that one raised flag leads to one hero list request. This
        // step runs after either branch above.
        flag = 0;
        LoveController::getHeroListInfo();
        initHeroAttribute();
    }
}

// Fills the four map buttons from the store. `first` adds the entry setup: the board is parked
// beyond the right edge for enterPlay to slide in, and the hero image shrinks to the left. A
// refill skips both and leaves the board where it is.
void LoveLayer::intiPlay(bool first) {
    if (first && mUi.playBoard != nullptr) {
        mUi.playBoard->setPosition(engine::Vec2(offRightEdge(mUi.playBoard), mUi.playBoardPos.y));
        if (mUi.heroImg != nullptr) {
            // The move below is relative, so the image is put at its home first; otherwise the
            // offset of (-400, -15) would start from wherever an earlier slide left it. exitPlay
            // applies the exact opposite offset.
            mUi.heroImg->setPosition(mUi.heroImgPos);
            mUi.heroImg->runAction(engine::Spawn::create(engine::MoveBy::create(0.2f, engine::Vec2(-400, -15)),
                                                         engine::ScaleTo::create(0.2f, 0.7f)));
        }
    }
    const std::vector<PLAY_MAP>& maps = *LoveModel::getInstance()->getPlayMap();
    DataManager* tables = DataManager::getInstance();
    // Counts finished maps, not buttons, so the stamps land one after another without gaps. If the
    // first and third maps are finished, they settle after 0.8 and 1.0 seconds.
    int stamped = 0;
    for (int i = 0; i < 4; ++i) {
        engine::ui::Button* button = mUi.mapBtns[i];
        if (button == nullptr) continue;
        // A reply with fewer maps leaves the buttons without one hidden.
        button->setVisible(i < static_cast<int>(maps.size()));
        if (i >= static_cast<int>(maps.size())) continue;
        const PLAY_MAP& map = maps[i];
        if (auto* stamp = seek<engine::ui::ImageView>(button, "Img_Result")) {
            // Buttons are reused between fills, so the stamp is hidden first and shown again just
            // for a finished map: flg 1 is won, 2 is lost, and 0 leaves it hidden.
            stamp->setVisible(false);
            if (map.flg == 1) stamp->loadTexture("Image/Icon/global/img_tanbao_chenggong.png");
            if (map.flg == 2) stamp->loadTexture("Image/Icon/global/img_tanbao_shibai.png");
            // The stamp waits enlarged at 0.6 for the delay, then shrinks to its resting scale of
            // 0.4 within 0.2 seconds.
            const auto settle = [stamp](float delay) {
                stamp->setScale(0.6f);
                stamp->runAction(
                    engine::Sequence::create(engine::DelayTime::create(delay), engine::ScaleTo::create(0.2f, 0.4f)));
            };
            if (map.flg != 0) {
                stamp->setVisible(true);
                // On entry each finished map's stamp is animated. On a refill just the map tapped
                // last is, while other finished maps show their stamp without replaying it.
                if (first) {
                    settle(0.8f + 0.2f * static_cast<float>(stamped++));
                } else if (i == mChosenMapIndex) {
                    settle(0.8f);
                }
            }
        }
        const RowData* row =
            rowOrLog(tables->searchLoveTreasureByid(map.id), "affection screen", DATA_LOVE_TREASURE, map.id);
        showTreasure(button, row);
        const int difficulty = row != nullptr ? row->getIntData("difficult") : 0;
        // Exactly one mark shows the difficulty here: 3 shows Img_Difficult3 alone. A missing row
        // gives 0, which matches no mark and hides all five.
        for (int d = 1; d <= kDifficulties; ++d) {
            if (auto* mark = seek<engine::ui::ImageView>(button, "Img_Difficult" + std::to_string(d)))
                mark->setVisible(d == difficulty);
        }
        // Copied by value, so a tap opens the map for the hero these buttons were filled for, even
        // if the current hero id changes. The index, in contrast, is looked up in the store's list
        // at tap time.
        const int petId = mCurHeroId;
        button->addTouchEventListener(
            [this, petId, i](engine::Ref*, TouchType type) { onChoosePlayInfo(type, petId, i); });
    }
}

// Slides the board from its parked place to its home. The hero's sentence waits until the bubble
// has risen, and without a bubble it is not spoken.
void LoveLayer::enterPlay() {
    if (mUi.playBoard != nullptr) mUi.playBoard->runAction(engine::MoveTo::create(0.4f, mUi.playBoardPos));
    if (mUi.talkBubble == nullptr) return;
    mUi.talkBubble->runAction(
        engine::Sequence::create(engine::MoveTo::create(0.4f, mUi.talkBubblePos),
                                 engine::CallFunc::create([this] { setHeroRandSay("taskAnswer"); })));
}

void LoveLayer::onChoosePlayInfo(engine::ui::Widget::TouchEventType type, int petId, int index) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    // Remembered for intiPlay, which uses it on a refill to pick the stamp to animate.
    mChosenMapIndex = index;
    const std::vector<PLAY_MAP>& maps = *LoveModel::getInstance()->getPlayMap();
    if (index < 0 || index >= static_cast<int>(maps.size())) return;
    // A copy, so the values used below do not depend on the store's list staying unchanged.
    const PLAY_MAP map = maps[index];
    if (map.flg == 2) return tip(commonText(kTextLost));
    if (map.flg == 1) return tip(commonText(kTextWon));
    // seek returns null for a null mapInfo, so this check also covers the direct uses of
    // mUi.mapInfo further down and in the listeners.
    auto* task = seek<engine::ui::Layout>(mUi.mapInfo, "Pnl_Task");
    if (task == nullptr) {
        engine::log("map choice: no details panel %s", kInfoFile);
        return;
    }
    auto* info = dynamic_cast<engine::ui::Layout*>(ScreenFrame::load("map choice", kInfoFile));
    if (info == nullptr) return;
    // The Go button hides the panel without removing its details, so an earlier set may still be
    // here. Removing it keeps a single child under this name, which the closing listener relies
    // on.
    if (engine::Node* old = task->getChildByName(kInfoName)) old->removeFromParent();
    info->setName(kInfoName);
    task->addChild(info, 1);
    if (auto* body = seek<engine::ui::ImageView>(info, "Img_tanbaoling"))
        ActionCreator::runCommDlgAction(body, nullptr);
    const RowData* row = rowOrLog(DataManager::getInstance()->searchLoveTreasureByid(map.id), "affection screen",
                                  DATA_LOVE_TREASURE, map.id);
    // Finished maps have already returned with a tip, so there is no result to show.
    if (auto* result = seek<engine::ui::ImageView>(info, "result")) result->setVisible(false);
    showTreasure(info, row);
    const int difficulty = row != nullptr ? row->getIntData("difficult") : 0;
    // Unlike the single mark on the map button, the marks here add up and count from 0: difficulty
    // 3 shows marks 0, 1 and 2.
    for (int m = 0; m < kDifficulties; ++m) {
        if (auto* mark = seek<engine::ui::ImageView>(info, "Img_Difficult_" + std::to_string(m)))
            mark->setVisible(m < difficulty);
    }
    std::vector<std::vector<int>> rewards;
    if (row != nullptr) StringFormat::parseCsvStringVec(row->getStringData("rewardItem"), rewards);
    for (int s = 0; s < kRewardSlots; ++s) {
        auto* slot = seek<engine::ui::Layout>(info, "Pal_Reward_" + std::to_string(s));
        if (slot == nullptr) continue;
        // A reward needs at least two values, the item id and its count. With two complete
        // entries, slots 0 and 1 are filled and slot 2 is hidden; entries past the third are not
        // shown.
        const bool filled = s < static_cast<int>(rewards.size()) && rewards[s].size() >= 2;
        slot->setVisible(filled);
        if (!filled) continue;
        if (UIToolHeader* icon = UIToolHeader::create(rewards[s][0])) {
            icon->setNumEx(rewards[s][1], engine::Color3B(255, 255, 255));
            icon->setAnchorPoint(engine::Vec2(0, 0));
            icon->setScale(0.8f);
            icon->setToolId(rewards[s][0]);
            icon->setTipsEnabled(true);
            slot->addChild(icon);
        }
    }
    const int mapId = map.id;
    if (auto* go = seek<engine::ui::Button>(info, "Btn_Go")) {
        go->addTouchEventListener([this, petId, mapId](engine::Ref*, TouchType touch) {
            if (touch == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
            if (touch != TouchType::ENDED) return;
            // The hero is looked up again at the touch, since the record may have changed or left
            // the list while the details were open. If it is gone or has no plays left, a tip
            // appears and the panel stays open.
            const LOVE_HERO_INFO* hero = curHero();
            if (hero == nullptr || hero->playCount < 1) return tip(commonText(kTextGoNoPlays));
            mUi.mapInfo->setVisible(false);
            LoveController::chooseMap(petId, mapId);
        });
    }
    mUi.mapInfo->setVisible(true);
    // Releasing a touch on the panel itself closes the details: the loaded child is removed by
    // name and the panel hidden, without choosing a map.
    mUi.mapInfo->addTouchEventListener([this](engine::Ref*, TouchType touch) {
        if (touch == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
        if (touch != TouchType::ENDED) return;
        auto* panel = seek<engine::ui::Layout>(mUi.mapInfo, "Pnl_Task");
        if (engine::Node* shown = panel != nullptr ? panel->getChildByName(kInfoName) : nullptr)
            shown->removeFromParentAndCleanup(true);
        mUi.mapInfo->setVisible(false);
    });
}

// Leaves for the hero view in two stages. The board slides out while the talk bubble drops; the
// end of the drop runs `back`, which restores the hero view. Without a bubble `back` runs at once.
void LoveLayer::exitPlay() {
    if (mUi.playBoard != nullptr) {
        mUi.playBoard->runAction(
            engine::MoveTo::create(0.2f, engine::Vec2(offRightEdge(mUi.playBoard), mUi.playBoardPos.y)));
    }
    const auto back = [this] {
        // The back button opens again here, once the bubble is gone, rather than at the start of
        // the exit.
        mBackEnabled = true;
        if (mUi.heroImg != nullptr) {
            // Undoes intiPlay's relative move and its 0.7 scale, so it counts on that entry move
            // having finished.
            mUi.heroImg->runAction(engine::Spawn::create(engine::MoveBy::create(0.2f, engine::Vec2(400, 15)),
                                                         engine::ScaleTo::create(0.2f, 1.0f)));
        }
        // These hero view widgets reappear together with the returning hero image; null entries
        // are skipped.
        for (engine::Node* node : std::initializer_list<engine::Node*>{mUi.giftBtn, mUi.playBtn, mUi.drinkBtn,
                                                                       mUi.favourPanel, mUi.attributePanel}) {
            if (node != nullptr) node->setVisible(true);
        }
        if (mUi.playPanel != nullptr) mUi.playPanel->setVisible(false);
        raiseTalkBubble();
        setHeroRandSay("opening");
    };
    dropTalkBubble(back);
}
