/*
 * Runs the refinery screen: tapping or holding an entry of the material list moves units from an
 * owned pile into one of six furnace slots, and the refine button sends the occupied slots to the
 * server. A pile and its slot point at each other through nLinkIndex, the pile holding a slot
 * index and the slot a pile index, and -1 means unlinked. Both lists are filled in the
 * constructor, before init binds the widgets and shows the tab stored in the model. Moving units
 * also updates the predicted yield. Answers and shop changes arrive in updateSelf, which rebuilds
 * the lists from the owned items.
 */
#include "Refinery/Screens/RefineryLayer.h"

#include "Navigation/Routes.h"
#include "Refinery/RefineryController.h"
#include "Refinery/RefineryModel.h"
#include "Refinery/RefineryRules.h"
#include "Shopexc/ShopexcModel.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace {

constexpr int kHeadInfoRefinery = 18;
constexpr float kCell = 130.0f;
constexpr int kColumns = 3;
constexpr const char* kSlotIconName = "LuMateril";
constexpr const char* kArmature = "Anilianhua_BaGua";
constexpr const char* kHoldKey = "RefineryLayer::onCallMaterilAdd";
constexpr const char* kAutoAddKey = "RefineryLayer::onAddMateril";
constexpr const char* kRemoveKey = "RefineryLayer::updateNextFram";
// The exchange shops of the first and the second refinery currency.
constexpr int kFirstCurrencyShop = 7;
constexpr int kSecondCurrencyShop = 8;
constexpr int kTextEmptyFurnace = 20212;
constexpr int kTextBaGuaEmpty = 20213;
constexpr int kTextNoSlot = 20214;
constexpr int kTextJiuGongEmpty = 20215;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kAmountOutline(179, 34, 5);
const engine::Color3B kTipsOutline(125, 31, 61);

void showTip(int textId) {
    CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(textId),
                         "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

// A reference into the model, so assigning to it changes the stored tab. The code knows 0 (bagua)
// and 1 (jiugong); with other values switchState and resetLuMateril do nothing and currentList
// gives null.
int& tab() { return RefineryModel::getInstance()->getRefineryState(); }

// Gives 0 when the tool table lacks the template; setLuMateril then finds no room in a slot that
// already holds the item.
int maxStack(int templateId) {
    const RowData* row =
        rowOrLog(DataManager::getInstance()->searchToolById(templateId), "RefineryLayer", DATA_TOOL, templateId);
    return row != nullptr ? row->getIntData("maxSta") : 0;
}

}  // namespace

RefineryLayer* RefineryLayer::create(bool pushed) { return engine::createInitialised(new RefineryLayer(), pushed); }

// The lists must exist before init, since initUi ends in switchState, which shows one of them.
RefineryLayer::RefineryLayer() : mObservation(this), mShopObservation(this) {
    CalculationChip();
    CalculationOther();
}

RefineryLayer::~RefineryLayer() = default;

bool RefineryLayer::init(bool pushed) {
    m_bPushed = pushed;
    if (!engine::Layer::init()) return false;
    // A layout or panel that fails to load does not fail init: initUi returns early and the widget
    // pointers stay null, so methods that can run later test them.
    initUi();
    return true;
}

void RefineryLayer::initUi() {
    m_pRoot = ScreenFrame("RefineryLayer", kLayoutFile)
                  .background("Image/Bg/img_bg_quanping.jpg")
                  .headBar(kHeadInfoRefinery, [this](engine::Ref*, TouchType type) { onBack(type); })
                  .headIn("Panel_13")
                  .addTo(this);
    if (m_pRoot == nullptr) return;
    bindWidgets(m_pRoot, {{"Refinery", &m_pPnlRefinery}, {"Material", &m_pPnlMaterial}});
    if (m_pPnlRefinery == nullptr || m_pPnlMaterial == nullptr) return;
    slideIn();
    auto tabBox = [this](engine::ui::CheckBox* box) {
        box->addEventListener([this](engine::Ref* sender, engine::ui::CheckBox::EventType event) {
            onCheckNotify(sender, static_cast<int>(event));
        });
    };
    auto button = [this](engine::Ref* sender, TouchType type) { onNotify(sender, type); };
    auto outlined = [](engine::ui::Text* label) {
        useUiFont(label);
        setTextAddStroke(label, kTipsOutline, 2);
    };
    bindWidgets(m_pPnlRefinery, {
                                    {"bagua", &m_pCheckBoxBaGua, tabBox},
                                    {"jiugong", &m_pCheckBoxJiuGong, tabBox},
                                    {"Image_Bg_1", &m_pImgBg},
                                    {"Button_Shop_1", &m_pBtnShop1, nullptr, button},
                                    {"Button_Shop_2", &m_pBtnShop2, nullptr, button},
                                    {"Button_Refining", &m_pBtnRefining, nullptr, button},
                                    {"Image_Pill_1", &m_pImgPill1},
                                    {"Image_Pill_2", &m_pImgPill2},
                                    {"Image_pill_3", &m_pImgPill3},
                                    {"Image_pill_4", &m_pImgPill4},
                                    {"Label_amount", &m_pLabAmount, useUiFont},
                                    {"Label_tips", &m_pLabTips, outlined},
                                });
    for (int slot = 0; slot < kSlots; ++slot) {
        engine::ui::ImageView* item = nullptr;
        // Slot indices start at 0 and the layout's names at 1: slot 0 is Image_Item_1, slot 5 is
        // Image_Item_6. The icon frame is the Image_k inside it.
        const std::string name = "Image_Item_" + std::to_string(slot + 1);
        bindWidgets(m_pPnlRefinery, {{name.c_str(), &item}});
        if (item != nullptr) bindWidgets(item, {{"Image_k", &m_pImgSlot[static_cast<size_t>(slot)]}});
    }
    engine::ui::ImageView* materialBg = nullptr;
    bindWidgets(m_pPnlMaterial, {
                                    {"ScrollView_ItemList", &m_pScrollItemList},
                                    {"Image_Bg_1", &materialBg},
                                    {"meTips", &m_pLabMeTips, outlined},
                                });
    if (m_pScrollItemList != nullptr) {
        m_pScrollBar = CustomScrollBar::create();
        m_pScrollBar->initScrollBar(m_pScrollItemList->getContentSize().height);
        m_pScrollBar->setPosition(m_pScrollItemList->getPosition() + engine::Vec2(-12, 0));
        if (materialBg != nullptr) materialBg->addChild(m_pScrollBar);
        m_pScrollBar->setScrollBarLengthPercent(1.0f);
        m_pScrollBar->setScrollBarPercentY(0.0f);
        m_pScrollItemList->addEventListener([this](engine::Ref* sender, engine::ui::ScrollView::EventType event) {
            onScrollViewEvent(sender, static_cast<int>(event));
        });
        // A scroll that stops between the edges sends no edge event: each touch of the list
        // starts and ends it too.
        m_pScrollItemList->addTouchEventListener([this](engine::Ref*, TouchType type) {
            if (type != TouchType::MOVED) m_bListScrolling = false;
        });
    }
    showDanCount();
    switchState();
}

void RefineryLayer::slideIn() {
    // The layout positions are the end points of the slide and have to be read before the panels
    // are moved off screen.
    const engine::Vec2 furnace = m_pPnlRefinery->getPosition();
    const engine::Vec2 material = m_pPnlMaterial->getPosition();
    engine::Director* director = engine::Director::getInstance();
    m_pPnlRefinery->setVisible(true);
    m_pPnlMaterial->setVisible(true);
    m_pPnlRefinery->setPosition(engine::Vec2(-m_pPnlRefinery->getContentSize().width, furnace.y));
    m_pPnlMaterial->setPosition(
        engine::Vec2(director->getVisibleSize().width + director->getVisibleOrigin().x, material.y));
    m_pPnlRefinery->runAction(engine::EaseSineOut::create(engine::MoveTo::create(0.3f, furnace)));
    m_pPnlMaterial->runAction(engine::EaseSineOut::create(engine::MoveTo::create(0.3f, material)));
}

void RefineryLayer::onExit() {
    engine::ui::LayoutReader::destroyInstance();
    // A press still held as the layer leaves must not keep its timers, or units could go on moving
    // without a release to stop them.
    stopHoldTimers();
    engine::Layer::onExit();
}

void RefineryLayer::onCheckNotify(engine::Ref* sender, int event) {
    if (event != static_cast<int>(engine::ui::CheckBox::EventType::SELECTED)) return;
    m_bCanRefine = true;
    SoundUtils::playSoundEffect("dianji");
    if (sender == m_pCheckBoxBaGua) tab() = 0;
    if (sender == m_pCheckBoxJiuGong) tab() = 1;
    switchState();
}

// Shows the tab that tab() already names, so the caller stores the new value first. It returns the
// furnace's units to the tab just left, shows the new tab's list and starts the predicted yield at
// 0.
void RefineryLayer::switchState() {
    const int state = tab();
    if (state != 0 && state != 1) return;
    m_nDanCount = 0;
    const bool jiuGong = state == 1;
    if (m_pCheckBoxBaGua != nullptr) {
        m_pCheckBoxBaGua->setSelected(!jiuGong);
        // The selected box takes no touches, so a second tap cannot clear it and leave no tab
        // selected.
        m_pCheckBoxBaGua->setTouchEnabled(jiuGong);
    }
    if (m_pCheckBoxJiuGong != nullptr) {
        m_pCheckBoxJiuGong->setSelected(jiuGong);
        m_pCheckBoxJiuGong->setTouchEnabled(!jiuGong);
    }
    for (engine::Node* shown : {static_cast<engine::Node*>(m_pBtnShop1), static_cast<engine::Node*>(m_pImgPill1),
                                static_cast<engine::Node*>(m_pImgPill3)}) {
        if (shown != nullptr) shown->setVisible(!jiuGong);
    }
    for (engine::Node* shown : {static_cast<engine::Node*>(m_pBtnShop2), static_cast<engine::Node*>(m_pImgPill2),
                                static_cast<engine::Node*>(m_pImgPill4)}) {
        if (shown != nullptr) shown->setVisible(jiuGong);
    }
    resetLuMateril(false);
    if (jiuGong) {
        addMaterilJiuGongList();
    } else {
        addMaterilBaGuaList();
    }
    m_nDanCount = 0;
    showDanCount();
}

// The prefix has to be the one currentPrefix returns for this tab: entries are named with it here
// and found by it when an amount changes.
void RefineryLayer::addMaterilBaGuaList() { showList(m_vcBaGuaList, "BaGua", true); }

void RefineryLayer::addMaterilJiuGongList() { showList(m_vcJiuGongList, "JiuGong", false); }

// Rebuilds the grid three to a row, from the top down. Entry i keeps its list index in its name
// and its touch callback, also when an icon before it could not be created, so names and piles
// stay in step.
void RefineryLayer::showList(const std::vector<REFINERY_NODE>& list, const char* prefix, bool lightEffect) {
    if (m_pScrollItemList == nullptr) return;
    // Rounds up: 7 piles give (7 + 2) / 3 = 3 rows and a grid 390 high, and an empty list gives 0
    // rows.
    const size_t rows = (list.size() + kColumns - 1) / kColumns;
    const float grid = static_cast<float>(rows) * kCell;
    const engine::Size view = m_pScrollItemList->getContentSize();
    const float inner = grid > view.height ? grid : std::floor(view.height);
    m_pScrollItemList->setInnerContainerSize(engine::Size(m_pScrollItemList->getInnerContainerSize().width, inner));
    m_pScrollItemList->removeAllChildren();
    for (size_t i = 0; i < list.size(); ++i) {
        UIToolHeader* icon = UIToolHeader::create(list[i].nItemId);
        if (icon == nullptr) continue;
        icon->setAnchorPoint(engine::Vec2(0, 0));
        icon->setNumEx(list[i].nAmount, kWhite);
        icon->setScale(1.0f);
        icon->setTouchEnabled(true);
        icon->setToolId(list[i].nItemId);
        if (lightEffect) icon->showLightEff();
        const float row = static_cast<float>(i / kColumns);
        const float column = static_cast<float>(i % kColumns);
        // Positions count from the bottom, so each row is subtracted from the inner height. With
        // inner 390, entry 4 is row 1, column 1 and lands at x = 150, y = 390 - 130 - 110 = 150.
        icon->setPosition(engine::Vec2(column * kCell + 20, inner - row * kCell - 110));
        const int index = static_cast<int>(i);
        icon->addTouchEventListener([this, index](engine::Ref*, TouchType type) { onListEntryTouch(index, type); });
        m_pScrollItemList->addChild(icon, 0, prefix + std::to_string(i));
    }
    if (m_pScrollBar != nullptr) {
        m_pScrollBar->setScrollBarLengthPercent(view.height / inner);
        m_pScrollBar->setScrollBarPercentY(0.0f);
    }
    m_pScrollItemList->jumpToTop();
}

void RefineryLayer::onScrollViewEvent(engine::Ref* sender, int event) {
    if (sender != m_pScrollItemList || m_pScrollItemList == nullptr) return;
    if (event != static_cast<int>(engine::ui::ScrollView::EventType::SCROLLING)) {
        m_bListScrolling = false;
        return;
    }
    const float inner = m_pScrollItemList->getInnerContainerSize().height;
    const float travel = inner - m_pScrollItemList->getContentSize().height;
    // There is no travel when everything fits, and the test also keeps the division below from
    // dividing by zero.
    if (m_pScrollBar != nullptr && travel > 0) {
        const float y = m_pScrollItemList->getInnerContainerPosition().y;
        // The container's y is -travel at the top and 0 at the bottom. With a travel of 90, y =
        // -90 gives 0, y = -45 gives 50 and y = 0 gives 100.
        m_pScrollBar->setScrollBarPercentY((1.0f - (-y) / travel) * 100.0f);
    }
    m_bListScrolling = true;
}

void RefineryLayer::onNotify(engine::Ref* sender, TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    if (sender == m_pBtnRefining) {
        onRefine();
        return;
    }
    if (sender != m_pBtnShop1 && sender != m_pBtnShop2) return;
    if (engine::Node* shop =
            routes::exchangeShop.make(sender == m_pBtnShop1 ? kFirstCurrencyShop : kSecondCurrencyShop))
        addChild(shop);
    // The units are not put back on their piles here; updateSelf rebuilds both lists from the
    // owned items when the shop model reports a change.
    resetLuMateril(true);
    m_nDanCount = 0;
    showDanCount();
    mShopObservation.renew();
}

void RefineryLayer::onBack(engine::ui::Widget::TouchEventType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    if (m_bPushed) {
        engine::Director::getInstance()->popScene();
    } else {
        routes::mainCity.replace();
    }
}

// Receives the notices of both observed models. The source is tested first, because the ids
// compared further down belong to the refinery, and a notice without a parameter is ignored.
void RefineryLayer::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    if (notice->source == ShopexcModel::existingInstance()) {
        // Rebuilding on every countdown tick would throw away the piles' links and scroll the list
        // back to the top.
        if (notice->id == ShopexcModel::kCountdown) return;
        CalculationOther();
        CalculationChip();
        if (tab() == 1) addMaterilJiuGongList();
        if (tab() == 0) addMaterilBaGuaList();
        return;
    }
    // A refused refine: the furnace keeps its contents and may be sent again.
    if (notice->id == RefineryController::kCommandRefused) m_bCanRefine = true;
    if (notice->id == REFINERY_EVENT_TYPE_REFINE) onRefineResult();
}

std::vector<REFINERY_NODE>* RefineryLayer::currentList() {
    if (tab() == 0) return &m_vcBaGuaList;
    if (tab() == 1) return &m_vcJiuGongList;
    return nullptr;
}

const char* RefineryLayer::currentPrefix() const { return tab() == 1 ? "JiuGong" : "BaGua"; }

void RefineryLayer::showAmount(engine::Node* icon, int amount) {
    if (auto* header = dynamic_cast<UIToolHeader*>(icon)) header->setNumEx(amount, kWhite);
}

// A short press adds one unit on release. After 0.5 s the press turns into a hold that adds a unit
// every 0.1 s, so holding for about 1 s adds some five units, and m_bAutoAdd keeps the release
// from adding one more.
void RefineryLayer::onListEntryTouch(int index, TouchType type) {
    switch (type) {
        case TouchType::BEGAN:
            SoundUtils::playSoundEffect("dianji");
            m_bListScrolling = false;
            m_bAutoAdd = false;
            m_nPressIndex = index;
            schedule([this](float dt) { onCallMaterilAdd(dt); }, 0.5f, kHoldKey);
            break;
        case TouchType::ENDED:
        case TouchType::CANCELED:
            stopHoldTimers();
            if (!m_bAutoAdd) setLuMateril(index);
            // Cleared only after setLuMateril has read it; the other way round, letting go after a
            // scroll would add a unit.
            m_bListScrolling = false;
            break;
        default: break;
    }
}

void RefineryLayer::onCallMaterilAdd(float) {
    m_bAutoAdd = true;
    // The half-second timer would fire again, so it is dropped before the fast one starts.
    unschedule(kHoldKey);
    schedule([this](float dt) { onAddMateril(dt); }, 0.1f, kAutoAddKey);
}

void RefineryLayer::onAddMateril(float) { setLuMateril(m_nPressIndex); }

void RefineryLayer::stopHoldTimers() {
    unschedule(kHoldKey);
    unschedule(kAutoAddKey);
}

// Moves one unit from the pile to the furnace. A pile feeds one slot at a time and a slot holds
// units of one pile, so two piles of the same item take two slots. Pile and slot amounts together
// stay the same, which lets onSlotIconTouch give everything back.
void RefineryLayer::setLuMateril(int index) {
    if (m_bListScrolling) return;
    std::vector<REFINERY_NODE>* list = currentList();
    if (list == nullptr || index < 0 || static_cast<size_t>(index) >= list->size()) return;
    REFINERY_NODE& pile = (*list)[static_cast<size_t>(index)];
    if (pile.nAmount < 1) {
        showTip(tab() == 0 ? kTextBaGuaEmpty : kTextJiuGongEmpty);
        // A hold ends here on an empty pile, which keeps the tip from coming up every 0.1 s.
        stopHoldTimers();
        return;
    }
    // Finds the first slot that is free or already holds this pile with room left. For a pile that
    // has a slot, the result only tells that a unit can be placed: the unit goes to
    // pile.nLinkIndex, even if an earlier free slot was found. With pile 4 in slot 2 and slot 0
    // empty, target is 0, but slot 2 grows.
    int target = -1;
    for (int k = 0; k < kSlots && target < 0; ++k) {
        const REFINERY_NODE& slot = m_luMateril[static_cast<size_t>(k)];
        const bool samePile =
            slot.nItemId == pile.nItemId && slot.nAmount < maxStack(pile.nItemId) && slot.nLinkIndex == index;
        if (slot.nLinkIndex == -1 || samePile) target = k;
    }
    if (target < 0) {
        showTip(kTextNoSlot);
        return;
    }
    pile.nAmount -= 1;
    if (m_pScrollItemList != nullptr) {
        showAmount(m_pScrollItemList->getChildByName(currentPrefix() + std::to_string(index)), pile.nAmount);
    }
    setGetDanCount(pile.nItemId, true, 1);
    if (pile.nLinkIndex != -1) {
        REFINERY_NODE& slot = m_luMateril[static_cast<size_t>(pile.nLinkIndex)];
        slot.nAmount += 1;
        engine::ui::ImageView* frame = m_pImgSlot[static_cast<size_t>(pile.nLinkIndex)];
        if (frame != nullptr) showAmount(frame->getChildByName(kSlotIconName), slot.nAmount);
        return;
    }
    REFINERY_NODE& slot = m_luMateril[static_cast<size_t>(target)];
    // First unit of this pile, so the two are linked both ways: the slot's half is needed to
    // return units, the pile's half to send the next unit to the same slot.
    slot = {pile.nItemId, 1, index};
    pile.nLinkIndex = target;
    engine::ui::ImageView* frame = m_pImgSlot[static_cast<size_t>(target)];
    if (frame == nullptr) return;
    engine::Node* icon = frame->getChildByName(kSlotIconName);
    if (icon == nullptr) {
        UIToolHeader* header = UIToolHeader::create(pile.nItemId);
        if (header == nullptr) return;
        header->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        header->setScale(1.0f);
        header->showLightEff();
        const engine::Size size = frame->getContentSize();
        header->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        header->setTouchEnabled(true);
        header->addTouchEventListener(
            [this, target](engine::Ref* sender, TouchType type) { onSlotIconTouch(target, sender, type); });
        frame->addChild(header, 0, kSlotIconName);
        icon = header;
    }
    showAmount(icon, slot.nAmount);
}

// Takes the whole slot out of the furnace: 5 units in the slot go back to a pile left with 7,
// making 12, and the predicted yield drops by those 5.
void RefineryLayer::onSlotIconTouch(int slotIndex, engine::Ref* sender, TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    REFINERY_NODE& slot = m_luMateril[static_cast<size_t>(slotIndex)];
    setGetDanCount(slot.nItemId, false, slot.nAmount);
    std::vector<REFINERY_NODE>* list = currentList();
    const int pileIndex = slot.nLinkIndex;
    if (list != nullptr && pileIndex >= 0 && static_cast<size_t>(pileIndex) < list->size()) {
        REFINERY_NODE& pile = (*list)[static_cast<size_t>(pileIndex)];
        pile.nLinkIndex = -1;
        pile.nAmount += slot.nAmount;
        if (m_pScrollItemList != nullptr) {
            showAmount(m_pScrollItemList->getChildByName(currentPrefix() + std::to_string(pileIndex)), pile.nAmount);
        }
    }
    slot = REFINERY_NODE();
    // The icon is still inside its own touch callback, so its removal waits for the scheduled
    // call.
    m_pPendingRemove = dynamic_cast<engine::Node*>(sender);
    schedule([this](float dt) { updateNextFram(dt); }, kRemoveKey);
}

void RefineryLayer::updateNextFram(float) {
    if (m_pPendingRemove != nullptr) m_pPendingRemove->removeFromParentAndCleanup(true);
    m_pPendingRemove = nullptr;
    unschedule(kRemoveKey);
}

void RefineryLayer::resetLuMateril(bool keep) {
    const int state = tab();
    if (state != 0 && state != 1) return;
    // The tab has already changed when switchState calls this, so the units belong to the other
    // list. Leaving tab 0 with 3 units of pile 2 in a slot, tab() is 1 and pile 2 of m_vcBaGuaList
    // gets the 3 back.
    std::vector<REFINERY_NODE>& left = state == 1 ? m_vcBaGuaList : m_vcJiuGongList;
    for (int k = 0; k < kSlots; ++k) {
        if (engine::ui::ImageView* frame = m_pImgSlot[static_cast<size_t>(k)]) frame->removeAllChildren();
        REFINERY_NODE& slot = m_luMateril[static_cast<size_t>(k)];
        const int pile = slot.nLinkIndex;
        if (!keep && pile >= 0 && static_cast<size_t>(pile) < left.size()) {
            left[static_cast<size_t>(pile)].nAmount += slot.nAmount;
            left[static_cast<size_t>(pile)].nLinkIndex = -1;
        }
        slot = REFINERY_NODE();
    }
    // Emptied for good: no pile may stay linked to a slot that is now free.
    if (keep) {
        for (std::vector<REFINERY_NODE>* list : {&m_vcBaGuaList, &m_vcJiuGongList}) {
            for (REFINERY_NODE& pile : *list) pile.nLinkIndex = -1;
        }
    }
}

// Collects the occupied slots and sends them in one request. The link is sent as -1, because a
// pile index means something only to this layer.
void RefineryLayer::onRefine() {
    std::vector<REFINERY_NODE> nodes;
    for (const REFINERY_NODE& slot : m_luMateril) {
        if (slot.nLinkIndex >= 0) nodes.push_back({slot.nItemId, slot.nAmount, -1});
    }
    if (nodes.empty()) {
        showTip(kTextEmptyFurnace);
        return;
    }
    if (!m_bCanRefine) return;
    // Blocks a second request until the animation ends, the server refuses or a tab is chosen.
    m_bCanRefine = false;
    RefineryController::refiney(nodes);
}

// Plays the animation for the number of refined slots, empties the furnace half a second later and
// rebuilds the current list. The slots have to be counted before that clearing.
void RefineryLayer::onRefineResult() {
    // Every occupied slot was refined, gaps or not.
    m_nLuCount = 0;
    for (const REFINERY_NODE& slot : m_luMateril) {
        if (slot.nItemId != 0) ++m_nLuCount;
    }
    engine::ui::ImageView* pill = tab() == 0 ? m_pImgPill1 : tab() == 1 ? m_pImgPill2 : nullptr;
    if (pill != nullptr) {
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(std::string("Image/") + kArmature + "/" +
                                                                        kArmature + ".ExportJson");
        if (engine::Armature* armature = engine::Armature::create(kArmature)) {
            armature->getAnimation()->setMovementEventCallFunc(
                [this](engine::Armature* self, engine::MovementEventType event, const std::string&) {
                    if (event != engine::MovementEventType::COMPLETE) return;
                    self->removeFromParentAndCleanup(true);
                    m_bCanRefine = true;
                });
            armature->getAnimation()->play(std::to_string(m_nLuCount) + "_GE");
            const engine::Size size = pill->getContentSize();
            armature->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            pill->addChild(armature);
        }
    }
    if (m_pLabAmount != nullptr) {
        // The slots and their icons are cleared together after 0.5 s, so the materials stay
        // visible while the animation starts. The label only carries the action.
        m_pLabAmount->runAction(
            engine::Sequence::create({engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
                                          for (engine::ui::ImageView* frame : m_pImgSlot) {
                                              if (frame != nullptr) frame->removeAllChildren();
                                          }
                                          m_luMateril.fill(REFINERY_NODE());
                                      })}));
    }
    m_nDanCount = 0;
    showDanCount();
    if (tab() == 0) {
        CalculationOther();
        addMaterilBaGuaList();
    } else if (tab() == 1) {
        CalculationChip();
        addMaterilJiuGongList();
    }
}

void RefineryLayer::CalculationChip() { m_vcJiuGongList = refinery::jiuGongPiles(); }

void RefineryLayer::CalculationOther() { m_vcBaGuaList = refinery::baGuaPiles(); }

// Keeps the predicted yield current without adding up the slots again: at 40, adding 3 units that
// yield 5 each gives 55. An item missing from the item table leaves the total and the label as
// they were.
void RefineryLayer::setGetDanCount(int itemId, bool add, int amount) {
    const std::optional<int> total = refinery::danCountAfter(m_nDanCount, itemId, add, amount);
    if (!total) return;
    m_nDanCount = *total;
    showDanCount();
}

void RefineryLayer::showDanCount() {
    if (m_pLabAmount == nullptr) return;
    setTextOutlined(m_pLabAmount, std::to_string(m_nDanCount), kAmountOutline, 2);
}
