/*
 * Shows the month board of sign-in days, lets the player claim a day or sign late, and displays a
 * featured hero. The window builds its widgets in init and draws from LayerSignModel. If the model
 * has no month yet, it requests the list and draws when the reply's notice arrives. A touch on a
 * day sends that day's index through LayerSignController, and the result comes back through
 * updateSelf, which repaints the changed icons and pops up the rewards. Icons are found again by
 * the names "icon0", "icon1" and so on, so icon names and list positions must stay in step.
 */
#include "Sign/Screens/LayerSign.h"

#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "Sign/LayerSignController.h"
#include "Sign/LayerSignModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Time/LocalTimer.h"
#include "Widget/ActionCreator.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "Widget/LayerGameRules.h"
#include "Widget/SpineAnimation.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// These ids are looked up in the common text table. The first follows "VIP" and a level, and the
// next two stand on either side of the price in the late-sign question.
constexpr int kTextVipTooLow = 20187;
constexpr int kTextResignBefore = 20188;
constexpr int kTextResignAfter = 20189;
constexpr int kTextSignPurchase = 20190;
constexpr int kRulesId = 1004;
constexpr int kRulesZOrder = 100;
// The glow, badges and mask are added to an icon under these names. changSignPanelListItem removes
// the glow and badges by name, and showClaimed finds the mask by name. The glow's name is also the
// armature to create.
constexpr const char* kGlowName = "AniZhuangbeiEffe";
constexpr const char* kResignName = "buqian";
constexpr const char* kVipPendingName = "jixulingqu";
constexpr const char* kMaskName = "MaskIconMask";
constexpr const char* kFigureName = "pSkelFighter";
constexpr float kScrollBarOffset = 12.0f;
const engine::Color3B kBlack(0, 0, 0);

// Half the content size gives the middle in the node's own coordinates, which is what a child's
// position needs.
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2, size.height / 2);
}

// Gives the day of the month, 1 to 31, in the process's local time zone. localtime_r fills the
// caller's buffer instead of a shared static one.
int dayOfMonth(int serverTime) {
    const std::time_t stamp = serverTime;
    std::tm local{};
    localtime_r(&stamp, &local);
    return local.tm_mday;
}

// Centres a named picture on the icon. Order 5 puts it below the hidden mask at 6 and the glow at
// 14. When the picture cannot be made, the icon simply gets no badge.
void addBadge(engine::Node* icon, const char* picture, const char* name) {
    if (auto* badge = engine::ui::ImageView::create(picture)) {
        badge->setPosition(centreOf(icon));
        icon->addChild(badge, 5, name);
    }
}

// Used both when the board is built and when one day changes. The named mask exists only on days
// with a VIP bonus, hence the null test. On a fresh icon it must be added before this runs, or it
// would stay hidden.
void showClaimed(UIToolHeader* icon, int templateId) {
    icon->setMaskFlag(true, true);
    if (engine::Node* mask = icon->getChildByName(kMaskName)) mask->setVisible(true);
    icon->setToolId(templateId);
    icon->setTipsEnabled(true);
}

void tip(const std::string& text) {
    CustomTips::showUtf8(text, "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

}  // namespace

LayerSign* LayerSign::create() { return engine::createInitialised(new LayerSign()); }

LayerSign::~LayerSign() = default;

bool LayerSign::init() {
    if (!ModalLayer::init()) return false;
    mUi.root = ScreenFrame("LayerSign", kLayoutFile).unfitted().addTo(this);
    if (!mUi.root) return false;
    initWidgets();
    initScrollView();
    // The model outlives the window, so the time of the previous opening can be compared with the
    // present one.
    LayerSignModel* model = LayerSignModel::getInstance();
    const int now = LocalTimer::getInstance()->getCurServerTime();
    // A new calendar day opens new days on the board.
    if (dayOfMonth(model->getServerTime()) != dayOfMonth(now)) LayerSignController::requestSignListOnce();
    // getServerTime returns a reference, so this writes into the model. It has to follow the
    // comparison above, which would otherwise always see the same day.
    model->getServerTime() = now;
    return true;
}

void LayerSign::initWidgets() {
    if (auto* frame = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(mUi.root, "Image_di"))
        ActionCreator::runCommDlgAction(frame, [] {});
    // Builds a touch handler that carries the widget's id, so both buttons share onBtnClick. The
    // id is captured by value because the handler outlives this call.
    const auto button = [this](Ui_Sign_Widget widget) {
        return [this, widget](engine::Ref*, TouchType type) { onBtnClick(type, widget); };
    };
    const auto font = [](engine::ui::Text* text) { text->setFontName(SystemUtils::getFontFileName()); };
    // These two are locals because nothing outside this method uses them, unlike the pointers kept
    // in mUi.
    engine::ui::Widget* hero = nullptr;
    engine::ui::Text* tipsGet0 = nullptr;
    bindWidgets(mUi.root, {
                              {"Button_Close", &mUi.btnClose, nullptr, button(SIGN_WIDGET_CLOSE)},
                              {"Button_Help", &mUi.btnHelp, nullptr, button(SIGN_WIDGET_HELP)},
                              {"img_month", &mUi.imgMonth},
                              {"sign_count", &mUi.signCount},
                              {"ScrollView_Sign", &mUi.scrollSign},
                              {"Pnl_Hero", &mUi.pnlHero},
                              {"Img_Recruit", &mUi.imgRecruit},
                              {"Img_Get", &mUi.imgGet},
                              {"Img_Have", &mUi.imgHave},
                              {"Lab_Name", &mUi.labName, font},
                              {"Lab_Tips", &mUi.labTips, font},
                              {"Lab_TipsGet", &mUi.labTipsGet, font},
                              {"Lab_Count", &mUi.labCount, font},
                              {"Lab_TipsGet_0", &tipsGet0, font},
                              {"Img_Hero", &hero, nullptr,
                               [](engine::Ref*, TouchType type) {
                                   if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
                               }},
                          });
    if (tipsGet0) setTextAddStroke(tipsGet0, kBlack, 2);
    mScrollBar = CustomScrollBar::create();
    if (mUi.scrollSign) {
        // The bar is as tall as the visible part of the list and stands kScrollBarOffset to the
        // left of the list's position.
        mScrollBar->initScrollBar(mUi.scrollSign->getContentSize().height);
        mScrollBar->setPosition(mUi.scrollSign->getPosition() - engine::Vec2(kScrollBarOffset, 0));
        mUi.scrollSign->addEventListener(
            [this](engine::Ref*, engine::ui::ScrollView::EventType type) { onScrollViewEvent(type); });
    }
    engine::ui::Widget* back = nullptr;
    bindWidgets(mUi.root, {{"Image_Bg", &back}});
    // The bar hangs on the background and not in the list, because setSignPanelList removes the
    // list's children on each rebuild.
    if (back) back->addChild(mScrollBar);
    mScrollBar->setScrollBarLengthPercent(1.0f);
    mScrollBar->setScrollBarPercentY(0);
}

void LayerSign::onEnter() {
    ModalLayer::onEnter();
    // The observation lasts from here until onExit resets it, so notices are handled only while
    // the window is on stage. An optional is used because the observation starts later than the
    // object and can start again on re-entry.
    mObservation.emplace(this);
}

void LayerSign::onExit() {
    engine::ui::LayoutReader::getInstance()->releaseLayout(kLayoutFile);
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UISign");
    // Observation ends before the base class leaves the stage, so no notice starts a redraw on a
    // window that is going away.
    mObservation.reset();
    ModalLayer::onExit();
}

// Runs once from init and again for each list notice, so everything below must cope with being
// repeated.
void LayerSign::initScrollView() {
    const SignRewardStateInfo header = LayerSignModel::getInstance()->getSignRewardStateInfo();
    mStep = header.step;
    mMoon = header.moon;
    // A month of 0 is the model's default before a list has been read. Nothing is drawn then; the
    // reply's SIGN_EVENT_LIST brings control back here through updateSelf.
    if (mMoon <= 0) {
        LayerSignController::requestSignListOnce();
        return;
    }
    if (mUi.imgMonth) mUi.imgMonth->loadTexture("Image/Icon/sign/img_month_" + std::to_string(mMoon) + ".png");
    if (mUi.signCount) mUi.signCount->setString(std::to_string(mStep));
    setSignPanelList();
    setGetHeroInfo();
}

// Rebuilds the whole board from the model. The inner container is sized first because icon heights
// are measured from its top: its origin is at the bottom, while the days run downwards.
void LayerSign::setSignPanelList() {
    if (!mUi.scrollSign) return;
    const std::vector<LayerSignParam>& days = LayerSignModel::getInstance()->getSignParam();
    const int count = static_cast<int>(days.size());
    // Rounds up to whole rows: 31 days in 5 columns give (31 + 4) / 5 = 7 rows, and 30 days give
    // 6.
    const int rows = (count + kColumns - 1) / kColumns;
    const engine::Size view = mUi.scrollSign->getContentSize();
    // Seven rows need 7 * 125 + 10 = 885. The height never falls below the visible height, so a
    // short board still starts at the top.
    const float height = std::max(rows * kPitch + 10, view.height);
    mUi.scrollSign->setInnerContainerSize(engine::Size(mUi.scrollSign->getInnerContainerSize().width, height));
    // Clears the icons of an earlier build; otherwise a second list reply would stack icons with
    // the same names.
    mUi.scrollSign->removeAllChildren();
    int focusRow = 0;
    for (int k = 0; k < count; ++k) {
        const LayerSignParam& day = days[k];
        // A skipped day leaves a gap instead of pulling later days forward, because the cell is
        // worked out from k. That keeps k equal to the day's index in the model.
        if (day.reward.templateId <= 0) continue;
        UIToolHeader* icon = UIToolHeader::create(day.reward.templateId);
        if (!icon) continue;
        const int row = k / kColumns;
        const int column = k % kColumns;
        icon->setNumEx(day.reward.amount, engine::Color3B(255, 255, 255));
        icon->setTouchEnabled(true);
        // Days with a VIP bonus carry a tilted ribbon in the upper right, three quarters of the
        // way along both sides. The level and multiplier pictures are children of the ribbon, so
        // they turn with it.
        if (day.vipDouble > 0) {
            const engine::Size size = icon->getContentSize();
            const engine::Vec2 corner(size.width * 0.75f, size.height * 0.75f);
            if (auto* badge = engine::ui::ImageView::create("Image/Icon/sign/img_sign_di.png")) {
                badge->setRotation(45);
                badge->setPosition(corner);
                icon->addChild(badge, 5);
                const engine::Size badgeSize = badge->getContentSize();
                if (auto* vip = engine::ui::ImageView::create("Image/Icon/sign/img_sign_v" +
                                                              std::to_string(day.vipLevel) + ".png")) {
                    // The level is anchored by its right edge and the multiplier by its left, so
                    // they meet near the ribbon's middle whatever their widths. The offsets of +5
                    // and -2 make them overlap by 7 units.
                    vip->setAnchorPoint(engine::Vec2(1, 0.5f));
                    vip->setPosition(engine::Vec2(badgeSize.width / 2 + 5, badgeSize.height / 2));
                    badge->addChild(vip, 2);
                }
                if (auto* bet = engine::ui::ImageView::create("Image/Icon/sign/img_bet_" +
                                                              std::to_string(day.rewardBet) + ".png")) {
                    bet->setAnchorPoint(engine::Vec2(0, 0.5f));
                    bet->setPosition(engine::Vec2(badgeSize.width / 2 - 2, badgeSize.height / 2));
                    badge->addChild(bet, 2);
                }
            }
            // This shade lies over the ribbon, at order 6 against 5, and stays hidden until
            // showClaimed reveals it.
            if (auto* mask = engine::ui::ImageView::create("Image/Icon/sign/img_sign_di_zhezhao.png")) {
                mask->setRotation(45);
                mask->setPosition(corner);
                mask->setVisible(false);
                icon->addChild(mask, 6, kMaskName);
            }
        }
        switch (day.stat) {
            case SIGN_STAT_CLAIMABLE: {
                engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kGlowFile);
                if (engine::Armature* glow = engine::Armature::create(kGlowName)) {
                    glow->getAnimation()->playWithIndex(0, -1, 1);
                    glow->setPosition(centreOf(icon));
                    icon->addChild(glow, 14, kGlowName);
                }
                // A later claimable or VIP-pending day overwrites an earlier one, so the list
                // scrolls to the last such row. With days at k = 3 and k = 12, focusRow ends as 2.
                focusRow = row;
                break;
            }
            case SIGN_STAT_CLAIMED: showClaimed(icon, day.reward.templateId); break;
            case SIGN_STAT_RESIGN: addBadge(icon, "Image/Icon/global/img_buqian.png", kResignName); break;
            case SIGN_STAT_VIP_PENDING:
                addBadge(icon, "Image/Icon/global/img_jixulingqu.png", kVipPendingName);
                focusRow = row;
                break;
            case SIGN_STAT_WAITING:
                icon->setToolId(day.reward.templateId);
                icon->setTipsEnabled(true);
                break;
            default: break;
        }
        // Only the index is captured, not the day. The touch then reads the day's present state
        // from the model, even if a claim has changed it since the icon was built.
        icon->addTouchEventListener([this, k](engine::Ref*, TouchType type) { onDayTouch(type, k); });
        icon->setAnchorPoint(engine::Vec2(0, 0));
        // The anchor is the lower left corner. With a height of 885, k = 7 is row 1, column 2, so
        // x = 2 * 125 + 25 = 275 and y = 885 - 250 + 10 = 645.
        icon->setPosition(engine::Vec2(column * kPitch + 25, height - (row * kPitch + kPitch) + 10));
        mUi.scrollSign->addChild(icon, 0, "icon" + std::to_string(k));
    }
    if (mScrollBar) {
        // The bar's length is the visible share of the content, for example 500 / 885, about 0.56.
        // It is 1 when the whole board fits.
        mScrollBar->setScrollBarLengthPercent(view.height / height);
        mScrollBar->setScrollBarPercentY(0);
    }
    // Rows 0 to 2 are used as they are, while lower rows scroll one row further. Of 7 rows, focus
    // row 4 becomes 5 and gives about 71 percent; the last row, 6, becomes 7 and gives exactly
    // 100.
    if (focusRow > 2 && focusRow < rows) ++focusRow;
    const float percent = rows > 0 ? static_cast<float>(focusRow) / rows * 100.0f : 0.0f;
    mUi.scrollSign->scrollToPercentVertical(percent, 0.5f, true);
}

void LayerSign::setGetHeroInfo() {
    LayerSignModel* model = LayerSignModel::getInstance();
    const int heroId = model->getShowHeroId();
    // The row is null when the tool table has no such id. The name is then left empty and no
    // figure is made, but the rest of the panel is still filled.
    const RowData* row = rowOrLog(DataManager::getInstance()->searchToolById(heroId), "LayerSign", DATA_TOOL, heroId);
    setTextOutlined(mUi.labName, row ? row->getStringData("itemName") : "", engine::Color3B(130, 43, 43), 2);
    setTextOutlined(mUi.labTipsGet, std::to_string(model->getShowHeroCount()), kBlack, 2);
    // This method runs again on each list notice, so the three marks are cleared before the ones
    // that apply now are shown.
    for (engine::ui::ImageView* image : {mUi.imgRecruit, mUi.imgGet, mUi.imgHave}) {
        if (image) image->setVisible(false);
    }
    if (HeroModel::getInstance()->searchHeroByTemplateId(heroId)) {
        if (mUi.imgHave) mUi.imgHave->setVisible(true);
    } else {
        ToolModel* items = ToolModel::getInstance();
        // For a hero not yet owned, the label compares the pieces held with those needed, such as
        // "(12/30)". imgGet appears only when the pieces suffice, while imgRecruit appears either
        // way.
        const int owned = items->searchHeroDebrisNum(heroId);
        const int needed = items->searchHeroDebrisMaxNum(heroId);
        if (owned >= needed && mUi.imgGet) mUi.imgGet->setVisible(true);
        if (mUi.imgRecruit) mUi.imgRecruit->setVisible(true);
        setTextOutlined(mUi.labCount, "(" + std::to_string(owned) + "/" + std::to_string(needed) + ")",
                        engine::Color3B(55, 5, 2), 2);
    }
    // A figure already on the panel is kept, so a repeated list notice does not stack another one.
    if (!mUi.pnlHero || mUi.pnlHero->getChildByName(kFigureName) || !row) return;
    if (SpineAnimation* figure = SpineAnimation::createFighterWithResId(row->getIntData("resId"))) {
        figure->setPosition(engine::Vec2(mUi.pnlHero->getContentSize().width / 2, 0));
        figure->setAnimation(0, "wait", true);
        mUi.pnlHero->addChild(figure, 1, kFigureName);
    }
}

// Acts on release, with only the sound on press. Claimed and waiting days fall to the default
// case, so touching them sends nothing.
void LayerSign::onDayTouch(TouchType type, int position) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    LayerSignModel* model = LayerSignModel::getInstance();
    const std::vector<LayerSignParam>& days = model->getSignParam();
    // The icon's index may be older than the present list, so it is checked again before use.
    if (position < 0 || position >= static_cast<int>(days.size())) return;
    const LayerSignParam& day = days[position];
    switch (day.stat) {
        case SIGN_STAT_CLAIMABLE: LayerSignController::sendSignRecvice(position); break;
        case SIGN_STAT_VIP_PENDING:
            // A bonus day needs the player's VIP level to reach the day's own: level 2 on a day
            // asking for 3 shows the tip, and level 3 sends the claim.
            if (day.vipDouble > 0 && MainModel::getInstance()->getMainParam()->vipLevel < day.vipLevel) {
                tip("VIP" + std::to_string(day.vipLevel) +
                    DataManager::getInstance()->searchCommonTexdtById(kTextVipTooLow));
            } else {
                LayerSignController::sendSignRecvice(position);
            }
            break;
        case SIGN_STAT_RESIGN: {
            // The price is read once and captured, so the question, the gold check and the
            // purchase record all use the amount the player was shown.
            const int price = model->getPrize();
            DataManager* tables = DataManager::getInstance();
            CustomPop::showUtf8(
                tables->searchCommonTexdtById(kTextResignBefore) + std::to_string(price) +
                    tables->searchCommonTexdtById(kTextResignAfter),
                [this, position, price](engine::Ref*, CustomRetType result) {
                    if (result != CustomRetType::Ok) return;
                    // Gold is compared when the player confirms, not when the question opens,
                    // since it may change in between.
                    if (MainModel::getInstance()->getMainParam()->gold < price) {
                        if (engine::Scene* running = engine::Director::getInstance()->getRunningScene())
                            running->addChild(CustomGoldTips::create());
                        return;
                    }
                    // Set before the request goes out, so updateSelf finds the price when the
                    // claim's notice arrives.
                    mResignPrice = price;
                    LayerSignController::sendSignRecvice(position);
                },
                CustomPopType::OkCancel);
            break;
        }
        default: break;
    }
}

void LayerSign::updateSelf(void* param) {
    const auto* notice = static_cast<const ObserverParam*>(param);
    if (!notice) return;
    // The source is tested before the id, because the ids below belong to the sign-in model. A
    // notice from MainModel only asks for a fresh list.
    if (notice->source == MainModel::existingInstance()) {
        LayerSignController::requestSignListOnce();
        return;
    }
    if (notice->id == SIGN_EVENT_LIST) {
        initScrollView();
    } else if (notice->id == SIGN_EVENT_GET) {
        // Only a late sign is a purchase, at the price the player confirmed.
        if (mResignPrice >= 0) {
            TalkingData::onPurchase(DataManager::getInstance()->searchCommonTexdtById(kTextSignPurchase), 1,
                                    mResignPrice);
            // Cleared so that the next ordinary claim is not recorded as a purchase.
            mResignPrice = -1;
        }
        LayerSignModel* model = LayerSignModel::getInstance();
        // Either index may be -1. The call then refreshes only the month picture and the count and
        // touches no icon.
        changSignPanelListItem(model->getSignIdx1());
        changSignPanelListItem(model->getSignIdx2());
        showPopReward();
    }
}

// Repaints one day in place after a claim, so the list keeps its scroll position. The header is
// updated before the index check, so it is refreshed even when no day is named.
void LayerSign::changSignPanelListItem(int position) {
    const SignRewardStateInfo header = LayerSignModel::getInstance()->getSignRewardStateInfo();
    if (mUi.imgMonth) mUi.imgMonth->loadTexture("Image/Icon/sign/img_month_" + std::to_string(header.moon) + ".png");
    if (mUi.signCount) mUi.signCount->setString(std::to_string(header.step));
    const std::vector<LayerSignParam>& days = LayerSignModel::getInstance()->getSignParam();
    if (position < 0 || position >= static_cast<int>(days.size()) || !mUi.scrollSign) return;
    auto* icon = dynamic_cast<UIToolHeader*>(mUi.scrollSign->getChildByName("icon" + std::to_string(position)));
    if (!icon) return;
    // The marks of the old state go first; otherwise a day moving from claimable to VIP pending
    // would show the glow and the new badge together.
    for (const char* name : {kGlowName, kResignName, kVipPendingName}) icon->removeChildByName(name);
    const LayerSignParam& day = days[position];
    switch (day.stat) {
        case SIGN_STAT_CLAIMED: showClaimed(icon, day.reward.templateId); break;
        case SIGN_STAT_RESIGN:
        case SIGN_STAT_VIP_PENDING:
            addBadge(icon,
                     day.stat == SIGN_STAT_RESIGN ? "Image/Icon/global/img_buqian.png"
                                                  : "Image/Icon/global/img_jixulingqu.png",
                     day.stat == SIGN_STAT_RESIGN ? kResignName : kVipPendingName);
            // A day in either state can still be acted on, so its icon must answer touches with
            // onDayTouch and not with an item tip.
            icon->setTipsEnabled(false);
            icon->setTouchEnabled(true);
            break;
        default: break;
    }
}

void LayerSign::showPopReward() {
    LayerSignModel* model = LayerSignModel::getInstance();
    // Takes a copy, so the entries are built from one fixed set of rewards.
    const _ReWard_Show rewards = model->getRewardShow();
    std::vector<PopRewardItem*> entries;
    for (const SignRewardInfo& item : rewards.items)
        entries.push_back(new PopRewardItem_Tool(item.templateId, item.amount));
    if (rewards.gold > 0) entries.push_back(new PopRewardItem_Gold(rewards.gold));
    if (rewards.coin > 0) entries.push_back(new PopRewardItem_Coin(rewards.coin));
    // A claim that gave nothing to show opens no popup, and so no hero card either.
    if (entries.empty()) return;
    // Captured by value so the close handler shows the hero of this claim. The handler does not
    // use the window, which may be gone by then.
    const int heroId = model->getPetId();
    PopReward::show(entries, [heroId](engine::Ref*, PopRewardEventType event) {
        if (event != POP_REWARD_CLOSE || heroId == -1) return;
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        LayerGetCard* card = LayerGetCard::create(heroId, false, 1, nullptr);
        if (card && running) running->addChild(card);
    });
}

// The press only plays the sound; the release acts. Any id other than close opens the rules, which
// today means the help button.
void LayerSign::onBtnClick(TouchType type, Ui_Sign_Widget widget) {
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    if (type != TouchType::ENDED) return;
    if (widget == SIGN_WIDGET_CLOSE) {
        dispose();
        return;
    }
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (LayerGameRules* rules = LayerGameRules::create(kRulesId); rules && running) {
        running->addChild(rules, kRulesZOrder);
        ActionCreator::runCommDlgAction(rules, [] {});
    }
}

// Turns the list's offset into the bar's percentage. The inner container's y runs from -travel at
// the top to 0 at the bottom, so the share is inverted: with a travel of 400, y = -400 gives 0, y
// = -100 gives 75 and y = 0 gives 100.
void LayerSign::onScrollViewEvent(engine::ui::ScrollView::EventType type) {
    if (type != engine::ui::ScrollView::EventType::SCROLLING || !mUi.scrollSign || !mScrollBar) return;
    const float travel = mUi.scrollSign->getInnerContainerSize().height - mUi.scrollSign->getContentSize().height;
    const float p = travel > 0 ? -mUi.scrollSign->getInnerContainerPosition().y / travel : 0.0f;
    mScrollBar->setScrollBarPercentY((1 - p) * 100);
}
