/*
 * Runs the screen of the gold draw: a press checks the player against the table, starts the
 * rolling counter and sends the request. The reply comes back through the model to updateSelf(),
 * which lets the counter land on the win after a delay. The counter then posts its finished
 * notice, and only getMoney() shows the reward and the figures for the next draw. mWinPending
 * links these steps and tells a landed win from a counter stopped by a refusal. Countdown ticks
 * and other players' results redraw their own parts.
 */
#include "GoldActivity/Screens/GoldActivityLayer.h"

#include "GoldActivity/GoldActivityController.h"
#include "GoldActivity/GoldActivityModel.h"
#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/RollNumGroup.h"
#include "Widget/SimpleRichText.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Easing.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kTipColour(249, 238, 130);
const engine::Color3B kRulesColour(175, 143, 125);
const engine::Color3B kDaysStroke(45, 91, 40);
const engine::Color3B kClockStroke(9, 78, 81);
const engine::Color3B kGreen(0, 255, 0);
constexpr const char* kRulesName = "Tips";
constexpr int kRulesFontSize = 20;
constexpr int kResultFontSize = 22;

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

void showTip(int textId) {
    CustomTips::showUtf8(commonText(textId), "Image/Icon/global/img_tishi_di.png", 35, kTipColour);
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void useSystemFont(engine::ui::Text* text) {
    if (text) text->setFontName(SystemUtils::getFontFileName());
}

void setStroked(engine::ui::Text* text, const std::string& value, const engine::Color3B& stroke) {
    if (text == nullptr) return;
    setTextOutlined(text, value, stroke, 2);
}

// Pads to two places for the clock: 7 gives "07" and 12 gives "12".
std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// Reads 0 outside the list, because the table's lists are parsed separately and one may be shorter
// than another.
int element(const std::vector<int>& list, int n) { return n >= 0 && n < static_cast<int>(list.size()) ? list[n] : 0; }

}  // namespace

GoldActivityLayer* GoldActivityLayer::create() { return engine::createInitialised(new GoldActivityLayer()); }

// The layer observes the model from construction, before init() asks for the table, so the reply
// cannot come too early to be heard.
GoldActivityLayer::GoldActivityLayer() : mObservation(this) {
    engine::NotificationCenter::getInstance()->addObserver(this, &GoldActivityLayer::getMoney, RollNumGroup::kFinished);
}

// Pairs with the constructor's addObserver: a finished notice posted later must not reach a
// destroyed layer.
GoldActivityLayer::~GoldActivityLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool GoldActivityLayer::init() {
    if (!engine::Layer::init()) return false;
    // The widgets are bound before the request goes out, so the handlers of the reply have
    // something to fill.
    initUI();
    GoldActivityController::getTableInfo();
    return true;
}

void GoldActivityLayer::onExit() {
    engine::Layer::onExit();
    engine::ui::LayoutReader::destroyInstance();
}

void GoldActivityLayer::initUI() {
    mUi.root = ScreenFrame("GoldActivityLayer", kLayoutFile)
                   .background("Image/Bg/img_bg_quanping.jpg")
                   .headBar(kHeadInfoKind, [] { routes::mainCity.replace(); })
                   .addTo(this);
    if (mUi.root == nullptr) return;
    bindWidgets(mUi.root, {
                              {"Pnl_GoldActivity", &mUi.pnlGoldActivity},
                              {"Img_Show", &mUi.imgShow},
                              {"Img_di", &mUi.imgDi},
                              {"Pnl_Num", &mUi.pnlNum},
                              {"Img_Tipsdi", &mUi.imgTipsdi},
                              {"ListView_news", &mUi.listNews},
                          });
    if (mUi.imgShow) mUi.imgShow->loadTexture(kShowImage);
    // The layout uses the name "Lab_Tips" twice, so each one is bound from its own parent: under
    // imgDi it is the notice that the draws are used up, under imgTipsdi it holds the rules.
    if (mUi.imgDi) {
        bindWidgets(mUi.imgDi, {
                                   {"Img_Best", &mUi.imgBest},
                                   {"Img_Residue", &mUi.imgResidue},
                                   {"Img_Cost", &mUi.imgCost},
                                   {"Lab_Best", &mUi.labBest, useSystemFont},
                                   {"Lab_Residue", &mUi.labResidue, useSystemFont},
                                   {"Lab_Cost", &mUi.labCost, useSystemFont},
                                   {"Lab_TimeA", &mUi.labTimeA, useSystemFont},
                                   {"Lab_TimeB", &mUi.labTimeB, useSystemFont},
                                   {"Btn_Play", &mUi.btnPlay, nullptr,
                                    [this](engine::Ref* sender, TouchType type) { onBtnClick(sender, type); }},
                                   {"Lab_Vtips", &mUi.labVtips, useSystemFont},
                                   {"Lab_Tips", &mUi.labFinished, useSystemFont},
                               });
    }
    if (mUi.imgTipsdi) bindWidgets(mUi.imgTipsdi, {{"Lab_Tips", &mUi.labTips, useSystemFont}});
    if (mUi.labFinished) setTextAddStroke(mUi.labFinished, kBlack, 2);
    // These stay hidden until a table arrives, because before that it is not known whether a draw
    // is left; setPanelInfo() then chooses what to show.
    for (engine::Node* hidden : std::vector<engine::Node*>{mUi.labCost, mUi.labResidue, mUi.labBest, mUi.labVtips,
                                                           mUi.labFinished, mUi.imgBest, mUi.imgResidue, mUi.imgCost})
        setShown(hidden, false);
    if (mUi.pnlNum) {
        mRollNum = RollNumGroup::createWithGameLayer(mUi.pnlNum, kDigits);
        if (mRollNum) mRollNum->setPosition(engine::Vec2(18, 35));
    }
    // Fills the clock at once rather than at the first tick. The model outlives the screen, so on
    // a second visit it may already hold a running time.
    showDownTime();
}

// A table redraws everything, but the player's own draw leaves out setSpendGoldInfo(). That call
// would put the counter on the win and show the new gold before the roll has ended, so getMoney()
// makes it instead.
void GoldActivityLayer::updateSelf(void* param) {
    const auto* change = static_cast<const ObserverParam*>(param);
    if (change == nullptr) return;
    switch (change->id) {
        case GOLD_ACTIVITY_TABLE:
            setPanelInfo();
            setOtherGetGold();
            setSpendGoldInfo();
            break;
        case GOLD_ACTIVITY_OWN_DRAW:
            setGetGold();
            setPanelInfo();
            setOtherGetGold();
            break;
        case GOLD_ACTIVITY_RESULTS: setOtherGetGold(); break;
        case GOLD_ACTIVITY_TICK: showDownTime(); break;
        case GOLD_ACTIVITY_DRAW_REFUSED: stopRefusedDraw(); break;
        default: break;
    }
}

// Sounds on the press and acts on the release. The checks run in order: activity over, no draws
// left, VIP level too low, gap in the table, too little gold. The player sees the first one that
// fails, and the later ones can index the table because the earlier ones have bounded n.
void GoldActivityLayer::onBtnClick(engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    GoldActivityModel* model = GoldActivityModel::getInstance();
    const GoldActivityTable table = model->getGoldTbale();
    // The number of draws made serves as the index of the next: after two draws n is 2, which
    // reads the third row.
    const int n = model->getChangeCount();
    MainParam* player = MainModel::getInstance()->getMainParam();
    if (model->getActOverSec() <= 0) {
        showTip(10023);
        return;
    }
    // The length of the VIP list decides how many draws there are; the other two lists are only
    // checked against it.
    if (n < 0 || n >= static_cast<int>(table.vip.size())) {
        showTip(10154);
        return;
    }
    if (player->vipLevel < table.vip[n]) {
        CustomPop::showUtf8(
            commonText(10155),
            [](engine::Ref*, CustomRetType answer) {
                if (answer == CustomRetType::Ok) routes::vipScene.push(1, -1);
            },
            CustomPopType::OkCancel);
        return;
    }
    // A cost or best-win list shorter than the VIP list would be read past its end below, so the
    // press ends here with a log entry.
    if (n >= static_cast<int>(table.cost.size()) || n >= static_cast<int>(table.show.size())) {
        engine::log("GoldActivityLayer: draw %d has no price or best win in the table", n);
        return;
    }
    if (player->gold < table.cost[n]) {
        navigation::addToRunningScene(CustomGoldTips::create(), 0, "CustomGoldTips");
        return;
    }
    if (mRollNum == nullptr) return;
    // The request is sent only if the counter reports that it started, which ties each request to
    // a roll.
    if (mRollNum->setRun()) GoldActivityController::changeGold();
    // Only the label changes here: 500 gold and a price of 88 show 412 while the stored gold waits
    // for the reply. stopRefusedDraw() puts the label back if the server says no.
    showResidue(player->gold - table.cost[n]);
}

// Marks a win as waiting and lets the counter roll on for kLandingSeconds before it is told where
// to stop. Clearing its actions first drops a landing still scheduled from before. The win is read
// from the model when the delay ends, not when it is set up.
void GoldActivityLayer::setGetGold() {
    if (mRollNum == nullptr) return;
    mWinPending = true;
    mRollNum->stopAllActions();
    mRollNum->runAction(engine::Sequence::create(engine::DelayTime::create(kLandingSeconds),
                                                 engine::CallFunc::create([this] {
                                                     mRollNum->setStop(GoldActivityModel::getInstance()->getGoldNum());
                                                 }),
                                                 nullptr));
}

// The counter stops where it stood before the draw and the button works again once it
// has; its stop settles nothing.
void GoldActivityLayer::stopRefusedDraw() {
    // Without a rolling counter there is nothing to stop, and the gold label was not lowered for a
    // draw in progress.
    if (mRollNum == nullptr || !mRollNum->getRunNum()) return;
    // Cleared before the stop, because the counter's finished notice leads to getMoney(), which
    // must find no win to settle.
    mWinPending = false;
    mRollNum->stopAllActions();
    // A refusal leaves the model's gold number alone, so this is still the figure from the last
    // draw or table.
    mRollNum->setStop(GoldActivityModel::getInstance()->getGoldNum());
    showResidue(MainModel::getInstance()->getMainParam()->gold);
}

// Answers the counter's finished notice. The flag is cleared first, so one win is settled once
// even if the notice comes again. The model's getMoney() then moves the player's own result into
// the list, and its notice brings updateSelf() back to redraw that list.
void GoldActivityLayer::getMoney(engine::Ref*) {
    if (!mWinPending) return;
    mWinPending = false;
    showPopReward();
    setSpendGoldInfo();
    GoldActivityModel::getInstance()->getMoney();
    if (mUi.labResidue) {
        // A short pulse draws the eye to the new gold: up to 1.6 times the size in 0.15 seconds,
        // then back to normal in 0.1.
        mUi.labResidue->runAction(
            engine::Sequence::create(engine::EaseSineOut::create(engine::ScaleTo::create(0.15f, 1.6f)),
                                     engine::EaseSineIn::create(engine::ScaleTo::create(0.1f, 1.0f)), nullptr));
    }
}

void GoldActivityLayer::showPopReward() {
    // The gold was already stored when the reply was read; this window presents the amount.
    PopReward::show({new PopRewardItem_Gold(GoldActivityModel::getInstance()->getGoldNum())}, nullptr);
}

void GoldActivityLayer::showResidue(int gold) {
    if (mUi.labResidue == nullptr) return;
    setStroked(mUi.labResidue, std::to_string(gold), kBlack);
    if (mUi.imgResidue) {
        // Placed again after each change because the text's width changes with its digits. An icon
        // at x 100 and 40 wide with a text 60 wide gives 100 + 40 + 30 = 170.
        mUi.labResidue->setPositionX(mUi.imgResidue->getPositionX() + mUi.imgResidue->getContentSize().width +
                                     mUi.labResidue->getContentSize().width / 2);
    }
}

// Switches between the figures of the next draw and the notice that none is left, then rebuilds
// the rules text. It can run while the counter still rolls, so it leaves the amounts themselves to
// setSpendGoldInfo().
void GoldActivityLayer::setPanelInfo() {
    GoldActivityModel* model = GoldActivityModel::getInstance();
    const GoldActivityTable table = model->getGoldTbale();
    const bool drawLeft = model->getChangeCount() < static_cast<int>(table.vip.size());
    for (engine::Node* node : std::vector<engine::Node*>{mUi.labBest, mUi.labResidue, mUi.labCost, mUi.imgBest,
                                                         mUi.imgResidue, mUi.imgCost})
        setShown(node, drawLeft);
    setShown(mUi.labFinished, !drawLeft);
    if (!drawLeft) {
        // The VIP note is only hidden here. Whether it shows depends on the next draw's level,
        // which setSpendGoldInfo() checks.
        setShown(mUi.labVtips, false);
        if (mUi.btnPlay) mUi.btnPlay->setBright(false);
    }
    if (mUi.labTips == nullptr) return;
    // This runs on each table and each own draw, so the earlier text is found by name and removed,
    // or the copies would pile up.
    if (engine::Node* old = mUi.labTips->getChildByName(kRulesName)) mUi.labTips->removeChild(old);
    SimpleRichText* rules = SimpleRichText::create();
    if (rules == nullptr) return;
    // Turns off sizing by content so that the label's size set below holds. The anchor at the top
    // left keeps the text's start in place whatever its height.
    rules->ignoreContentAdaptWithSize(false);
    rules->setAnchorPoint(engine::Vec2(0, 1));
    rules->setContentSize(mUi.labTips->getContentSize());
    rules->setPosition(engine::Vec2(-77, 120));
    rules->setString(table.tips, kRulesFontSize, kRulesColour);
    rules->setName(kRulesName);
    mUi.labTips->addChild(rules);
}

// Puts the counter on the last win and shows the player's real gold, then the best win, price and
// VIP note of the next draw. The first two are done even when no draw is left, because the last
// win still has to be settled.
void GoldActivityLayer::setSpendGoldInfo() {
    GoldActivityModel* model = GoldActivityModel::getInstance();
    const GoldActivityTable table = model->getGoldTbale();
    const int n = model->getChangeCount();
    if (mRollNum) mRollNum->setCurNum(model->getGoldNum());
    showResidue(MainModel::getInstance()->getMainParam()->gold);
    if (n < 0 || n >= static_cast<int>(table.vip.size())) return;
    setStroked(mUi.labBest, std::to_string(element(table.show, n)), kBlack);
    setStroked(mUi.labCost, std::to_string(element(table.cost, n)), kBlack);
    if (mUi.btnPlay) mUi.btnPlay->setBright(true);
    // A level of 0 means no VIP is needed and hides the note; a level of 2 shows "V2" followed by
    // the common text.
    const bool needsVip = table.vip[n] >= 1;
    setShown(mUi.labVtips, needsVip);
    if (needsVip) setStroked(mUi.labVtips, "V" + std::to_string(table.vip[n]) + commonText(10156), kBlack);
}

// Builds each line by weaving a result into the table's info text, which is cut at '@'. The pieces
// "Player ", " won " and " gold" with the result "Ann", "50" give "Player Ann won 50 gold". Pieces
// beyond the result's two values are added as they are.
void GoldActivityLayer::setOtherGetGold() {
    if (mUi.listNews == nullptr) return;
    GoldActivityModel* model = GoldActivityModel::getInstance();
    std::vector<std::string> pieces;
    StringFormat::parseCsvStringVec(model->getGoldTbale().info, pieces, '@');
    // The list is rebuilt from the model each time, so dropped results disappear without being
    // tracked here.
    mUi.listNews->removeAllItems();
    for (const OtherPlayerChange& result : model->getOtherChange()) {
        std::string line;
        for (size_t i = 0; i < pieces.size(); ++i) {
            line += pieces[i];
            if (i < result.size()) line += result[i];
        }
        SimpleRichText* text = SimpleRichText::create();
        if (text == nullptr) continue;
        text->setString(line, kResultFontSize, kGreen);
        text->formatText();
        mUi.listNews->pushBackCustomItem(text);
    }
    // The view is laid out before the scroll, so that the bottom is that of the new lines, where
    // the newest result stands.
    mUi.listNews->refreshView();
    mUi.listNews->scrollToBottom(0.01f, false);
}

// Shows the time to the activity's end, not the one to its opening. Each model tick calls it.
void GoldActivityLayer::showDownTime() {
    GoldActivityFormatTime time;
    formatDetailsTime(GoldActivityModel::getInstance()->getActOverSec(), time);
    setStroked(mUi.labTimeA, time.days, kDaysStroke);
    setStroked(mUi.labTimeB, time.clock, kClockStroke);
}

// Splits seconds by taking remainders: 93784 gives 1 day, 2 hours, 3 minutes and 4 seconds, so the
// clock part starts with "02". Days are not padded, and a negative time reads as zero.
void GoldActivityLayer::formatDetailsTime(int seconds, GoldActivityFormatTime& out) {
    if (seconds < 1) seconds = 0;
    const int days = seconds / 86400;
    const int hours = seconds % 86400 / 3600;
    const int minutes = seconds % 3600 / 60;
    const int rest = seconds % 60;
    out.days = std::to_string(days) + commonText(10150);
    out.clock = twoDigits(hours) + commonText(10151) + twoDigits(minutes) + commonText(10152) + twoDigits(rest) +
                commonText(10153);
}
