/*
 * Shows the chat window with its private, guild and world tabs, the input line and a popup for the
 * tapped player. The window registers with the chat controller, which calls onRecvChatMessage
 * after each batch; the visible list is then rebuilt from the friend model. mChannel says which
 * channel is shown and sent to, and switchState brings tabs, partner label and list in line with
 * it. mPartnerId is the current addressee and is 0 after a switch to guild or world, while
 * mRememberedPartnerId survives such a switch so that the private tab can return to its partner.
 */
#include "ChatModule/Screens/LayerChat.h"

#include "FriendModule/FriendController.h"
#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/ActionCreator.h"
#include "Widget/EditBoxEx.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace {

// Serves both the input box and the measuring in editBoxTextChanged; the two must agree, or the
// box would grow at the wrong width.
constexpr float kFontSize = 24.0f;
constexpr int kInputLength = 30;
constexpr float kIconScale = 0.7f;
constexpr float kScrollSeconds = 0.5f;
constexpr int kNoPartnerText = 10128;
constexpr int kTooLongText = 10129;
constexpr int kEmptyText = 10130;
constexpr int kTooSoonText = 10131;
constexpr int kNoGuildText = 10132;
constexpr int kWorldText = 10133;
constexpr int kGuildText = 10134;
constexpr int kChoosePartnerText = 10135;
const engine::Color3B kTimeColor(236, 194, 112);
const engine::Color3B kOwnColor(245, 239, 217);
const engine::Color3B kFriendColor(157, 250, 19);
const engine::Color3B kStrangerColor(93, 139, 248);
const engine::Color3B kNoPartnerColor(255, 74, 202);
const engine::Color3B kWhite(255, 255, 255);

int playerId() {
    const MainParam* player = MainModel::getInstance()->getMainParam();
    return player ? player->id : 0;
}

std::string text(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

}  // namespace

// Registered before init has run, so a batch may find no widgets yet; updateChatContent therefore
// checks for the list. The destructor takes the registration back even when init failed.
LayerChat::LayerChat() { ChatController::getInstance()->onSetView(this); }

LayerChat::~LayerChat() {
    engine::log("LayerChat destroy");
    // Asks for an existing controller only, since a window destroyed after the logout must not
    // create a new one.
    if (ChatController* controller = ChatController::existingInstance()) controller->onRemoveView(this);
}

LayerChat* LayerChat::create() { return engine::createInitialised(new LayerChat()); }

bool LayerChat::init() {
    if (!Layer::init()) return false;
    FriendController::onGetFriendsList();
    if (!initUI()) return false;
    // The popup is optional: a layout without it still gives a working chat, and its users check
    // the panel for null.
    initPopupUI();
    return true;
}

bool LayerChat::initUI() {
    // The root and the background frame are required, as the other widgets hang below them. The
    // rest may be missing from the layout and are checked for null where they are used.
    mUi.root = ScreenFrame("LayerChat", kLayoutFile).addTo(this);
    if (!mUi.root) return false;
    const std::string font = SystemUtils::getFontFileName();
    auto useFont = [font](engine::ui::Text* label) { label->setFontName(font); };
    auto tab = [this](engine::ui::CheckBox* box) {
        box->addEventListener(
            [this](engine::Ref* sender, engine::ui::CheckBox::EventType type) { onBtnClick(sender, type); });
    };
    auto notify = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onBtnNotify(sender, type); };
    if (!bindChildWidgets(mUi.root, {{"Img_Background", &mUi.imgBackground}})) return false;
    bindChildWidgets(mUi.imgBackground, {
                                            {"Siliao", &mUi.checkPrivate, tab},
                                            {"Bangpai", &mUi.checkGuild, tab},
                                            {"Zonghe", &mUi.checkWorld, tab},
                                            {"listview_content", &mUi.listContent},
                                            {"Btn_Send", &mUi.btnSend, nullptr, notify},
                                            {"Btn_Close", &mUi.btnClose, nullptr, notify},
                                            {"Img_Word", &mUi.imgWord},
                                            {"Lab_Fasong", &mUi.labFasong, useFont},
                                            {"Lab_toName", &mUi.labToName, useFont},
                                            {"img_mo", &mUi.imgMark},
                                        });
    ActionCreator::runCommDlgAction(mUi.imgBackground, [] {});
    if (mUi.checkPrivate) bindChildWidgets(mUi.checkPrivate, {{"tishi", &mUi.imgPrivateMark}});
    if (mUi.imgPrivateMark) mUi.imgPrivateMark->setVisible(false);
    if (mUi.imgMark) mUi.imgMark->setVisible(false);
    // The model keeps the list's width, and updateChatContent reads it back from there to set the
    // width of its rows.
    if (mUi.listContent) FriendModel::getInstance()->setchatMessageDisWidth(mUi.listContent->getContentSize().width);
    if (mUi.imgWord) bindChildWidgets(mUi.imgWord, {{"Pnl_textInput", &mUi.pnlTextInput}});
    if (mUi.pnlTextInput) bindChildWidgets(mUi.pnlTextInput, {{"TextField_input", &mUi.textInput}});
    // The edit box is made from the layout's text field. Its position and size at rest are kept
    // because editBoxTextChanged grows it and restoreInputSize has to find the way back.
    if (mUi.textInput && (mUi.editBox = EditBoxEx::create(mUi.textInput))) {
        mUi.editBox->setDelegate(this);
        mUi.editBox->setFont(font, static_cast<int>(kFontSize));
        mUi.editBox->setMaxLength(kInputLength);
        mUi.pnlTextInput->addChild(mUi.editBox);
        mUi.editBoxPosition = mUi.editBox->getPosition();
        mUi.editBoxSize = mUi.editBox->getContentSize();
    }
    for (engine::ui::CheckBox* box : {mUi.checkWorld, mUi.checkGuild, mUi.checkPrivate}) {
        if (box) box->setTouchEnabled(true);
    }
    return true;
}

void LayerChat::initPopupUI() {
    bindChildWidgets(
        mUi.root,
        {{"Pnl_Renwu", &mUi.pnlPopup, nullptr,
          [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onBtnNotify(sender, type); }}});
    if (!mUi.pnlPopup) return;
    mUi.pnlPopup->setPositionX(engine::Director::getInstance()->getVisibleSize().width / 2);
    mUi.pnlPopup->setVisible(false);
    // The panel takes touches itself, so that a tap on it outside the buttons reaches onBtnNotify
    // and closes the popup.
    mUi.pnlPopup->setTouchEnabled(true);
    auto notify = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onBtnNotify(sender, type); };
    const std::string font = SystemUtils::getFontFileName();
    if (!bindChildWidgets(mUi.pnlPopup, {{"Img_Background", &mUi.imgPopupFrame}})) return;
    bindChildWidgets(mUi.imgPopupFrame,
                     {
                         {"Btn_Jiahaoyou", &mUi.btnAddFriend, nullptr, notify},
                         {"Btn_Sixin", &mUi.btnPrivate, nullptr, notify},
                         {"Lab_Name", &mUi.labName, [font](engine::ui::Text* label) { label->setFontName(font); }},
                         {"Pnl_Renwu", &mUi.pnlIcon},
                     });
}

// The last partner is the role's own: another role on the device never reads it.
void LayerChat::onExit() {
    const FriendModel* friends = FriendModel::existingInstance();
    // switchState tests the same isKept before it reads the two settings back, so the keys are
    // used only while the history is kept.
    if (friends && friends->getHistory().isKept()) {
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        settings->setIntegerForKey(friends->getHistory().partnerIdKey(), mPartnerId);
        settings->setStringForKey(friends->getHistory().partnerNameKey(), mPartnerName);
    }
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UILiaotian");
    Layer::onExit();
}

void LayerChat::onRecvData(int, const char*) {}

// The whole list of the shown channel is rebuilt, whichever channel the new lines belong to.
void LayerChat::onRecvChatMessage() { updateChatContent(mChannel); }

// Sending reads the text straight from the box, so the start and end of editing and the return key
// need no work here.
void LayerChat::editBoxEditingDidBegin(engine::ext::EditBox*) {}

void LayerChat::editBoxEditingDidEnd(engine::ext::EditBox*) {}

void LayerChat::editBoxReturn(engine::ext::EditBox*) {}

// A text wider than the input grows the box towards the left.
void LayerChat::editBoxTextChanged(engine::ext::EditBox* box, const std::string& typed) {
    if (box != mUi.editBox) return;
    // The width is measured with a throwaway label in the input's font and size.
    const float width =
        engine::ui::Text::create(typed, SystemUtils::getFontFileName(), kFontSize)->getContentSize().width;
    if (width > mUi.editBoxSize.width) {
        const engine::Size grown(width, mUi.editBoxSize.height);
        mUi.editBox->setPreferredSize(grown);
        mUi.editBox->setContentSize(grown);
        // For a box anchored at its middle, half of the extra width keeps the right edge in place,
        // and 10 more moves it slightly left. At a resting width of 300, a text 340 wide shifts x
        // by (300 - 340) / 2 - 10 = -30.
        mUi.editBox->setPosition(
            engine::Vec2(mUi.editBoxPosition.x + (mUi.editBoxSize.width - width) / 2 - 10, mUi.editBoxPosition.y));
    } else {
        restoreInputSize();
    }
}

void LayerChat::restoreInputSize() {
    if (!mUi.editBox) return;
    mUi.editBox->setPreferredSize(mUi.editBoxSize);
    mUi.editBox->setContentSize(mUi.editBoxSize);
    mUi.editBox->setPosition(mUi.editBoxPosition);
}

void LayerChat::clearInput() {
    if (mUi.editBox) mUi.editBox->setText("");
}

void LayerChat::setPrivateChat(FRIEND_CHAT_TYPE channel, int partnerId, std::string partnerName) {
    mChannel = channel;
    mPartnerId = partnerId;
    // Both ids must be set: switchState overwrites mPartnerId with the remembered one when the
    // channel is private.
    mRememberedPartnerId = partnerId;
    mPartnerName = std::move(partnerName);
    switchState(channel);
}

void LayerChat::selectTab(engine::ui::CheckBox* chosen) {
    for (engine::ui::CheckBox* box : {mUi.checkPrivate, mUi.checkGuild, mUi.checkWorld}) {
        if (!box) continue;
        box->setSelected(box == chosen);
        // The chosen tab stops taking touches, so a second tap cannot untick it and leave the
        // window without a selected tab.
        box->setTouchEnabled(box != chosen);
    }
}

// Does not set mChannel itself, so callers set it first; otherwise the next batch of lines would
// redraw the former channel. A channel other than private, guild and world changes nothing.
void LayerChat::switchState(FRIEND_CHAT_TYPE channel) {
    if (channel == CHAT_TYPE_PRIVATE) {
        selectTab(mUi.checkPrivate);
        // The guild and world tabs set mPartnerId to 0, so the partner is fetched again from the
        // remembered id.
        mPartnerId = mRememberedPartnerId;
        const PrivateChatHistory& history = FriendModel::getInstance()->getHistory();
        // Only without a partner from this window does the one stored by onExit come in. It needs
        // both an id and a name; with either missing, the label asks the player to choose
        // somebody.
        if (mPartnerId < 1 && history.isKept()) {
            engine::UserDefault* settings = engine::UserDefault::getInstance();
            const int storedId = settings->getIntegerForKey(history.partnerIdKey(), 0);
            const std::string storedName = settings->getStringForKey(history.partnerNameKey(), "");
            if (storedId != 0 && !storedName.empty()) {
                mPartnerId = storedId;
                mPartnerName = storedName;
            }
        }
        clearInput();
        if (mUi.labToName) mUi.labToName->setString(mPartnerName);
        // Placed after the name is set, because the label's size follows its text. For a label of
        // 100 by 30 the mark lies 122 to the right of the label's position and 8 above it.
        if (mUi.imgMark && mUi.labToName) {
            mUi.imgMark->setVisible(true);
            const engine::Size size = mUi.labToName->getContentSize();
            mUi.imgMark->setPosition(mUi.labToName->getPosition() + engine::Vec2(size.width, size.height) +
                                     engine::Vec2(22, -22));
        }
        // The player's own id counts as no partner, just as it does when a line is sent.
        if (mPartnerId >= 1 && mPartnerId != playerId()) {
            const bool known = FriendModel::getInstance()->isFriend(mPartnerId);
            if (mUi.imgMark)
                mUi.imgMark->loadTexture(known ? "Image/UILiaotian/icon/img_haoyou.png"
                                               : "Image/UILiaotian/icon/img_moshengren.png");
            if (mUi.labToName) mUi.labToName->setTextColor(engine::Color4B(known ? kFriendColor : kStrangerColor, 255));
        } else {
            if (mUi.labToName) {
                mUi.labToName->setString(text(kChoosePartnerText));
                mUi.labToName->setTextColor(engine::Color4B(kNoPartnerColor, 255));
            }
            if (mUi.imgMark) mUi.imgMark->setVisible(false);
        }
        updateChatContent(CHAT_TYPE_PRIVATE);
    } else if (channel == CHAT_TYPE_GUILD || channel == CHAT_TYPE_WORLD) {
        const bool guild = channel == CHAT_TYPE_GUILD;
        selectTab(guild ? mUi.checkGuild : mUi.checkWorld);
        // Lines to guild and world carry no addressee; onBtnNotify passes this id on as the
        // friendId.
        mPartnerId = 0;
        updateChatContent(channel);
        clearInput();
        if (mUi.labToName) mUi.labToName->setString(text(guild ? kGuildText : kWorldText));
        if (mUi.imgMark) mUi.imgMark->setVisible(false);
    }
}

void LayerChat::updateChatContent(FRIEND_CHAT_TYPE channel) {
    FriendModel* model = FriendModel::getInstance();
    const int self = playerId();
    std::vector<CHAT_CONTENT> lines = model->getChatMessagesByType(channel);
    // The model's private list holds all conversations, so only lines between the player and the
    // current partner are kept, in both directions and in their order. With player 7 and partner
    // 9, a line from 9 to 7 stays and one from 8 to 7 goes.
    if (channel == CHAT_TYPE_PRIVATE) {
        std::vector<CHAT_CONTENT> between;
        for (const CHAT_CONTENT& line : lines) {
            if ((line.userId == self && line.toId == mPartnerId) || (line.userId == mPartnerId && line.toId == self))
                between.push_back(line);
        }
        lines.swap(between);
        // Comes before the check for the list widget, so the private messages are marked as read
        // even when there is nothing to draw them in.
        model->setPrivateMessageIsRead();
    }
    if (!mUi.listContent) return;
    mUi.listContent->removeAllItems();
    const std::string font = SystemUtils::getFontFileName();
    const float width = model->getchatMessageDisWidth() - 20;
    for (const CHAT_CONTENT& line : lines) {
        engine::ui::RichText* row = engine::ui::RichText::create();
        row->setVerticalSpace(2.0f);
        // Automatic sizing is turned off first, so that the row keeps the size set next: the width
        // from the model less 20 and the height stored with the line.
        row->ignoreContentAdaptWithSize(false);
        row->setContentSize(engine::Size(width, static_cast<float>(line.disHeight)));
        row->setTouchEnabled(true);
        row->pushBackElement(engine::ui::RichElementText::create(
            0, kTimeColor, 255, FriendModel::getCurTime(line.strTime) + " ", font, kFontSize));
        const bool own = line.userId == self;
        // The player's own lines, and those with a type from CHAT_TYPE_SYSTEM upwards, have nobody
        // to address and so get neither the tap handler nor the VIP icon.
        if (!own && line.type < CHAT_TYPE_SYSTEM) {
            const int userId = line.userId;
            const std::string name = line.strName;
            const int resId = line.resId;
            const int lvl = line.lvl;
            // The handler holds copies of the sender's data because lines ends with this call,
            // while the row stays in the list and can be tapped later.
            row->addTouchEventListener(
                [this, userId, name, resId, lvl](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                    onBtnChatClicked(sender, type, userId, name, resId, lvl);
                });
            row->pushBackElement(
                engine::ui::RichElementImage::create(0, kWhite, 255, FriendModel::getChatVipIcon(line.vipLvl)));
        }
        row->pushBackElement(engine::ui::RichElementText::create(
            0, own ? kOwnColor : FriendModel::getChatContentColor(line.type), 255, line.strContent, font, kFontSize));
        // The row is formatted once all its elements are in: time, then the icon if there is one,
        // then the text.
        row->formatText();
        mUi.listContent->pushBackCustomItem(row);
    }
    mUi.listContent->refreshView();
    mUi.listContent->scrollToBottom(kScrollSeconds, true);
}

void LayerChat::tip(int textId) {
    CustomTips::showUtf8(text(textId), "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

void LayerChat::onBtnClick(engine::Ref* sender, engine::ui::CheckBox::EventType type) {
    SoundUtils::playSoundEffect("dianji");
    // Unticking a box needs no work; selectTab unticks the others by itself.
    if (type != engine::ui::CheckBox::EventType::SELECTED) return;
    if (sender == mUi.checkWorld) {
        mChannel = CHAT_TYPE_WORLD;
        switchState(CHAT_TYPE_WORLD);
    } else if (sender == mUi.checkGuild) {
        const MainParam* player = MainModel::getInstance()->getMainParam();
        if (!player || player->bangpaiId < 1) {
            // The tap has already ticked the box, so it is unticked by hand. mChannel and the
            // former tab have not been touched, and the window stays on the channel it was
            // showing.
            mUi.checkGuild->setSelected(false);
            tip(kNoGuildText);
            return;
        }
        mChannel = CHAT_TYPE_GUILD;
        switchState(CHAT_TYPE_GUILD);
    } else if (sender == mUi.checkPrivate) {
        if (mUi.imgPrivateMark) mUi.imgPrivateMark->setVisible(false);
        mChannel = CHAT_TYPE_PRIVATE;
        switchState(CHAT_TYPE_PRIVATE);
    }
}

void LayerChat::onBtnNotify(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    // The checks run before anything is changed for the send: partner, length, empty text, then
    // the waiting time. A text refused for its length or for haste stays in the box, so the player
    // can shorten it or try again.
    if (sender == mUi.btnSend) {
        if (mChannel == CHAT_TYPE_PRIVATE && (mPartnerId == 0 || mPartnerId == playerId())) {
            tip(kNoPartnerText);
            clearInput();
            return;
        }
        const std::string typed = mUi.editBox ? mUi.editBox->getText() : "";
        // size() counts bytes, not characters, so a text in a script with multi-byte characters
        // reaches this limit with fewer of them.
        if (typed.size() > static_cast<size_t>(kMaxInputBytes)) {
            tip(kTooLongText);
            return;
        }
        if (typed.empty()) {
            tip(kEmptyText);
            return;
        }
        // A device clock set back since the last send does not block the chat.
        const long elapsed = secondNow() - mLastSendTime;
        if (elapsed >= 0 && elapsed < kSendSeconds) {
            tip(kTooSoonText);
            return;
        }
        // Stamped only after all checks have passed, so a refused attempt does not start the
        // waiting time again.
        mLastSendTime = secondNow();
        clearInput();
        // Emptying the text does not bring a grown box back to its resting size, so that is done
        // separately.
        restoreInputSize();
        ChatController::getInstance()->onSendMessage(mPartnerId, mChannel, typed);
    } else if (sender == mUi.btnClose) {
        // The removal waits for the scheduler, because the close button whose touch is being
        // handled belongs to this layer and could go with it in the middle of the call.
        scheduleOnce([this](float dt) { callBackDispose(dt); }, 0.0f, "LayerChat::callBackDispose");
    } else if (sender == mUi.btnPrivate) {
        if (mUi.pnlPopup) mUi.pnlPopup->setVisible(false);
        // onBtnChatClicked has already stored the tapped player as the remembered partner, which
        // switchState now picks up for the conversation.
        mChannel = CHAT_TYPE_PRIVATE;
        switchState(CHAT_TYPE_PRIVATE);
        if (mUi.labToName && mUi.labName) mUi.labToName->setString(mUi.labName->getString());
    } else if (sender == mUi.btnAddFriend) {
        if (mUi.pnlPopup) mUi.pnlPopup->setVisible(false);
        FriendController::onAddFriend(mPartnerId);
    } else if (sender == mUi.pnlPopup) {
        mUi.pnlPopup->setVisible(false);
    }
}

void LayerChat::onBtnChatClicked(engine::Ref*, engine::ui::Widget::TouchEventType type, int userId, std::string name,
                                 int resId, int lvl) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    // Lines without a real sender and the player's own id open no popup and leave the partner
    // unchanged.
    if (userId < 1 || userId == playerId()) return;
    // The partner changes as soon as the line is tapped, before a popup button is chosen: the
    // add-friend button reads mPartnerId, and the private button goes through the remembered id.
    mPartnerId = userId;
    mRememberedPartnerId = userId;
    mPartnerName = name;
    if (!mUi.pnlPopup) return;
    mUi.pnlPopup->setVisible(true);
    if (mUi.labName) mUi.labName->setString(name);
    if (!mUi.pnlIcon) return;
    // The icon of the player tapped before is removed, or the new one would lie on top of it.
    mUi.pnlIcon->removeAllChildren();
    if (UIToolHeader* icon = UIToolHeader::create(ResourceUtils::getSmallIconPath(resId), -1)) {
        icon->setLvl(lvl);
        icon->setScale(kIconScale);
        const engine::Size size = mUi.pnlIcon->getContentSize();
        icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        mUi.pnlIcon->addChild(icon);
    }
}

void LayerChat::callBackDispose(float) { removeFromParent(); }
