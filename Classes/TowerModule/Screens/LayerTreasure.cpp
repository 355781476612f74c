/*
 * Runs a wheel of up to six chests on which a glow steps from chest to chest until it reaches the
 * item won. Chests arrive through updateSelf() and are laid out by refreshTreasure().
 * openTreasure() starts two timers: one moves the glow in spin(), the other polls the model until
 * the result is in m_vcOpenResult. When the glow then lands on that item, settle() shows the
 * reward and restores the buttons. m_start and m_cursor are iterators into m_mapTreasure, so they
 * have to be reset whenever that map is cleared.
 */
#include "TowerModule/Screens/LayerTreasure.h"

#include "MainModule/MainModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "TowerModule/Screens/LayerTrail.h"
#include "TowerModule/Screens/TreasureNode.h"
#include "TowerModule/TowerController.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kCoinItem = 11002;
// One microsecond in seconds: the glow takes its first step almost at once instead of resting for
// a full interval.
constexpr float kFirstSpinDelay = 0.000001f;

void showNumber(engine::ui::Text* label, int value) {
    if (label != nullptr) label->setString(std::to_string(value));
}

// Adds to the scene rather than to this layer, so a tip does not depend on the layer staying open.
void addToRunningScene(engine::Node* node) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (node != nullptr && scene != nullptr) scene->addChild(node);
}

void setUsable(engine::ui::Button* button, bool usable) {
    if (button != nullptr) button->setEnabled(usable);
}

}  // namespace

LayerTreasure::LayerTreasure() : mObservation(this) {}

LayerTreasure::~LayerTreasure() = default;

LayerTreasure* LayerTreasure::create() { return engine::createInitialised(new LayerTreasure()); }

bool LayerTreasure::init() {
    if (!Layer::init()) return false;
    initUI();
    return true;
}

void LayerTreasure::initUI() {
    m_ui.pRoot = ScreenFrame("trial treasure", kLayoutFile).addTo(this);
    if (m_ui.pRoot == nullptr) return;
    // Makes a touch handler that carries its widget id by value, so the three buttons share
    // onBtnClicked() and its switch.
    auto tagged = [this](int widget) {
        return [this, widget](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, widget); };
    };
    bindWidgets(m_ui.pRoot, {
                                {"Btn_Close", &m_ui.pBtnClose, nullptr, tagged(UI_TREASURE_WIDGET_CLOSE)},
                                {"Btn_Open", &m_ui.pBtnOpen, nullptr, tagged(UI_TREASURE_WIDGET_OPEN)},
                                {"Lab_Cost", &m_ui.pLabCost, useUiFont},
                                {"Lab_Gold", &m_ui.pLabGold, useUiFont},
                                {"Lab_LeftRefreshTimes", &m_ui.pLabLeftRefreshTimes, useUiFont},
                                {"Btn_Refresh", &m_ui.pBtnRefresh, nullptr, tagged(UI_TREASURE_WIDGET_REFRESH)},
                                {"Lab_Refresh_Cost", &m_ui.pLabRefreshCost, useUiFont},
                                {"Image_zhuanpan", &m_ui.pImgWheel},
                            });
    // The layout counts its places from 1: index 0 is Img_T1 and index 5 is Img_T6.
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Img_T" + std::to_string(i + 1);
        m_ui.pImgPlace[i] = engine::ui::Helper::seekWidgetByName<engine::ui::ImageView>(m_ui.pRoot, name.c_str());
    }
    TowerModel* model = TowerModel::getInstance();
    // First figures for the labels, taken from the models; the chests themselves come later
    // through updateSelf().
    showNumber(m_ui.pLabGold, MainModel::getInstance()->getMainParam()->gold);
    showNumber(m_ui.pLabCost, model->getNextTreasureCost());
    showNumber(m_ui.pLabRefreshCost, model->getRefreshTreasureCost());
}

void LayerTreasure::onEnter() {
    Layer::onEnter();
    // A layer can enter the scene more than once. The flag limits the initial treasure update to
    // the first time, so coming back does not trigger it again.
    if (!m_bFirstEnter) return;
    m_bFirstEnter = false;
    TowerModel::getInstance()->firstUpdateTreasure();
}

void LayerTreasure::onBtnClicked(engine::Ref*, TouchType type, int widget) {
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    if (type != TouchType::ENDED) return;
    switch (widget) {
        case UI_TREASURE_WIDGET_CLOSE:
            // The controller hears of the close straight away, while the layer itself goes only
            // when the scheduled callback runs.
            TowerController::getInstance()->handleTreasureClose();
            close();
            break;
        case UI_TREASURE_WIDGET_OPEN: openTreasure(); break;
        case UI_TREASURE_WIDGET_REFRESH: refresh(); break;
        default: break;
    }
}

void LayerTreasure::close() {
    schedule(
        [this](float) {
            unschedule(kCloseKey);
            // The owner is called while the layer still exists; after removeFromParent() its
            // members must not be used.
            if (m_pParent != nullptr) m_pParent->onLayerTreasureClose();
            removeFromParent();
        },
        kCloseKey);
}

void LayerTreasure::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    switch (notice->id) {
        case OBS_PARAM_TYPE_TRAIL_MAIN_INFO:
            showNumber(m_ui.pLabGold, static_cast<tagTrailMainInfo*>(notice->data)->nGold);
            break;
        case OBS_PARAM_TYPE_TRAIL_TREASURE:
            refreshTreasure(*static_cast<std::multimap<int, int>*>(notice->data));
            setUsable(m_ui.pBtnOpen, true);
            break;
        case OBS_PARAM_TYPE_TOWER_REFUSED:
            // A refused opening brings no item: the spin would never stop by itself.
            if (*static_cast<int*>(notice->data) == TowerController::kOpenTreasure && isScheduled(kSpinKey)) {
                stopSpin();
                removeGlow();
                // openTreasure() has switched both buttons off, and this sets them again from the
                // current prices.
                showCosts();
            }
            break;
        default: break;
    }
}

void LayerTreasure::refreshTreasure(const std::multimap<int, int>& chests) {
    // The nodes leave the wheel before the map forgets them, since the map is how the layer finds
    // them.
    for (const auto& [itemId, node] : m_mapTreasure) node->removeFromParent();
    m_mapTreasure.clear();
    int place = 0;
    for (const auto& [itemId, count] : chests) {
        if (place >= 6) break;
        RowData* row = rowOrLog(DataManager::getInstance()->searchToolById(itemId), "LayerTreasure", DATA_TOOL, itemId);
        // An item without a table row still gets its chest, only with an empty name.
        TreasureNode* chest = TreasureNode::create(itemId, count, row != nullptr ? row->getStringData("itemName") : "");
        // A chest that could not be created uses up no place, because place is raised only at the
        // end of the loop.
        if (chest == nullptr) continue;
        if (m_ui.pImgPlace[place] != nullptr) chest->setPosition(m_ui.pImgPlace[place]->getPosition());
        // Chests are drawn at level 2 and the glow at level 1, so the glow shines from behind.
        if (m_ui.pImgWheel != nullptr) m_ui.pImgWheel->addChild(chest, 2);
        m_mapTreasure.emplace(itemId, chest);
        ++place;
    }
    // clear() has invalidated both iterators. At end() they mark that no round is under way, and
    // spin() returns at once.
    m_start = m_cursor = m_mapTreasure.end();
    if (m_ui.pLabLeftRefreshTimes != nullptr) {
        const int left = TowerModel::getInstance()->getRefreshTreasureTimes();
        if (left < 1) m_ui.pLabLeftRefreshTimes->setTextColor(engine::Color4B(255, 0, 0, 255));
        setTextOutlined(m_ui.pLabLeftRefreshTimes,
                        DataManager::getInstance()->searchCommonTexdtById(kTextRefreshesLeft) + std::to_string(left),
                        engine::Color3B(75, 7, 7), 2);
    }
    showCosts();
}

// The refresh and the next opening as the model prices them; -1 is none left.
void LayerTreasure::showCosts() {
    TowerModel* model = TowerModel::getInstance();
    const int refresh = model->getRefreshTreasureCost();
    if (m_ui.pLabRefreshCost != nullptr) {
        // A price of 20 shows the label and enables its button; -1 hides the label and disables
        // it. The opening price below follows the same rule.
        m_ui.pLabRefreshCost->setVisible(refresh != -1);
        showNumber(m_ui.pLabRefreshCost, refresh);
    }
    setUsable(m_ui.pBtnRefresh, refresh != -1);
    const int open = model->getNextTreasureCost();
    if (m_ui.pLabCost != nullptr) {
        m_ui.pLabCost->setVisible(open != -1);
        showNumber(m_ui.pLabCost, open);
    }
    setUsable(m_ui.pBtnOpen, open != -1);
}

void LayerTreasure::openTreasure() {
    // On a refusal by the controller only the gold tip appears; the wheel and the buttons stay as
    // they are.
    if (!TowerController::getInstance()->handleOpenTreasure()) {
        addToRunningScene(CustomGoldTips::create());
        return;
    }
    // The round starts at the first unopened chest in map order, which spin() also uses as its
    // point of return.
    m_start = std::find_if(m_mapTreasure.begin(), m_mapTreasure.end(),
                           [](const auto& chest) { return !chest.second->isOpend(); });
    if (m_start == m_mapTreasure.end()) return;
    setUsable(m_ui.pBtnRefresh, false);
    removeGlow();
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kGlowFile);
    m_pGlow = engine::Armature::create("Ani_BaoXiang_G");
    if (m_pGlow != nullptr) {
        // The glow shares its parent with the chests, so a chest's position can be used directly.
        m_pGlow->setPosition(m_start->second->getPosition());
        if (m_ui.pImgWheel != nullptr) m_ui.pImgWheel->addChild(m_pGlow, 1);
        m_pGlow->getAnimation()->play("Animation1", -1, 1);
    }
    m_cursor = m_start;
    // Spinning and polling run under separate keys, so the answer can arrive while the glow keeps
    // moving.
    schedule([this](float) { spin(); }, kSpinInterval, engine::kRepeatForever, kFirstSpinDelay, kSpinKey);
    schedule([this](float dt) { checkIsTreasureOpend(dt); }, kCheckInterval, kCheckKey);
    // Off for the length of the spin, so no second opening can be started from the button
    // meanwhile.
    setUsable(m_ui.pBtnOpen, false);
}

void LayerTreasure::checkIsTreasureOpend(float) {
    std::vector<int> opened = TowerModel::getInstance()->isTreasureOpend();
    // An empty list means the answer is not there yet, so the timer keeps polling.
    if (opened.empty()) return;
    unschedule(kCheckKey);
    // Holds the item id first and the count second, as spin() and settle() read them.
    m_vcOpenResult = std::move(opened);
}

void LayerTreasure::spin() {
    if (m_cursor == m_mapTreasure.end()) return;
    Chest next = m_cursor;
    // Steps to the next unopened chest and wraps to m_start, which is unopened itself. With chests
    // A to D, where A and C are open, the glow goes B, D, B, D. A lone unopened chest is its own
    // successor, so the spin can still end there.
    do {
        ++next;
        if (next == m_mapTreasure.end()) {
            next = m_start;
            break;
        }
    } while (next->second->isOpend());
    m_cursor = next;
    if (m_pGlow != nullptr) m_pGlow->setPosition(m_cursor->second->getPosition());
    // Before the answer arrives the list is empty and the glow simply goes on. Afterwards it stops
    // on a chest holding the item that was won.
    if (m_vcOpenResult.size() == 2 && m_cursor->first == m_vcOpenResult[0]) settle();
}

void LayerTreasure::stopSpin() {
    unschedule(kSpinKey);
    unschedule(kCheckKey);
}

void LayerTreasure::removeGlow() {
    // There may be no glow, as before the first opening or after settle() has let it go.
    if (m_pGlow == nullptr) return;
    m_pGlow->stopAllActions();
    m_pGlow->removeFromParent();
    m_pGlow = nullptr;
}

void LayerTreasure::settle() {
    // The polling timer has already stopped itself when it stored the result, so only the spin is
    // left to cancel.
    unschedule(kSpinKey);
    TowerModel* model = TowerModel::getInstance();
    if (model->getRefreshTreasureCost() != -1) setUsable(m_ui.pBtnRefresh, true);
    if (m_pGlow != nullptr) {
        engine::Armature* glow = m_pGlow;
        // The member is cleared first because the glow now removes itself after growing and fading
        // for a second; a later removeGlow() must not reach for it.
        m_pGlow = nullptr;
        glow->runAction(engine::Sequence::create(
            engine::Spawn::create({engine::ScaleTo::create(1.0f, 2.0f), engine::FadeOut::create(1.0f)}),
            engine::RemoveSelf::create(), nullptr));
    }
    const int itemId = m_vcOpenResult[0];
    const int count = m_vcOpenResult[1];
    // Compares the count as well as the id, since several chests may hold the same item in
    // different amounts.
    const auto won = std::find_if(m_mapTreasure.begin(), m_mapTreasure.end(), [&](const auto& chest) {
        return chest.first == itemId && chest.second->getCount() == count;
    });
    if (won != m_mapTreasure.end()) {
        if (rowOrLog(DataManager::getInstance()->searchToolById(itemId), "LayerTreasure", DATA_TOOL, itemId) !=
            nullptr) {
            // Coins have a reward type of their own that takes only the amount. The cast gives
            // both branches of the conditional the common base type, without which it would not
            // compile.
            PopRewardItem* entry = itemId == kCoinItem ? static_cast<PopRewardItem*>(new PopRewardItem_Coin(count))
                                                       : new PopRewardItem_Tool(itemId, count);
            PopReward::show({entry}, nullptr);
        }
        // From here on spin() and the search in openTreasure() pass over this chest.
        won->second->setOpened(true);
        m_vcOpenResult.clear();
        setUsable(m_ui.pBtnOpen, true);
    }
    // Runs after the open button was enabled above, so that the last chest switches it off again.
    // Before that point the label moves on to the price of the next opening.
    if (model->getTreasureOpendTimes() >= TowerModel::kTreasureChests) {
        if (m_ui.pLabCost != nullptr) m_ui.pLabCost->setVisible(false);
        setUsable(m_ui.pBtnOpen, false);
    } else if (m_ui.pLabCost != nullptr) {
        m_ui.pLabCost->setVisible(true);
        showNumber(m_ui.pLabCost, model->getNextTreasureCost());
    }
}

void LayerTreasure::refresh() {
    removeGlow();
    switch (TowerController::getInstance()->handleRefreshTreasure()) {
        // The controller answers with a code: -1 shows the text tip, -2 shows the gold tip, and
        // other values count as a refresh under way.
        case -1:
            CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(kTextNoRefresh),
                                 "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
            break;
        case -2: addToRunningScene(CustomGoldTips::create()); break;
        // Opening is blocked until the new chests arrive in updateSelf(), which enables the button
        // again.
        default: setUsable(m_ui.pBtnOpen, false); break;
    }
}
