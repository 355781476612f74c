/*
 * Shows the start screen with the chosen zone and, over it, a zone list with a page index, a grid
 * of zones and the account's earlier roles. onEnter requests the data, and updateSelf fills the
 * widgets when LoginModel reports it. A tap on a zone or role goes through updateDefaultServer to
 * selectServer, which copies the zone into mSelected; the enter button then opens the socket for
 * that copy. The list rows are clones of layout templates, which the layer retains until its
 * destructor.
 */
#include "LoginModule/Screens/LayerLoginRole.h"

#include "Communication/SocketCommunicator.h"
#include "LoginModule/LoginController.h"
#include "LoginModule/LoginModel.h"
#include "LoginModule/Screens/SceneLogin.h"
#include "ToolModule/CustomPop.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/ActionCreator.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/LayerGameBoard.h"
#include "Widget/LayerWaiting.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <cstdio>

using engine::Vec2;
using engine::ui::Text;
using engine::ui::Widget;
using TouchType = Widget::TouchEventType;

namespace {

constexpr int kTextVersion = 10275;
constexpr int kTextCannotEnter = 10276;
constexpr int kTextZoneWord = 10277;
constexpr int kTextGridTitle = 10278;
constexpr int kTextStates[] = {10280, 10281, 10282};
constexpr int kTextZoneBefore = 20339;
constexpr int kVersionKey = 3;
// Least inner height of both scroll lists, so that a short list still fills its view and hangs
// from the top.
constexpr float kListMinHeight = 370.0f;
constexpr float kIndexRowHeight = 60.0f;

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// Pads to three digits, 7 becoming "007"; a larger number such as 1234 keeps all its digits. The
// buffer has room for any 32-bit int with its sign.
std::string threeDigits(int number) {
    char text[16];
    std::snprintf(text, sizeof(text), "%03d", number);
    return text;
}

// Serves as a binding callback as well as a direct call. It doesn't test for null, so the label
// must have been found.
void clearText(Text* label) {
    useUiFont(label);
    label->setString("");
}

// Gives null when the name isn't there, which callers have to check.
Text* textIn(Widget* parent, const char* name) { return engine::ui::Helper::seekWidgetByName<Text>(parent, name); }

}  // namespace

LayerLoginRole* LayerLoginRole::create() { return engine::createInitialised(new LayerLoginRole()); }

LayerLoginRole::LayerLoginRole() : mObservation(this) {
    // The selection starts empty, which enterSelectedZone refuses until a zone has been chosen.
    mSelected.clear();
    for (int i = 0; i < 3; ++i) mStateTexts[i] = commonText(kTextStates[i]);
}

LayerLoginRole::~LayerLoginRole() {
    // Balances the retain calls at the end of initZoneListUI. A template that wasn't found is null
    // and was not retained either.
    if (mUI.zoneList.pPnlZoneItem) mUI.zoneList.pPnlZoneItem->release();
    if (mUI.zoneList.pPnlHistoryItem) mUI.zoneList.pPnlHistoryItem->release();
}

bool LayerLoginRole::init() {
    if (!Layer::init()) return false;
    initUI();
    return true;
}

void LayerLoginRole::initUI() {
    mUI.pRoot =
        ScreenFrame("LayerLoginRole", kStartLayout).unfitted().background("Image/Bg/img_bg_login.jpg").addTo(this);
    if (mUI.pRoot) {
        // Builds a touch handler for each button that carries the button's id, so that
        // onBtnClicked can serve them all.
        const auto button = [this](LOGIN_ROLE_WIDGET id) {
            return [this, id](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, id); };
        };
        bindChildWidgets(mUI.pRoot, {{"Pnl_LoginRole", &mUI.pPnlLoginRole, [](engine::ui::Layout* panel) {
                                          panel->setContentSize(engine::Director::getInstance()->getVisibleSize());
                                      }}});
        if (mUI.pPnlLoginRole) {
            bindChildWidgets(
                mUI.pPnlLoginRole,
                {
                    {"Btn_Enter", &mUI.pBtnEnter, nullptr, button(LOGIN_ROLE_BTN_ENTER)},
                    {"Btn_Zone", &mUI.pBtnZone, nullptr, button(LOGIN_ROLE_BTN_ZONE)},
                    {"Btn_Logout", &mUI.pBtnLogout, nullptr, button(LOGIN_ROLE_BTN_LOGOUT)},
                    {"Btn_Board", &mUI.pBtnBoard, nullptr, button(LOGIN_ROLE_BTN_BOARD)},
                    {"Lab_Version", &mUI.pLabVersion,
                     [](Text* label) {
                         useUiFont(label);
                         label->setString(commonText(kTextVersion) + ": " +
                                          CLocalData::getInstance()->getStringForKeyValue(kVersionKey, ""));
                     }},
                });
        }
        // The zone labels are looked up inside the button, so the button has to be bound first.
        if (mUI.pBtnZone) {
            bindChildWidgets(mUI.pBtnZone, {{"Lab_ZoneName", &mUI.pLabZoneName, clearText},
                                            {"Lab_ZoneState", &mUI.pLabZoneState, clearText}});
        }
    }
    // Comes last so that the list's root is added after the start screen and lies over it.
    initZoneListUI();
}

// Builds the zone list hidden; the zone button shows it later. Widgets are bound first, then the
// templates are prepared, then the scroll bars are made from the bound views.
void LayerLoginRole::initZoneListUI() {
    tagUI_SERVER_ZONE_LIST& ui = mUI.zoneList;
    ui.pRoot = ScreenFrame("LayerLoginRole", kZoneLayout).unfitted().addTo(this);
    if (!ui.pRoot) return;
    ui.pRoot->setTouchEnabled(true);
    // A tap on the root itself, outside the widgets that take touches, closes the list.
    ui.pRoot->addTouchEventListener([this](engine::Ref*, TouchType type) {
        if (type == TouchType::ENDED) mUI.zoneList.pRoot->setVisible(false);
    });
    ui.pRoot->setVisible(false);
    const auto hide = [](Widget* widget) { widget->setVisible(false); };
    // Takes the address of the bar pointer, not its value: the bars are created further down,
    // after this binding, so the pointer is still null now. Reading it at scroll time finds the
    // finished bar. The address stays good because it lies in mUI, a member of this layer.
    const auto scrollOf = [this](CustomScrollBar** bar) {
        return [this, bar](engine::ui::ScrollView* view) {
            view->addEventListener([this, view, bar](engine::Ref*, engine::ui::ScrollView::EventType event) {
                if (event == engine::ui::ScrollView::EventType::SCROLLING) onScrollViewEvent(view, *bar);
            });
        };
    };
    bindWidgets(ui.pRoot, {
                              {"ScrollView_ServerIndex", &ui.pScrollIndex, scrollOf(&ui.pIndexBar)},
                              {"Img_Index_Selected", &ui.pImgIndexSelected},
                              {"Lab_Index_Item", &ui.pLabIndexItem,
                               [](Text* label) {
                                   useUiFont(label);
                                   label->setVisible(false);
                               }},
                              {"Lab_Default_Zone_Name", &ui.pLabDefaultName, clearText},
                              {"Lab_Default_Zone_State", &ui.pLabDefaultState, clearText},
                              {"Lab_Title", &ui.pLabTitle, clearText},
                              {"Pnl_Zone_List", &ui.pPnlZoneList},
                              {"Image_fuwuqiliebiao", &ui.pImgZones, [](Widget* tab) { tab->setVisible(true); }},
                              {"Pnl_ServerZone_Item", &ui.pPnlZoneItem},
                              {"Lab_Roles", &ui.pLabRoles,
                               [](Text* label) {
                                   useUiFont(label);
                                   label->setTouchEnabled(true);
                               },
                               [this](engine::Ref*, TouchType type) {
                                   tagUI_SERVER_ZONE_LIST& list = mUI.zoneList;
                                   if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
                                   if (type != TouchType::ENDED) return;
                                   // Switches to the earlier roles: their mark and panel appear,
                                   // the page mark and the zone grid go. onZoneIndexSelected does
                                   // the reverse.
                                   if (list.pImgRolesSelected) list.pImgRolesSelected->setVisible(true);
                                   if (list.pImgIndexSelected) list.pImgIndexSelected->setVisible(false);
                                   if (list.pImgHistory) list.pImgHistory->setVisible(true);
                                   if (list.pImgZones) list.pImgZones->setVisible(false);
                               }},
                              {"Image_lishijuese", &ui.pImgHistory, hide},
                              {"Img_Roles_Selected", &ui.pImgRolesSelected, hide},
                              {"ScrollView_Role", &ui.pScrollRole, scrollOf(&ui.pRoleBar)},
                              {"Pnl_History_Role_Item", &ui.pPnlHistoryItem, hide},
                          });
    // The item templates may lie in the very containers a refill empties: they are kept
    // alive for the clones.
    if (ui.pPnlZoneItem) ui.pPnlZoneItem->retain();
    if (ui.pPnlHistoryItem) ui.pPnlHistoryItem->retain();
    if (Text* label = textIn(ui.pRoot, "Label_lishijuese")) useUiFont(label);
    // Fonts are set and sample texts emptied once on the templates, so the clones start out
    // prepared.
    for (Widget* item : {static_cast<Widget*>(ui.pPnlZoneItem), static_cast<Widget*>(ui.pPnlHistoryItem)}) {
        if (!item) continue;
        for (const char* name : {"Lab_Zone_Name", "Lab_Zone_Order", "Lab_Zone_State"}) {
            if (Text* label = textIn(item, name)) clearText(label);
        }
    }
    // The bar hangs on the surrounding frame rather than in the scroll view, so it doesn't move
    // along with the content.
    Widget* indexFrame = engine::ui::Helper::seekWidgetByName<Widget>(ui.pRoot, "Image_quanfu");
    if (indexFrame && ui.pScrollIndex) {
        ui.pIndexBar = CustomScrollBar::create();
        indexFrame->addChild(ui.pIndexBar, 3);
        ui.pIndexBar->setPosition(Vec2(25, 30));
        ui.pIndexBar->initScrollBar(ui.pScrollIndex->getContentSize().height);
    }
    // As a child of the history panel, this bar is shown and hidden together with it.
    if (ui.pImgHistory && ui.pScrollRole) {
        ui.pRoleBar = CustomScrollBar::create();
        ui.pImgHistory->addChild(ui.pRoleBar, 3);
        ui.pRoleBar->setPosition(Vec2(15, 30));
        ui.pRoleBar->initScrollBar(ui.pScrollRole->getContentSize().height);
    }
}

// The requests go out through the scheduler rather than within onEnter itself. Their results
// arrive as notices in updateSelf.
void LayerLoginRole::onEnter() {
    Layer::onEnter();
    scheduleOnce(
        [this](float) {
            unschedule(kOnEnterKey);
            LoginController* controller = LoginController::getInstance();
            controller->getServerZoneList();
            controller->sendDeviceId();
            controller->getHistoryRoleList();
        },
        0.0f, kOnEnterKey);
}

// param must point to an ObserverParam; for the zone notice its data is read as an int, the
// highest zone index, and null counts as 0.
void LayerLoginRole::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (!notice) return;
    if (notice->id == LoginModel::kNotifyZoneList) {
        const int lastIndex = notice->data ? *static_cast<const int*>(notice->data) : 0;
        updateServerZoneIndex(lastIndex);
        // Opens the last page, the one with the highest numbers. That is also the top entry of the
        // index, where updateServerZoneIndex has just put the mark.
        updateServerZoneList(LoginModel::pageCount(lastIndex));
        updateDefaultServer();
        showBoard();
    } else if (notice->id == LoginModel::kNotifyHistoryRoles) {
        updateHistoryRoleList();
    }
}

// Wraps the padded number between two table texts, so index 21 gives the first text, "021" and the
// second text.
std::string LayerLoginRole::zoneNumber(int index) const {
    return commonText(kTextZoneBefore) + threeDigits(index) + commonText(kTextZoneWord);
}

// Turns a status into text and colour. Both outputs are set first, so status 0 keeps white; a null
// zone or an unlisted status gives a single space, also in white.
void LayerLoginRole::getUIServerState(const tagServerParam* zone, std::string& text, engine::Color3B& colour) const {
    text.clear();
    colour = engine::Color3B(255, 255, 255);
    switch (zone ? zone->status : -1) {
        case 0: text = mStateTexts[0]; break;
        case 1:
            text = mStateTexts[1];
            colour = engine::Color3B(255, 48, 14);
            break;
        case 2:
            text = mStateTexts[2];
            colour = engine::Color3B(79, 232, 83);
            break;
        default: text = " "; break;
    }
}

void LayerLoginRole::showState(Text* label, const tagServerParam* zone) const {
    if (!label) return;
    std::string text;
    engine::Color3B colour;
    getUIServerState(zone, text, colour);
    label->setString(text);
    label->setColor(colour);
}

// Builds one index entry for each page of ten zones, the highest page on top. A lastIndex of 0 or
// less leaves the index untouched.
void LayerLoginRole::updateServerZoneIndex(int lastIndex) {
    tagUI_SERVER_ZONE_LIST& ui = mUI.zoneList;
    if (lastIndex <= 0 || !ui.pScrollIndex || !ui.pLabIndexItem) return;
    const int pages = LoginModel::pageCount(lastIndex);
    const float rows = kIndexRowHeight * static_cast<float>(pages);
    // Three pages need 180 and are raised to 370; eight pages need 480 and keep it. The bar is
    // shown just in the second case. The result is at least 370, so the division further down
    // can't hit zero.
    mIndexHeight = rows > kListMinHeight ? rows : kListMinHeight;
    ui.pScrollIndex->setInnerContainerSize(engine::Size(220, mIndexHeight));
    if (ui.pIndexBar) ui.pIndexBar->setVisible(rows > kListMinHeight);
    // The line between entries is borrowed from the zone item template, which is why it is
    // searched there and not in the index.
    Widget* separatorTemplate =
        ui.pPnlZoneItem ? engine::ui::Helper::seekWidgetByName<Widget>(ui.pPnlZoneItem, "Image_xian1") : nullptr;
    for (int page = pages, k = 0; page >= 1; --page, ++k) {
        auto* entry = dynamic_cast<Text*>(ui.pLabIndexItem->clone());
        if (!entry) continue;
        entry->setVisible(true);
        // Page 3 is labelled with zones 21 to 30.
        entry->setString(zoneNumber(10 * (page - 1) + 1) + "-" + zoneNumber(10 * page));
        // Counts down from the top edge to the middle of each row: at height 480 the entries lie
        // at 450, 390, 330 and so on to 30 for the eighth. The separator goes 30 lower, on the
        // border between two rows.
        const Vec2 at(110, mIndexHeight - 30 - kIndexRowHeight * static_cast<float>(k));
        entry->setPosition(at);
        entry->setTouchEnabled(true);
        // The handler may hold the entry's pointer because it belongs to that same entry and goes
        // with it.
        entry->addTouchEventListener([this, entry, page](engine::Ref*, TouchType type) {
            if (type == TouchType::ENDED) onZoneIndexSelected(entry, page);
        });
        ui.pScrollIndex->addChild(entry, 1);
        if (Widget* separator = separatorTemplate ? separatorTemplate->clone() : nullptr) {
            separator->setVisible(true);
            separator->setPosition(at + Vec2(0, -30));
            ui.pScrollIndex->addChild(separator, 1);
        }
    }
    if (ui.pImgIndexSelected) {
        ui.pImgIndexSelected->setVisible(true);
        ui.pImgIndexSelected->setPosition(Vec2(110, mIndexHeight - 30));
    }
    if (ui.pIndexBar) {
        // The share of the list that is visible: a view 360 high over 480 of content gives 0.75.
        ui.pIndexBar->setScrollBarLengthPercent(ui.pScrollIndex->getContentSize().height / mIndexHeight);
        ui.pIndexBar->setScrollBarPercentY(0);
    }
}

// Loads a page into m_vcZone and rebuilds the grid from it. m_vcZone has to hold the page on
// screen, because onZoneClicked looks the tapped id up there.
void LayerLoginRole::updateServerZoneList(int page) {
    tagUI_SERVER_ZONE_LIST& ui = mUI.zoneList;
    m_vcZone.clear();
    LoginModel* model = LoginModel::getInstance();
    model->getZoneList(page, m_vcZone, LoginModel::kZonesPerPage);
    // A page without zones leaves the old grid standing, though m_vcZone is already empty.
    if (m_vcZone.empty() || !ui.pPnlZoneList) return;
    // The template may be among these children; the retain in initZoneListUI keeps it usable for
    // the clones below.
    ui.pPnlZoneList->removeAllChildren();
    if (const tagServerParam* zone = model->getDefaultServer()) {
        if (ui.pLabDefaultName) ui.pLabDefaultName->setString(zoneNumber(zone->index) + " " + zone->name);
        showState(ui.pLabDefaultState, zone);
    }
    if (ui.pLabTitle) {
        // For page 3 the numbers run from 021 (10 * 3 - 9) to 030.
        ui.pLabTitle->setString(commonText(kTextGridTitle) + commonText(kTextZoneBefore) + threeDigits(10 * page - 9) +
                                "--" + commonText(kTextZoneBefore) + threeDigits(10 * page));
    }
    if (!ui.pPnlZoneItem) return;
    // The grid has two columns and five rows, so ten zones are the most it takes.
    for (size_t i = 0; i < m_vcZone.size() && i < 10; ++i) {
        const tagServerParam& zone = m_vcZone[i];
        auto* item = dynamic_cast<engine::ui::Layout*>(ui.pPnlZoneItem->clone());
        if (!item) continue;
        if (Text* order = textIn(item, "Lab_Zone_Order"))
            order->setString(commonText(kTextZoneBefore) + threeDigits(zone.index));
        if (Text* name = textIn(item, "Lab_Zone_Name")) name->setString(commonText(kTextZoneWord) + " " + zone.name);
        showState(textIn(item, "Lab_Zone_State"), &zone);
        const int row = static_cast<int>(i) / 2;
        // Fills row by row from the top, 335 apart across and 76 apart down: item 0 lies at (0,
        // 304), item 3 at (335, 228) and item 9 at (335, 0).
        item->setPosition(Vec2(335.0f * static_cast<float>(i % 2), 76.0f * static_cast<float>(4 - row)));
        ui.pPnlZoneList->addChild(item);
        item->setName(zone.id);
        item->setVisible(true);
        item->setTouchEnabled(true);
        // The handler gets its own copy of the id, because m_vcZone is cleared when another page
        // is opened and a reference into it would dangle.
        const std::string zoneId = zone.id;
        item->addTouchEventListener([this, zoneId](engine::Ref*, TouchType type) {
            if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
            if (type == TouchType::ENDED) onZoneClicked(zoneId);
        });
    }
}

// Lists every earlier role as a row of its own, grouped by zone. An empty history leaves the list
// as it was.
void LayerLoginRole::updateHistoryRoleList() {
    tagUI_SERVER_ZONE_LIST& ui = mUI.zoneList;
    // Held as a local copy, so the references in the loops stay valid until the method returns,
    // but no longer.
    const std::vector<tagHistoryRoleParam> history = LoginModel::getInstance()->getHistoryRoleList();
    if (history.empty() || !ui.pScrollRole || !ui.pPnlHistoryItem) return;
    size_t roles = 0;
    for (const tagHistoryRoleParam& zone : history) roles += zone.roles.size();
    // The round trip through int drops the fraction, so rows are spaced by whole units.
    const float itemHeight = static_cast<float>(static_cast<int>(ui.pPnlHistoryItem->getContentSize().height));
    const float all = 3.0f * static_cast<float>(roles) * itemHeight;
    mRoleHeight = all > kListMinHeight ? all : kListMinHeight;
    ui.pScrollRole->removeAllChildren();
    ui.pScrollRole->setInnerContainerSize(engine::Size(220, mRoleHeight));
    // Starts at 1 because an item is placed one full item height below the top edge: with a height
    // of 600 and items of 50, the rows lie at 550, 500, 450. It advances just for items that were
    // made, so a failed clone leaves no gap.
    int k = 1;
    for (const tagHistoryRoleParam& zone : history) {
        for (const HistoryRoleItem& role : zone.roles) {
            auto* item = dynamic_cast<engine::ui::Layout*>(ui.pPnlHistoryItem->clone());
            if (!item) continue;
            if (Text* order = textIn(item, "Lab_Zone_Order"))
                order->setString(threeDigits(zone.showId) + commonText(kTextZoneWord));
            Text* name = textIn(item, "Lab_Zone_Name");
            // Set before the width is read below, since the badge is placed by the length of this
            // text.
            if (name) name->setString("   " + role.roleName + "   ");
            auto* vip = engine::ui::Helper::seekWidgetByName<engine::ui::ImageView>(item, "Image_vip_Level");
            if (vip) {
                // The level picks the picture, so level 3 loads btn_VIP3.png.
                vip->loadTexture("Image/UIVip/VipLv/btn_VIP" + std::to_string(role.roleVipLevel) + ".png");
                if (name) vip->setPosition(name->getPosition() + Vec2(name->getContentSize().width + 20, 0));
            }
            if (Text* level = textIn(item, "Lab_Role_Level")) {
                level->setString("Lv." + std::to_string(role.roleLevel));
                // Placed from the badge, which was itself placed from the name; the three have to
                // be handled in this order.
                if (vip) level->setPosition(vip->getPosition() + Vec2(vip->getContentSize().width - 20, 0));
            }
            // A history entry isn't a tagServerParam, so its status is put into a temporary one to
            // reuse showState.
            tagServerParam state;
            state.status = zone.status;
            showState(textIn(item, "Lab_Zone_State"), &state);
            item->setPosition(Vec2(0, mRoleHeight - static_cast<float>(k) * itemHeight));
            item->setName(zone.id);
            item->setVisible(true);
            item->setTouchEnabled(true);
            // Copies for the handler, which outlives both the loop variables and the local
            // history.
            const std::string zoneId = zone.id;
            const int roleId = role.roleId;
            item->addTouchEventListener([this, zoneId, roleId](engine::Ref*, TouchType type) {
                if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
                if (type == TouchType::ENDED) onRoleClicked(zoneId, roleId);
            });
            ui.pScrollRole->addChild(item);
            ++k;
        }
    }
    if (ui.pRoleBar) {
        ui.pRoleBar->setScrollBarLengthPercent(ui.pScrollRole->getContentSize().height / mRoleHeight);
        ui.pRoleBar->setScrollBarPercentY(0);
    }
}

void LayerLoginRole::updateDefaultServer() { updateDefaultServer(LoginModel::getInstance()->getDefaultServer()); }

// Shows the zone on the start screen and makes it the selection. With null, just the state label
// is blanked; the name and the earlier selection stay.
void LayerLoginRole::updateDefaultServer(tagServerParam* zone) {
    if (!zone) {
        if (mUI.pLabZoneState) mUI.pLabZoneState->setString(" ");
        return;
    }
    if (mUI.pLabZoneName) mUI.pLabZoneName->setString(zoneNumber(zone->index) + "  " + zone->name);
    showState(mUI.pLabZoneState, zone);
    selectServer(zone);
}

void LayerLoginRole::selectServer(tagServerParam* zone) {
    // Copies the whole zone, since the pointer may lead into m_vcZone, which the next page clears,
    // or to a local variable in onRoleClicked.
    if (zone) mSelected = *zone;
}

// Puts the board up through the scheduler, except in a submission build. It runs after each zone
// notice and for the board button; an earlier board is removed first, so there is at most one.
void LayerLoginRole::showBoard() {
    if (SoundUtils::getInstance()->isSubmissionBuild()) return;
    scheduleOnce(
        [this](float) {
            unschedule(kShowBoardKey);
            if (getChildByName(kBoardName)) removeChildByName(kBoardName, true);
            if (LayerGameBoard* board = LayerGameBoard::create()) addChild(board, 10, kBoardName);
        },
        0.0f, kShowBoardKey);
}

void LayerLoginRole::onBtnClicked(engine::Ref*, TouchType type, int widget) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    // Everything below happens on release over the button; the press has only made the sound.
    if (type != TouchType::ENDED) return;
    switch (widget) {
        case LOGIN_ROLE_BTN_ENTER: enterSelectedZone(); break;
        case LOGIN_ROLE_BTN_LOGOUT:
            // The account is logged out even when no new login scene could be made.
            if (SceneLogin* login = SceneLogin::create()) engine::Director::getInstance()->replaceScene(login);
            LoginController::getInstance()->logoutAccount();
            break;
        case LOGIN_ROLE_BTN_BOARD: showBoard(); break;
        case LOGIN_ROLE_BTN_ZONE:
            // Without the zone list the button does nothing. The opening animation runs on the
            // inner panel alone, not on the root that covers the screen.
            if (mUI.zoneList.pRoot) {
                mUI.zoneList.pRoot->setVisible(true);
                if (Widget* dialog = engine::ui::Helper::seekWidgetByName<Widget>(mUI.zoneList.pRoot, "Panel_cankao")) {
                    ActionCreator::runCommDlgAction(dialog, nullptr);
                }
                SoundUtils::playSoundEffect("quanping");
            }
            break;
        default: break;
    }
}

// Refuses a zone with status 0 in the same way as no choice at all, and touches neither storage
// nor model in that case.
void LayerLoginRole::enterSelectedZone() {
    if (mSelected.empty() || mSelected.status == 0) {
        CustomPop::showUtf8(commonText(kTextCannotEnter), nullptr, CustomPopType::Ok);
        return;
    }
    // The zone is remembered and handed to the model before the socket starts, so the model
    // already holds the chosen server when connecting begins.
    CLocalData::getInstance()->setStringForKeyValue(LoginModel::kLastZoneKey, mSelected.id);
    LoginModel::getInstance()->setServerParam(mSelected);
    LayerWaiting::showWaiting();
    SocketCommunicator::getInstance()->startSocket();
}

// Opens a page from the index, coming back from the earlier roles if they were showing.
void LayerLoginRole::onZoneIndexSelected(Widget* entry, int page) {
    tagUI_SERVER_ZONE_LIST& ui = mUI.zoneList;
    SoundUtils::playSoundEffect("dianji");
    if (ui.pImgZones) ui.pImgZones->setVisible(true);
    if (ui.pImgHistory) ui.pImgHistory->setVisible(false);
    updateServerZoneList(page);
    if (ui.pImgRolesSelected) ui.pImgRolesSelected->setVisible(false);
    if (ui.pImgIndexSelected) {
        ui.pImgIndexSelected->setVisible(true);
        // The mark and the entries share the same coordinates, so the mark can take over the
        // entry's position as it is.
        ui.pImgIndexSelected->setPosition(entry->getPosition());
    }
}

// Looks the id up among the zones of the loaded page, selects the match and closes the list in
// either case.
void LayerLoginRole::onZoneClicked(const std::string& zoneId) {
    for (tagServerParam& zone : m_vcZone) {
        if (zone.id != zoneId) continue;
        updateDefaultServer(&zone);
        break;
    }
    // A grid item of a page that had no zones finds none: the choice stays.
    if (mUI.zoneList.pRoot) mUI.zoneList.pRoot->setVisible(false);
}

// Chooses the zone of an earlier role. The search covers the whole server list, not m_vcZone,
// because the role's zone may be on a page that isn't loaded.
void LayerLoginRole::onRoleClicked(const std::string& zoneId, int roleId) {
    std::vector<tagServerParam> zones = LoginModel::getInstance()->getServerList();
    // Guards front() below, which needs at least one zone.
    if (zones.empty()) return;
    // The first zone is the fallback when no zone in the list has this id.
    tagServerParam chosen = zones.front();
    for (const tagServerParam& zone : zones) {
        if (zone.id == zoneId) {
            chosen = zone;
            break;
        }
    }
    // As the account service expects: the history role's id logs in as the user id.
    LoginModel::getInstance()->setU8UserId(std::to_string(roleId));
    // The address of a local is fine here, because selectServer copies the zone before this method
    // ends.
    updateDefaultServer(&chosen);
    if (mUI.zoneList.pRoot) mUI.zoneList.pRoot->setVisible(false);
}

// Moves the bar along with its list. The bar may be null when its frame or scroll view wasn't
// found in the layout.
void LayerLoginRole::onScrollViewEvent(engine::ui::ScrollView* view, CustomScrollBar* bar) {
    if (!bar) return;
    const float inner = view->getInnerContainerSize().height;
    const float shown = view->getContentSize().height;
    // A list that exactly fits has nowhere to scroll: the bar stays at the top.
    if (inner - shown <= 0.0f) {
        bar->setScrollBarPercentY(0);
        return;
    }
    const float y = view->getInnerContainerPosition().y;
    // The container's y runs from shown - inner at the top up to 0 at the bottom. With 480 of
    // content in a view of 360, y = -120 gives 0, y = -30 gives 75 and y = 0 gives 100.
    bar->setScrollBarPercentY(100.0f * (1.0f - (-y) / (inner - shown)));
}
