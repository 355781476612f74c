/*
 * Declares the window's widget table, its selection state and the handlers that tie them together.
 * Button touches arrive at onBtnNotify, check box changes at onCheckNotify and store events at
 * updateSelf, while the update and updata methods bring the lists up to date. Players of different
 * kinds pass through one RowPlayer record, so addRow, onRowButton and openPlayerPanel share a
 * single player type.
 */
#pragma once

#include "FriendModule/FriendModel.h"
#include "ToolModule/CustomPop.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <string>

// Forward declarations are enough for pointers; code calling through them needs the full headers.
// CheckBox and Widget are included because their nested event types appear in signatures below.
class EditBoxEx;
namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class ListView;
class Text;
}  // namespace ui
}  // namespace engine

// Every pointer starts null, and the struct has no destructor, so it releases no widget. The four
// slots of tabs and panels match Tab's values 0 to 3; another tab needs both arrays enlarged.
struct tagUI_Friend {
    engine::ui::Widget* root = nullptr;
    engine::ui::ImageView* window = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::CheckBox* tabs[4] = {};
    engine::ui::Layout* panels[4] = {};
    engine::ui::Button* btnGive = nullptr;
    engine::ui::Button* btnGet = nullptr;
    engine::ui::Text* labNumber1 = nullptr;
    engine::ui::ListView* listFriend = nullptr;
    engine::ui::Button* btnBack = nullptr;
    engine::ui::Button* btnChange = nullptr;
    engine::ui::Text* labNumber2 = nullptr;
    engine::ui::Button* btnSearch = nullptr;
    EditBoxEx* searchBox = nullptr;
    engine::ui::ListView* listAdd = nullptr;
    engine::ui::ImageView* imgTips = nullptr;
    engine::ui::Button* btnRefuse = nullptr;
    engine::ui::Button* btnAgree = nullptr;
    engine::ui::ListView* listRequest = nullptr;
    engine::ui::ListView* listStranger = nullptr;
    engine::ui::Layout* playChoose = nullptr;
    engine::ui::ImageView* imgPlayer = nullptr;
    engine::ui::Text* labPlayerName = nullptr;
    engine::ui::Layout* pnlPlayerIcon = nullptr;
    engine::ui::Button* btnDelete = nullptr;
    engine::ui::Button* btnRemoveRecord = nullptr;
    engine::ui::Button* btnMessage = nullptr;
};

// The friends window: my friends with their stamina gifts, the suggestions and a search, the
// requests received and the strangers who wrote privately, and a player panel over a row. It
// redraws from the friend store's events; every request goes through the friend commands,
// after the player and the kind are stored in the store.
class LayerFriend : public ModalLayer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIFriend/UIFriend.ExportJson";
    static constexpr const char* kRowFile = "Image/UIFriend/Player.ExportJson";
    static constexpr const char* kPanelIconName = "friendHeader_icon";
    static constexpr const char* kSearchBoxName = "EditBox_search";
    static constexpr int kGuideStep = 10063;
    enum Tab : int { TAB_FRIENDS = 0, TAB_ADD = 1, TAB_REQUESTS = 2, TAB_STRANGERS = 3 };
    // Not interchangeable with Tab, though both convert silently to int: 2 is TAB_REQUESTS as a
    // tab but ADD_MODE_STRANGER as a mode, while TAB_STRANGERS is 3.
    enum AddMode : int { ADD_MODE_SUGGESTIONS = 0, ADD_MODE_SEARCH = 1, ADD_MODE_STRANGER = 2 };

    // Null when the base or the layout cannot be made; the caller shows it.
    static LayerFriend* create();
    ~LayerFriend() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateSelf(void* param) override;

    using TouchType = engine::ui::Widget::TouchEventType;
    void onBtnNotify(engine::Ref* sender, TouchType type);
    void onCheckNotify(engine::Ref* sender, engine::ui::CheckBox::EventType type);
    void onDeleteFriendCallback(engine::Ref* sender, CustomRetType answer);

    // The reference is valid only while the layer lives; const protects the pointers, not the
    // widgets behind them.
    const tagUI_Friend& getUi() const { return mUi; }
    int getTab() const { return mTab; }
    int getAddMode() const { return mAddMode; }

private:
    // Private, so outside code has to go through create(); construction alone leaves every widget
    // pointer in mUi null.
    LayerFriend() = default;

    // The lists, their rows and the player panel.
    enum class Row { FRIEND, SUGGESTION, SEARCH, REQUEST, STRANGER };
    struct RowPlayer {
        int id = 0;
        std::string name;
        int resId = 0;
        int level = 0;
        int number = 0;
        // Both flags start true, so a row that should show otherwise must clear them explicitly.
        bool bright[2] = {true, true};
    };
    void swichFriendState();
    void updateMyFriend();
    void updateAddFriend();
    void updateSearchFriend();
    void updateApplyFriend();
    void updateStranger();
    void updataMyFriendListItemGive(int id);
    void updataMyFriendListItemGet(int id);
    void updataAddFriendListItemGet(int id);
    // Unlike the three updata methods above, this one and updateStrangerItem take no id, so a
    // caller cannot name the row.
    void updateApplyFriendItem();
    void updateStrangerItem();
    void fillAddList(const std::vector<ADD_FRIEND_INFO>& players, Row kind);
    engine::ui::Widget* addRow(engine::ui::ListView* list, const RowPlayer& player, Row kind);
    void onRowButton(Row kind, const std::string& button, const RowPlayer& player);
    void openPlayerPanel(const RowPlayer& player, bool isFriend);
    void openPrivateChat(int id, const std::string& name);
    void actOn(int id);
    bool friendListFull() const;
    void setCounters();
    void showDot(int tab, bool shown);
    // Static, as is removeRow: both work from the list and id given, without the layer's state.
    static engine::ui::Widget* rowOf(engine::ui::ListView* list, int id);
    static void removeRow(engine::ui::ListView* list, int id);

    tagUI_Friend mUi;
    int mTab = TAB_FRIENDS;
    int mAddMode = ADD_MODE_SUGGESTIONS;
    int mActedId = 0;
    bool mGuidePending = true;

    // Empty after construction, so observing starts only once a value is put in. Being declared
    // last, it is destroyed before the other fields.
    std::optional<ScopedObservation<FriendModel>> mObservation;
};
