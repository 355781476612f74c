// The finger-guess game with the chosen hero: hands, outcomes, the paid change to a win,
// the win-count prizes and the bought plays with their VIP dialogs.
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroParam.h"
#include "LoveModule/LoveController.h"
#include "LoveModule/LoveModel.h"
#include "LoveModule/Screens/LoveGains.h"
#include "LoveModule/Screens/LoveLayer.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "VipModule/VipModel.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdlib>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// Both rows are read through searchToolSystemById for their "value": kDrinkRow holds the least
// hero level that may open the game, kFriendShipItemRow the item id that stands for friendship
// among the prizes.
constexpr int kDrinkRow = 10088, kFriendShipItemRow = 10111;
constexpr int kTextNoGames = 20300, kTextTopVip = 20287, kTextWins = 20291, kTextWon = 20292, kTextTimes = 20067;
// kTextDays closes two different lines, the win total in guessTips and the play count in the VIP
// dialog, so changing that text alters both.
constexpr int kTextDays = 10049, kTextVipCount = 20294;
// kPrizes bounds the loops over winBtns and winLabels, and its indexes 0 to 4 are the ones kept in
// a hero's guessReward. kPreviewSlots counts the item slots of the preview, whose last one is kept
// for friendship.
constexpr int kPrizes = 5, kPreviewSlots = 3;
// Node name given to each icon put into a preview slot, so that the next preview can find it there
// and remove it.
constexpr const char* kPrizeIcon = "PRIZE_ICON";
const engine::Color3B kStroke(125, 25, 14);

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

void tip(const std::string& text) {
    CustomTips::showUtf8(text, "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

// Rock is the default, so a value outside the three hands also shows rock instead of leaving the
// image without a path.
std::string handImage(int hand) {
    switch (hand) {
        case FINGER_ENTER_SCISSORS: return "Image/Icon/global/img_jiandao.png";
        case FINGER_ENTER_PAPER: return "Image/Icon/global/img_bu.png";
        default: return "Image/Icon/global/img_shitou.png";
    }
}

// The hero's hand that gives this outcome against the player's.
int heroHandFor(int player, int outcome) {
    // Both tables are indexed by the player's hand, with 0 as filler because the hands start at 1.
    // For a player's rock (1), a win gives scissors from beats[1] and a loss gives paper from
    // losesTo[1].
    const int beats[] = {0, FINGER_ENTER_SCISSORS, FINGER_ENTER_PAPER, FINGER_ENTER_ROCK};
    const int losesTo[] = {0, FINGER_ENTER_PAPER, FINGER_ENTER_ROCK, FINGER_ENTER_SCISSORS};
    // Keeps the index within the four table entries; without it a hand of 0 or 4 would read filler
    // or memory past the end.
    if (player < 1 || player > 3) return FINGER_ENTER_ROCK;
    if (outcome == FINGER_RESULT_WIN) return beats[player];
    if (outcome == FINGER_RESULT_LOSE) return losesTo[player];
    // A draw shows the same hand on both sides, and so does an outcome that is neither win nor
    // loss.
    return player;
}

// Reads the win counts that unlock the prizes, in prize order, so entry 0 belongs to the first
// button. Without a row the list is empty, and it may be shorter than kPrizes, so callers check
// the size before they index it.
std::vector<int> thresholdsOf(int petId) {
    std::vector<int> out;
    if (const RowData* row = rowOrLog(DataManager::getInstance()->searchLoveFingerById(petId), "affection screen",
                                      DATA_LOVE_FINGER, petId))
        StringFormat::parseCsvStringVec(row->getStringData("win"), out);
    return out;
}

// Lets a missing root count as a missing widget, so callers test just the result.
template <class W>
W* seek(engine::Node* root, const std::string& name) {
    return root != nullptr ? engine::ui::Helper::seekWidgetByName<W>(root, name) : nullptr;
}

// Takes a null node without complaint, since the bound widgets of this view may be absent from the
// layout.
void show(engine::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

int gold() { return static_cast<int>(MainModel::getInstance()->getMainParam()->gold); }

// Adds the tip to the running scene rather than to this layer. If there is no scene or the tip
// can't be created, nothing is shown.
void showGoldTips() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (CustomGoldTips* tips = CustomGoldTips::create(); tips != nullptr && running != nullptr) running->addChild(tips);
}

}  // namespace

// Binds the widgets and notes the resting places of the two cards. This has to come before
// initDrink, which moves the cards off screen and relies on the noted positions. Without
// "Pnl_drink" everything else stays unbound, which is why the later methods test their widgets for
// null.
void LoveLayer::initDrinkView() {
    bindWidgets(mUi.root, {{"Pnl_drink", &mUi.drinkPanel}});
    if (mUi.drinkPanel == nullptr) return;
    const WidgetTouch notify([this](engine::Ref* sender, TouchType type) { onBtnNotify(sender, type); });
    bindWidgets(mUi.drinkPanel, {
                                    {"Img_di1", &mUi.drinkGame},
                                    {"Img_di2Prize", &mUi.prizeBody},
                                    {"Panel_5prize", &mUi.prizePreview, nullptr,
                                     [this](engine::Ref*, TouchType type) {
                                         // The click sounds on press, but the preview closes on
                                         // release, and it is the whole panel that reacts, not a
                                         // separate close button.
                                         if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
                                         if (type == TouchType::ENDED) mUi.prizePreview->setVisible(false);
                                     }},
                                    {"Lab_tips", &mUi.guessTips, useUiFont},
                                    {"Lab_Times", &mUi.guessTimes, useUiFont},
                                    {"Img_hero", &mUi.drinkHero},
                                    {"Img_lead", &mUi.drinkLead},
                                    {"Pnl_reward", &mUi.rewardPanel},
                                    {"Pnl_began", &mUi.handsPanel},
                                    {"Btn_quantou", &mUi.rockBtn, nullptr, notify},
                                    {"Btn_jiandao", &mUi.scissorsBtn, nullptr, notify},
                                    {"Btn_bu", &mUi.paperBtn, nullptr, notify},
                                    {"Pnl_finger", &mUi.fingerPanel},
                                    {"Img_go1", &mUi.heroHand},
                                    {"Img_go2", &mUi.playerHandImg},
                                    {"addGuessBtn", &mUi.addGuessBtn, nullptr, notify},
                                    {"Img_result", &mUi.resultImg},
                                    {"changeMing", &mUi.changePanel},
                                });
    show(mUi.prizePreview, false);
    // Taken while the cards still stand where the layout put them; enterDrink slides them in
    // relative to these points, and initDrink and exitDrink keep their y.
    if (mUi.drinkHero != nullptr) mUi.drinkHeroPos = mUi.drinkHero->getPosition();
    if (mUi.drinkLead != nullptr) mUi.drinkLeadPos = mUi.drinkLead->getPosition();
    if (mUi.rewardPanel != nullptr) {
        for (int n = 0; n < kPrizes; ++n) {
            // The widget names count from 1 while the prize index counts from 0: n = 0 binds
            // "Btn_win1" and "Lab_win1". The strings are named locals so that the c_str() pointers
            // stay valid through the bindWidgets call.
            const std::string button = "Btn_win" + std::to_string(n + 1);
            const std::string label = "Lab_win" + std::to_string(n + 1);
            bindWidgets(mUi.rewardPanel, {{button.c_str(), &mUi.winBtns[n], nullptr,
                                           [this, n](engine::Ref*, TouchType type) { onViewGuessPrize(type, n); }},
                                          {label.c_str(), &mUi.winLabels[n], useUiFont}});
        }
    }
    if (mUi.changePanel != nullptr) {
        bindWidgets(mUi.changePanel, {
                                         {"Btn_again", &mUi.againBtn, nullptr, notify},
                                         {"Btn_win", &mUi.changeBtn, nullptr, notify},
                                         {"Lab_cost", &mUi.changeCost, useUiFont},
                                     });
    }
}

// Builds the dialog that sells further plays once and leaves it hidden; onGuessCountInfo fills in
// price and remaining count each time it shows it. If the frame can't be built, buyDialog stays
// null and onGuessCountInfo returns without opening it.
void LoveLayer::initVipUI_1() {
    mUi.buyDialog =
        ScreenFrame("affection screen", "Image/UiNewbuy/UIVip_State.ExportJson").unfitted().rootOrder(3).addTo(this);
    if (mUi.buyDialog == nullptr) return;
    mUi.buyDialog->setVisible(false);
    const WidgetTouch notify([this](engine::Ref* sender, TouchType type) { onBtnNotify(sender, type); });
    // Makes a setup callback for a label whose text is fixed. The id is captured by value because
    // the callback outlives the call that made it.
    const auto text = [](int id) {
        return [id](engine::ui::Text* label) {
            useUiFont(label);
            label->setString(commonText(id));
        };
    };
    // These widgets get their content here and aren't touched again, so local pointers are enough;
    // the ones that change later are kept in mUi.
    engine::ui::Text *first = nullptr, *second = nullptr, *fourth = nullptr;
    engine::ui::ImageView* vip = nullptr;
    bindWidgets(mUi.buyDialog, {
                                   {"Img_Bg", &mUi.buyBody},
                                   {"Btn_Tips_Buy_OK", &mUi.buyOk, nullptr, notify},
                                   {"Btn_Tips_Buy_Cancel", &mUi.buyCancel, nullptr, notify},
                                   {"Btn_Tips_Buy_Close", &mUi.buyClose, nullptr, notify},
                                   {"Label_wenzi1", &first, text(20284)},
                                   {"Label_wenzi2", &second, text(20285)},
                                   {"Label_wenzi4", &fourth, text(20286)},
                                   {"Img_Vip", &vip},
                                   {"Lab_Cost", &mUi.buyCost, useUiFont},
                                   {"Lab_Left_Times", &mUi.buyLeft, useUiFont},
                               });
    if (vip != nullptr) vip->loadTexture(getVipIcon(VipModel::getInstance()->getCurVipLv()));
}

// Builds the hidden dialog that onGuessCountInfo opens when no more plays can be bought at the
// current VIP level but a higher level exists. Icon and count are left for that moment, as they
// depend on the level found then.
void LoveLayer::initVipUI_2() {
    mUi.vipDialog =
        ScreenFrame("affection screen", "Image/UiNewbuy/UiVipUp.ExportJson").unfitted().rootOrder(3).addTo(this);
    if (mUi.vipDialog == nullptr) return;
    mUi.vipDialog->setVisible(false);
    const WidgetTouch notify([this](engine::Ref* sender, TouchType type) { onBtnNotify(sender, type); });
    engine::ui::Text *tips1 = nullptr, *tips2 = nullptr;
    bindWidgets(mUi.vipDialog, {
                                   {"Img_di", &mUi.vipBody},
                                   {"Img_Vip", &mUi.vipIcon},
                                   {"Lab_Tips1", &tips1,
                                    [](engine::ui::Text* label) {
                                        useUiFont(label);
                                        label->setString(commonText(kTextTopVip));
                                    }},
                                   {"Lab_Tips2", &tips2, useUiFont},
                                   {"Lab_Count", &mUi.vipCount, useUiFont},
                                   {"Btn_Vip_OK", &mUi.vipOk, nullptr, notify},
                                   {"Btn_Vip_Cancel", &mUi.vipCancel, nullptr, notify},
                                   {"Btn_Vip_Close", &mUi.vipClose, nullptr, notify},
                               });
}

std::string LoveLayer::getVipIcon(int level) { return "Image/UIVip/VipLv/img_vip_" + std::to_string(level) + ".png"; }

// Looks for the nearest higher VIP level that allows more bought plays than the current one. If
// level 3 allows 2, level 4 allows 2 and level 5 allows 4, it returns 5 and sets buyCount to 4.
// With no row above the current level it returns the current level and leaves buyCount as the
// caller set it, so the caller must initialise it.
int LoveLayer::getNextValidVip(int& buyCount) {
    DataTable* vip = DataManager::getInstance()->getDTVip();
    int level = VipModel::getInstance()->getCurVipLv();
    const RowData* current =
        rowOrLog(vip != nullptr ? vip->searchDataById(level) : nullptr, "LoveDrinkView", DATA_VIP, level);
    // Without a row for the current level the count to beat is 0, so the first higher level with a
    // positive number ends the search.
    const int now = current != nullptr ? current->getIntData("buyDrinkNum") : 0;
    // Probes: the first VIP level without a row is the end of the list.
    for (int next = level + 1; vip != nullptr; ++next) {
        const RowData* row = vip->searchDataById(next);
        if (row == nullptr) break;
        level = next;
        buyCount = row->getIntData("buyDrinkNum");
        if (buyCount > now) break;
    }
    return level;
}

// Checks the level gate first and the play count second, each with its own tip, and changes the
// view state only when both pass. A hero whose guessTyp is set gets in even when the store's count
// is below 1.
void LoveLayer::openDrink(const LOVE_HERO_INFO& hero) {
    const RowData* gate = rowOrLog(DataManager::getInstance()->searchToolSystemById(kDrinkRow), "affection screen",
                                   DATA_TOOL_SYSTEM, kDrinkRow);
    if (gate == nullptr) return;
    if (hero.level < gate->getIntData("value")) return levelTip(gate->getIntData("value"));
    if (!hero.guessTyp && *LoveModel::getInstance()->getGuessCount() < 1) return tip(commonText(kTextNoGames));
    // The state is set before switchState runs, and the hero view leaves before initDrink puts the
    // cards at their starting points.
    mState = LOVE_VIEW_DRINK;
    switchState();
    exitHero();
    initDrink();
}

// Puts the game into its opening state: cards outside the screen, hands and prizes shown, result,
// shaking hands, change offer and preview hidden. It undoes what an earlier game left behind, so
// it must run before enterDrink slides the cards in.
void LoveLayer::initDrink() {
    engine::Director* director = engine::Director::getInstance();
    if (mUi.drinkHero != nullptr) {
        const RowData* tool =
            rowOrLog(DataManager::getInstance()->searchToolById(mCurHeroId), "affection screen", DATA_TOOL, mCurHeroId);
        // The texture is loaded before the position is set, so the width read below is taken after
        // the card has changed. A card 400 wide is placed at x = -200, and its y stays that of the
        // layout.
        mUi.drinkHero->loadTexture(
            ResourceUtils::getHeroCompleteCardPath(tool != nullptr ? tool->getIntData("resId") : 0));
        mUi.drinkHero->setPosition(engine::Vec2(-mUi.drinkHero->getContentSize().width / 2, mUi.drinkHeroPos.y));
    }
    if (mUi.drinkLead != nullptr) {
        const HeroParam* lead = HeroModel::getInstance()->getMainHero();
        mUi.drinkLead->loadTexture(lead == nullptr || lead->sexTyp == 0 ? "Image/Icon/integrityCard/41099.png"
                                                                        : "Image/Icon/integrityCard/41098.png");
        mUi.drinkLead->setPosition(engine::Vec2(
            director->getVisibleSize().width + mUi.drinkLead->getContentSize().width / 2, mUi.drinkLeadPos.y));
    }
    setFingerGuseePanelInfo();
    // Leftovers of an earlier round: a loss or draw leaves the result image and the change offer
    // on screen until the player picks one of its buttons.
    for (engine::Node* hidden :
         std::initializer_list<engine::Node*>{mUi.fingerPanel, mUi.resultImg, mUi.changePanel, mUi.prizePreview}) {
        show(hidden, false);
    }
    show(mUi.handsPanel, true);
    show(mUi.rewardPanel, true);
    // Starting a round fades this panel to opacity 0, and making it visible alone would leave it
    // transparent.
    if (mUi.handsPanel != nullptr) mUi.handsPanel->setOpacity(255);
}

// Slides both cards in over 0.4 seconds from where initDrink put them. The player's card stops 100
// units to the left of its layout position, the hero's exactly on its own.
void LoveLayer::enterDrink() {
    if (mUi.drinkHero != nullptr) mUi.drinkHero->runAction(engine::MoveTo::create(0.4f, mUi.drinkHeroPos));
    if (mUi.drinkLead != nullptr)
        mUi.drinkLead->runAction(engine::MoveTo::create(0.4f, mUi.drinkLeadPos + engine::Vec2(-100, 0)));
    mChangeEnabled = true;
    if (mUi.talkBubble == nullptr) return;
    // The opening line is spoken from the callback, after the bubble has reached its place.
    mUi.talkBubble->runAction(
        engine::Sequence::create(engine::MoveTo::create(0.4f, mUi.talkBubblePos),
                                 engine::CallFunc::create([this] { setHeroRandFingerSay("begainAnswer"); })));
}

// Slides the cards back to the off-screen points that initDrink uses, in half the time of the
// entry. The game body disappears at once, while the panel around it stays until the talk bubble
// is gone.
void LoveLayer::exitDrink() {
    engine::Director* director = engine::Director::getInstance();
    if (mUi.drinkHero != nullptr) {
        mUi.drinkHero->runAction(
            engine::MoveTo::create(0.2f, engine::Vec2(-mUi.drinkHero->getContentSize().width / 2, mUi.drinkHeroPos.y)));
    }
    if (mUi.drinkLead != nullptr) {
        mUi.drinkLead->runAction(engine::MoveTo::create(
            0.2f, engine::Vec2(director->getVisibleSize().width + mUi.drinkLead->getContentSize().width / 2,
                               mUi.drinkLeadPos.y)));
    }
    show(mUi.drinkGame, false);
    // Handed to dropTalkBubble as its follow-up: the back button is enabled and the hero view
    // brought in from here, not at the start of the exit, so that the two views don't change
    // places midway.
    const auto back = [this] {
        mBackEnabled = true;
        show(mUi.drinkPanel, false);
        enterHero(false);
    };
    dropTalkBubble(back);
}

// Redraws prize labels, buttons and counters from the stored hero. It keeps nothing of its own, so
// it can be called after each reply that changes wins, plays or claimed prizes, as the result,
// change and prize handlers do.
void LoveLayer::setFingerGuseePanelInfo() {
    const LOVE_HERO_INFO* hero = curHero();
    if (hero == nullptr) return;
    const std::vector<int> thresholds = thresholdsOf(hero->petId);
    for (int i = 0; i < kPrizes; ++i) {
        const int threshold = i < static_cast<int>(thresholds.size()) ? thresholds[i] : 0;
        if (engine::ui::Text* label = mUi.winLabels[i]) {
            setTextOutlined(label, std::to_string(threshold) + commonText(kTextWins), kStroke, 2.0f);
        }
        engine::ui::Button* button = mUi.winBtns[i];
        if (button == nullptr) continue;
        // guessReward holds prize indexes, not win counts, so the search is for i and not for the
        // threshold.
        const bool claimed =
            std::find(hero->guessReward.begin(), hero->guessReward.end(), i) != hero->guessReward.end();
        // Each refresh would otherwise add another endless pulse on top of the running one, and a
        // prize just claimed would go on pulsing.
        button->stopAllActions();
        button->setBright(!claimed);
        // The pulse marks a prize that can be taken now. With 7 wins and thresholds of 5 and 10,
        // the first button pulses until claimed and the second stays still. onViewGuessPrize
        // applies the same test, so the two have to change together.
        if (!claimed && hero->guessRcount >= threshold) {
            button->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f), engine::DelayTime::create(0.2f),
                                         engine::ScaleTo::create(0.3f, 1.0f))));
        }
    }
    setTextOutlined(mUi.guessTips, commonText(kTextWon) + std::to_string(hero->guessRcount) + commonText(kTextDays),
                    kStroke, 2.0f);
    if (mUi.guessTimes != nullptr)
        mUi.guessTimes->setString("(" + commonText(kTextTimes) + std::to_string(hero->guessCount) + ")");
}

// Sorts the view's buttons by comparing the sender with the bound widgets. Choices that need the
// server send a request through LoveController; the screen moves on when the reply handlers run.
void LoveLayer::onDrinkButton(engine::Ref* sender) {
    LOVE_HERO_INFO* hero = curHero();
    if (hero == nullptr) return;
    const int petId = hero->petId;
    if (sender == mUi.rockBtn || sender == mUi.scissorsBtn || sender == mUi.paperBtn) {
        // With no plays left a hand button asks for the purchase information instead. This comes
        // before the mHandEnabled test, so it doesn't use up the lock.
        if (hero->guessCount <= 0) return LoveController::buyGuessCountInfo(petId);
        if (!mHandEnabled) return;
        // Locks the three hands for the whole round, since the request goes out only after the
        // animation and a second tap would start another round. The result animation or
        // backToHands releases the lock.
        mHandEnabled = false;
        onFingerEnter(sender == mUi.rockBtn       ? FINGER_ENTER_ROCK
                      : sender == mUi.scissorsBtn ? FINGER_ENTER_SCISSORS
                                                  : FINGER_ENTER_PAPER);
    } else if (sender == mUi.addGuessBtn) {
        LoveController::buyGuessCountInfo(petId);
    } else if (sender == mUi.buyOk) {
        show(mUi.buyDialog, false);
        // The price is the one the store holds from the replies. Gold equal to the price is
        // enough; with less, the dialog is already closed and the gold tip takes its place.
        if (gold() < LoveModel::getInstance()->getBuyGuessPrice()) return showGoldTips();
        LoveController::buyGuessCount(petId);
    } else if (sender == mUi.buyCancel || sender == mUi.buyClose) {
        show(mUi.buyDialog, false);
    } else if (sender == mUi.vipOk) {
        show(mUi.vipDialog, false);
        routes::vipScene.push(0, -1);
    } else if (sender == mUi.vipCancel || sender == mUi.vipClose) {
        show(mUi.vipDialog, false);
    } else if (sender == mUi.againBtn) {
        // Must be set before the request: onChangeGuess reads it to tell a plain return to the
        // hands from a result changed to a win.
        mChangingFate = false;
        LoveController::changeGuess(petId, 0);
    } else if (sender == mUi.changeBtn && mChangeEnabled) {
        if (gold() < LoveModel::getInstance()->getChangeGuessPrice()) return showGoldTips();
        // Stops a second tap from paying twice while the hands shake and the reply is awaited.
        // onChangeGuess sets it again.
        mChangeEnabled = false;
        onChangeMingEnter();
    }
}

// Shakes both hands as rocks and then calls done, which sends the request. The callback hangs on
// the player's hand alone, so it runs once; if that image is missing it runs at once, so the round
// goes on without the animation.
void LoveLayer::shakeHands(std::function<void()> done) {
    show(mUi.fingerPanel, true);
    show(mUi.handsPanel, false);
    const auto shake = [](engine::ui::ImageView* hand, float sign, std::function<void()> end) {
        if (hand == nullptr) {
            if (end) end();
            return;
        }
        // Covers the hand left from the previous round, so nothing of a result is seen until
        // setFingerGuseeInfo loads the new images.
        hand->loadTexture(handImage(FINGER_ENTER_ROCK));
        std::vector<engine::FiniteTimeAction*> steps;
        for (int twice = 0; twice < 2; ++twice) {
            steps.push_back(engine::RotateBy::create(0.25f, 30 * sign));
            steps.push_back(engine::RotateBy::create(0.25f, -30 * sign));
        }
        // The turns cancel out: 30 and -30 twice, then 60 and -60, so each hand ends at the angle
        // it started from and repeated rounds don't tilt it. They take 1.35 seconds, and the pause
        // before the callback makes it 1.65.
        steps.push_back(engine::RotateBy::create(0.25f, 60 * sign));
        steps.push_back(engine::RotateBy::create(0.1f, -60 * sign));
        if (end) {
            steps.push_back(engine::DelayTime::create(0.3f));
            steps.push_back(engine::CallFunc::create(end));
        }
        hand->runAction(engine::Sequence::create(steps));
    };
    shake(mUi.playerHandImg, 1, std::move(done));
    // The opposite sign mirrors the hero's hand; it has no callback, or the request would go out
    // twice.
    shake(mUi.heroHand, -1, nullptr);
}

// Fades the hand buttons for 0.3 seconds, shakes for 1.65 and only then sends the guess, so the
// reply can't overtake the animation.
void LoveLayer::onFingerEnter(FINGER_ENTER_TYPE hand) {
    show(mUi.rewardPanel, false);
    // Kept in a member because the hand is needed twice later, when the request is sent and when
    // the reply's outcome is turned into the hero's hand.
    mPlayerHand = hand;
    const auto play = [this] {
        shakeHands([this] {
            // The hero is looked up again here rather than captured, because about two seconds
            // have passed and a parse in between may have moved the list that the pointer leads
            // into.
            if (const LOVE_HERO_INFO* hero = curHero()) LoveController::fingerGuess(hero->petId, mPlayerHand);
        });
    };
    if (mUi.handsPanel == nullptr) return play();
    mUi.handsPanel->runAction(engine::Sequence::create(engine::FadeOut::create(0.3f), engine::CallFunc::create(play)));
}

// Replays the shake for the paid change. The hands panel is already hidden and faded from the
// first round, so its fade serves here as a 0.3 second pause before the result is cleared.
void LoveLayer::onChangeMingEnter() {
    const auto change = [this] {
        show(mUi.resultImg, false);
        show(mUi.changePanel, false);
        shakeHands([this] {
            // Set just before the request, so that onChangeGuess presents the reply as a win.
            mChangingFate = true;
            if (const LOVE_HERO_INFO* hero = curHero()) LoveController::changeGuess(hero->petId, 1);
        });
    };
    if (mUi.handsPanel == nullptr) return change();
    mUi.handsPanel->runAction(
        engine::Sequence::create(engine::FadeOut::create(0.3f), engine::CallFunc::create(change)));
}

// Presents a finished round, either from a guess or from a paid change that always counts as a
// win. The outcome is turned back into a pair of hands: a player's paper with a loss shows the
// hero's scissors.
void LoveLayer::setFingerGuseeInfo(int outcome) {
    const char* columns[] = {"", "winAnswer", "loseAnswer", "dogFallAnswer"};
    // The outcome indexes the column table here and the image table in setFingerFailWinTips, which
    // has no check of its own, so anything outside 1 to 3 has to stop here.
    if (outcome < FINGER_RESULT_WIN || outcome > FINGER_RESULT_DRAW) return;
    setFingerFailWinTips(outcome);
    if (outcome == FINGER_RESULT_WIN) showPopReward();
    setFingerGuseePanelInfo();
    setHeroRandFingerSay(columns[outcome]);
    if (mUi.playerHandImg != nullptr) mUi.playerHandImg->loadTexture(handImage(mPlayerHand));
    if (mUi.heroHand != nullptr) mUi.heroHand->loadTexture(handImage(heroHandFor(mPlayerHand, outcome)));
}

// Pops up the result image and then parts ways. A win clears itself and returns to the hands after
// 2.6 seconds. A loss or draw stays on screen and opens the change offer after 0.8 seconds, until
// the player picks one of its two buttons. The outcome must be 1 to 3.
void LoveLayer::setFingerFailWinTips(int outcome) {
    engine::ui::ImageView* result = mUi.resultImg;
    if (result == nullptr) return;
    const char* images[] = {"", "Image/Icon/global/img_shengli.png", "Image/Icon/global/img_shibai.png",
                            "Image/Icon/global/img_pingju.png"};
    result->setVisible(true);
    // Start values for the animation: the image grows from a tenth of its size while it fades in,
    // and a win before this one has left it faded out.
    result->setOpacity(0);
    result->loadTexture(images[outcome]);
    result->setScale(0.1f);
    engine::FiniteTimeAction* after = nullptr;
    if (outcome == FINGER_RESULT_WIN) {
        after = engine::Sequence::create(
            {engine::FadeIn::create(0.3f), engine::DelayTime::create(1.0f), engine::CallFunc::create([this] {
                 // Runs 1.3 seconds in, while the win image is still up; the panels come back only
                 // after it has faded.
                 setFingerAddlove();
                 mHandEnabled = true;
             }),
             engine::DelayTime::create(1.0f), engine::FadeOut::create(0.3f), engine::CallFunc::create([this] {
                 show(mUi.handsPanel, true);
                 if (mUi.handsPanel != nullptr) mUi.handsPanel->setOpacity(255);
                 show(mUi.rewardPanel, true);
                 show(mUi.fingerPanel, false);
             })});
    } else {
        after = engine::Sequence::create(
            {engine::FadeIn::create(0.3f), engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
                 show(mUi.rewardPanel, false);
                 show(mUi.changePanel, true);
                 if (mUi.changeCost != nullptr)
                     mUi.changeCost->setString(std::to_string(LoveModel::getInstance()->getChangeGuessPrice()));
                 // The hands may be used again from here, although their panel stays hidden until
                 // backToHands or a win shows it.
                 mHandEnabled = true;
             })});
    }
    // Growing and fading in run side by side for 0.3 seconds; the rest of the sequence follows on
    // its own.
    result->runAction(engine::Spawn::create(engine::ScaleTo::create(0.3f, 1.0f), after));
}

// Returns to the choice of hands after a round that was not changed to a win, and releases both
// button locks. initDrink resets much the same panels, so a panel added to the game usually needs
// a line in both.
void LoveLayer::backToHands() {
    show(mUi.changePanel, false);
    show(mUi.resultImg, false);
    show(mUi.fingerPanel, false);
    show(mUi.handsPanel, true);
    if (mUi.handsPanel != nullptr) {
        // A fade still running would go on lowering the opacity after it is set to full on the
        // next line.
        mUi.handsPanel->stopAllActions();
        mUi.handsPanel->setOpacity(255);
    }
    show(mUi.rewardPanel, true);
    mHandEnabled = true;
    mChangeEnabled = true;
}

// Handles the reply to both buttons of the change offer. After a paid change the round is shown
// again as a win, whose animation brings the hands back; otherwise the gain, rewards and counters
// are shown and the hands return at once.
void LoveLayer::onChangeGuess() {
    mChangeEnabled = true;
    if (mChangingFate) return setFingerGuseeInfo(FINGER_RESULT_WIN);
    setFingerAddlove();
    showPopReward();
    setFingerGuseePanelInfo();
    backToHands();
}

// Shows one goodwill gain per call and removes it from the store's own list, which the reference
// leads into. With 5 and 8 queued, the first call floats +5 and the next +8. If the panel is
// missing, the gain stays queued.
void LoveLayer::setFingerAddlove() {
    std::vector<int>& queue = *LoveModel::getInstance()->getFingerGoodWillAddVec();
    if (queue.empty() || mUi.drinkPanel == nullptr) return;
    const int gain = queue.front();
    queue.erase(queue.begin());
    lovegains::floatGain(mUi.drinkPanel, 0, "+" + std::to_string(gain), nullptr, nullptr);
}

// Says a random line from the given column of the hero's finger-guess row, which lists talk ids;
// the text itself comes from the talk table. The column names are passed in by enterDrink and
// setFingerGuseeInfo.
void LoveLayer::setHeroRandFingerSay(std::string column) {
    const RowData* row = rowOrLog(DataManager::getInstance()->searchLoveFingerById(mCurHeroId), "affection screen",
                                  DATA_LOVE_FINGER, mCurHeroId);
    std::vector<int> ids;
    if (row != nullptr) StringFormat::parseCsvStringVec(row->getStringData(column), ids);
    // A column without ids has nothing to say.
    if (ids.empty()) return;
    // Seeding on each call ties the choice to secondNow(): calls that get the same value pick the
    // same position in a list of the same length.
    std::srand(static_cast<unsigned>(secondNow()));
    // The remainder keeps the index in range, 0 to 2 for three ids; the list must not be empty
    // here, as dividing by a size of 0 is undefined.
    const int talkId = ids[std::rand() % ids.size()];
    const RowData* talk =
        rowOrLog(DataManager::getInstance()->searchLoveTalkById(talkId), "affection screen", DATA_LOVE_TALK, talkId);
    animationTalkOut(talk != nullptr ? talk->getStringData("answer") : "", true);
}

// Chooses what to offer when the purchase information has arrived: the buy dialog while purchases
// remain, the VIP dialog when a higher level exists, or a tip when there is none.
void LoveLayer::onGuessCountInfo() {
    LoveModel* model = LoveModel::getInstance();
    const int max = model->getBuyGuessMaxCount(), bought = model->getBuyGuessCurCount();
    if (max > 0 && bought < max) {
        if (mUi.buyDialog == nullptr) return;
        mUi.buyDialog->setVisible(true);
        SoundUtils::playSoundEffect("tanchuang");
        if (mUi.buyBody != nullptr) ActionCreator::runCommDlgAction(mUi.buyBody, nullptr);
        if (mUi.buyCost != nullptr) mUi.buyCost->setString(std::to_string(model->getBuyGuessPrice()));
        // Shows what is left out of the total: 2 bought of 5 reads "3/5".
        if (mUi.buyLeft != nullptr) mUi.buyLeft->setString(std::to_string(max - bought) + "/" + std::to_string(max));
        return;
    }
    int count = 0;
    const int next = getNextValidVip(count);
    // getNextValidVip gives back the current level when no row lies above it, so there is no
    // upgrade to advertise.
    if (next == VipModel::getInstance()->getCurVipLv()) return tip(commonText(kTextTopVip));
    if (mUi.vipDialog == nullptr) return;
    if (mUi.vipCount != nullptr)
        mUi.vipCount->setString(commonText(kTextVipCount) + std::to_string(count) + commonText(kTextDays));
    if (mUi.vipIcon != nullptr) mUi.vipIcon->loadTexture(getVipIcon(next));
    mUi.vipDialog->setVisible(true);
    SoundUtils::playSoundEffect("tanchuang");
    if (mUi.vipBody != nullptr) ActionCreator::runCommDlgAction(mUi.vipBody, nullptr);
}

// One button serves two purposes. A prize that is reached and not yet claimed is requested at
// once, without a preview; otherwise the panel shows what the prize holds and how many wins it
// takes. The index counts from 0, like the entries of guessReward.
void LoveLayer::onViewGuessPrize(engine::ui::Widget::TouchEventType type, int index) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    const LOVE_HERO_INFO* hero = curHero();
    if (hero == nullptr) return;
    const std::vector<int> thresholds = thresholdsOf(hero->petId);
    const int threshold = index < static_cast<int>(thresholds.size()) ? thresholds[index] : 0;
    const bool claimed =
        std::find(hero->guessReward.begin(), hero->guessReward.end(), index) != hero->guessReward.end();
    if (!claimed && hero->guessRcount >= threshold) return LoveController::getGuseePrize(hero->petId, index);
    if (mUi.prizePreview == nullptr) return;
    mUi.prizePreview->setVisible(true);
    if (mUi.prizeBody != nullptr) ActionCreator::runCommDlgAction(mUi.prizeBody, nullptr);
    DataManager* tables = DataManager::getInstance();
    const RowData* row =
        rowOrLog(tables->searchLoveFingerById(hero->petId), "affection screen", DATA_LOVE_FINGER, hero->petId);
    std::vector<std::string> entries, friendShips;
    if (row != nullptr) {
        // One column holds all prizes: '|' parts the prizes, ';' the items of one prize, ',' the
        // id from the count. From "101,2;102,5|103,1", index 0 gives item 101 twice and item 102
        // five times, index 1 gives item 103 once.
        StringFormat::parseCsvStringVec(row->getStringData("reward"), entries, '|');
        StringFormat::parseCsvStringVec(row->getStringData("friendShip"), friendShips, '|');
    }
    std::vector<std::vector<int>> items;
    if (index < static_cast<int>(entries.size())) {
        std::vector<std::string> parts;
        StringFormat::parseCsvStringVec(entries[index], parts, ';');
        for (const std::string& part : parts) {
            const auto [id, count] = StringFormat::parseNumberPair(part, ',');
            items.push_back({id, count});
        }
    }
    // Missing entries count as 0, which means the prize brings no friendship and the third slot
    // stays hidden.
    const int friendShip = index < static_cast<int>(friendShips.size()) ? std::atoi(friendShips[index].c_str()) : 0;
    const RowData* friendRow = rowOrLog(tables->searchToolSystemById(kFriendShipItemRow), "affection screen",
                                        DATA_TOOL_SYSTEM, kFriendShipItemRow);
    if (friendShip >= 1 && friendRow != nullptr) {
        // Brings the list to exactly two entries so that friendship lands in the third slot. A
        // single item is followed by an empty {0, 0}, which the loop skips because its id is 0;
        // items beyond the second are dropped.
        items.resize(kPreviewSlots - 1, {0, 0});
        items.push_back({friendRow->getIntData("value"), friendShip});
    }
    // An earlier preview's icons and names go before this prize fills the slots.
    for (int slot = 1; slot <= kPreviewSlots; ++slot) {
        auto* holder = seek<engine::ui::Layout>(mUi.prizePreview, "Pnl_Item" + std::to_string(slot));
        auto* name = seek<engine::ui::Text>(mUi.prizePreview, "Lab_ItemName" + std::to_string(slot));
        if (holder != nullptr) {
            while (engine::Node* old = holder->getChildByName(kPrizeIcon)) old->removeFromParent();
        }
        // Slots count from 1 and items from 0, hence slot - 1. The size test comes first, so a
        // short list is never read past its end.
        bool filled = slot <= static_cast<int>(items.size()) && items[slot - 1][0] > 0;
        // The third slot is the friendship's alone.
        if (slot == kPreviewSlots) {
            filled = filled && friendShip >= 1;
            show(holder, filled);
            show(name, filled);
        }
        // Cleared before the skip below, so an empty slot doesn't keep the name from an earlier
        // preview.
        if (name != nullptr) name->setString("");
        if (!filled) continue;
        const int id = items[slot - 1][0], count = items[slot - 1][1];
        if (UIToolHeader* icon = UIToolHeader::create(id); icon != nullptr && holder != nullptr) {
            icon->setAnchorPoint(engine::Vec2(0, 0));
            icon->setNumEx(count, engine::Color3B(255, 255, 255));
            icon->setToolId(id);
            icon->setTipsEnabled(true);
            icon->setScale(0.8f);
            icon->setName(kPrizeIcon);
            holder->addChild(icon);
        }
        if (name != nullptr) {
            const RowData* tool = rowOrLog(tables->searchToolById(id), "affection screen", DATA_TOOL, id);
            useUiFont(name);
            setTextOutlined(name, tool != nullptr ? tool->getStringData("itemName") : "", engine::Color3B(142, 0, 3),
                            2.0f);
        }
    }
    // The win count this prize asks for, 0 if the table lists none for the index.
    if (auto* count = seek<engine::ui::Text>(mUi.prizePreview, "Lab_Count"))
        count->setString(std::to_string(threshold));
}

// Refreshes the buttons before looking at the rewards, so the claimed prize loses its pulse even
// if the reply brought no items to show.
void LoveLayer::onGuessPrize() {
    setFingerGuseePanelInfo();
    const std::vector<SEND_GIFT_REWARD>& rewards = *LoveModel::getInstance()->getLoveGiftReeardVec();
    if (rewards.empty()) return;
    const RowData* friendRow = rowOrLog(DataManager::getInstance()->searchToolSystemById(kFriendShipItemRow),
                                        "affection screen", DATA_TOOL_SYSTEM, kFriendShipItemRow);
    std::vector<PopRewardItem*> items;
    for (const SEND_GIFT_REWARD& reward : rewards) {
        // Friendship arrives as an ordinary reward entry and is told apart only by its item id,
        // the same id that the preview puts in its third slot. Without that row each reward is
        // shown as a plain item.
        if (friendRow != nullptr && friendRow->getIntData("value") == reward.patchItemId) {
            items.push_back(new PopRewardItem_FriendShip(reward.patchAmount));
        } else {
            items.push_back(new PopRewardItem_Tool(reward.patchItemId, reward.patchAmount));
        }
    }
    PopReward::show(items, nullptr);
}
