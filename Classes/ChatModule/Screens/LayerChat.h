/*
 * Declares a layer that is at once a scene node, the chat controller's view and the edit box's
 * delegate, so engine events, arriving chat lines and typing reach one object. Touches on tabs,
 * buttons and chat rows come in through separate handlers. The channel shown, the private partner
 * and the time of the last send are members, so they persist from one of these calls to the next.
 */
#pragma once

#include "ChatModule/ChatController.h"
#include "FriendModule/FriendModel.h"
#include "engine/Layer.h"
#include "engine/ext/EditBoxDelegate.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Widget.h"

#include <string>

// Forward declarations are enough for these types because they appear here only as pointers.
// Widget and CheckBox are included in full because the handlers name their nested event types.
class EditBoxEx;
namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class ListView;
class Text;
class TextField;
}  // namespace ui
}  // namespace engine

// The pointers start null, and the struct has no destructor, so dropping it frees no widget. Code
// that reads one has to allow for null until that widget is bound.
struct UI_Friend_Chat {
    engine::ui::Widget* root = nullptr;
    engine::ui::ImageView* imgBackground = nullptr;
    engine::ui::CheckBox* checkPrivate = nullptr;
    engine::ui::ImageView* imgPrivateMark = nullptr;
    engine::ui::CheckBox* checkGuild = nullptr;
    engine::ui::CheckBox* checkWorld = nullptr;
    engine::ui::ListView* listContent = nullptr;
    engine::ui::Button* btnSend = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::ImageView* imgWord = nullptr;
    engine::ui::Layout* pnlTextInput = nullptr;
    engine::ui::TextField* textInput = nullptr;
    EditBoxEx* editBox = nullptr;
    engine::Vec2 editBoxPosition;
    engine::Size editBoxSize;
    engine::ui::Text* labFasong = nullptr;
    engine::ui::Text* labToName = nullptr;
    engine::ui::ImageView* imgMark = nullptr;
    engine::ui::Layout* pnlPopup = nullptr;
    engine::ui::ImageView* imgPopupFrame = nullptr;
    engine::ui::Button* btnAddFriend = nullptr;
    engine::ui::Button* btnPrivate = nullptr;
    engine::ui::Text* labName = nullptr;
    engine::ui::Layout* pnlIcon = nullptr;
};

// The chat window: the world, guild and private channels, the lines of the one shown, the
// input line and a pop-up for the player whose line was touched. While it lives it is the
// chat controller's view and redraws its channel when lines arrive.
class LayerChat : public engine::Layer, public IChatView, public engine::ext::EditBoxDelegate {
public:
    static constexpr const char* kLayoutFile = "Image/UILiaotian/UILiaotian.ExportJson";
    static constexpr int kMaxInputBytes = 60;
    static constexpr int kSendSeconds = 5;

    // Null when the window cannot be made.
    static LayerChat* create();
    bool init() override;
    void onExit() override;

    virtual void onRecvData(int command, const char* json);
    void onRecvChatMessage() override;
    void editBoxEditingDidBegin(engine::ext::EditBox* box) override;
    void editBoxEditingDidEnd(engine::ext::EditBox* box) override;
    void editBoxTextChanged(engine::ext::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ext::EditBox* box) override;

    void setPrivateChat(FRIEND_CHAT_TYPE channel, int partnerId, std::string partnerName);
    void switchState(FRIEND_CHAT_TYPE channel);
    void updateChatContent(FRIEND_CHAT_TYPE channel);
    void onBtnClick(engine::Ref* sender, engine::ui::CheckBox::EventType type);
    void onBtnNotify(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The name comes by value, so a callback bound to a chat row can carry its own copy.
    void onBtnChatClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int userId, std::string name,
                          int resId, int lvl);
    void callBackDispose(float dt);

    // Refers into the layer, so it must not be kept past the layer's life.
    const UI_Friend_Chat& getUi() const { return mUi; }
    FRIEND_CHAT_TYPE getChannel() const { return mChannel; }
    int getPartnerId() const { return mPartnerId; }

private:
    // Constructor and destructor are private, so other code can neither put the window on the
    // stack nor delete it through a LayerChat pointer.
    LayerChat();
    ~LayerChat() override;

    bool initUI();
    void initPopupUI();
    void selectTab(engine::ui::CheckBox* chosen);
    void clearInput();
    void restoreInputSize();
    static void tip(int textId);

    UI_Friend_Chat mUi;
    FRIEND_CHAT_TYPE mChannel = CHAT_TYPE_WORLD;
    int mPartnerId = 0;
    long mLastSendTime = 0;
    int mRememberedPartnerId = 0;
    std::string mPartnerName;
};
