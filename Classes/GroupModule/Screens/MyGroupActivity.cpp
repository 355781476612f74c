/*
 * Runs a nine-cell prize hunt in a modal window: the prizes are shown, a start hides them under
 * clouds, and a tap on a cloud opens its cell. Starts, resets and picks send a request and raise
 * mBusy; the answer arrives through updateSelf, which redraws the buttons and plays the animation
 * whose end lowers mBusy again. Starts and picks share one reply id, so mStartPending tells them
 * apart. The drawing reads the activity info in MyGroupModel, so the model must hold the new state
 * before the window is notified.
 */
#include "GroupModule/Screens/MyGroupActivity.h"

#include "GroupModule/MyGroupController.h"
#include "GroupModule/MyGroupModel.h"
#include "GroupModule/Screens/MyGroupActivityHistory.h"
#include "MainModule/MainModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/LayerGameRules.h"
#include "Widget/SpineAnimation.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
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
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kFirstFrameKey = "MyGroupActivity::updateNextFram";
constexpr const char* kCloud = "Image/UIGang/img_yun3.png";
// Travels through the same call as a picked cell's index. Cells run from 0 to 8, so 10 cannot be
// mistaken for a pick.
constexpr int kStartFlag = 10;
constexpr int kRulesId = 1010;
constexpr int kGoldItem = 11001;
constexpr int kCoinItem = 11002;
constexpr float kItemScale = 0.87f;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kOutline(121, 3, 3);

// The result is in the node's own coordinates, so it suits children of that node and not its
// siblings. A 120 by 80 node gives (60, 40).
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2, size.height / 2);
}

// An icon at the bottom left of its cell, as the grid and the previews place them.
UIToolHeader* prizeIcon(int id, int count, bool tips, float scale) {
    UIToolHeader* icon = UIToolHeader::create(id);
    if (icon == nullptr) return nullptr;
    // These are only starting values. The animations that centre or enlarge an icon replace the
    // anchor and position afterwards.
    icon->setAnchorPoint(engine::Vec2(0, 0));
    icon->setPosition(engine::Vec2(0, 0));
    icon->setScale(scale);
    icon->setNumEx(count, kWhite);
    icon->setTipsEnabled(tips);
    icon->setToolId(id);
    return icon;
}

void styled(engine::ui::Text* label) {
    if (label == nullptr) return;
    label->setFontName(SystemUtils::getFontFileName());
    label->setColor(kWhite);
    setTextAddStroke(label, kOutline, 2);
}

// Null is accepted, so a label or image absent from the layout is passed over.
void showAs(engine::ui::Widget* widget, bool shown) {
    if (widget != nullptr) widget->setVisible(shown);
}

// Ties touch and visibility together, so it cannot give a button that is visible but disabled.
// updateOtherUI sets the two separately where it needs that state.
void switchButton(engine::ui::Button* button, bool on) {
    if (button == nullptr) return;
    button->setEnabled(on);
    button->setVisible(on);
}

// The file is registered first because the armature is then created by name. The final 0 stops the
// movement from looping, so it can reach the COMPLETE event that the callers wait for. On null no
// event will come, and the callers must clear mBusy themselves.
engine::Armature* playOnce(const char* file, const char* name, const char* movement) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    engine::Armature* armature = engine::Armature::create(name);
    if (armature != nullptr) armature->getAnimation()->play(movement, -1, 0);
    return armature;
}

}  // namespace

MyGroupActivity* MyGroupActivity::create() { return engine::createInitialised(new MyGroupActivity()); }

MyGroupActivity::MyGroupActivity() : mObservation(this) {}

MyGroupActivity::~MyGroupActivity() = default;

bool MyGroupActivity::init() { return ModalLayer::init() && initUI(); }

// Fails only when the frame itself cannot be built. Cells that are not found stay in the lists as
// null, which is why later code checks them before use.
bool MyGroupActivity::initUI() {
    mUi.root = ScreenFrame("MyGroupActivity", kLayoutFile)
                   .background("Image/Bg/img_bg_quanping.jpg")
                   .unfitted()
                   .headBar(
                       33, [this] { scheduleUpdate(); }, ScreenFrame::Click::onRelease)
                   .addTo(this);
    if (mUi.root == nullptr) return false;
    // Builds a touch handler for one tag. The tag is captured by value because the handler
    // outlives this call.
    const auto tap = [this](ACTIVITY_CALLBACK_TYPE tag) {
        return [this, tag](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onBtnClick(sender, type, tag);
        };
    };
    // Widgets that depend on the activity's state start hidden, so none of them flashes up before
    // updateOtherUI has chosen between them.
    const auto hidden = [](engine::ui::Widget* widget) { widget->setVisible(false); };
    bindWidgets(
        mUi.root,
        {{"Btn_Dragon", &mUi.btnDragon, hidden, tap(ACTIVITY_CALLBACK_START)},
         {"Btn_Record", &mUi.btnRecord, nullptr, tap(ACTIVITY_CALLBACK_HISTORY)},
         {"Btn_Reset", &mUi.btnReset, hidden,
          [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onBtnClickRefresh(sender, type); }},
         {"Btn_Rule", &mUi.btnRule, nullptr, tap(ACTIVITY_CALLBACK_RULE)},
         {"Pnl_Hero", &mUi.pnlHero},
         {"Lab_Count", &mUi.labCount}});
    // A slot is added even when the lookup gives null, so that index 0 still means Pnl_ShowItem1.
    for (int n = 1; n <= 3; ++n) {
        mUi.showItems.push_back(
            engine::ui::Helper::seekWidgetByName<engine::ui::Layout>(mUi.root, "Pnl_ShowItem" + std::to_string(n)));
    }
    // The position in this list is also the prize index in itemBox, the value looked up in actList
    // and the number a pick sends. Pnl_Item1 is 0 and Pnl_Item9 is 8, so a skipped slot would
    // shift all of these.
    for (int n = 1; n <= 9; ++n) {
        mUi.items.push_back(
            engine::ui::Helper::seekWidgetByName<engine::ui::Layout>(mUi.root, "Pnl_Item" + std::to_string(n)));
    }
    if (auto* status = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(mUi.root, "Img_di")) {
        bindWidgets(status, {{"Img_Free", &mUi.imgFree, hidden},
                             {"Img_Gold", &mUi.imgGold, hidden},
                             {"Lab_Go", &mUi.labGo, hidden},
                             {"Lab_Gold", &mUi.labGold, hidden},
                             {"Lab_Over", &mUi.labOver, hidden}});
    }
    return true;
}

void MyGroupActivity::onEnter() {
    ModalLayer::onEnter();
    // An interval of 0 fires on the next tick, so the first drawing happens once the layer is on
    // stage.
    schedule([this](float dt) { updateNextFram(dt); }, 0.0f, kFirstFrameKey);
}

void MyGroupActivity::onExit() {
    // Drops the first drawing if the layer leaves before its tick came.
    unschedule(kFirstFrameKey);
    ModalLayer::onExit();
}

// Cancels its own schedule at the end, which makes it run once per entry rather than every frame.
void MyGroupActivity::updateNextFram(float) {
    updatePublicUI();
    updateNineItemUI();
    unschedule(kFirstFrameKey);
}

// Second half of closing: the head bar's click only schedules this, so the layer is removed on a
// later tick and not from inside its own button's callback.
void MyGroupActivity::update(float) {
    unscheduleUpdate();
    removeFromParent();
}

void MyGroupActivity::updatePublicUI() {
    showHeroAni();
    showThreeItem();
    updateOtherUI();
}

// Replaces whatever the cell held with a cloud button that remembers the cell's index. The index
// must be below the size of mUi.items, as it is not checked here.
void MyGroupActivity::coverCell(int index) {
    engine::ui::Layout* cell = mUi.items[index];
    if (cell == nullptr) return;
    cell->removeAllChildren();
    cell->setVisible(true);
    engine::ui::Button* cloud = engine::ui::Button::create(kCloud, kCloud, kCloud);
    if (cloud == nullptr) return;
    cloud->setPosition(centreOf(cell));
    cloud->addTouchEventListener([this, index](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onBtnClickByListId(sender, type, index);
    });
    cell->addChild(cloud);
}

// The glow is a child of the icon, so it moves with the icon and goes when the cell is cleared.
void MyGroupActivity::addGlow(engine::Node* icon) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kGlowFile);
    engine::Armature* glow = engine::Armature::create("AniZhuangbeiEffe");
    if (glow == nullptr) return;
    glow->getAnimation()->playWithIndex(0, -1, 1);
    glow->setPosition(centreOf(icon));
    icon->addChild(glow, 14, "AniZhuangbeiEffe");
}

// Draws the grid from the stored state, so a window opened in the middle of a hunt shows it as it
// stands. Opened cells decide first; only when there are none does the type choose between open
// prizes (0) and clouds everywhere (1).
void MyGroupActivity::updateNineItemUI() {
    const ActivityInfo& info = *MyGroupModel::getInstance()->getGroupActivityInfo();
    // Prizes beyond the ninth have no cell.
    const int prizes = static_cast<int>(std::min(info.itemBox.size(), mUi.items.size()));
    if (!info.actList.empty()) {
        for (int i = 0; i < prizes; ++i) {
            // Cells already opened are emptied and hidden, the rest get clouds. With nine prizes
            // and actList holding 2 and 5, the third and sixth cells vanish and seven stay
            // covered.
            if (std::find(info.actList.begin(), info.actList.end(), i) == info.actList.end()) {
                coverCell(i);
            } else if (mUi.items[i] != nullptr) {
                mUi.items[i]->removeAllChildren();
                mUi.items[i]->setVisible(false);
            }
        }
    } else if (info.type == 0) {
        for (int i = 0; i < prizes; ++i) {
            engine::ui::Layout* cell = mUi.items[i];
            const std::vector<int>& prize = info.itemBox[i];
            // A prize needs both an id and an amount; a shorter entry leaves its cell untouched.
            if (cell == nullptr || prize.size() < 2) continue;
            cell->removeAllChildren();
            cell->setVisible(true);
            UIToolHeader* icon = prizeIcon(prize[0], prize[1], true, kItemScale);
            if (icon == nullptr) continue;
            // onPickReply looks the icon up by this name to turn its tips off when the hunt
            // starts, so both places must build the name alike, counting from 1.
            icon->setName("_item" + std::to_string(i + 1));
            cell->addChild(icon);
            if (prize[0] == info.specialitem) addGlow(icon);
        }
    } else if (info.type == 1) {
        for (int i = 0; i < static_cast<int>(mUi.items.size()); ++i) coverCell(i);
    }
}

// Works in layers: the number of opened cells sets a first state, then a used-up allowance and a
// running hunt each override parts of it. The order of the blocks therefore matters.
void MyGroupActivity::updateOtherUI() {
    MyGroupModel* model = MyGroupModel::getInstance();
    const ActivityInfo& info = *model->getGroupActivityInfo();
    const size_t opened = info.actList.size();
    const bool some = opened > 0 && opened < 9;
    // No cell opened shows the free notice, 1 to 8 show the price of the next pick, and 9 show
    // that the hunt is over.
    showAs(mUi.imgFree, opened == 0);
    showAs(mUi.imgGold, some);
    showAs(mUi.labGo, some);
    showAs(mUi.labGold, some);
    showAs(mUi.labOver, opened >= 9);
    switchButton(mUi.btnDragon, opened == 0);
    if (mUi.btnReset != nullptr) {
        mUi.btnReset->setVisible(opened > 0);
        mUi.btnReset->setEnabled(opened > 0);
    }
    if (some) {
        if (mUi.labGold != nullptr) mUi.labGold->setString(std::to_string(info.price));
        styled(mUi.labGold);
        styled(mUi.labGo);
    } else if (opened >= 9) {
        styled(mUi.labOver);
    }
    // Without the activity building the allowance is 0.
    const BuildInfo* building = model->getBuildInfoByID(BUILD_ACTIVITY);
    const int allowance = building != nullptr ? building->reset : 0;
    if (mUi.labCount != nullptr) {
        // Shows what is left out of the total: an allowance of 3 with 1 used reads 2/3.
        mUi.labCount->setString(std::to_string(allowance - info.actCount) + "/" + std::to_string(allowance));
        styled(mUi.labCount);
    }
    // With the allowance used up, the start button disappears while the reset button stays in
    // view, greyed and deaf to touches.
    if (info.actCount == allowance) {
        switchButton(mUi.btnDragon, false);
        if (mUi.btnReset != nullptr) {
            mUi.btnReset->setVisible(true);
            mUi.btnReset->setEnabled(false);
            mUi.btnReset->setTouchEnabled(false);
            mUi.btnReset->setBright(false);
        }
    }
    // Must come after the opened-cell rules. A hunt with nothing picked yet has 0 opened cells, so
    // those rules have just shown the start button and hidden the reset button, and this turns
    // both round.
    if (info.type == 1) {
        switchButton(mUi.btnDragon, false);
        if (mUi.btnReset != nullptr) {
            mUi.btnReset->setVisible(true);
            mUi.btnReset->setEnabled(true);
        }
    }
}

// The press only plays the sound; the release acts, and only while no request or animation is
// pending. History and rules respect mBusy but do not raise it, since no animation follows that
// would lower it.
void MyGroupActivity::onBtnClick(engine::Ref*, engine::ui::Widget::TouchEventType type, ACTIVITY_CALLBACK_TYPE tag) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != engine::ui::Widget::TouchEventType::ENDED || mBusy) return;
    switch (tag) {
        case ACTIVITY_CALLBACK_START:
            MyGroupController::getInstance()->sendClieckNineList(kStartFlag);
            mBusy = true;
            break;
        case ACTIVITY_CALLBACK_HISTORY: MyGroupController::getInstance()->sendXunlongHistory(); break;
        case ACTIVITY_CALLBACK_RULE:
            if (LayerGameRules* rules = LayerGameRules::create(kRulesId)) {
                addChild(rules, 5);
                ActionCreator::runCommDlgAction(rules, nullptr);
            }
            break;
    }
}

// The flag is raised before the request goes out and stays up through the whole reveal, until the
// cover animation ends or the request is refused.
void MyGroupActivity::onBtnClickRefresh(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != engine::ui::Widget::TouchEventType::ENDED || mBusy) return;
    mBusy = true;
    MyGroupController::getInstance()->sendRefreshList();
}

// The first pick of a hunt is free, so the price is compared with the player's gold only once
// actList has an entry.
void MyGroupActivity::onBtnClickByListId(engine::Ref*, engine::ui::Widget::TouchEventType type, int index) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    const ActivityInfo& info = *MyGroupModel::getInstance()->getGroupActivityInfo();
    // The gold check comes first, so a paid pick without the gold says so even while busy.
    if (!info.actList.empty() && MainModel::getInstance()->getMainParam()->gold < info.price) {
        if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) {
            running->addChild(CustomGoldTips::create());
        }
        return;
    }
    if (mBusy) return;
    mBusy = true;
    // Kept for the reply, whose handlers use it to find the cell to open. mBusy blocks further
    // picks meanwhile, so the index cannot change under a running animation.
    mPickedIndex = index;
    // Marks the coming reply as a pick. It is set before the request is sent, so it already holds
    // whenever the answer is handled.
    mStartPending = false;
    MyGroupController::getInstance()->sendClieckNineList(index);
}

// The pointer must really be an ObserverParam, as the cast is unchecked; null is ignored.
void MyGroupActivity::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    switch (notice->id) {
        case MyGroupController::kClickNine: onPickReply(); break;
        case MyGroupController::kRefresh:
            // A reset leads straight into a new hunt, so the next kClickNine answer belongs to a
            // pick and not to a start.
            mStartPending = false;
            updateOtherUI();
            playNineItemInAnimation();
            break;
        case MyGroupController::kHistory:
            // Runs once on a following tick, so the history window is added outside the
            // notification itself.
            schedule(
                [this](float) {
                    if (MyGroupActivityHistory* history = MyGroupActivityHistory::create()) addChild(history);
                    unschedule(kHistoryKey);
                },
                0.0f, 0, 0.0f, kHistoryKey);
            break;
        case MyGroupController::kCommandRefused: {
            // Nothing will animate after a refusal, so nothing else would clear the flag.
            const int command = notice->data != nullptr ? *static_cast<const int*>(notice->data) : 0;
            // Only these two commands raise mBusy, so a refusal of something else must not release
            // a request still under way.
            if (command == MyGroupController::kClickNine || command == MyGroupController::kRefresh) mBusy = false;
            break;
        }
        default: break;
    }
}

// Handles both meanings of the shared reply. The buttons are refreshed either way; then a pick
// opens its cell, while a start goes on only if the type shows that a hunt is running.
void MyGroupActivity::onPickReply() {
    updateOtherUI();
    if (!mStartPending) updateOneItemAction();
    if (!mStartPending) return;
    if (MyGroupModel::getInstance()->getGroupActivityInfo()->type != 1) {
        // A start answer that started no hunt plays nothing.
        mBusy = false;
        return;
    }
    mStartPending = false;
    for (size_t i = 0; i < mUi.items.size(); ++i) {
        if (mUi.items[i] == nullptr) continue;
        // Prizes are about to be covered, so their tips must stop answering. Cells without an icon
        // of that name are skipped.
        auto* icon = dynamic_cast<UIToolHeader*>(mUi.items[i]->getChildByName("_item" + std::to_string(i + 1)));
        if (icon != nullptr) icon->setTipsEnabled(false);
    }
    playStartAnimation();
}

// Plays the opening on the picked cell and leaves the outcome to its end. If the cell or the
// animation is missing, mBusy is cleared at once, because no COMPLETE event would do it.
void MyGroupActivity::updateOneItemAction() {
    engine::ui::Layout* cell = mUi.items[mPickedIndex];
    if (cell == nullptr) {
        mBusy = false;
        return;
    }
    cell->removeAllChildren();
    engine::Armature* opening = playOnce(kCellFile, "Ani_YunHaiXunLong", "dianji");
    if (opening == nullptr) {
        mBusy = false;
        return;
    }
    // The find is read when the movement completes, not when it starts. The special item gets the
    // reward window, while another prize flies out and keeps mBusy raised until its flight ends.
    opening->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* armature, engine::MovementEventType type, const std::string&) {
            if (type != engine::MovementEventType::COMPLETE) return;
            armature->removeFromParent();
            const ActivityInfo& info = *MyGroupModel::getInstance()->getGroupActivityInfo();
            if (info.find.itemId == info.specialitem) {
                showRewardGetted();
                mBusy = false;
            } else if (info.find.itemId == 0) {
                mBusy = false;  // a pick reply that found nothing has nothing to fly out
            } else {
                playItemOutAnimation();
            }
        });
    opening->setPosition(centreOf(cell));
    cell->addChild(opening, 99);
}

void MyGroupActivity::playItemOutAnimation() {
    const ActivityFind& find = MyGroupModel::getInstance()->getGroupActivityInfo()->find;
    engine::ui::Layout* cell = mUi.items[mPickedIndex];
    if (find.itemId == 0 || cell == nullptr || cell->getParent() == nullptr) return;
    UIToolHeader* icon = prizeIcon(find.itemId, find.amount, false, kItemScale);
    if (icon == nullptr) {
        mBusy = false;
        return;
    }
    // With the anchor in the middle the icon grows evenly on all sides instead of from its bottom
    // left corner.
    icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = icon->getContentSize();
    // The icon is added to the cell's parent, so its position is in the parent's coordinates. A
    // cell at (200, 100) and an 80 by 80 icon give (240, 140).
    icon->setPosition(cell->getPosition() + engine::Vec2(size.width / 2, size.height / 2));
    cell->getParent()->addChild(icon, 99);
    // Fading and growing run together for one second; only then is the icon removed and the next
    // tap allowed.
    icon->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeOut::create(1.0f), engine::ScaleTo::create(1.0f, 3.0f)),
        engine::CallFunc::create([this, icon] {
            mBusy = false;
            icon->removeFromParent();
        })));
}

// Gold and coins have entries of their own that need only an amount; anything else is shown by
// item id and amount.
void MyGroupActivity::showRewardGetted() {
    const ActivityFind& find = MyGroupModel::getInstance()->getGroupActivityInfo()->find;
    PopRewardItem* entry = nullptr;
    if (find.itemId == kGoldItem) {
        entry = new PopRewardItem_Gold(find.amount);
    } else if (find.itemId == kCoinItem) {
        entry = new PopRewardItem_Coin(find.amount);
    } else {
        entry = new PopRewardItem_Tool(find.itemId, find.amount);
    }
    PopReward::show({entry}, nullptr);
}

// Shared by a normal start and by the end of a reset's reveal. The hero's attack and the clouds
// run beside the cover animation, but only the cover's end clears mBusy.
void MyGroupActivity::playStartAnimation() {
    if (mHero != nullptr) {
        // The attack plays once and the looping wait is queued behind it, so the hero returns to
        // idling unaided.
        mHero->setAnimation(0, "atk", false);
        mHero->addAnimation(0, "wait", true, 0.0f);
    }
    engine::ui::Widget* dragon = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(mUi.root, "Pnl_Dragon");
    engine::Armature* cover = playOnce(kCoverFile, "Ani_YunHaiXunLong_ZheGai", "Animation1");
    if (cover != nullptr && dragon != nullptr) {
        cover->getAnimation()->setMovementEventCallFunc(
            [this](engine::Armature* armature, engine::MovementEventType type, const std::string&) {
                if (type != engine::MovementEventType::COMPLETE) return;
                mBusy = false;
                armature->removeFromParent();
            });
        cover->setPosition(centreOf(dragon));
        dragon->addChild(cover, 99);
    } else {
        mBusy = false;  // nothing to wait for
    }
    // The clouds arrive half a second in, while the cover animation has already begun. All cells
    // are covered, including those without a prize.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
                                           for (int i = 0; i < static_cast<int>(mUi.items.size()); ++i) coverCell(i);
                                       })));
}

// Reveals the new prizes after a reset, larger than in the normal grid and without tips, since
// they are covered again shortly. The hold of one second plus the half second in
// playStartAnimation puts the clouds on about 1.5 seconds after the reply.
void MyGroupActivity::playNineItemInAnimation() {
    const ActivityInfo& info = *MyGroupModel::getInstance()->getGroupActivityInfo();
    const int prizes = static_cast<int>(std::min(info.itemBox.size(), mUi.items.size()));
    for (int i = 0; i < prizes; ++i) {
        engine::ui::Layout* cell = mUi.items[i];
        const std::vector<int>& prize = info.itemBox[i];
        if (cell == nullptr || prize.size() < 2) continue;
        cell->removeAllChildren();
        cell->setVisible(true);
        UIToolHeader* icon = prizeIcon(prize[0], prize[1], false, 1.0f);
        if (icon == nullptr) continue;
        icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        icon->setPosition(centreOf(cell));
        cell->addChild(icon);
        if (prize[0] == info.specialitem) addGlow(icon);
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::CallFunc::create([this] {
                                           playStartAnimation();
                                           switchButton(mUi.btnDragon, false);
                                           if (mUi.btnReset != nullptr) {
                                               mUi.btnReset->setVisible(true);
                                               mUi.btnReset->setEnabled(true);
                                           }
                                       })));
}

// An id of 0 means no hero to show. Once a hero exists it is kept, so entering again neither
// rebuilds it nor restarts its animation.
void MyGroupActivity::showHeroAni() {
    const int heroId = MyGroupModel::getInstance()->getGroupActivityInfo()->heroShow;
    if (heroId == 0 || mHero != nullptr || mUi.pnlHero == nullptr) return;
    mUi.pnlHero->removeAllChildrenWithCleanup(true);
    mHero = SpineAnimation::createFighterWithResId(heroId);
    if (mHero == nullptr) return;
    // Centred across the panel and 50 units below its bottom edge; a panel 400 wide gives (200,
    // -50).
    mHero->setPosition(engine::Vec2(mUi.pnlHero->getContentSize().width / 2, -50));
    mHero->setAnimation(0, "wait", true);
    mUi.pnlHero->addChild(mHero, 1, "HeroSpine");
}

void MyGroupActivity::showThreeItem() {
    const std::vector<int>& previews = MyGroupModel::getInstance()->getGroupActivityInfo()->itemShow;
    // Previews beyond the third have no cell.
    for (size_t i = 0; i < previews.size() && i < mUi.showItems.size(); ++i) {
        engine::ui::Layout* cell = mUi.showItems[i];
        if (cell == nullptr) continue;
        cell->removeAllChildren();
        // The cell has been cleared by now, so an id of 0 leaves it empty rather than showing an
        // earlier preview.
        if (previews[i] == 0) continue;
        // itemShow holds ids without amounts, so -1 is passed where a count would go.
        if (UIToolHeader* icon = prizeIcon(previews[i], -1, true, kItemScale)) cell->addChild(icon);
    }
}
