/*
 * Builds the quantity dialog, then lets touches move one count and redraw the total until the
 * player confirms or cancels. create() runs init() before initUi(), which stores the limit, price
 * and callback, binds the buttons and shows a count of 1. The add and subtract handlers change
 * mCount and pass it to showBuyNum(), the one place that computes mTotalPrice, so the total that
 * confirm compares with the player's gold belongs to the count on screen. Confirm ends in
 * dispose() on every path, and the callback runs only after both checks pass.
 */
#include "CommonBuy/Screens/GeneralBuy.h"

#include "MainModule/MainModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomTips.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

const engine::Color3B kTipColour(249, 238, 130);
constexpr const char* kTipBackground = "Image/Icon/global/img_tishi_di.png";
constexpr int kNoneLeftTip = 20078;
constexpr int kAtLeastOneTip = 20079;
constexpr int kCannotBuyTip = 20080;

void tip(int textId) {
    CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(textId), kTipBackground, 35, kTipColour);
}

std::string text(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// Handlers receive every touch phase, so the click sounds on BEGAN while the action waits for
// ENDED. Any other phase plays nothing and returns false, and the handler then changes nothing.
bool clickAndEnded(engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
    return type == engine::ui::Widget::TouchEventType::ENDED;
}

}  // namespace

GeneralBuy* GeneralBuy::create(int remaining, int price, Callback callback) {
    GeneralBuy* dialog = engine::createInitialised(new GeneralBuy());
    if (dialog != nullptr) dialog->initUi(remaining, price, callback);
    return dialog;
}

bool GeneralBuy::init() { return ModalLayer::init(); }

// The arguments are stored before the first early return, but the count is not: without the root
// or the background widget, mCount and the total stay 0 and no button is bound.
void GeneralBuy::initUi(int remaining, int price, Callback callback) {
    mRemaining = remaining;
    mPrice = price;
    mCallback = std::move(callback);
    mRoot = ScreenFrame("GeneralBuy", kLayoutFile).unfitted().addTo(this);
    if (mRoot == nullptr) return;
    // The dialog keeps its own size, in the middle of the screen.
    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    const engine::Size size = mRoot->getContentSize();
    // Half of the spare space goes on each side: a 600 by 400 root in a 1000 by 640 window is
    // placed at (200, 120).
    mRoot->setPosition(engine::Vec2((window.width - size.width) / 2, (window.height - size.height) / 2));

    engine::ui::ImageView* background = nullptr;
    bindChildWidgets(mRoot, {{"img_goumaidaojudi", &background,
                              [](engine::ui::ImageView* image) { ActionCreator::runCommDlgAction(image, nullptr); }}});
    if (background == nullptr) return;
    auto bound = [this](void (GeneralBuy::*handler)(engine::Ref*, TouchType)) {
        return WidgetTouch([this, handler](engine::Ref* sender, TouchType type) { (this->*handler)(sender, type); });
    };
    engine::ui::ImageView* countFrame = nullptr;
    engine::ui::Text* caption = nullptr;
    bindChildWidgets(background, {
                                     {"btn_jia1", &mBtnAdd1, nullptr, bound(&GeneralBuy::onBtnShopAdd1)},
                                     {"btn_jia10", &mBtnAdd10, nullptr, bound(&GeneralBuy::onBtnShopAdd10)},
                                     {"btn_jian1", &mBtnDec1, nullptr, bound(&GeneralBuy::onBtnShopDec1)},
                                     {"btn_jian10", &mBtnDec10, nullptr, bound(&GeneralBuy::onBtnShopDec10)},
                                     {"btn_queren", &mBtnConfirm, nullptr, bound(&GeneralBuy::onBtnShopConfirm)},
                                     {"btn_quxiao", &mBtnCancel, nullptr, bound(&GeneralBuy::onBtnShopCancel)},
                                     {"lab_tishiwenzi", &mLabRemaining, useUiFont},
                                     {"lab_tishiwenzi2", &mLabTip2, useUiFont},
                                     {"img_shuliangkuang", &countFrame},
                                     {"lab_jinbi", &mLabTotal, useUiFont},
                                     {"lab_xiaohao", &caption,
                                      [](engine::ui::Text* label) {
                                          useUiFont(label);
                                          label->setString(text(20074));
                                      }},
                                 });
    // The count label sits inside the frame, not directly under the background, so it is bound in
    // a second step once the frame is found.
    if (countFrame != nullptr) bindChildWidgets(countFrame, {{"lab_shuliang", &mLabCount, useUiFont}});
    if (mLabRemaining != nullptr) {
        mLabRemaining->setString(mRemaining == kNoLimit ? text(20075)
                                                        : text(20076) + std::to_string(mRemaining) + text(20077));
    }
    mCount = 1;
    showBuyNum(mCount);
}

// A price of 3,000,000 and a count of 999 give 2,997,000,000, which is above the largest 32-bit
// int.
void GeneralBuy::showBuyNum(const int& count) {
    // In 64 bits: a large price times a large count must not turn negative and pass the
    // gold check.
    mTotalPrice = static_cast<int64_t>(mPrice) * count;
    if (mLabCount != nullptr) mLabCount->setString(std::to_string(count));
    if (mLabTotal != nullptr) mLabTotal->setString(std::to_string(mTotalPrice));
}

void GeneralBuy::onBtnShopAdd1(engine::Ref*, TouchType type) {
    if (!clickAndEnded(type)) return;
    if (mRemaining == 0) return tip(kNoneLeftTip);
    // Without a limit the count climbs to 999 and stays there. With a limit of 5 it climbs from 1
    // to 5, and the next touch gives the tip.
    if (mRemaining == kNoLimit) {
        mCount = std::min(mCount + 1, kMaxCount);
    } else if (mCount < 100 && mCount < mRemaining) {
        ++mCount;
    } else if (mCount == mRemaining) {
        return tip(kNoneLeftTip);
    }
    showBuyNum(mCount);
}

void GeneralBuy::onBtnShopAdd10(engine::Ref*, TouchType type) {
    if (!clickAndEnded(type)) return;
    if (mRemaining == 0) return tip(kNoneLeftTip);
    if (mRemaining == kNoLimit) {
        mCount = std::min(mCount + 10, kMaxCount);
    } else if (mCount <= 90 && mCount + 10 < mRemaining) {
        mCount += 10;
    } else if (mCount == mRemaining) {
        return tip(kNoneLeftTip);
    } else {
        // Lands on the limit rather than past it: with 8 left, a count of 1 goes to 8; with 25
        // left, the counts run 1, 11, 21, 25.
        mCount = mRemaining;
    }
    showBuyNum(mCount);
}

void GeneralBuy::onBtnShopDec1(engine::Ref*, TouchType type) {
    if (!clickAndEnded(type)) return;
    if (mCount > 1) {
        --mCount;
    } else if (mCount == 1) {
        return tip(kAtLeastOneTip);
    }
    showBuyNum(mCount);
}

void GeneralBuy::onBtnShopDec10(engine::Ref*, TouchType type) {
    if (!clickAndEnded(type)) return;
    if (mCount > 10) {
        mCount -= 10;
    } else if (mCount == 1) {
        return tip(kAtLeastOneTip);
    } else {
        // Counts 2 to 10 fall to 1, so 7 gives 1, while 11 loses ten above and also gives 1.
        mCount = 1;
    }
    showBuyNum(mCount);
}

void GeneralBuy::onBtnShopConfirm(engine::Ref*, TouchType type) {
    if (!clickAndEnded(type)) return;
    // kNoLimit is -1 and would count as less than 1, so it is ruled out first.
    if (mRemaining != kNoLimit && mRemaining < 1) {
        tip(kCannotBuyTip);
        dispose();
        return;
    }
    // Gold equal to the total is enough.
    if (MainModel::getInstance()->getMainParam()->gold < mTotalPrice) {
        if (CustomGoldTips* goldTips = CustomGoldTips::create()) {
            if (engine::Scene* running = engine::Director::getInstance()->getRunningScene())
                running->addChild(goldTips);
        }
        dispose();
        return;
    }
    // The callback gets the count before dispose(), while the dialog and its stored function are
    // still there.
    if (mCallback) mCallback(mCount);
    dispose();
}

void GeneralBuy::onBtnShopCancel(engine::Ref*, TouchType type) {
    if (clickAndEnded(type)) dispose();
}
