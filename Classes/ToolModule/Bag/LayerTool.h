/*
 * Holds the state that ties the bag's item grid to the detail panel and the sell, use and choice
 * dialogs. The selected id and icon are the link: the detail, the dialogs and the replies work on
 * them. Opening a dialog resets its count and sets the upper limit from the icon's number.
 * Confirming sends a request through the controller and leaves the dialog on screen; the matching
 * onRecv method hides it, then lowers the icon's number or clears the selection. Replies carry
 * just an amount, so the selection must still be the item the request was for.
 */
#pragma once

#include "ToolModule/Bag/ToolController.h"
#include "ToolModule/ToolTypes.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/Geometry.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>
#include <vector>

class CustomScrollBar;
class QuantitySlideBar;
class ToolModel;
class UIToolHeader;

namespace engine::ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace engine::ui

// The item detail panel "Pnl_item".
struct UI_DETAIL_CONSUME {
    engine::ui::ImageView* imgName = nullptr;
    engine::ui::ImageView* imgInfo = nullptr;
    // Resting places of the title and info pictures. outShowDetail starts or ends each slide here,
    // so they must hold the layout's own positions, not ones read in mid-slide.
    engine::Vec2 namePos;
    engine::Vec2 infoPos;
    UIToolHeader* header = nullptr;
    engine::ui::Text* labName = nullptr;
    engine::ui::Text* labNum = nullptr;
    engine::ui::Text* labInfo = nullptr;
};

// The equipment detail panel "Pnl_equ": built, never shown (equipment is not in the bag).
struct UI_DETAIL_EQUIP {
    engine::ui::ImageView* imgName = nullptr;
    engine::ui::ImageView* imgInfo = nullptr;
    engine::Vec2 namePos;
    engine::Vec2 infoPos;
    UIToolHeader* header = nullptr;
    engine::ui::Text* labName = nullptr;
    engine::ui::Text* labNum = nullptr;
    engine::ui::Text* labBase1 = nullptr;
    engine::ui::Text* labBase2 = nullptr;
};

// Widget pointers start null, and setShown and setText skip a null one, so a layout that lacks a
// widget loses that part of the display only.
struct UI_TOOL {
    engine::ui::Layout* root = nullptr;
    engine::ui::Layout* pnlBeibao = nullptr;
    engine::ui::Layout* pnlItem = nullptr;
    engine::ui::Layout* pnlEqu = nullptr;
    engine::ui::Layout* pnlSell = nullptr;
    engine::ui::Layout* pnlUse = nullptr;
    engine::ui::Layout* pnlExchange = nullptr;
    engine::ui::ImageView* imageBeibao = nullptr;
    CustomScrollBar* scrollBar = nullptr;
    engine::ui::CheckBox* cbAll = nullptr;
    engine::ui::CheckBox* cbItem = nullptr;
    engine::ui::CheckBox* cbEqu = nullptr;
    engine::ui::CheckBox* cbPatch = nullptr;
    engine::ui::ScrollView* scrollTool = nullptr;
    engine::ui::Layout* pnlButtons = nullptr;
    engine::ui::Button* btnSell = nullptr;
    engine::ui::Button* btnUse = nullptr;
    engine::ui::Button* btnJump = nullptr;
    // Where the two buttons stand when both are shown. ShowDetail centres a lone button, so it
    // needs these to put the pair back.
    engine::Vec2 sellPos;
    engine::Vec2 usePos;
    engine::ui::ImageView* imgPrice = nullptr;
    engine::ui::Text* labPrice = nullptr;
    engine::ui::Text* labPriceNum = nullptr;
    UI_DETAIL_EQUIP equip;
    UI_DETAIL_CONSUME consume;
    UIToolHeader* sellHeader = nullptr;
    engine::ui::Text* sellName = nullptr;
    engine::ui::Text* sellNum = nullptr;
    engine::ui::Button* sellMakeSure = nullptr;
    engine::ui::Button* sellClose = nullptr;
    engine::ui::Text* sellPriceTotal = nullptr;
    engine::ui::Text* sellNumTotal = nullptr;
    UIToolHeader* useHeader = nullptr;
    engine::ui::Text* useName = nullptr;
    engine::ui::Text* useNum = nullptr;
    engine::ui::Button* useMakeSure = nullptr;
    engine::ui::Button* useClose = nullptr;
};

// One option of a choice chest.
struct ExchangeToolInfo {
    int templateId = 0;
    int amount = 0;
};

// The bag: the player's items in a grid of icons, four to a row, under four tabs; the
// selected item's detail beside it with its Sell and Use buttons and their dialogs. It
// holds the bag's request controller, so their replies are applied only while it lives.
class LayerTool : public ModalLayer, public Observer {
public:
    using TouchType = engine::ui::Widget::TouchEventType;

    static constexpr const char* kLayoutFile = "Image/UIbeibao/UIbeibao.ExportJson";
    static constexpr const char* kBackground = "Image/Bg/img_bg_quanping.jpg";
    static constexpr int kSellSliderTag = 10001;
    static constexpr int kUseSliderTag = 10002;
    static constexpr int kExchangeSliderTag = 10003;
    static constexpr float kSliderPark = 1000.0f;
    // Added to x for the far end of a slide: a title resting at x 120 comes in from 620 and goes
    // out to 620.
    static constexpr float kDetailSlide = 500.0f;
    // Marks the icon added to an option panel, so that the next opening can find it by name and
    // remove it.
    static constexpr const char* kOptionIconName = "TOOL_HEADER";

    static LayerTool* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The amount is how many were used up, not how many are left; the rest is worked out from the
    // selected icon's number.
    virtual void onRecvUseToolData(int amount);
    virtual void onRecvSellToolsData(int amount);
    void updateSelf(void* data) override;

    void ShowToolData(TOOL_TYPE tab, bool moveOut);
    // The count is passed in, not looked up, so a reply can show the reduced number at once. With
    // entering false the texts change without a slide.
    void ShowDetail(int id, int count, bool entering);

    const UI_TOOL& getUi() const { return mUi; }
    TOOL_TYPE getCurrentTab() const { return mCurTab; }
    int getSelectedId() const { return mSelectedId; }
    UIToolHeader* getSelectedIcon() const { return mSelectedIcon; }
    // The icons of the grid, hidden ones too, in the order they were made.
    std::vector<UIToolHeader*> getGridIcons() const;
    UIToolHeader* getToolIcon(int id, int index) const;
    QuantitySlideBar* getSlider(int tag) const;
    const std::vector<ExchangeToolInfo>& getExchangeOptions() const { return mExchangeOptions; }

protected:
    LayerTool();
    ~LayerTool() override;

private:
    void initUI();
    void initUIDetail();
    void initDialogs();
    void addSlider(engine::Node* parent, int tag, const engine::Vec2& at);
    static void parkSlider(QuantitySlideBar* slider, bool parked);

    void onBtnAll(engine::Ref* sender, TouchType type);
    void onBtnChip(engine::Ref* sender, TouchType type);
    void onBtnEquip(engine::Ref* sender, TouchType type);
    void onBtnConsume(engine::Ref* sender, TouchType type);
    void onTab(TOOL_TYPE tab, TouchType type);
    void showTabPictures(TOOL_TYPE tab);

    void ShowToolData(int id, const tagTOOL_INFO& item, TOOL_TYPE tab, int& cell, bool fresh);
    UIToolHeader* addToolIcon(int id, const tagTOOL_INFO& item, int count, int index, bool fresh);
    void setSingleToolIcon(UIToolHeader* icon, int cell, int id);
    void SetToolIconAttribute(int id, UIToolHeader* icon, const tagTOOL_INFO& item, int count, bool flag);
    void ClearToolData();
    void onBtnToolIcon(engine::Ref* sender, TouchType type, int id);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);
    void onBtnBack(engine::Ref* sender, TouchType type);

    void outShowDetail(engine::Node* title, const engine::Vec2& titleHome, engine::Node* info,
                       const engine::Vec2& infoHome, bool entering);
    void onMoveTitleCallFunN(engine::Node* node, void* data);
    void onBtnToolDetailSell(engine::Ref* sender, TouchType type);
    void onBtnSellClose(engine::Ref* sender, TouchType type);
    void onBtnSellConfrim(engine::Ref* sender, TouchType type);
    void onBtnToolDetailUse(engine::Ref* sender, TouchType type);
    void onBtnUseClose(engine::Ref* sender, TouchType type);
    void onBtnUseConfrim(engine::Ref* sender, TouchType type);
    void showBoxInfo(std::vector<BOX_TOOL_INFO> rewards);
    // Replaces mExchangeOptions; an empty script leaves the list empty.
    void parseExchangeToolData(std::string script);
    void setExchangeToolView();
    void openExchange(const tagTOOL_INFO& item, const std::string& script);
    void onBtnSelectItem(engine::Ref* sender, TouchType type, int templateId);
    void onBtnExchangeClose(engine::Ref* sender, TouchType type);
    void onBtnExchangeConfrim(engine::Ref* sender, TouchType type);
    // Shared by the sell and use dialogs. It prints mActionMax, so that must be set before the
    // call.
    void showDialogItem(UIToolHeader* header, engine::ui::Text* name, engine::ui::Text* count, const tagTOOL_INFO& item,
                        const std::string& itemName);
    engine::ui::Layout* exchangeOptions() const;
    void exchangeOptionsEach(const std::function<void(engine::ui::Layout*, int)>& visit) const;

    UI_TOOL mUi;
    ToolController mController;
    // 0 means that nothing is selected; the replies set it when a stack is used up.
    int mSelectedId = 0;
    // Its getNum() is the count that dialogs take as their limit and that replies subtract from.
    UIToolHeader* mSelectedIcon = nullptr;
    // Price of one piece, or 0 when the item cannot be sold.
    int mSellPrice = 0;
    int mSellCount = 1;
    int mUseCount = 1;
    // Direction of the latest slide, read when the slide ends to decide whether the panels are
    // hidden.
    bool mDetailEntering = false;
    TOOL_TYPE mCurTab = static_cast<TOOL_TYPE>(0);
    // True once a sale was confirmed in the slider dialog, false after a single-piece sale. The
    // reply parks the slider only when it is true.
    bool mSellDialog = false;
    bool mUseDialog = false;
    // Number on the selected icon when a dialog was asked for; the largest quantity its slider
    // offers.
    int mActionMax = 0;
    // Id of the chest being opened, kept from the opening of the dialog until the confirm sends
    // it.
    int mExchangeId = 0;
    int mExchangeCount = 0;
    // Template id of the ticked option. 0 means no choice yet, and confirming is then refused.
    int mExchangeChoice = 0;
    std::vector<ExchangeToolInfo> mExchangeOptions;

    // Declared last, so it is destroyed first, while the other members still exist.
    ScopedObservation<ToolModel> mObservation;
};
