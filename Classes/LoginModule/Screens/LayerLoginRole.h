/*
 * Declares a layer that is both a screen and an observer, with its widget pointers gathered in
 * mUI, the zones in m_vcZone and the chosen zone in mSelected. Touches come in through
 * onBtnClicked and the private handlers for pages, zones and roles, while the Observer side comes
 * in through updateSelf. Other code reads the outcome through getSelectedServer and getShownZones.
 * The constructor is private, so outside code gets an instance from create.
 */
#pragma once

#include "LoginModule/tagServerParam.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

class CustomScrollBar;
class LoginModel;

namespace engine {
struct Color3B;
}
namespace engine::ui {
class Button;
class ImageView;
class Layout;
class ScrollView;
class Text;
}  // namespace engine::ui

// Widgets of the zone list panel; none owned.
struct tagUI_SERVER_ZONE_LIST {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::Text* pLabRoles = nullptr;
    engine::ui::Widget* pImgHistory = nullptr;  // "Image_lishijuese"
    engine::ui::Widget* pImgRolesSelected = nullptr;
    engine::ui::ScrollView* pScrollRole = nullptr;
    CustomScrollBar* pRoleBar = nullptr;
    engine::ui::ScrollView* pScrollIndex = nullptr;
    CustomScrollBar* pIndexBar = nullptr;
    engine::ui::Widget* pImgIndexSelected = nullptr;
    engine::ui::Text* pLabIndexItem = nullptr;
    engine::ui::Layout* pPnlHistoryItem = nullptr;
    engine::ui::Text* pLabDefaultName = nullptr;
    engine::ui::Text* pLabDefaultState = nullptr;
    engine::ui::Widget* pImgZones = nullptr;  // "Image_fuwuqiliebiao"
    engine::ui::Text* pLabTitle = nullptr;
    engine::ui::Layout* pPnlZoneList = nullptr;
    engine::ui::Layout* pPnlZoneItem = nullptr;
};

// Widgets of the start panel; none owned.
struct tagUI_LOGIN_ROLE {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::Layout* pPnlLoginRole = nullptr;
    engine::ui::Button* pBtnEnter = nullptr;
    engine::ui::Button* pBtnZone = nullptr;
    engine::ui::Text* pLabZoneName = nullptr;
    engine::ui::Text* pLabZoneState = nullptr;
    engine::ui::Button* pBtnLogout = nullptr;
    engine::ui::Button* pBtnBoard = nullptr;
    engine::ui::Text* pLabVersion = nullptr;
    // Held by value, so the layer's single mUI member carries both panels, and every pointer in
    // them is null until it is filled.
    tagUI_SERVER_ZONE_LIST zoneList;
};

// The zone and role layer over the login screen: the chosen zone and the enter button,
// the zone list in pages of ten with the default zone, and the account's history roles.
class LayerLoginRole : public engine::Layer, public Observer {
public:
    // Unscoped on purpose of use: a value converts without a cast to the plain int that
    // onBtnClicked takes.
    enum LOGIN_ROLE_WIDGET {
        LOGIN_ROLE_BTN_ENTER = 0,
        LOGIN_ROLE_BTN_LOGOUT = 1,
        LOGIN_ROLE_BTN_BOARD = 2,
        LOGIN_ROLE_BTN_ZONE = 3,
    };

    static LayerLoginRole* create();
    // Defined out of line, because LoginModel is only forward declared here and the observation
    // member may need its full type when destroyed.
    ~LayerLoginRole() override;
    bool init() override;
    void onEnter() override;
    void updateSelf(void* param) override;
    virtual void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int widget);

    void updateServerZoneIndex(int lastIndex);
    void updateServerZoneList(int page);
    void updateHistoryRoleList();
    void updateDefaultServer();
    void updateDefaultServer(tagServerParam* zone);
    void selectServer(tagServerParam* zone);
    void showBoard();
    void getUIServerState(const tagServerParam* zone, std::string& text, engine::Color3B& colour) const;

    const tagServerParam& getSelectedServer() const { return mSelected; }
    // Hands out the member itself, not a copy. References to its elements end as soon as the
    // vector is refilled or grows.
    const std::vector<tagServerParam>& getShownZones() const { return m_vcZone; }

    static constexpr const char* kStartLayout = "Image/UILoginnew/UILoginnew_dengluyouxi.ExportJson";
    static constexpr const char* kZoneLayout = "Image/UILoginnew/UILoginnew_fenfu.ExportJson";
    static constexpr const char* kBoardName = "LayerGameBoard";
    static constexpr const char* kOnEnterKey = "LayerLoginRole::onEnter";
    static constexpr const char* kShowBoardKey = "LayerLoginRole::showBoard";

private:
    LayerLoginRole();
    void initUI();
    void initZoneListUI();
    void enterSelectedZone();
    void onZoneIndexSelected(engine::ui::Widget* entry, int page);
    void onZoneClicked(const std::string& zoneId);
    void onRoleClicked(const std::string& zoneId, int roleId);
    void onScrollViewEvent(engine::ui::ScrollView* view, CustomScrollBar* bar);
    // "<20339>%03d<10277>" and what follows.
    std::string zoneNumber(int index) const;
    void showState(engine::ui::Text* label, const tagServerParam* zone) const;

    tagUI_LOGIN_ROLE mUI;
    std::vector<tagServerParam> m_vcZone;
    // A copy, so it outlives changes to m_vcZone. Until a zone is stored it is a cleared record:
    // index 1, status 0, and empty() is true.
    tagServerParam mSelected;
    // Valid subscripts are 0 to 2, the same range as the statuses that tagServerParam describes.
    std::string mStateTexts[3];
    float mIndexHeight = 0.0f;
    float mRoleHeight = 0.0f;

    // Declared last, so it is destroyed first, while the other members still exist.
    ScopedObservation<LoginModel> mObservation;
};
