/*
 * Turns touches on four item icons into requests to spend those items on one hero. A press takes a
 * snapshot of the hero's level and experience and of the item count. A short tap asks for one item
 * on release, while a hold starts a repeating count that moves the snapshot forward and draws it.
 * Nothing is spent during the hold: the count goes out in one message when the touch ends. When
 * the model's notice arrives, updateUI looks the hero up again by id and draws the stored values.
 */
#include "HeroModule/Screens/LayerHeroLevel.h"

#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroController.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroParam.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Scheduler.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The scheduler finds a callback by its key, so schedule and unschedule must use the same string.
// Two keys let the wait for a hold and the repeat be stopped separately.
constexpr const char* kJudgeKey = "LayerHeroLevel::judgeLongPressed";
constexpr const char* kRepeatKey = "LayerHeroLevel::onLongPressed";
constexpr int kAtCapText = 10241;
constexpr int kNoItemText = 10242;
constexpr float kIconScale = 0.88f;
const engine::Color3B kWhite(255, 255, 255);

void showTip(int textId) {
    CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(textId),
                         "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

int heroExpOf(int level) { return DataManager::getInstance()->searchHeroExpRequired(level, "LayerHeroLevel"); }

int playerLevel() { return HeroModel::getInstance()->getMainHeroLevel(); }

// At the player's level, one point short of the next.
bool atCap(int level, int exp) {
    // Widened before the subtraction so that a very small table value cannot overflow int. With a
    // need of 150, a hero at the player's level is at the cap with 149 experience, the same value
    // calExp leaves there.
    return level == playerLevel() && static_cast<long long>(exp) == static_cast<long long>(heroExpOf(level)) - 1;
}

}  // namespace

LayerHeroLevel::LayerHeroLevel() : mObservation(this) {}

LayerHeroLevel::~LayerHeroLevel() = default;

LayerHeroLevel* LayerHeroLevel::create(HeroParam* hero) {
    return engine::createInitialised(new LayerHeroLevel(), hero);
}

bool LayerHeroLevel::init(HeroParam* fed) {
    if (fed == nullptr || !ModalLayer::init()) return false;
    mHeroId = fed->id;
    setOpacity(0);
    setClickEmptyDispose(true);
    // Creates the icons and labels that updateUI then fills. If the layout or the panel cannot be
    // bound, the pointers stay null and later steps skip them, so init still succeeds.
    initUI();
    updateUI();
    return true;
}

HeroParam* LayerHeroLevel::hero() const { return HeroModel::getInstance()->searchHeroById(mHeroId); }

int LayerHeroLevel::heldCount(int templateId) {
    const tagTOOL_INFO* held = ToolModel::getInstance()->GetToolInfoBytemplateId(templateId);
    return held != nullptr ? held->stack : 0;
}

void LayerHeroLevel::initUI() {
    mRoot = ScreenFrame("LayerHeroLevel", kLayout).unfitted().addTo(this);
    if (mRoot == nullptr) return;
    if (!bindWidgets(mRoot, {{"Image_di", &mPanel}})) return;
    engine::ui::ImageView* barBase = nullptr;
    bindWidgets(mPanel, {{"Label_dengji", &mLevelLabel, useUiFont},
                         {"Label_tishi", &mTipLabel, useUiFont},
                         {"Image_jindutiao", &barBase}});
    if (barBase != nullptr) {
        bindWidgets(barBase, {{"ProgressBar_jindutiao", &mExpBar},
                              {"AtlasLabel_shuzi_1", &mExpLabel},
                              {"AtlasLabel_shuzi_2", &mNeedLabel}});
    }
    for (size_t i = 0; i < mIcons.size(); ++i) {
        engine::ui::Layout* slot = nullptr;
        // Slots are named from 1 while the arrays start at 0: index 0 binds Panel_daju_1. The
        // temporary string lives until the end of this call, and its c_str pointer is valid no
        // longer than that.
        bindWidgets(mPanel, {{("Panel_daju_" + std::to_string(i + 1)).c_str(), &slot}});
        if (slot == nullptr) continue;
        UIToolHeader* icon = UIToolHeader::create(kItems[i]);
        if (icon == nullptr) continue;
        const int itemId = kItems[i];
        icon->setTouchEnabled(true);
        const engine::Size size = slot->getContentSize();
        icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        icon->addTouchEventListener(
            [this, itemId](engine::Ref* sender, TouchType type) { onExpItemClicked(sender, type, itemId); });
        icon->setScale(kIconScale);
        // updateUI reads this id back to look up the count for the icon.
        icon->setToolId(itemId);
        slot->addChild(icon);
        mIcons[i] = icon;
    }
}

void LayerHeroLevel::onEnter() {
    ModalLayer::onEnter();
    if (mPanel != nullptr) {
        ActionCreator::runCommDlgAction(mPanel, [] { GuideManager::getInstance()->startGuide(kGuideInterface); });
    }
}

void LayerHeroLevel::showLevel(int level) {
    if (mLevelLabel != nullptr) mLevelLabel->setString(std::to_string(level) + "/" + std::to_string(playerLevel()));
}

void LayerHeroLevel::showProgress(int exp, int needed) {
    if (mExpLabel != nullptr) mExpLabel->setString(std::to_string(exp));
    if (mNeedLabel != nullptr) mNeedLabel->setString(std::to_string(needed));
    if (mExpBar != nullptr) {
        // Divided as floats, since an integer division would give 0 until the bar is full: 30 of
        // 120 gives 25. A need of 0 skips the division.
        mExpBar->setPercent(needed > 0 ? static_cast<float>(exp) / static_cast<float>(needed) * 100.0f : 100.0f);
    }
}

void LayerHeroLevel::updateUI() {
    for (UIToolHeader* icon : mIcons) {
        if (icon != nullptr) icon->setNumEx(heldCount(icon->getToolId()), kWhite);
    }
    const HeroParam* fed = hero();
    if (fed == nullptr) return;
    showLevel(fed->level);
    showProgress(fed->exp, fed->maxExp);
}

void LayerHeroLevel::updateSelf(void* param) {
    const auto* notice = static_cast<const ObserverParam*>(param);
    if (notice != nullptr && notice->id == HeroController::kUseExpItem) updateUI();
}

void LayerHeroLevel::stopPress() {
    // A touch can end during the wait or during the repeat, so both keys are dropped.
    unschedule(kJudgeKey);
    unschedule(kRepeatKey);
}

void LayerHeroLevel::onExpItemClicked(engine::Ref* sender, TouchType type, int itemId) {
    const HeroParam* fed = hero();
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        mLongPressed = false;
        mPressedIcon = dynamic_cast<UIToolHeader*>(sender);
        // Until the release, counting works on this snapshot and not on the model, so a stock
        // change during the hold does not move the limit.
        mOwnedCount = heldCount(itemId);
        mPreviewLevel = fed != nullptr ? fed->level : 0;
        mPreviewExp = fed != nullptr ? fed->exp : 0;
        const RowData* row =
            rowOrLog(DataManager::getInstance()->searchToolById(itemId), "LayerHeroLevel", DATA_TOOL, itemId);
        // A missing row keeps the value from the previous press, or the initial 10.
        mExpPerItem = row != nullptr ? row->getIntData("value") : mExpPerItem;
        mUsedCount = 0;
        schedule([this](float dt) { judgeLongPressed(dt); }, kJudgeSeconds, engine::kRepeatForever, 0.0f, kJudgeKey);
        return;
    }
    // A cancelled touch counts as a release, so items already counted in a hold are still sent.
    if (type != TouchType::ENDED && type != TouchType::CANCELED) return;
    stopPress();
    if (fed == nullptr) {
        mLongPressed = false;
        return;
    }
    if (mLongPressed) {
        // The count is still 0 if the finger lifts between the judgement and the first repeat; no
        // message goes out then.
        if (mUsedCount >= 1) HeroController::sendUseExpItemMsg(fed->id, itemId, mUsedCount);
    } else if (atCap(mPreviewLevel, mPreviewExp)) {
        showTip(kAtCapText);
    } else if (mOwnedCount >= 1) {
        HeroController::sendUseExpItemMsg(fed->id, itemId, 1);
    } else {
        showTip(kNoItemText);
    }
    mLongPressed = false;
}

void LayerHeroLevel::judgeLongPressed(float) {
    mLongPressed = true;
    // The judgement is scheduled to repeat forever, so it has to remove itself to run once per
    // press.
    unschedule(kJudgeKey);
    schedule([this](float dt) { onLongPressed(dt); }, kRepeatSeconds, engine::kRepeatForever, 0.0f, kRepeatKey);
}

void LayerHeroLevel::onLongPressed(float) {
    // Checked before an item is counted, so mUsedCount never passes mOwnedCount. With 3 held and
    // the cap not reached, three ticks count up and the fourth shows the tip and stops the repeat;
    // the release then sends 3.
    if (mUsedCount >= mOwnedCount) {
        showTip(kNoItemText);
        unschedule(kRepeatKey);
        return;
    }
    if (atCap(mPreviewLevel, mPreviewExp)) {
        showTip(kAtCapText);
        unschedule(kRepeatKey);
        return;
    }
    // Added as long long and then cut to the int maximum, because calExp takes an int.
    const long long exp = static_cast<long long>(mExpPerItem) + mPreviewExp;
    calExp(static_cast<int>(std::min<long long>(exp, std::numeric_limits<int>::max())), heroExpOf(mPreviewLevel));
    ++mUsedCount;
    if (mPressedIcon != nullptr) mPressedIcon->setNumEx(mOwnedCount - mUsedCount, kWhite);
    showLevel(mPreviewLevel);
    showProgress(mPreviewExp, heroExpOf(mPreviewLevel));
}

// Carries experience over level by level. From level 3 with 250 experience and needs of 100, 120
// and 150, it leaves 150 at level 4, then 30 at level 5, which is below 150 and stays. If the
// player's level is 4, the rise ends there: 150 is not below 120, so the preview holds 119.
void LayerHeroLevel::calExp(int exp, int needed) {
    // Table values and server values summed: kept wide, so no sum leaves the integers.
    long long sum = exp;
    for (;;) {
        if (sum < needed) {
            mPreviewExp = static_cast<int>(std::max(0LL, sum));
            return;
        }
        // A level without a need (no row) ends the rise too: else a hostile player level
        // would be climbed one empty level at a time.
        if (mPreviewLevel >= playerLevel() || needed <= 0) {
            mPreviewExp = needed > 0 ? needed - 1 : 0;
            return;
        }
        ++mPreviewLevel;
        sum -= needed;
        needed = heroExpOf(mPreviewLevel);
    }
}
