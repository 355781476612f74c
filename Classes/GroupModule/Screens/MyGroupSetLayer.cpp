/*
 * Lets the viewer edit the guild's join rule, answer applicants and disband the guild, on two tabs
 * of one pop-up. Opening it copies the join limit from MyGroupModel into mLimit; the level buttons
 * and check boxes change that copy alone, and it goes to the server only on save. Requests leave
 * through MyGroupController, and counts and applicant rows are redrawn when notices reach
 * updateSelf. Holding a level button runs on three named timers, started by the press and by
 * judgeLongPressed and cleared together in stopStepping.
 */
#include "GroupModule/Screens/MyGroupSetLayer.h"

#include "GroupModule/MyGroupController.h"
#include "GroupModule/MyGroupModel.h"
#include "GroupModule/Screens/GuildScreenText.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

// Rows read once in init: the lowest selectable level is avlLv in the function level table, the
// highest is value in the tool system table.
constexpr int kLowestLevelRow = 10016;
constexpr int kHighestLevelRow = 10108;
constexpr int kHighestText = 10213;
constexpr int kLowestText = 10214;
constexpr int kViceDisbandText = 10215;
constexpr int kDisbandAskText = 10216;
constexpr int kSavedText = 10217;
// Timer names. schedule and unschedule must use the same one, otherwise a timer keeps stepping
// after the button is released.
constexpr const char* kJudgeKey = "MyGroupSetLayer::judgeLongPressed";
constexpr const char* kAddKey = "MyGroupSetLayer::myupdateADD";
constexpr const char* kSubKey = "MyGroupSetLayer::myupdateSUB";
const engine::Color3B kTextStroke(125, 63, 28);

void setText(engine::ui::Text* label, const std::string& text) { guildui::setText(label, text, kTextStroke); }

}  // namespace

MyGroupSetLayer* MyGroupSetLayer::create() { return engine::createInitialised(new MyGroupSetLayer()); }

MyGroupSetLayer::MyGroupSetLayer() : mObservation(this) {}

MyGroupSetLayer::~MyGroupSetLayer() = default;

bool MyGroupSetLayer::init() {
    if (!ModalLayer::init()) return false;
    DataManager* data = DataManager::getInstance();
    // A missing row is not fatal: the bound keeps the value it had and the layer still opens. Both
    // bounds are read before initUI makes the level buttons that rely on them.
    if (const RowData* row = rowOrLog(data->searchFunctionLevelById(kLowestLevelRow), "MyGroupSetLayer",
                                      DATA_FUNCTION_LEVEL, kLowestLevelRow))
        mLowest = row->getIntData("avlLv");
    if (const RowData* row = rowOrLog(data->searchToolSystemById(kHighestLevelRow), "MyGroupSetLayer", DATA_TOOL_SYSTEM,
                                      kHighestLevelRow))
        mHighest = row->getIntData("value");
    return initUI();
}

bool MyGroupSetLayer::initUI() {
    // A copy, so closing without a save leaves the model's limit as it was. It has to be filled
    // before the level text and the check boxes are set from it below.
    mLimit = *MyGroupModel::getInstance()->getJoinLimit();
    mUi.root = ScreenFrame("MyGroupSetLayer", kLayoutFile).unfitted().addTo(this);
    if (mUi.root == nullptr) return false;
    mUi.root->setName("UI_ROOT");
    const auto tap = [this](SETLAYER_CALLBACK_TYPE tag) {
        return [this, tag](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onBtnClick(sender, type, tag); };
    };
    // The level buttons need a handler of their own because they react to press, release and
    // cancel, while the tap handler acts on release alone.
    const auto held = [this](SETLAYER_CALLBACK_TYPE tag) {
        return [this, tag](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onBtnClickADDorSub(sender, type, tag);
        };
    };
    bindWidgets(mUi.root, {{"Panel_Set", &mUi.panelSet},
                           {"Panel_Approve", &mUi.panelApprove},
                           {"Btn_Close", &mUi.btnClose, nullptr, tap(SETLAYER_CLOSE)},
                           {"Label_186_0", &mUi.labMembers},
                           {"CheckBox_175", &mUi.checkApproval},
                           {"CheckBox_175_0", &mUi.checkFree},
                           {"Button_178", &mUi.btnRaise, nullptr, held(SETLAYER_RAISE)},
                           {"Button_178_0", &mUi.btnLower, nullptr, held(SETLAYER_LOWER)},
                           {"Label_186", &mUi.labLevel},
                           {"Button_178_0_1", &mUi.btnSave, nullptr, tap(SETLAYER_SAVE)},
                           {"Button_178_0_1_2", &mUi.btnDisband, nullptr, tap(SETLAYER_DISBAND)},
                           {"Btn_Set", &mUi.btnSet, nullptr, tap(SETLAYER_TAB_SET)},
                           {"Btn_Approve", &mUi.btnApprove, nullptr, tap(SETLAYER_TAB_APPROVE)},
                           {"ListView_memberList", &mUi.listApplicants}});
    setMemberText();
    setJoinInLevelText(mLimit.level);
    // The opening state is that of selectTab(false), except that panelApprove is not touched: its
    // first visibility comes from the layout.
    if (mUi.panelSet) mUi.panelSet->setVisible(true);
    if (mUi.btnSet) {
        // The open tab's button is highlighted and disabled, so it cannot be tapped again until
        // the other tab is chosen.
        mUi.btnSet->setHighlighted(true);
        mUi.btnSet->setEnabled(false);
    }
    if (mUi.btnApprove) {
        mUi.btnApprove->setHighlighted(false);
        mUi.btnApprove->setEnabled(true);
    }
    setJoinInFlag();
    // The ticks are set before the listeners are attached, so this first fill cannot run the check
    // box callbacks.
    setJoinLimitCheckBox(mLimit.type);
    if (mUi.checkApproval) {
        mUi.checkApproval->addEventListener(
            [this](engine::Ref* sender, engine::ui::CheckBox::EventType type) { onCheckBoxCallBackON(sender, type); });
    }
    if (mUi.checkFree) {
        mUi.checkFree->addEventListener(
            [this](engine::Ref* sender, engine::ui::CheckBox::EventType type) { onCheckBoxCallBackOFF(sender, type); });
    }
    initAutyUi();
    return true;
}

void MyGroupSetLayer::setMemberText() {
    // With curNum 12 and maxNum 30 the label reads 12/30. updateSelf calls this again, since
    // accepting an applicant can change the count.
    const MyGroupData& guild = *MyGroupModel::getInstance()->getMyGroupInfo();
    setText(mUi.labMembers, std::to_string(guild.curNum) + "/" + std::to_string(guild.maxNum));
}

void MyGroupSetLayer::setJoinInLevelText(int level) { setText(mUi.labLevel, std::to_string(level)); }

void MyGroupSetLayer::setJoinInFlag() {
    if (mUi.btnApprove == nullptr) return;
    // The dot shows while at least one application is waiting and goes out once the list is empty.
    guildui::showRedDot(mUi.btnApprove, !MyGroupModel::getInstance()->getAllProposerInfo()->empty());
}

void MyGroupSetLayer::setJoinLimitCheckBox(JoinType type) {
    // Makes the two boxes exclusive: each of these types ticks one and clears the other. Another
    // type leaves the ticks alone but is still stored in mLimit, so the next save would send it.
    if (type == JOIN_CHECK || type == JOIN_FREE) {
        if (mUi.checkApproval) mUi.checkApproval->setSelected(type == JOIN_CHECK);
        if (mUi.checkFree) mUi.checkFree->setSelected(type == JOIN_FREE);
    }
    mLimit.type = type;
}

// Unticking the ticked box leaves both empty and the type as it was.
void MyGroupSetLayer::onCheckBoxCallBackON(engine::Ref*, engine::ui::CheckBox::EventType type) {
    if (type == engine::ui::CheckBox::EventType::SELECTED) {
        setJoinLimitCheckBox(JOIN_CHECK);
    } else if (mUi.checkFree) {
        mUi.checkFree->setSelected(false);
    }
}

// Mirror of the handler above: after unticking, mLimit.type is still JOIN_FREE, and a save sends
// that type.
void MyGroupSetLayer::onCheckBoxCallBackOFF(engine::Ref*, engine::ui::CheckBox::EventType type) {
    if (type == engine::ui::CheckBox::EventType::SELECTED) {
        setJoinLimitCheckBox(JOIN_FREE);
    } else if (mUi.checkApproval) {
        mUi.checkApproval->setSelected(false);
    }
}

// Switches panels and tab buttons together, with opposite values, so that one tab is open and only
// the other can be tapped. Each widget is tested by itself, so a layout lacking one still switches
// the rest.
void MyGroupSetLayer::selectTab(bool approval) {
    if (mUi.panelApprove) mUi.panelApprove->setVisible(approval);
    if (mUi.panelSet) mUi.panelSet->setVisible(!approval);
    if (mUi.btnSet) {
        mUi.btnSet->setHighlighted(!approval);
        mUi.btnSet->setEnabled(approval);
    }
    if (mUi.btnApprove) {
        mUi.btnApprove->setHighlighted(approval);
        mUi.btnApprove->setEnabled(!approval);
    }
}

void MyGroupSetLayer::initAutyUi() {
    engine::ui::ListView* list = mUi.listApplicants;
    // Without the list there is nothing to fill or scroll, so neither rows nor scroll bar are
    // made.
    if (list == nullptr) return;
    // Made once here and kept; later refreshes only adjust its length, position and visibility.
    mUi.scrollBar = CustomScrollBar::create();
    if (mUi.scrollBar != nullptr) {
        mUi.scrollBar->initScrollBar(list->getContentSize().height);
        mUi.scrollBar->setPosition(list->getPosition() + engine::Vec2(-12, 0));
        if (mUi.panelApprove) mUi.panelApprove->addChild(mUi.scrollBar);
        mUi.scrollBar->setScrollBarLengthPercent(1.0f);
        mUi.scrollBar->setScrollBarPercentY(0.0f);
    }
    list->removeAllItems();
    list->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    list->setBounceEnabled(true);
    list->addEventListener(
        [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
    // Comes last because addApplicantRows also sizes the scroll bar, which must exist by then.
    addApplicantRows();
}

void MyGroupSetLayer::ReflushListView() {
    if (mUi.listApplicants == nullptr) return;
    // The old rows go first, or applicants still waiting would appear twice.
    mUi.listApplicants->removeAllItems();
    addApplicantRows();
}

void MyGroupSetLayer::addApplicantRows() {
    // Must not be null here: both callers, initAutyUi and ReflushListView, return early without a
    // list.
    engine::ui::ListView* list = mUi.listApplicants;
    for (const ProposerInfo& applicant : *MyGroupModel::getInstance()->getAllProposerInfo()) {
        engine::ui::Widget* row = ScreenFrame::load("MyGroupSetLayer", kRowFile);
        // A row layout that fails to load costs only this applicant; the loop goes on with the
        // next.
        if (row == nullptr) continue;
        engine::ui::Widget* head = nullptr;
        engine::ui::ImageView* vip = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* power = nullptr;
        engine::ui::Button* refuse = nullptr;
        engine::ui::Button* accept = nullptr;
        // The listeners outlive this loop, so they capture the uid by value and not the reference
        // into the model's list.
        const int uid = applicant.id;
        // Returns a listener with the uid and the answer fixed in it: false for the refuse button,
        // true for accept.
        const auto answer = [this, uid](bool yes) {
            return [this, uid, yes](engine::Ref*, engine::ui::Widget::TouchEventType type) { onApplicant(type, uid, yes); };
        };
        bindWidgets(row, {{"Pnl_HeadIcon", &head},
                          {"Img_VIP", &vip},
                          {"Lab_Name", &name},
                          {"Lab_Power", &power},
                          {"Btn_Refuse", &refuse, nullptr, answer(false)},
                          {"Btn_Accept", &accept, nullptr, answer(true)}});
        if (head != nullptr) {
            if (UIToolHeader* icon = UIToolHeader::create(applicant.petResId)) {
                icon->setScale(0.8f);
                icon->setLvl(applicant.level);
                icon->setAnchorPoint(engine::Vec2(0, 0));
                icon->setTouchEnabled(true);
                head->addChild(icon);
            }
        }
        if (vip) vip->loadTexture("Image/Icon/vip/btn_VIP" + std::to_string(applicant.viplevel) + ".png");
        setText(name, applicant.nickname);
        setText(power, std::to_string(applicant.totalAtk));
        if (refuse) refuse->setTag(uid);
        if (accept) accept->setTag(uid);
        list->pushBackCustomItem(row);
    }
    // The bar's length is the visible share: a list 400 high over 1000 of content gives 0.4 and
    // shows the bar, while content that fits hides it. An empty height yields 1.0, which avoids a
    // division by zero. The bar then goes back to the top.
    const float shown = list->getContentSize().height;
    const float content = list->getInnerContainerSize().height;
    if (mUi.scrollBar != nullptr) {
        mUi.scrollBar->setVisible(shown < content);
        mUi.scrollBar->setScrollBarLengthPercent(content > 0 ? shown / content : 1.0f);
        mUi.scrollBar->setScrollBarPercentY(0.0f);
    }
}

void MyGroupSetLayer::onApplicant(engine::ui::Widget::TouchEventType type, int uid, bool accept) {
    // Any touch of an applicant makes closing refresh the guild, even one dragged off.
    mUnchanged = false;
    if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    MyGroupModel* model = MyGroupModel::getInstance();
    // The model gets the uid and the answer before the request goes out, so both are in place when
    // the reply is handled. The row itself stays until a notice rebuilds the list.
    model->setApplicantID(uid);
    model->setTempIsAllow(accept);
    MyGroupController::getInstance()->sendCheckJoinMsg(uid, accept);
}

void MyGroupSetLayer::onBtnClick(engine::Ref*, engine::ui::Widget::TouchEventType type, SETLAYER_CALLBACK_TYPE tag) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    switch (tag) {
        case SETLAYER_CLOSE:
            dispose();
            if (!mUnchanged) MyGroupController::getInstance()->sendGetGroupMainMsg();
            break;
        case SETLAYER_DISBAND: onBtnDissolveCallBack(); break;
        // Sends the edited copy and leaves the layer open; the saved tip waits for the
        // kSetJoinLimit notice.
        case SETLAYER_SAVE: MyGroupController::getInstance()->sendSetJoinLimitMsg(mLimit); break;
        case SETLAYER_TAB_SET: selectTab(false); break;
        case SETLAYER_TAB_APPROVE: selectTab(true); break;
        default: break;
    }
}

void MyGroupSetLayer::onBtnDissolveCallBack() {
    // A vice gets an explanatory tip and the leader a confirmation box; for any other post the tap
    // has no effect.
    const int post = MyGroupModel::getInstance()->getMyInfo()->info.position;
    if (post == POST_VICE) {
        guildui::showTip(kViceDisbandText);
    } else if (post == POST_LEADER) {
        CustomPop::showUtf8(
            guildui::commonText(kDisbandAskText),
            [](engine::Ref*, CustomRetType answer) {
                // Captures nothing of the layer, so the answer may come after the layer has
                // closed.
                if (answer == CustomRetType::Ok) MyGroupController::getInstance()->sendDisbandGroupMsg();
            },
            CustomPopType::OkCancel);
    }
}

void MyGroupSetLayer::onBtnClickADDorSub(engine::Ref*, engine::ui::Widget::TouchEventType type,
                                         SETLAYER_CALLBACK_TYPE tag) {
    const bool raise = tag == SETLAYER_RAISE;
    switch (type) {
        case engine::ui::Widget::TouchEventType::BEGAN:
            SoundUtils::playSoundEffect("dianji");
            // Kept in a member because judgeLongPressed runs later and is given only the elapsed
            // time.
            mRaising = raise;
            schedule([this](float dt) { judgeLongPressed(dt); }, kHoldDelay, kJudgeKey);
            break;
        case engine::ui::Widget::TouchEventType::ENDED:
            // A release counts as a step of its own. Away from the bounds, a short tap moves the
            // level by one and a press held through three ticks moves it by four. A cancelled
            // touch gets no such step.
            setAddOrSubtract(raise);
            stopStepping();
            break;
        case engine::ui::Widget::TouchEventType::CANCELED: stopStepping(); break;
        default: break;
    }
}

// Held for half a second: a step every tenth of a second until the release.
void MyGroupSetLayer::judgeLongPressed(float) {
    // The timer would otherwise fire again at the same interval; removing it makes this test run
    // once per press.
    unschedule(kJudgeKey);
    if (mRaising) {
        schedule([this](float) { setAddOrSubtract(true); }, kStepInterval, kAddKey);
    } else {
        schedule([this](float) { setAddOrSubtract(false); }, kStepInterval, kSubKey);
    }
}

void MyGroupSetLayer::stopStepping() {
    // Which timer is live depends on how long the press lasted: kJudgeKey before the delay is
    // over, kAddKey or kSubKey after it. Clearing all three covers every case.
    unschedule(kAddKey);
    unschedule(kJudgeKey);
    unschedule(kSubKey);
}

void MyGroupSetLayer::setAddOrSubtract(bool raise) {
    if (raise) {
        // With mHighest at 90, level 89 becomes 90, and at 90 min(91, 90) stays 90. The tip
        // appears on reaching the bound and again on each further step.
        mLimit.level = std::min(mLimit.level + 1, mHighest);
        setJoinInLevelText(mLimit.level);
        if (mLimit.level == mHighest) guildui::showTip(kHighestText);
    } else {
        // The same at the lower end: with mLowest at 20, max(19, 20) stays 20. Only mLimit and the
        // label change; nothing is sent.
        mLimit.level = std::max(mLimit.level - 1, mLowest);
        setJoinInLevelText(mLimit.level);
        if (mLimit.level == mLowest) guildui::showTip(kLowestText);
    }
}

void MyGroupSetLayer::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    // The bar follows the list only while it scrolls; its other events are ignored.
    if (sender != mUi.listApplicants || type != engine::ui::ScrollView::EventType::SCROLLING) return;
    if (mUi.scrollBar != nullptr) mUi.scrollBar->setScrollBarPercentY(guildui::scrollPercent(mUi.listApplicants));
}

void MyGroupSetLayer::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    switch (notice->id) {
        case MyGroupController::kGroupMain:
            // Fresh guild data brings the approval tab to the front, whichever tab was open, and
            // then falls through to redraw what an answered application redraws.
            selectTab(true);
            [[fallthrough]];
        case MyGroupController::kCheckJoin:
            // These three read the model again. mLimit is not reloaded, so a level or type changed
            // but not yet saved survives the notice.
            setJoinInFlag();
            setMemberText();
            ReflushListView();
            break;
        case MyGroupController::kSetJoinLimit: guildui::showTip(kSavedText); break;
        default: break;
    }
}
