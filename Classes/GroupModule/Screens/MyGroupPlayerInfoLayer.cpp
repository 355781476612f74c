/*
 * Shows one guild member in a pop-up and offers the actions that the viewer's post allows on that
 * member. Creation copies the member's record out of MyGroupModel, and the init steps fill labels,
 * line-up and buttons from that copy. Appointing, expelling and handing over only send a request
 * through MyGroupController; the outcome comes back later in updateSelf, which closes the pop-up
 * and has the guild data fetched again. Callbacks of the confirm and notice boxes can run after
 * the pop-up has closed, so they work from captured values and not from the layer.
 */
#include "GroupModule/Screens/MyGroupPlayerInfoLayer.h"

#include "GroupModule/MyGroupController.h"
#include "GroupModule/MyGroupModel.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// Ids handed to commonText; the wording itself lives in the common text table.
constexpr int kTwoVicesText = 10206;
constexpr int kExpelAskText = 10207;
constexpr int kHandOverAskText = 10208;
constexpr int kHandedOverText = 10209;
constexpr int kPromotedText = 10210;
constexpr int kDemotedText = 10211;
constexpr int kExpelledText = 10212;
constexpr int kMaxVices = 2;
constexpr float kLineupScale = 0.88f;
const engine::Color3B kOutline(125, 63, 28);

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

void showTip(int textId) {
    CustomTips::showUtf8(commonText(textId), "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

// Uses no layer state, so a box's callback may call it after the layer is gone.
void refreshGuild() { MyGroupController::getInstance()->sendGetGroupMainMsg(); }

// Does nothing for a null label, so callers can pass a widget that the layout lacks. The font is
// set before the text on both paths.
void setText(engine::ui::Text* label, const std::string& text, bool outlined = true) {
    if (label == nullptr) return;
    label->setFontName(SystemUtils::getFontFileName());
    if (outlined) {
        setTextOutlined(label, text, kOutline, 2);
    } else {
        setTextWithoutOutline(label, text);
    }
}

void setShown(engine::ui::Button* button, bool visible) {
    if (button != nullptr) button->setVisible(visible);
}

}  // namespace

// mObservation is the last member of the class, so it is built after mUi and mInfo and destroyed
// before them. Keep that order, since updateSelf reads mInfo.
MyGroupPlayerInfoLayer::MyGroupPlayerInfoLayer() : mObservation(this) {}

MyGroupPlayerInfoLayer::~MyGroupPlayerInfoLayer() = default;

MyGroupPlayerInfoLayer* MyGroupPlayerInfoLayer::create(int uid) {
    auto* layer = new MyGroupPlayerInfoLayer();
    // autorelease comes only after init has succeeded; until then the layer is owned here alone,
    // so a failed one is deleted directly.
    if (!layer->init(uid)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool MyGroupPlayerInfoLayer::init(int uid) {
    if (!ModalLayer::init()) return false;
    mUid = uid;
    // The lookup precedes any UI because initTextUI, initToolUI and intAutyUI all read mInfo. The
    // pointer serves for the copy and is not kept.
    const PlayerInfo* member = MyGroupModel::getInstance()->getPlayerInfoByUid(uid);
    if (member == nullptr) {
        engine::log("MyGroupPlayerInfoLayer: member %d is not in the guild's list", uid);
        return false;
    }
    mInfo = *member;
    return initUI();
}

bool MyGroupPlayerInfoLayer::initUI() {
    mUi.root = ScreenFrame("MyGroupPlayerInfoLayer", kLayoutFile).unfitted().addTo(this);
    if (mUi.root == nullptr) return false;
    mUi.root->setName("UI_ROOT");
    initTextUI();
    initToolUI();
    intAutyUI();
    return true;
}

void MyGroupPlayerInfoLayer::initTextUI() {
    bindWidgets(mUi.root, {{"Lab_Power", &mUi.labPower},
                           {"Lab_Contribution", &mUi.labContribution},
                           {"Lab_Job", &mUi.labJob},
                           {"Lab_PlayerName", &mUi.labPlayerName},
                           {"Lab_Login", &mUi.labLogin},
                           {"Img_VIP", &mUi.imgVip}});
    setText(mUi.labPower, std::to_string(mInfo.totalAtk));
    setText(mUi.labContribution, std::to_string(mInfo.giftTotal));
    setPowerType();
    setText(mUi.labPlayerName, mInfo.nickname);
    // A viplevel of 3 loads btn_VIP3.png, so each level needs its own image.
    if (mUi.imgVip) mUi.imgVip->loadTexture("Image/Icon/vip/btn_VIP" + std::to_string(mInfo.viplevel) + ".png");
    // The last argument drops the outline for a member who is online; the next line then colours
    // that plain text green. Offline members keep the outlined style.
    setText(mUi.labLogin, MyGroupModel::getInstance()->getLastLoginTimeDes(mUid), !mInfo.onlineflag);
    if (mUi.labLogin && mInfo.onlineflag) mUi.labLogin->setColor(engine::Color3B(139, 231, 64));
}

void MyGroupPlayerInfoLayer::setPowerType() {
    setText(mUi.labJob, MyGroupModel::getInstance()->getPostPowerName(mInfo.position));
}

void MyGroupPlayerInfoLayer::initToolUI() {
    if (auto* head = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(mUi.root, "Pnl_HeadIcon")) {
        if (UIToolHeader* icon = UIToolHeader::create(mInfo.petResId)) {
            icon->setLvl(mInfo.level);
            icon->setAnchorPoint(engine::Vec2(0, 0));
            icon->setTouchEnabled(true);
            head->addChild(icon);
        }
    }
    // Panel names count from 0, so the six are Hero_Panel_0 to Hero_Panel_5.
    const auto panel = [this](int n) {
        return engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(mUi.root, "Hero_Panel_" + std::to_string(n));
    };
    // Counts panels handed out, not entries read, so gaps close up: ids -1, 120304, 110203 put the
    // two heroes in Hero_Panel_0 and Hero_Panel_1. A panel stays counted when its star row is
    // missing and then gets neither hero nor empty frame.
    int used = 0;
    for (const matrixData& hero : mInfo.matrixIds) {
        // Negative ids are empty places; beyond the six panels nothing is shown.
        if (hero.id < 0 || used >= kLineupPanels) continue;
        engine::ui::Widget* place = panel(used++);
        // Integer division clears the last two digits of the id before the stars are added: id
        // 120304 with 5 stars looks up row 120305. The icon path below uses 120304 / 100 = 1203.
        if (place == nullptr ||
            rowOrLog(DataManager::getInstance()->searchStarUpById(hero.id / 100 * 100 + hero.stars),
                     "MyGroupPlayerInfoLayer", DATA_STAR_UP, hero.id / 100 * 100 + hero.stars) == nullptr) {
            continue;
        }
        if (UIToolHeader* icon = UIToolHeader::create(ResourceUtils::getSmallIconPath(hero.id / 100), -1)) {
            icon->setScale(kLineupScale);
            icon->setStarsNum(hero.stars, EnumStarContain::INSIDE_BOTTOM);
            icon->setQuaCornerIcon(hero.id, false);
            icon->setAnchorPoint(engine::Vec2(0, 0));
            place->addChild(icon);
        }
    }
    // With four panels used, k runs over 4 and 5 and gives them a frame without a hero, at the
    // same scale.
    for (int k = used; k < kLineupPanels; ++k) {
        engine::ui::Widget* place = panel(k);
        UIToolHeader* frame = place ? UIToolHeader::create() : nullptr;
        if (frame == nullptr) continue;
        frame->setScale(kLineupScale);
        frame->setAnchorPoint(engine::Vec2(0, 0));
        place->addChild(frame);
    }
}

void MyGroupPlayerInfoLayer::intAutyUI() {
    // The tag is captured by value because the listener runs long after this method has returned.
    const auto bound = [this](GROUP_INFOLAYER_CALLBACK tag) {
        return [this, tag](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onBtnClick(sender, type, tag);
        };
    };
    bindWidgets(mUi.root, {{"Btn_Close", &mUi.btnClose, nullptr, bound(GROUP_INFOLAYER_CLOSE)},
                           {"Btn_Promote", &mUi.btnPromote},
                           {"Btn_Reduce", &mUi.btnReduce},
                           {"Btn_Out", &mUi.btnOut},
                           {"Btn_Form", &mUi.btnForm},
                           {"Btn_zhuanrang", &mUi.btnZhuanrang}});
    const auto bind = [&](engine::ui::Button* button, GROUP_INFOLAYER_CALLBACK tag) {
        if (button != nullptr) button->addTouchEventListener(bound(tag));
    };
    // The viewer's post is read from the model now, the member's from the copy taken in init.
    const int viewer = MyGroupModel::getInstance()->getMyInfo()->info.position;
    const int member = mInfo.position;
    if (viewer == POST_LEADER) {
        bind(mUi.btnReduce, GROUP_INFOLAYER_REDUCE);
        bind(mUi.btnPromote, GROUP_INFOLAYER_PROMOTE);
        bind(mUi.btnOut, GROUP_INFOLAYER_OUT);
        bind(mUi.btnZhuanrang, GROUP_INFOLAYER_ZHUANRANG);
        bind(mUi.btnForm, GROUP_INFOLAYER_FORM);
        // The listeners are attached by this point, so for a post outside this range the buttons
        // react while their visibility stays as the layout set it.
        if (member < POST_LEADER || member > POST_MEMBER) return;  // the layout's own buttons
        // For a leader's entry only Btn_Form remains. A vice can be reduced, expelled or handed
        // the leadership; an ordinary member gets promote in place of reduce.
        const bool alone = member == POST_LEADER;
        setShown(mUi.btnForm, alone);
        setShown(mUi.btnReduce, !alone && member == POST_VICE);
        setShown(mUi.btnPromote, !alone && member == POST_MEMBER);
        setShown(mUi.btnOut, !alone);
        setShown(mUi.btnZhuanrang, !alone);
        return;
    }
    if (viewer != POST_VICE && viewer != POST_MEMBER) return;
    // Below the leader, only a vice looking at an ordinary member may expel. Btn_Out and Btn_Form
    // are alternatives on this flag, and just the one shown gets a listener.
    const bool expel = viewer == POST_VICE && member == POST_MEMBER;
    setShown(mUi.btnReduce, false);
    setShown(mUi.btnPromote, false);
    setShown(mUi.btnZhuanrang, false);
    setShown(mUi.btnOut, expel);
    setShown(mUi.btnForm, !expel);
    if (expel) {
        bind(mUi.btnOut, GROUP_INFOLAYER_OUT);
    } else {
        bind(mUi.btnForm, GROUP_INFOLAYER_FORM);
    }
}

void MyGroupPlayerInfoLayer::onBtnClick(engine::Ref*, engine::ui::Widget::TouchEventType type,
                                        GROUP_INFOLAYER_CALLBACK tag) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    MyGroupController* commands = MyGroupController::getInstance();
    switch (tag) {
        case GROUP_INFOLAYER_CLOSE:
        case GROUP_INFOLAYER_FORM: dispose(); break;
        // Promoting and reducing send the same request with nothing but the uid; updateSelf tells
        // them apart by the post held in mInfo.
        case GROUP_INFOLAYER_REDUCE: commands->sendAppointMsg(mUid); break;
        case GROUP_INFOLAYER_PROMOTE:
            // Tested before sending: with viceNum at 2 the tip appears and no request goes out,
            // with 1 it is sent. Reducing frees a place, so it skips this test.
            if (MyGroupModel::getInstance()->getMyGroupInfo()->viceNum >= kMaxVices) {
                showTip(kTwoVicesText);
            } else {
                commands->sendAppointMsg(mUid);
            }
            break;
        case GROUP_INFOLAYER_OUT:
            // confirm takes a plain function pointer, so the lambda may capture nothing and gets
            // the uid as its argument.
            confirm(kExpelAskText, [](int uid) { MyGroupController::getInstance()->sendExpelMsg(uid); });
            break;
        case GROUP_INFOLAYER_ZHUANRANG:
            confirm(kHandOverAskText, [](int uid) { MyGroupController::getInstance()->sendAbdicateMsg(uid); });
            break;
    }
}

void MyGroupPlayerInfoLayer::confirm(int textId, void (*send)(int uid)) {
    // A local copy keeps this out of the callback, as the question may be answered after a notice
    // has closed the layer.
    const int uid = mUid;
    CustomPop::showUtf8(
        commonText(textId),
        [uid, send](engine::Ref*, CustomRetType answer) {
            if (answer == CustomRetType::Ok) send(uid);
        },
        CustomPopType::OkCancel);
}

void MyGroupPlayerInfoLayer::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    // Here the refresh waits until the player answers the box, whereas the expel branch refreshes
    // at once.
    const auto told = [](int textId) {
        CustomPop::showUtf8(
            commonText(textId), [](engine::Ref*, CustomRetType) { refreshGuild(); }, CustomPopType::Ok);
    };
    switch (notice->id) {
        case MyGroupController::kExpel:
            showTip(kExpelledText);
            refreshGuild();
            dispose();
            break;
        case MyGroupController::kAppoint:
            dispose();
            // The post before the change: the refresh brings the new one.
            if (mInfo.position == POST_MEMBER) told(kPromotedText);
            if (mInfo.position == POST_VICE) told(kDemotedText);
            break;
        case MyGroupController::kAbdicate:
            dispose();
            told(kHandedOverText);
            break;
        default: break;
    }
}
