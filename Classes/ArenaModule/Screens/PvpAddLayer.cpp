/*
 * Builds the dialog for buying arena challenges and keeps its count and price in step. The
 * constructor loads the price list, initUi binds the widgets, and each press on fewer or more
 * changes m_buyNum and has updataSpend recompute the sum from the number already bought.
 * Confirming checks the price list and the player's gold before PvpController sends the request.
 * An empty price list is a valid state that the drawing and the confirming both handle.
 */
#include "ArenaModule/Screens/PvpAddLayer.h"

#include <algorithm>
#include <string>

#include "ArenaModule/PvpController.h"
#include "ArenaModule/PvpModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomTips.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kAtLeastOneText = 20218;
const engine::Color3B kTipColour(249, 238, 130);
constexpr const char* kTipBackground = "Image/Icon/global/img_tishi_di.png";

}  // namespace

// Works in two phases: init may fail and then the object is deleted by hand, which is possible
// only because autorelease has not run yet. The widgets are built after that, so a caller must
// still add the layer to a parent to keep it.
PvpAddLayer* PvpAddLayer::create() {
    auto* layer = new PvpAddLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->initUi();
    return layer;
}

// Prices are read once per dialog. A missing row and a row without numbers both leave m_prices
// empty; they differ only in what is logged.
PvpAddLayer::PvpAddLayer() {
    if (const RowData* row = DataManager::getInstance()->searchToolSystemById(kPriceRow)) {
        StringFormat::parseCsvStringVec(row->getStringData("value"), m_prices);
        if (m_prices.empty()) engine::log("PvpAddLayer: no challenge prices in row %d", kPriceRow);
    } else {
        logMissingRow("PvpAddLayer", DATA_TOOL_SYSTEM, kPriceRow, "no challenge prices");
    }
}

bool PvpAddLayer::init() { return ModalLayer::init(); }

void PvpAddLayer::onEnter() { ModalLayer::onEnter(); }

void PvpAddLayer::onExit() { ModalLayer::onExit(); }

void PvpAddLayer::initUi() {
    engine::ui::Layout* root = ScreenFrame("PvpAddLayer", kLayoutFile).addTo(this);
    if (root == nullptr) return;
    const WidgetTouch notify([this](engine::Ref* sender, TouchType type) { onBtnNotify(sender, type); });
    const auto font = [](engine::ui::Text* text) { useUiFont(text); };
    // These captions only need the font, so their pointers are dropped when the method ends.
    engine::ui::Text* texts[3] = {};
    bindWidgets(root, {
                          {"Image_di", &mFrame},
                          {"Label_wenben1", &texts[0], font},
                          {"Label_wenben2", &texts[1], font},
                          {"Label_wenben3", &texts[2], font},
                          {"Label_jinbi", &mSpendLabel, font},
                          {"addCount", &mCountLabel, font},
                          {"Button_jianyi", &mFewer, nullptr, notify},
                          {"Button_jiayi", &mMore, nullptr, notify},
                          {"Button_quxiao", &mCancel, nullptr, notify},
                          {"Button_queren", &mConfirm, nullptr, notify},
                      });
    if (mFrame != nullptr) ActionCreator::runCommDlgAction(mFrame, nullptr);
    // Draws the starting count of 1 and its price, which needs the labels bound above.
    updataSpend();
}

// Sums one price per challenge, starting after those already bought. With prices 10, 20, 30, one
// bought and m_buyNum 3, the indexes are 1, 2 and 3, so the sum is 20 + 30 + 30 = 80.
void PvpAddLayer::updataSpend() {
    m_spend = 0;
    // A negative count is raised to 0 before the cast, since it would otherwise become a huge
    // index and charge the last price for everything.
    const size_t bought = static_cast<size_t>(std::max(0, PvpModel::getInstance()->getBuyCount()));
    // The test for an empty list belongs to the loop condition because back() on an empty vector
    // is undefined.
    for (int i = 0; i < m_buyNum && !m_prices.empty(); ++i) {
        const size_t index = bought + static_cast<size_t>(i);
        m_spend += index < m_prices.size() ? m_prices[index] : m_prices.back();
    }
    if (mCountLabel != nullptr) mCountLabel->setString(std::to_string(m_buyNum));
    // Without prices the label stays blank, as a 0 would read as a free purchase.
    if (mSpendLabel != nullptr) mSpendLabel->setString(m_prices.empty() ? "" : std::to_string(m_spend));
}

void PvpAddLayer::onBtnNotify(engine::Ref* sender, TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    if (sender == mFewer) {
        // The count never drops below 1; a press at 1 shows the hint and leaves count and price as
        // they are.
        if (m_buyNum > 1) {
            --m_buyNum;
            updataSpend();
        } else {
            CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(kAtLeastOneText), kTipBackground,
                                 35, kTipColour);
        }
    } else if (sender == mMore) {
        ++m_buyNum;
        updataSpend();
    } else if (sender == mCancel) {
        dispose();
    } else if (sender == mConfirm) {
        dispose();
        confirm();
    }
}

void PvpAddLayer::confirm() {
    // Without a price the purchase would be free on the device and charged by the server.
    if (m_prices.empty()) {
        engine::log("PvpAddLayer: no price, purchase of %d not sent", m_buyNum);
        return;
    }
    // Gold equal to the sum is enough, as only a smaller amount stops the purchase.
    if (MainModel::getInstance()->getMainParam()->gold < m_spend) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        CustomGoldTips* tips = CustomGoldTips::create();
        // The tip hangs on the running scene because this layer was disposed before confirm was
        // called.
        if (scene != nullptr && tips != nullptr) scene->addChild(tips);
        return;
    }
    // Only the count is sent; m_spend serves the label and the gold check.
    PvpController::getInstance()->buyPvpCount(m_buyNum);
}
