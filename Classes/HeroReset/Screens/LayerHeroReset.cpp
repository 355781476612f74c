/*
 * Shows what resetting a hero gives back and sends the reset once its cost is confirmed. Building
 * the dialog reads the cost from a table and binds two panels with the figures left blank; they
 * are filled when the model's preview notice reaches updateSelf. The first panel's OK only reveals
 * the second, whose own OK sends the command. The done notice then has the hero store's observers
 * redraw and closes the dialog.
 */
#include "HeroReset/Screens/LayerHeroReset.h"

#include "HeroModule/HeroModel.h"
#include "HeroReset/HeroResetController.h"
#include "HeroReset/HeroResetModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/ActionCreator.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

LayerHeroReset::LayerHeroReset() : mObservation(this) {}

LayerHeroReset::~LayerHeroReset() = default;

LayerHeroReset* LayerHeroReset::create(int heroId) { return engine::createInitialised(new LayerHeroReset(), heroId); }

bool LayerHeroReset::init(int heroId) {
    if (!ModalLayer::init()) return false;
    mHeroId = heroId;
    // Read before initUI, which writes the cost into its label; without the row it stays 0.
    if (const RowData* row = rowOrLog(DataManager::getInstance()->searchToolSystemById(kCostRow), "LayerHeroReset",
                                      DATA_TOOL_SYSTEM, kCostRow)) {
        mCost = row->getIntData("value");
    }
    initUI();
    return true;
}

void LayerHeroReset::initUI() {
    mRoot = ScreenFrame("LayerHeroReset", kLayoutFile).unfitted().addTo(this);
    // init still succeeds without a layout, so the later methods test each widget pointer before
    // using it.
    if (mRoot == nullptr) return;
    mRoot->setTouchEnabled(false);
    auto button = [this](HERORESET_BTN_ID id) {
        return WidgetTouch([this, id](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onBtnClicked(sender, type, id);
        });
    };
    auto cleared = [](engine::ui::Text* label) {
        useUiFont(label);
        label->setString("");
    };
    // Both panels call their buttons Btn_queren and Btn_quxiao, so each pair has to be looked up
    // under its own panel.
    bindWidgets(mRoot, {{"Img_di", &mMainPanel}, {"Img_di2", &mConfirmPanel}});
    if (mMainPanel != nullptr) {
        bindWidgets(mMainPanel, {{"Lab_Score", &mScoreLabel, cleared},
                                 {"Lab_trials", &mTrialsLabel, cleared},
                                 {"Lab_coin", &mCoinLabel, cleared},
                                 {"Btn_queren", &mOkBtn, nullptr, button(HERORESET_BTN_OK)},
                                 {"Btn_quxiao", &mCancelBtn, nullptr, button(HERORESET_BTN_CANCEL)},
                                 {"ScrollView_tools", &mItemList}});
    }
    if (mConfirmPanel != nullptr) {
        bindWidgets(mConfirmPanel, {{"Lab_cost", &mCostLabel, useUiFont},
                                    {"Btn_queren", &mConfirmOkBtn, nullptr, button(HERORESET_BTN_CONFIRM)},
                                    {"Btn_quxiao", &mConfirmCancelBtn, nullptr, button(HERORESET_BTN_CONFIRM_CANCEL)}});
        mConfirmPanel->setVisible(false);
    }
    if (mCostLabel != nullptr) mCostLabel->setString(std::to_string(mCost));
    if (mItemList != nullptr && mMainPanel != nullptr) {
        mScrollBar = CustomScrollBar::create();
        mScrollBar->initScrollBar(mItemList->getContentSize().height);
        mScrollBar->setPosition(mItemList->getPosition() + engine::Vec2(-12.0f, 0.0f));
        mMainPanel->addChild(mScrollBar);
        // The two setters differ in scale: the length is a fraction up to 1, the position runs
        // from 0 to 100.
        mScrollBar->setScrollBarLengthPercent(1.0f);
        mScrollBar->setScrollBarPercentY(0.0f);
        mItemList->addEventListener([this](engine::Ref* sender, engine::ui::ScrollView::EventType type) {
            onScrollViewEvent(sender, static_cast<int>(type));
        });
    }
}

void LayerHeroReset::onEnter() {
    ModalLayer::onEnter();
    if (mMainPanel != nullptr) ActionCreator::runCommDlgAction(mMainPanel, nullptr);
}

void LayerHeroReset::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    if (notice->id == HERO_RESET_PREVIEW) {
        addItemList();
    } else if (notice->id == HERO_RESET_DONE) {
        ObserverParam redraw;
        // The id belongs to HeroModel's notices, not to HERO_RESET, and goes out through that
        // store.
        redraw.id = kHeroRedraw;
        HeroModel::getInstance()->notifyObservers(&redraw);
        dispose();
    }
}

void LayerHeroReset::addItemList() {
    if (mItemList == nullptr) return;
    const HeroResetModel* model = HeroResetModel::getInstance();
    const auto& items = model->getRewardItemVec();
    const float visible = mItemList->getContentSize().height;
    // The division is in floating point so that ceil counts a part-filled row: 12 items in 5
    // columns make 2.4, hence 3 rows of 148, 444 in all.
    const float rows = std::ceil(static_cast<float>(items.size()) / kColumns);
    // Never less than the window, so a short list still hangs from the top and the thumb's length
    // stays at most 1.
    const float height = rows * kCell > visible ? rows * kCell : visible;
    mItemList->setInnerContainerSize(engine::Size(mItemList->getInnerContainerSize().width, height));
    // A repeated preview would otherwise lay its icons over the previous ones.
    mItemList->removeAllChildren();
    if (mScoreLabel != nullptr) mScoreLabel->setString(std::to_string(model->getScore()));
    if (mTrialsLabel != nullptr) mTrialsLabel->setString(std::to_string(model->getTrials()));
    if (mCoinLabel != nullptr) mCoinLabel->setString(std::to_string(model->getCoin()));
    for (size_t i = 0; i < items.size(); ++i) {
        UIToolHeader* icon = UIToolHeader::create(items[i].id);
        // The cell comes from the index, so an item without an icon leaves a gap and the others
        // keep their places.
        if (icon == nullptr) continue;
        icon->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        icon->setNumEx(items[i].num, engine::Color3B(255, 255, 255));
        // Whole-number division before the cast: item 7 is in row 1, column 2, so x is 30 + 296 =
        // 326 and, with a height of 444, y is 444 - 118 - 148 = 178. y counts up from the bottom,
        // hence the subtraction.
        const float row = static_cast<float>(i / kColumns);
        const float column = static_cast<float>(i % kColumns);
        icon->setPosition(engine::Vec2(30.0f + kCell * column, height - 118.0f - kCell * row));
        mItemList->addChild(icon);
    }
    if (mScrollBar != nullptr) {
        mScrollBar->setScrollBarLengthPercent(visible / height);
        mScrollBar->setScrollBarPercentY(0.0f);
    }
    mItemList->jumpToTop();
}

void LayerHeroReset::onScrollViewEvent(engine::Ref* sender, int event) {
    if (sender != mItemList || mScrollBar == nullptr ||
        event != static_cast<int>(engine::ui::ScrollView::EventType::SCROLLING)) {
        return;
    }
    // The inner container's y runs from -range at the top to 0 at the bottom. With 444 inside a
    // window of 400 the range is 44: y = -44 gives 0 percent, -22 gives 50 and 0 gives 100.
    const float range = mItemList->getInnerContainerSize().height - mItemList->getContentSize().height;
    // A list no taller than its window does not scroll: the thumb stays.
    if (range <= 0.0f) return;
    const float offset = -mItemList->getInnerContainer()->getPosition().y;
    mScrollBar->setScrollBarPercentY((1.0f - offset / range) * 100.0f);
}

// The click sounds on the press but the action waits for the release, so a cancelled touch does
// nothing more.
void LayerHeroReset::onBtnClicked(engine::Ref*, engine::ui::Widget::TouchEventType type, HERORESET_BTN_ID id) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    switch (id) {
        case HERORESET_BTN_OK:
            if (mConfirmPanel != nullptr) mConfirmPanel->setVisible(true);
            break;
        case HERORESET_BTN_CANCEL:
        // Cancelling the confirmation closes the whole dialog, not just its panel.
        case HERORESET_BTN_CONFIRM_CANCEL: dispose(); break;
        // Sends the same cost the label shows. The dialog stays open until HERO_RESET_DONE arrives
        // in updateSelf.
        case HERORESET_BTN_CONFIRM: HeroResetController::sendHeroResetMsg(mHeroId, mCost); break;
    }
}
