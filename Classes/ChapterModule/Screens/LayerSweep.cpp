/*
 * Runs the sweep pop-up from request to result list. The first onEnter sends the request through
 * the chapter controller; results and the end of the sweep come back as notices to updateSelf,
 * which adds entries or brings the buttons back. Continuing asks the controller again and may pass
 * through a gold question or a purchase before startSweep empties the list for the next round. The
 * number of children in the scroll view doubles as the number of results already shown, so nothing
 * else may be added to it.
 */
#include "ChapterModule/Screens/LayerSweep.h"

#include "ChapterModule/BarrierModel.h"
#include "ChapterModule/ChapterController.h"
#include "ChapterModule/Screens/LayerBarrier.h"
#include "ChapterModule/Screens/SweepSettlementNode.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "LevelUp/LevelUpController.h"
#include "MainModule/MainModel.h"
#include "MysteryShop/MysteryShopModel.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Numbers/SaturatedInt.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/ActionCreator.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// Three pieces of one question: the price goes between the first and second, the ticket count
// between the second and third.
constexpr int kTextTicketGold = 10051;
constexpr int kTextTicketCount = 10052;
constexpr int kTextTicketEnd = 10053;
constexpr float kEntryBaseHeight = 220.0f;
constexpr float kEntryRowHeight = 100.0f;
const engine::Vec2 kScrollBarAt(15.0f, 15.0f);

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// An empty message opens no pop-up, so callers may pass on whatever the controller left in the
// string.
void showMessage(const std::string& msg) {
    if (!msg.empty()) CustomPop::showUtf8(msg, nullptr, CustomPopType::Ok);
}

void addToRunningScene(engine::Node* node, int zOrder = 0) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (node != nullptr && scene != nullptr) scene->addChild(node, zOrder);
}

// Widgets the layout lacks stay null, and are skipped here and in setText.
template <class W>
void show(W* widget, bool shown) {
    if (widget != nullptr) widget->setVisible(shown);
}

void setText(engine::ui::Text* label, int value) {
    if (label != nullptr) label->setString(std::to_string(value));
}

}  // namespace

LayerSweep::LayerSweep() : mObservation(this) {}

LayerSweep::~LayerSweep() = default;

LayerSweep* LayerSweep::create(int powerCost, int sweepCount, int times, int payFlag) {
    return engine::createInitialised(new LayerSweep(), powerCost, sweepCount, times, payFlag);
}

bool LayerSweep::init(int powerCost, int sweepCount, int times, int payFlag) {
    if (!Layer::init()) return false;
    m_nPowerCost = powerCost;
    m_nSweepCount = sweepCount;
    m_nTimes = times;
    m_nPayFlag = payFlag;
    // Nothing is sent yet: the request waits for onEnter, which gives the opener time to call
    // setLogicParent.
    m_bStartPending = true;
    initUI();
    return true;
}

void LayerSweep::initUI() {
    m_ui.pRoot = ScreenFrame("sweep screen", kLayoutFile).addTo(this);
    if (m_ui.pRoot == nullptr) return;

    auto clicked = [this](UI_SWEEP_WIDGET widget) {
        return WidgetTouch([this, widget](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, widget); });
    };
    bindWidgets(m_ui.pRoot, {
                                {"Btn_Close", &m_ui.pBtnClose, nullptr, clicked(UI_SWEEP_WIDGET_CLOSE)},
                                {"Btn_Continue", &m_ui.pBtnContinue, nullptr, clicked(UI_SWEEP_WIDGET_CONTINUE)},
                                {"Img_Scroll_Bg", &m_ui.pImgScrollBg},
                                {"ScrollView_Settlement", &m_ui.pScrollView},
                                {"Lab_Power", &m_ui.pLabPower, useUiFont},
                                {"Lab_Energy", &m_ui.pLabEnergy, useUiFont},
                            });
    // Hidden until the sweep ends or its start is refused, so that no second request is made from
    // here while one runs.
    showButtons(false);
    if (m_ui.pScrollView != nullptr) {
        m_ui.pScrollView->addEventListener(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
        // The bar is a child of the background image and not of the list, so it neither scrolls
        // with the entries nor counts as one. Without that image it stays null, which its users
        // test for.
        if (m_ui.pImgScrollBg != nullptr) {
            m_ui.pScrollBar = CustomScrollBar::create();
            m_ui.pScrollBar->setPosition(kScrollBarAt);
            m_ui.pImgScrollBg->addChild(m_ui.pScrollBar);
            m_ui.pScrollBar->initScrollBar(m_ui.pScrollView->getContentSize().height);
        }
    }
    showPlayerCounts();
}

void LayerSweep::onEnter() {
    Layer::onEnter();
    if (!m_bStartPending) return;
    // Cleared before the request, so a refused start is not tried again on the next entry either.
    m_bStartPending = false;
    std::string msg;
    if (ChapterController::getInstance()->handleStartSweep(m_nTimes, msg, m_nPayFlag)) {
        m_bRevealed = false;
    } else {
        showMessage(msg);
        // Nothing was sent, so no end follows: the way out is offered now.
        showButtons(true);
    }
    // Reached on the first entry alone: coming back to the stage returns above, without sound or
    // opening animation.
    SoundUtils::playSoundEffect("tanchuang");
    if (m_ui.pRoot == nullptr) return;
    if (auto* body = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(m_ui.pRoot, "Img_Bg"))
        ActionCreator::runCommDlgAction(body, nullptr);
}

void LayerSweep::onExit() {
    engine::ui::LayoutReader::destroyInstance();
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UIBarrier");
    Layer::onExit();
}

// Runs on a frame after the close button's touch, so the screen is not removed from inside its own
// button's callback. The removal comes last because it may release the last reference to this
// object.
void LayerSweep::update(float) {
    unscheduleUpdate();
    removeFromParent();
}

void LayerSweep::showButtons(bool shown) {
    show(m_ui.pBtnClose, shown);
    show(m_ui.pBtnContinue, shown);
}

void LayerSweep::showPlayerCounts() {
    setText(m_ui.pLabPower, MainModel::getInstance()->getMainParam()->power);
    setText(m_ui.pLabEnergy, ToolModel::getInstance()->searchNumByTemplateId(ChapterController::kSweepTicket));
}

void LayerSweep::onBtnClicked(engine::Ref*, engine::ui::Widget::TouchEventType type, UI_SWEEP_WIDGET widget) {
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    if (type != TouchType::ENDED) return;
    if (widget == UI_SWEEP_WIDGET_CLOSE) {
        scheduleUpdate();
    } else if (widget == UI_SWEEP_WIDGET_CONTINUE) {
        onContinue();
    }
}

void LayerSweep::onContinue() {
    std::string msg;
    int times = 0;
    // The code picks the next step: zero or more starts at once with payFlag 0, -2 offers gold for
    // the missing tickets, -3 opens the power purchase, -4 leaves it to the barrier panel, and
    // other values just show the message. The call also fills in times, which the first two cases
    // use.
    const int r = ChapterController::getInstance()->handlePreStartSweep(m_nSweepCount, msg, times);
    if (r >= 0) {
        startSweep(times, 0);
    } else if (r == -2) {
        askGoldForTickets(times);
    } else if (r == -3) {
        addToRunningScene(LayerCommonBuy::create(COMMON_BUY_POWER));
    } else if (r == -4) {
        if (m_pLogicParent != nullptr) m_pLogicParent->checkBuyCondition();
    } else {
        showMessage(msg);
    }
}

void LayerSweep::askGoldForTickets(int times) {
    const int price = BarrierModel::getInstance()->getSweepPrice();
    // 1LL makes the product 64 bits wide before it is narrowed for display: 50000 times at a price
    // of 50000 is 2,500,000,000, more than a 32-bit int holds.
    const std::string question = commonText(kTextTicketGold) + std::to_string(saturatedInt(1LL * times * price)) +
                                 commonText(kTextTicketCount) + std::to_string(times) + commonText(kTextTicketEnd);
    // The question may outlive the screen's place in the tree: the answer keeps it alive.
    retain();
    // The deleter calls release, not delete, to balance the retain above. Copies of the handler
    // share this one reference, which is given back when the last copy goes, whether or not the
    // question was answered.
    std::shared_ptr<LayerSweep> screen(this, [](LayerSweep* kept) { kept->release(); });
    CustomPop::showUtf8(
        question,
        [screen, times, price](engine::Ref*, CustomRetType answer) {
            // A screen closed while the question was open has no parent any more, and a late yes
            // must not start a sweep for it.
            if (answer != CustomRetType::Ok || screen->getParent() == nullptr) return;
            // Gold is compared when the player answers, as it may have changed since the question
            // opened, but against the price captured then. Exactly enough gold passes.
            if (MainModel::getInstance()->getMainParam()->gold < 1LL * times * price) {
                addToRunningScene(CustomGoldTips::create());
                return;
            }
            screen->startSweep(times, 1);
        },
        CustomPopType::OkCancel);
}

void LayerSweep::startSweep(int times, int payFlag) {
    std::string msg;
    // A refusal leaves the old entries and the visible buttons as they are, so the player can try
    // again or close.
    if (!ChapterController::getInstance()->handleStartSweep(times, msg, payFlag)) {
        showMessage(msg);
        return;
    }
    // Emptying the list also resets the count from which updateSweepSettlement goes on; old
    // entries left here would make it skip that many new results.
    if (m_ui.pScrollView != nullptr) m_ui.pScrollView->removeAllChildren();
    m_fTotalHeight = 0.0f;
    m_bRevealed = false;
    showButtons(false);
}

void LayerSweep::updateSelf(void* param) {
    // The notice's id tells what data points to, so each cast must stay paired with its id.
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr || notice->data == nullptr) return;
    if (notice->id == OBS_PARAM_TYPE_SWEEP_SETTLEMENT) {
        updateSweepSettlement(*static_cast<std::vector<tagSweepSettlement>*>(notice->data));
    } else if (notice->id == OBS_PARAM_TYPE_SWEEP_STATE) {
        // Only the end of a sweep matters here; a notice that one is running changes nothing.
        if (!static_cast<tagSweepState*>(notice->data)->bSweeping) onSweepEnd();
    }
}

float LayerSweep::entryHeight(size_t items) {
    // Five items fit in the base height and each further five, or part of them, add a row: 5 items
    // give 220, 6 give 320, 11 give 420. The floor of 2 keeps k - 1 from wrapping round in the
    // unsigned type when there are no items.
    const size_t k = std::max<size_t>(2, items);
    return kEntryBaseHeight + kEntryRowHeight * static_cast<float>((k - 1) / 5);
}

void LayerSweep::updateSweepSettlement(std::vector<tagSweepSettlement> results) {
    if (!results.empty()) m_bRevealed = true;
    if (engine::ui::ScrollView* list = m_ui.pScrollView) {
        // Each notice carries the results from the first one on, and only those past the entries
        // already shown are added: with 3 entries and 5 results, those at 3 and 4. The index
        // becomes the entry's tag.
        for (size_t i = list->getChildrenCount(); i < results.size(); ++i)
            addEntry(list, results[i], static_cast<int>(i));
        list->scrollToBottom(kScrollTime, true);
        if (m_ui.pScrollBar != nullptr) {
            m_ui.pScrollBar->setScrollBarLengthPercent(list->getContentSize().height /
                                                       list->getInnerContainerSize().height);
            m_ui.pScrollBar->setScrollBarPercentY(100.0f);
        }
    }
    showPlayerCounts();
    if (m_pLogicParent != nullptr) {
        m_pLogicParent->updatePower(MainModel::getInstance()->getMainParam()->power);
        m_pLogicParent->updateDayCount(-1);
    }
}

void LayerSweep::addEntry(engine::ui::ScrollView* list, const tagSweepSettlement& result, int tag) {
    SweepSettlementNode* entry = SweepSettlementNode::create(result);
    if (entry == nullptr) return;
    const float height = entryHeight(result.vcItems.size());
    m_fTotalHeight += height;
    entry->setSingleHeight(height);
    // The container grows with the entries but never falls below the least height: with entries of
    // 220, one or two give 440 and a third gives 660.
    list->setInnerContainerSize(engine::Size(kListWidth, std::max(m_fTotalHeight, kListLeastHeight)));
    entry->setTag(tag);
    list->addChild(entry);

    // Every entry again from the top, in the order of the clears.
    std::vector<SweepSettlementNode*> entries;
    // Positions are measured from the container's bottom, so once it has grown the earlier entries
    // must move up too.
    for (engine::Node* child : list->getChildren()) {
        if (auto* shown = dynamic_cast<SweepSettlementNode*>(child)) entries.push_back(shown);
    }
    // Tags are result indices, so the layout does not depend on the order in which the list keeps
    // its children.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const engine::Node* a, const engine::Node* b) { return a->getTag() < b->getTag(); });
    const engine::Size inner = list->getInnerContainerSize();
    // Each entry starts where the one above ends: three of 220 in a container of 660 are placed at
    // 660, 440 and 220.
    float top = inner.height;
    for (SweepSettlementNode* shown : entries) {
        shown->setPosition(engine::Vec2(inner.width / 2, top));
        top -= shown->getSingleHeight();
    }
}

void LayerSweep::onSweepEnd() {
    m_fTotalHeight = 0.0f;
    showButtons(true);
    if (!m_bRevealed) return;
    // Cleared before the checks, so a second end notice without new results does not repeat them.
    m_bRevealed = false;
    // Checked before the shop, so a level-up is handled even when no entrance is due. If both
    // happen, the level-up wins and the shop's entrance is not opened here.
    const bool levelUp = LevelUpController::getInstance()->checkLevelUp(nullptr);
    MysteryShopModel* shop = MysteryShopModel::getInstance();
    if (!shop->isEntranceDue()) return;
    if (levelUp) {
        shop->setIsInterShow(false);
    } else {
        routes::mysteryShopEntrance.open(getLocalZOrder() + 1);
    }
}

void LayerSweep::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    if (sender != m_ui.pScrollView || type != engine::ui::ScrollView::EventType::SCROLLING) return;
    if (m_ui.pScrollBar == nullptr) return;
    const float travel = m_ui.pScrollView->getInnerContainerSize().height - m_ui.pScrollView->getContentSize().height;
    // A list no taller than its view cannot move: the thumb stays where it is.
    if (travel <= 0.0f) return;
    const float y = m_ui.pScrollView->getInnerContainerPosition().y;
    // The container's y is 0 at the bottom of the list and -travel at its top. With a view of 440
    // and a container of 660, travel is 220: y = -220 gives 0, -110 gives 50 and 0 gives 100.
    m_ui.pScrollBar->setScrollBarPercentY((1.0f - (-y) / travel) * 100.0f);
}
