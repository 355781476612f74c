/*
 * Shows one guild building with its level and experience, the guild's donations of the day, and
 * three ways to donate. create hands the building type to init, which loads the window, binds the
 * widgets and fills them from MyGroupModel. A donate press is checked against the player's
 * remaining donations and funds, then sent through MyGroupController; no figure changes at that
 * point. The kDonateBuild notice in updateSelf brings the confirmation and makes the window read
 * the model again.
 */
#include "GroupModule/Screens/MyGroupBuildLayer.h"

#include "GroupModule/MyGroupController.h"
#include "GroupModule/MyGroupModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/CustomTips.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// showTip looks these ids up in the common text table, so the wording is not held in the code.
constexpr int kNoDonationsLeftText = 10182;
constexpr int kFewCoinsText = 10183;
constexpr int kFewGoldText = 10184;
constexpr int kDonatedText = 10185;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kCaption(232, 222, 181);
const engine::Color3B kCaptionOutline(125, 63, 28);
const engine::Color3B kGain(255, 238, 49);
const engine::Color3B kNoneLeft(255, 54, 7);

void showTip(int textId) {
    CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(textId), "Image/Icon/global/img_tishi_di.png",
                         35, engine::Color3B(249, 238, 130));
}

// A label the layout lacks is skipped, so the callers can pass their bound pointers without
// checking them.
void setText(engine::ui::Text* label, const std::string& text) {
    if (label == nullptr) return;
    label->setFontName(SystemUtils::getFontFileName());
    label->setString(text);
}

void outline(engine::ui::Text* label, const engine::Color3B& colour) {
    if (label != nullptr) setTextAddStroke(label, colour, 2);
}

void colour(engine::ui::Text* label, const engine::Color3B& colour) {
    if (label != nullptr) label->setColor(colour);
}

// A part over a whole that is not above 0 (the top level's -1) reads as done; a whole
// of 0 for the guild's cap reads as empty: never a division by zero.
float percentOf(int part, int whole, bool emptyWithoutWhole) {
    if (whole <= 0) return emptyWithoutWhole ? 0.0f : 100.0f;
    // The casts come before the division: 30 of 120 gives 25, where whole numbers would give 0.
    // Nothing is clamped here, so a part above the whole gives more than 100.
    return static_cast<float>(part) / static_cast<float>(whole) * 100.0f;
}

}  // namespace

MyGroupBuildLayer::MyGroupBuildLayer() : mObservation(this) {}

MyGroupBuildLayer::~MyGroupBuildLayer() = default;

// Written out because init needs the building type. A failed init deletes the layer, which nobody
// else holds yet; a good one is autoreleased, so the caller must add it to a parent to keep it
// alive.
MyGroupBuildLayer* MyGroupBuildLayer::create(BuildType type) {
    MyGroupBuildLayer* layer = new MyGroupBuildLayer();
    if (!layer->init(type)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool MyGroupBuildLayer::init(BuildType type) {
    if (!ModalLayer::init()) return false;
    // Must be set before initUI, which looks the building up by it for both the picture and the
    // figures.
    mType = type;
    return initUI();
}

bool MyGroupBuildLayer::initUI() {
    mUi.root = ScreenFrame("MyGroupBuildLayer", kLayoutFile).unfitted().addTo(this);
    if (mUi.root == nullptr) return false;
    mUi.root->setName("UI_ROOT");
    // Makes one touch handler per button. The tag is captured by value because the handlers live
    // on after initUI has returned.
    const auto tap = [this](BUILD_CALLBACK_TYPE tag) {
        return [this, tag](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onBtnClick(sender, type, tag); };
    };
    bindWidgets(mUi.root, {{"Btn_Close", &mUi.btnClose, nullptr, tap(BUILD_CALLBACK_CLOSE)}});
    // The order ties three things together: place i fills donations[i] and its button sends tag i
    // + 1. Img_Senior is at 1, so it fills donations[1] and sends BUILD_CALLBACK_HIGH. Reordering
    // the names would send the wrong kind of donation.
    const char* groups[] = {"Img_Ordinary", "Img_Senior", "Img_Special"};
    for (int i = 0; i < 3; ++i) {
        engine::ui::Widget* group = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(mUi.root, groups[i]);
        if (group == nullptr) continue;
        tagUI_Donation& option = mUi.donations[i];
        // The same four widget names are looked up in every group, so the search starts at the
        // group and not at the window's root.
        bindWidgets(group, {{"Lab_EXP", &option.labExp},
                            {"Lab_Popularity", &option.labPopularity},
                            {"Lab_Cost", &option.labCost},
                            {"Btn_Donate", &option.btnDonate, nullptr, tap(static_cast<BUILD_CALLBACK_TYPE>(i + 1))}});
    }
    bindWidgets(mUi.root, {{"Pnl_Building", &mUi.pnlBuilding},
                           {"shop_exp_loadbar", &mUi.shopExpBar},
                           {"today_exp_loadbar", &mUi.todayExpBar},
                           {"shop_exp_text", &mUi.shopExpText},
                           {"today_exp_text", &mUi.todayExpText},
                           {"Lab_Tips", &mUi.labTips},
                           {"Lab_Name", &mUi.labName},
                           {"Lab_Time", &mUi.labTime},
                           {"Lab_Tips2", &mUi.labTips2},
                           {"Lab_Level", &mUi.labLevel}});
    // Both calls write to the labels bound above, so they must come after the binding.
    initBuildInfo();
    iniJuanXian();
    return true;
}

// The picture is added here, once, and is not part of the refresh, which can run many times. If it
// were, each donation would stack another picture on the panel.
void MyGroupBuildLayer::initBuildInfo() {
    const BuildInfo* building = MyGroupModel::getInstance()->getBuildInfoByID(mType);
    if (building != nullptr && mUi.pnlBuilding != nullptr) {
        if (auto* icon = engine::ui::ImageView::create(MyGroupModel::getInstance()->getBuildIconPath(building->resId))) {
            const engine::Size size = mUi.pnlBuilding->getContentSize();
            icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            mUi.pnlBuilding->addChild(icon);
        }
    }
    refreshBuildUIinfo();
}

void MyGroupBuildLayer::refreshBuildUIinfo() {
    MyGroupModel* model = MyGroupModel::getInstance();
    // Without the building (no guild reply yet) its figures read as nothing.
    const BuildInfo building = model->getBuildInfoByID(mType) ? *model->getBuildInfoByID(mType) : BuildInfo();
    const MyGroupData& guild = *model->getMyGroupInfo();
    const MyInfo& me = *model->getMyInfo();

    // With 30 of 120 experience the bar stands at 25; a levelExp of -1 fills it. The guild's daily
    // bar passes true instead, so a cap of 0 leaves it empty.
    if (mUi.shopExpBar) mUi.shopExpBar->setPercent(percentOf(building.curExp, building.levelExp, false));
    setText(mUi.shopExpText, std::to_string(building.curExp) + "/" + std::to_string(building.levelExp));
    outline(mUi.shopExpText, engine::Color3B(106, 32, 17));
    setText(mUi.todayExpText, std::to_string(guild.curDonate) + "/" + std::to_string(guild.maxDonate));
    outline(mUi.todayExpText, engine::Color3B(26, 26, 31));
    if (mUi.todayExpBar) mUi.todayExpBar->setPercent(percentOf(guild.curDonate, guild.maxDonate, true));
    setText(mUi.labTips, building.next);
    colour(mUi.labTips, kWhite);
    outline(mUi.labTips, engine::Color3B(91, 20, 20));
    setText(mUi.labName, building.buildingName);
    colour(mUi.labName, kCaption);
    outline(mUi.labName, kCaptionOutline);
    // Only the font and outline are set: the words of this label stay as the layout has them.
    if (mUi.labTips2) {
        mUi.labTips2->setFontName(SystemUtils::getFontFileName());
        outline(mUi.labTips2, kCaptionOutline);
    }
    // curTimes counts donations already made, so the label shows what is left: 2 used of 5 reads
    // 3/5.
    setText(mUi.labTime, std::to_string(me.maxTimes - me.curTimes) + "/" + std::to_string(me.maxTimes));
    if (me.curTimes < me.maxTimes) {
        colour(mUi.labTime, kWhite);
    } else if (me.curTimes == me.maxTimes) {
        colour(mUi.labTime, kNoneLeft);
        outline(mUi.labTime, engine::Color3B(32, 7, 5));
    }
    setText(mUi.labLevel, "Lv" + std::to_string(building.level));
    colour(mUi.labLevel, kCaption);
    outline(mUi.labLevel, kCaptionOutline);
}

// Fills in the gain and price of the three offers. It runs once from initUI; later refreshes leave
// these labels as they are.
void MyGroupBuildLayer::iniJuanXian() {
    for (int kind = DONATE_COMMON; kind <= DONATE_MONEY; ++kind) {
        DonateLocalDT option;
        MyGroupModel::getInstance()->getDonateDataByType(static_cast<DonateType>(kind), &option);
        // This needs the kinds to be numbered 1 to 3 in the same order as the donations array.
        const tagUI_Donation& ui = mUi.donations[kind - 1];
        setText(ui.labExp, "+" + std::to_string(option.addExp));
        colour(ui.labExp, kGain);
        setText(ui.labPopularity, "+" + std::to_string(option.prestige));
        colour(ui.labPopularity, kGain);
        // The common donation is paid in coins and the other two in gold; donate makes the same
        // choice when it checks the funds.
        setText(ui.labCost, std::to_string(kind == DONATE_COMMON ? option.costCoin : option.costGold));
        colour(ui.labCost, kWhite);
    }
}

void MyGroupBuildLayer::onBtnClick(engine::Ref*, engine::ui::Widget::TouchEventType type, BUILD_CALLBACK_TYPE tag) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
    // The sound comes at the press and the action at the release, so a touch that is cancelled in
    // between clicks but does nothing.
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    switch (tag) {
        case BUILD_CALLBACK_CLOSE: onBtnExitCallBack(); break;
        case BUILD_CALLBACK_COMMON: donate(DONATE_COMMON); break;
        case BUILD_CALLBACK_HIGH: donate(DONATE_HIGH); break;
        case BUILD_CALLBACK_MONEY: donate(DONATE_MONEY); break;
    }
}

void MyGroupBuildLayer::donate(DonateType kind) {
    // Cleared before the checks, so even a press refused below makes closing ask for fresh guild
    // data.
    mNoDonationTried = false;
    DonateLocalDT option;
    MyGroupModel::getInstance()->getDonateDataByType(kind, &option);
    const MyInfo& me = *MyGroupModel::getInstance()->getMyInfo();
    // The allowance is checked before the funds: a player short of both is told about the
    // donations, not the money.
    if (me.curTimes >= me.maxTimes) {
        showTip(kNoDonationsLeftText);
        return;
    }
    const MainParam* player = MainModel::getInstance()->getMainParam();
    const bool coins = kind == DONATE_COMMON;
    // A price equal to the funds passes: 100 coins pay for a donation of 100.
    if ((coins ? option.costCoin : option.costGold) > (coins ? player->coin : player->gold)) {
        showTip(coins ? kFewCoinsText : kFewGoldText);
        return;
    }
    // Nothing is deducted here. The labels keep the old figures until the reply is announced to
    // updateSelf.
    MyGroupController::getInstance()->sendDonateBuildMsg(mType, kind);
}

// After a donate press the guild window wants fresh guild figures.
void MyGroupBuildLayer::onBtnExitCallBack() {
    if (!mNoDonationTried) MyGroupController::getInstance()->sendGetGroupMainMsg();
    dispose();
}

void MyGroupBuildLayer::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    // Other notices from the model are ignored, so a finished donation is what refreshes an open
    // window.
    if (notice == nullptr || notice->id != MyGroupController::kDonateBuild) return;
    showTip(kDonatedText);
    refreshBuildUIinfo();
}
