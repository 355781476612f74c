// The sweep and the reset of the tower screen.
#include "TowerModule/Screens/LayerTower.h"

#include "Navigation/Routes.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/UIToolHeader.h"
#include "TowerModule/Screens/ScrollList.h"
#include "TowerModule/Screens/TowerFloor.h"
#include "TowerModule/TowerController.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "VipModule/VipModel.h"
#include "Widget/ActionCreator.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The floor and countdown labels share this outline colour, both where they are first styled and
// where later updates rewrite their text.
const engine::Color3B kTimeStroke(141, 30, 30);

std::string text(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// Ignores null, so the handlers below can pass a bound field straight in even when that widget was
// not found.
void show(engine::ui::Widget* widget, bool visible) {
    if (widget != nullptr) widget->setVisible(visible);
}

// Touch handling and look are switched together, so a button that refuses touches does not look
// pressable. A null button is ignored.
void setSweepEnabled(engine::ui::Button* sweep, bool enabled) {
    if (sweep == nullptr) return;
    sweep->setEnabled(enabled);
    sweep->setBright(enabled);
}

// Looks the frame up by name in the given panel. The result is null when the panel is null, the
// child is absent or the child is not an image view; popIn accepts that null.
engine::ui::ImageView* dialogFrame(engine::ui::Widget* panel) {
    return panel != nullptr ? dynamic_cast<engine::ui::ImageView*>(panel->getChildByName("Img_Bg")) : nullptr;
}

// Plays the common dialog animation on the inner frame only, so the full panel behind it is not
// animated. No completion callback is passed.
void popIn(engine::ui::Widget* frame) {
    if (frame != nullptr) ActionCreator::runCommDlgAction(frame, nullptr);
}

}  // namespace

// Builds the path from the level number alone: level 3 gives Image/UIVip/VipLv/img_vip_3.png.
// Nothing here checks that such an image exists.
std::string LayerTower::getVipIcon(int vipLevel) {
    return "Image/UIVip/VipLv/img_vip_" + std::to_string(vipLevel) + ".png";
}

// Needs m_ui.pRoot to be set already and does nothing without it. Binds the sweep question and the
// settlement panel, then prepares the scroll view and bar that showSettlement fills.
void LayerTower::initSweepUI() {
    if (m_ui.pRoot == nullptr) return;
    // Makes a touch handler that carries the widget id, so every button bound here ends in
    // onBtnClicked and is told apart by number rather than by sender.
    auto tagged = [this](int widget) {
        return [this, widget](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, widget); };
    };
    auto timeText = [](engine::ui::Text* label) {
        useUiFont(label);
        setTextAddStroke(label, kTimeStroke, 2);
    };
    // Fills the m_ui fields by widget name. The sweep panel is hidden as it is bound and appears
    // only when the sweep button is clicked.
    bindWidgets(m_ui.pRoot,
                {
                    {"Pnl_Sweep", &m_ui.pPnlSweep, [](engine::ui::Layout* panel) { panel->setVisible(false); }},
                    {"Btn_Sweep_OK", &m_ui.pBtnSweepOk, nullptr, tagged(UI_TOWER_WIDGET_SWEEP_OK)},
                    {"Btn_Sweep_Cancel", &m_ui.pBtnSweepCancel, nullptr, tagged(UI_TOWER_WIDGET_SWEEP_CANCEL)},
                    {"Lab_1", &m_ui.pLab1, useUiFont},
                    {"Lab_2", &m_ui.pLab2, useUiFont},
                    {"Lab_Floor", &m_ui.pLabFloor, timeText},
                    {"Lab_Time", &m_ui.pLabTime, useUiFont},
                    {"Pnl_Sweep_Settlement", &m_ui.pPnlSettlement},
                    {"Btn_Sweep_Settlement_Close", &m_ui.pBtnSettlementClose, nullptr,
                     tagged(UI_TOWER_WIDGET_SETTLEMENT_CLOSE)},
                    {"Img_Content_Bg", &m_ui.pImgContentBg},
                    {"ScrollView_Content", &m_ui.pScrollView},
                    {"Lab_Settlement_Coin", &m_ui.pLabSettlementCoin, useUiFont},
                    {"Lab_Settlement_Exp", &m_ui.pLabSettlementExp, useUiFont},
                });
    // These two labels are not in the table above, so they are styled only if they have been bound
    // elsewhere by now.
    for (engine::ui::Text* label : {m_ui.pLabTime1, m_ui.pLabTime2}) {
        if (label != nullptr) setTextAddStroke(label, kTimeStroke, 2);
    }
    // Has to follow bindWidgets, because the frames are looked up inside the two panels it has
    // just filled in.
    m_ui.pImgSweepBg = dialogFrame(m_ui.pPnlSweep);
    m_ui.pImgSettlementBg = dialogFrame(m_ui.pPnlSettlement);
    // Without a scroll view there is nothing to listen to or to measure a bar against, so neither
    // the listener nor the bar is made.
    if (m_ui.pScrollView == nullptr) return;
    m_ui.pScrollView->addEventListener([this](engine::Ref* sender, engine::ui::ScrollView::EventType type) {
        onScrollViewEvent(sender, static_cast<int>(type));
    });
    m_ui.pScrollBar = CustomScrollBar::create();
    // The bar is sized from the scroll view's own height, the visible window, and not from the
    // inner container, which changes with the number of items.
    m_ui.pScrollBar->initScrollBar(m_ui.pScrollView->getContentSize().height);
    m_ui.pScrollBar->setPosition(engine::Vec2(33, 35));
    // The bar hangs on the background rather than in the scroll view. It therefore stays put while
    // the items move, and removeAllChildren in showSettlement does not take it away.
    if (m_ui.pImgContentBg != nullptr) m_ui.pImgContentBg->addChild(m_ui.pScrollBar);
}

// Builds the dialog for buying a reset once and leaves it hidden. If the layout gives no root, the
// fields stay unbound, which is why showVipBuy checks them one by one. The labels with fixed texts
// are filled here; price, count and icon wait for showVipBuy.
void LayerTower::initVipUI_1() {
    m_uiVipBuy.pRoot = ScreenFrame("tower screen", kVipBuyLayoutFile).unfitted().rootOrder(kDialogZOrder).addTo(this);
    if (m_uiVipBuy.pRoot == nullptr) return;
    m_uiVipBuy.pRoot->setVisible(false);
    auto tagged = [this](int widget) {
        return [this, widget](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, widget); };
    };
    // Turns a text id into a binding callback that sets the font and the text in one go.
    auto fixed = [](int id) {
        return [id](engine::ui::Text* label) {
            useUiFont(label);
            label->setString(text(id));
        };
    };
    // These labels get their text while they are bound and are not touched again, so their slots
    // need to last only for this call.
    engine::ui::Text* unused[3] = {nullptr, nullptr, nullptr};
    bindWidgets(m_uiVipBuy.pRoot,
                {
                    {"Btn_Tips_Buy_OK", &m_uiVipBuy.pBtnOk, nullptr, tagged(UI_TOWER_WIDGET_BUY_OK)},
                    {"Btn_Tips_Buy_Cancel", &m_uiVipBuy.pBtnCancel, nullptr, tagged(UI_TOWER_WIDGET_BUY_CANCEL)},
                    {"Btn_Tips_Buy_Close", &m_uiVipBuy.pBtnClose, nullptr, tagged(UI_TOWER_WIDGET_BUY_CLOSE)},
                    {"Label_wenzi1", &unused[0], fixed(20050)},
                    {"Label_wenzi2", &unused[1], fixed(20051)},
                    {"Label_wenzi4", &unused[2], fixed(20052)},
                    {"Img_Vip", &m_uiVipBuy.pImgVip},
                    {"Lab_Cost", &m_uiVipBuy.pLabCost, useUiFont},
                    {"Lab_Left_Times", &m_uiVipBuy.pLabLeftTimes, useUiFont},
                });
}

// Builds the dialog that points to a higher VIP level, hidden like the buy dialog. Its count and
// icon depend on the player and are set in checkBuyCondition just before it is shown.
void LayerTower::initVipUI_2() {
    m_uiVipUp.pRoot = ScreenFrame("tower screen", kVipUpLayoutFile).unfitted().rootOrder(kDialogZOrder).addTo(this);
    if (m_uiVipUp.pRoot == nullptr) return;
    m_uiVipUp.pRoot->setVisible(false);
    auto tagged = [this](int widget) {
        return [this, widget](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, widget); };
    };
    engine::ui::Text* unused[2] = {nullptr, nullptr};
    bindWidgets(m_uiVipUp.pRoot,
                {
                    {"Btn_Vip_OK", &m_uiVipUp.pBtnOk, nullptr, tagged(UI_TOWER_WIDGET_VIP_OK)},
                    {"Btn_Vip_Cancel", &m_uiVipUp.pBtnCancel, nullptr, tagged(UI_TOWER_WIDGET_VIP_CANCEL)},
                    {"Btn_Vip_Close", &m_uiVipUp.pBtnClose, nullptr, tagged(UI_TOWER_WIDGET_VIP_CLOSE)},
                    {"Img_di", &m_uiVipUp.pImgDi},
                    {"Lab_Tips1", &unused[0],
                     [](engine::ui::Text* label) {
                         useUiFont(label);
                         label->setString(text(20053));
                     }},
                    {"Lab_Tips2", &unused[1], useUiFont},
                    {"Img_Vip", &m_uiVipUp.pImgVip},
                    {"Lab_Count", &m_uiVipUp.pLabCount, useUiFont},
                });
}

// Carries out a click according to its widget id; an id without a case here is ignored. Both ways
// to a reset, the confirmation and the purchase, end in the controller's handleResetTower.
void LayerTower::onSweepClicked(int widget) {
    TowerController* controller = TowerController::getInstance();
    switch (widget) {
        case UI_TOWER_WIDGET_RESET:
            // The controller's pre-check decides the path: if it passes, only a confirmation is
            // asked; if not, checkBuyCondition chooses between the buy dialog, the VIP dialog and
            // a plain tip.
            if (controller->handlePreResetTower()) {
                CustomPop::showUtf8(
                    text(kTextResetAsk),
                    [](engine::Ref*, CustomRetType answer) {
                        // The callback captures nothing and fetches the controller again, so it
                        // does not depend on this screen still existing when the answer comes. Any
                        // answer other than Ok leaves the tower as it is.
                        if (answer == CustomRetType::Ok) TowerController::getInstance()->handleResetTower();
                    },
                    CustomPopType::OkCancel);
            } else {
                checkBuyCondition();
            }
            break;
        case UI_TOWER_WIDGET_SWEEP:
            // Below the minimum floor the player gets a tip and the sweep panel stays closed.
            if (TowerModel::getInstance()->getTowerMaxFloor() < kSweepMinFloor) {
                showTip(kTextSweepTooLow);
                break;
            }
            show(m_ui.pPnlSweep, true);
            popIn(m_ui.pImgSweepBg);
            break;
        case UI_TOWER_WIDGET_SWEEP_OK:
            // The sweep is handed to the controller first; then the button is locked and the time
            // labels appear at once, without waiting for the next updateSweepInfo.
            controller->handleTowerSweep();
            show(m_ui.pPnlSweep, false);
            setSweepEnabled(m_ui.pBtnSweep, false);
            show(m_ui.pLabTime1, true);
            show(m_ui.pLabTime2, true);
            break;
        case UI_TOWER_WIDGET_SWEEP_CANCEL: show(m_ui.pPnlSweep, false); break;
        case UI_TOWER_WIDGET_SETTLEMENT_CLOSE: show(m_ui.pPnlSettlement, false); break;
        case UI_TOWER_WIDGET_BUY_OK:
            // The purchase has its own pre-check. When it fails, the gold tip is added to the
            // running scene and the buy dialog stays open, so the player can try again or close
            // it.
            if (controller->handlePreResetTower2()) {
                controller->handleResetTower();
                show(m_uiVipBuy.pRoot, false);
            } else if (CustomGoldTips* noGold = CustomGoldTips::create()) {
                engine::Director::getInstance()->getRunningScene()->addChild(noGold);
            }
            break;
        case UI_TOWER_WIDGET_BUY_CANCEL:
        case UI_TOWER_WIDGET_BUY_CLOSE: show(m_uiVipBuy.pRoot, false); break;
        // The VIP scene is pushed on top and this dialog is not hidden, so it is still open when
        // the player comes back.
        case UI_TOWER_WIDGET_VIP_OK: routes::vipScene.push(1, -1); break;
        case UI_TOWER_WIDGET_VIP_CANCEL:
        case UI_TOWER_WIDGET_VIP_CLOSE: show(m_uiVipUp.pRoot, false); break;
        default: break;
    }
}

// Picks what to offer when the plain reset is refused. With resets left at the current VIP level
// the buy dialog opens. Otherwise the next useful level is looked up: if the limit is 2 now and
// that level gives 3, the VIP dialog shows 3; if it gives 2 or fewer, a tip says there are no
// more.
void LayerTower::checkBuyCondition() {
    TowerModel* model = TowerModel::getInstance();
    if (model->getCurVipLeftTimes() > 0) {
        showVipBuy();
        return;
    }
    // Filled by getNextValidVip through a reference. Should it be left at 0, the comparison below
    // ends in the tip for any limit that is not negative.
    int times = 0;
    const int level = model->getNextValidVip(times);
    if (times <= model->getCurMaxTimes()) {
        showTip(kTextNoMoreResets);
        return;
    }
    show(m_uiVipUp.pRoot, true);
    if (m_uiVipUp.pLabCount != nullptr) {
        m_uiVipUp.pLabCount->setString(text(kTextVipResets) + std::to_string(times) + text(kTextVipResetsEnd));
    }
    if (m_uiVipUp.pImgVip != nullptr) m_uiVipUp.pImgVip->loadTexture(getVipIcon(level));
    SoundUtils::playSoundEffect("tanchuang");
    popIn(m_uiVipUp.pImgDi);
}

void LayerTower::showVipBuy() {
    // Filled on every showing: the price, the resets left and the VIP level change meanwhile.
    TowerModel* model = TowerModel::getInstance();
    if (m_uiVipBuy.pImgVip != nullptr) {
        m_uiVipBuy.pImgVip->loadTexture(getVipIcon(VipModel::getInstance()->getCurVipLv()));
    }
    if (m_uiVipBuy.pLabCost != nullptr) m_uiVipBuy.pLabCost->setString(std::to_string(model->getTowerResetCost()));
    if (m_uiVipBuy.pLabLeftTimes != nullptr) {
        // Shows what is left against the limit, for example 1/3.
        m_uiVipBuy.pLabLeftTimes->setString(std::to_string(model->getCurVipLeftTimes()) + "/" +
                                            std::to_string(model->getCurMaxTimes()));
    }
    show(m_uiVipBuy.pRoot, true);
}

void LayerTower::onScrollViewEvent(engine::Ref* sender, int event) {
    // The listener receives the scroll view's other events too; only actual scrolling of this view
    // moves the bar.
    if (sender != m_ui.pScrollView || event != static_cast<int>(engine::ui::ScrollView::EventType::SCROLLING)) return;
    scroll_list::followScroll(m_ui.pScrollBar, m_ui.pScrollView);
}

// Brings the sweep part of the screen in line with the tower record. The button states are set
// first, because the label visibility below is read back from them.
void LayerTower::updateSweepInfo(const tagTowerMainInfo& info) {
    setTextOutlined(m_ui.pLabFloor, std::to_string(info.nTopFloor) + text(kTextFloorSuffix), kTimeStroke, 2);
    // Counts the floors a sweep would cover, the current one included. At floor 4 with a top of 10
    // that is 10 - 4 + 1 = 7. Once the current floor has passed the top, at 11 of 10, the full 10
    // are counted instead of a zero.
    const int floors = info.nCurFloor > info.nTopFloor ? info.nTopFloor : info.nTopFloor - info.nCurFloor + 1;
    if (m_ui.pLabTime != nullptr) {
        m_ui.pLabTime->setString(formatTime(floors * TowerModel::getSweepSingleTime(), ':'));
    }
    // The reset button replaces the sweep button once the current floor has reached the top floor:
    // at 10 of 10 the reset shows, at 9 of 10 the sweep. With a top floor of 1 there is no reset.
    const bool reset = info.nCurFloor >= info.nTopFloor && info.nTopFloor >= 2;
    show(m_ui.pBtnReset, reset);
    if (m_ui.pBtnSweep != nullptr) {
        m_ui.pBtnSweep->setVisible(!reset);
        m_ui.pBtnSweep->setEnabled(!info.bSweeping);
    }
    // The countdown shows only while the sweep button is visible but locked, which means a sweep
    // is running and the reset has not taken its place.
    const bool counting = m_ui.pBtnSweep != nullptr && m_ui.pBtnSweep->isVisible() && !m_ui.pBtnSweep->isEnabled();
    show(m_ui.pLabTime1, counting);
    show(m_ui.pLabTime2, counting);
    TowerController* controller = TowerController::getInstance();
    // A cleaned-up tower with no sweep running has a result to collect, so the settlement is
    // requested. In every other case the controller is told that none is on show.
    if (info.bCleanUp && !info.bSweeping) {
        controller->handleTowerSweepSettlement();
    } else {
        controller->checkUISweepSettlement(false);
    }
}

// Takes the remaining seconds. Any value from 1 up keeps the button locked; at 0 or below it is
// unlocked and both time labels go. The text is still written then, to a label already hidden.
// This method does not show the labels itself.
void LayerTower::onCountDown(int seconds) {
    setSweepEnabled(m_ui.pBtnSweep, false);
    if (seconds < 1) {
        setSweepEnabled(m_ui.pBtnSweep, true);
        show(m_ui.pLabTime1, false);
        show(m_ui.pLabTime2, false);
    }
    setTextOutlined(m_ui.pLabTime2, formatTime(seconds, ':'), kTimeStroke, 2);
}

// Opens the settlement panel, lays the items out in a grid, and then clears the finished sweep so
// that the tower can be loaded afresh.
void LayerTower::showSettlement(const tagTowerSweepSettlement& settlement) {
    show(m_ui.pPnlSettlement, true);
    popIn(m_ui.pImgSettlementBg);
    if (m_ui.pScrollView != nullptr) {
        // A settlement shown before leaves no items behind.
        m_ui.pScrollView->removeAllChildren();
        const int count = static_cast<int>(settlement.mapItem.size());
        // Rounds up to whole rows. With 4 columns, 9 items would give (9 + 3) / 4 = 3 rows, and no
        // items give 0.
        const int rows = (count + kSettlementColumns - 1) / kSettlementColumns;
        const float height = scroll_list::fitRows(m_ui.pScrollView, rows, kSettlementRowHeight);
        const float column = m_ui.pScrollView->getInnerContainerSize().width / kSettlementColumns;
        int i = 0;
        for (const auto& [itemId, amount] : settlement.mapItem) {
            // Fills left to right, then down. Since y grows upwards, rows are counted down from
            // the height returned by fitRows; the first icon sits at x 60, 56 below the top.
            const engine::Vec2 at(static_cast<float>(i % kSettlementColumns) * column + 60,
                                  height - 56 - static_cast<float>(i / kSettlementColumns) * kSettlementRowHeight);
            // Counted before the null check, so an item whose icon cannot be made leaves a gap and
            // the others keep their cells.
            ++i;
            UIToolHeader* icon = UIToolHeader::create(itemId);
            if (icon == nullptr) continue;
            icon->setScale(0.8f);
            icon->setNumEx(amount, engine::Color3B(255, 255, 255));
            icon->setPosition(at);
            m_ui.pScrollView->addChild(icon);
        }
        // Comes after the container has its new height, since the bar is set from the scroll
        // view's current state.
        scroll_list::resetBar(m_ui.pScrollBar, m_ui.pScrollView);
    }
    if (m_ui.pLabSettlementCoin != nullptr) m_ui.pLabSettlementCoin->setString(std::to_string(settlement.nCoin));
    if (m_ui.pLabSettlementExp != nullptr) m_ui.pLabSettlementExp->setString(std::to_string(settlement.nExp));
    TowerController* controller = TowerController::getInstance();
    controller->checkUISweepSettlement(true);
    TowerModel::getInstance()->setTowerSweepState(false);
    // Goes through the addresses of the members so that the pointers themselves become null;
    // otherwise they would still point at nodes that have left the screen.
    for (TowerFloor** node : {&m_pLowerFloor, &m_pUpperFloor}) {
        if (*node != nullptr) (*node)->removeFromParent();
        *node = nullptr;
    }
    // Asked for last, when the sweep state is cleared and the old floor nodes are gone, so the
    // answer does not meet leftovers of the finished sweep.
    controller->handleTowerMainInfo();
}
