/*
 * Declares a screen that is at once an engine layer and an observer, so two kinds of event drive
 * it. Button touches arrive at onBtnClicked with an int flag and list touches at
 * onBtnSelTacticsClicked with an index, while store changes arrive through updateSelf. All of
 * these work on one object's shared state: the widget pointers in m_ui, the current row and
 * tactics, and the chosen materials with their cost. The widget pointers start null, so they must
 * be filled before anything draws through them.
 */
#pragma once

#include "Tactics/TacticsParams.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// A declaration is enough here because the type is only a template argument below. Code that needs
// its members, or instantiates something that does, must include the full definition.
class ModelTactics;

namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class LoadingBar;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

// The value bound to each button of the tactics screen.
enum UI_Tactics_BtnFlag {
    BTN_FRONT = 0,
    BTN_MIDDLE = 1,
    BTN_BACK = 2,
    // The item flags run 3 to 6 and the close flags 7 to 10, one for each of the kSlotCount slots.
    // Both ranges must stay contiguous and in the same order for offsets to agree: 5 - BTN_ITEM1
    // and 9 - BTN_CLOSE1 both give 2.
    BTN_ITEM1 = 3,
    BTN_ITEM4 = 6,
    BTN_CLOSE1 = 7,
    BTN_CLOSE4 = 10,
    BTN_AUTO = 11,
    BTN_STR = 12,
    BTN_USE = 13,
    BTN_REFINE = 14,
    BTN_LUEDUO = 17,
};

// The shown row's level and its four attribute lines, as drawn before an upgrade.
struct curRowAtr {
    int level = 0;
    int atk = 0;
    int hp = 0;
    int pdd = 0;
    int mdd = 0;
};

// One cell of the tactics list; its icon is the panel's child tagged 1001.
struct tactics_List {
    engine::ui::Layout* pPanel = nullptr;
    engine::ui::Button* pBtnZhen = nullptr;
    engine::ui::Widget* pImgFlag = nullptr;
    engine::ui::Text* pLabZhenLv = nullptr;
};

// One attribute line of the row panel.
struct row_Attributes_Data {
    engine::ui::Widget* pImgAttributes = nullptr;
    engine::ui::Text* pLabAttributes = nullptr;
    engine::ui::Text* pLabValue = nullptr;
    engine::ui::Text* pLabValueUp = nullptr;
    engine::ui::Widget* pImgUp = nullptr;
};

// Holds plain pointers and has no destructor, so destroying or copying it neither frees nor
// duplicates a widget. A pointer here is usable only while its widget is alive.
struct tagUI_Tactics {
    engine::ui::Layout* m_pRoot = nullptr;
    engine::ui::Text* m_pLabFc = nullptr;
    engine::ui::Text* m_pLabCount = nullptr;
    engine::ui::Button* m_pBtnLueduo = nullptr;
    engine::ui::Text* m_pLabFrontLevel = nullptr;
    engine::ui::Text* m_pLabMiddleLevel = nullptr;
    engine::ui::Text* m_pLabBackLevel = nullptr;
    engine::ui::Button* m_pBtnFront = nullptr;
    engine::ui::Button* m_pBtnMiddle = nullptr;
    engine::ui::Button* m_pBtnBack = nullptr;
    engine::ui::ScrollView* m_pScrollList = nullptr;
    engine::ui::Text* m_pLabTips = nullptr;
    std::vector<tactics_List> m_vecTacticsList;
    engine::ui::Widget* m_pImgRowLayer = nullptr;
    engine::ui::ImageView* m_pImgPosition = nullptr;
    engine::ui::Text* m_pLabLevel = nullptr;
    engine::ui::Text* m_pLabExp = nullptr;
    engine::ui::LoadingBar* m_pProgressBar = nullptr;
    engine::ui::LoadingBar* m_pProgressBarPreview = nullptr;
    std::vector<row_Attributes_Data> m_vecRowAttributes;
    engine::ui::Text* m_pLabCoin = nullptr;
    std::vector<engine::ui::Button*> m_vecBtnItem;
    std::vector<engine::ui::Button*> m_vecBtnClose;
    engine::ui::Button* m_pBtnAuto = nullptr;
    engine::ui::Button* m_pBtnStr = nullptr;
    engine::ui::Widget* m_pImgRefineLayer = nullptr;
    engine::ui::Layout* m_pPnlZhenFa = nullptr;
    engine::ui::Widget* m_pImgZhenFaIcon = nullptr;
    engine::ui::Layout* m_pPnlItem1 = nullptr;
    engine::ui::Layout* m_pPnlItem2 = nullptr;
    engine::ui::Text* m_pLabTacticsName = nullptr;
    engine::ui::Text* m_pLabActivation = nullptr;
    engine::ui::Text* m_pLabQuality = nullptr;
    engine::ui::Text* m_pLabAttribute1 = nullptr;
    engine::ui::Text* m_pLabAttribute2 = nullptr;
    engine::ui::Text* m_pLabCountCoin = nullptr;
    engine::ui::Text* m_pLabTips4 = nullptr;
    engine::ui::Text* m_pLabCountMaterial = nullptr;
    engine::ui::Button* m_pBtnUse = nullptr;
    engine::ui::Button* m_pBtnRefine = nullptr;
};

// The tactics screen: the seven tactics, the three rows fed with materials, and the
// refine panel of the selected tactics. It redraws on the tactics store's notifications.
class LayerTactics : public engine::Layer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UiZhenFa/UiZhenFa.ExportJson";
    static constexpr const char* kSendKey = "LayerTactics::sendMsg";
    static constexpr int kIconTag = 1001;
    // Differs from kIconTag, so a lookup by tag cannot confuse a slot's icon with a list cell's
    // icon.
    static constexpr int kSlotIconTag = 1101;
    static constexpr int kSlotCount = 4;
    static constexpr int kTopRowLevel = 50;

    static LayerTactics* create(bool pushed);
    using Layer::init;
    // An overload taking a bool, not an override. Without the using declaration above, its name
    // would hide the base class's init overloads from callers of this class.
    virtual bool init(bool pushed);
    // The argument is untyped, so the compiler cannot check it; sender and receiver must agree on
    // what it points to.
    void updateSelf(void* param) override;

    void onEnter() override;
    void update(float dt) override;

    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int flag);
    void onBtnSelTacticsClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int index);
    void switchRowAndRefineView(int view);

    void updateTacticsDataList();
    void updateDataFightPower();
    void updateRowView();
    void updateSelExpPropView();
    void updateCurTacticsData();
    void updateDataRefineView();
    void updateTacticsQuality();
    void showRowNextLevelAttributes();

    // The const covers the struct, not the widgets: a caller cannot replace a pointer but can
    // still change the widget behind it.
    const tagUI_Tactics& ui() const { return m_ui; }
    int curTacticsIndex() const { return m_curTacticsIndex; }
    int selMaterialCost() const { return m_selMaterialCost; }
    // Returns the member itself, so edits take effect at once. They do not touch
    // m_selMaterialCost, which is stored separately and must be kept in step.
    std::vector<int>& selMaterialIds() { return m_selMaterialIds; }
    bool isRefineView() const { return m_isRefineView; }

private:
    explicit LayerTactics();
    // Being private, it prevents outside code from deleting a LayerTactics pointer directly or
    // placing one on the stack.
    ~LayerTactics() override;

    void initUI();
    void initRowUpMaterialData();
    void initMainTacticsUI();
    void initRowUpgradeUI();
    // A touch handler that passes the button flag on to onBtnClicked.
    std::function<void(engine::Ref*, engine::ui::Widget::TouchEventType)> flagged(int flag);
    void initRefineUI();
    void rowEnterAni();
    void tacticsEnterAni();
    void setPreviewProgressBar(float percent);
    void unLoadPreviewProgressBar();
    void setPreviewNextValue();
    void unLoadPreviewNextValue();
    // The cell is const only in its pointers, so the widgets they lead to can still be altered.
    void setCellActive(const tactics_List& cell, const tacticsData& tactics);
    void setCellLocked(const tactics_List& cell, const tacticsData& tactics);
    void emptySlots();
    void showInUseText();
    void autoFill();
    void closeSlot(int slot);
    void upgradeRow();
    void useTactics();
    void refineTactics();
    bool rowsReady() const;

    // The upgrade effects, the float-up badges and lines and the activation announcement.
    void playRowProgressBarAni();
    void playUpgradeRowAni();
    void playUpgradeTacAni();
    void updateNewActivedTactics();
    void startNewTacActiviedAni();
    void newTacActiviedIconAni();
    void setTacticsActiviedState();
    // The callback is taken by value, so it can be kept after the caller returns; if it runs that
    // late, it must not hold references to the caller's locals. Since freesUpgrade defaults to
    // false, a caller has to ask for it explicitly.
    void floatUp(engine::ui::Layout* panel, bool badge, std::function<void()> onTop, bool freesUpgrade = false);
    engine::ui::Layout* makeBadge(const std::string& image, const std::string& text, int size, float textInset);
    void placeTickerLine(const engine::Vec2& at, const std::string& icon, float iconY, bool iconBelow,
                         const std::string& text, bool freesUpgrade);
    void rowTick(const curRowData& row);
    void tacticsTick();

    bool m_isPushScene = false;
    tagUI_Tactics m_ui;
    int m_curRowType = 0;
    // Starts at -1, which is no valid position, so check it before using it as an index.
    int m_curTacticsIndex = -1;
    bool m_isRefineMatEnough = false;
    std::vector<int> m_rowMaterialIds;
    int m_selMaterialCost = 0;
    int m_newActiveTacticsIndex = 0;
    // The empty braces set each entry to false; without them the array would start with
    // indeterminate values.
    std::array<bool, kTacticsCount> m_preActiveStates{};
    // Must be filled before the row's data changes, because the earlier numbers are needed for
    // comparison afterwards.
    curRowAtr m_preRowAtr;
    int m_upgradeTacticsIndex = 0;
    bool m_canUpgradeRow = true;
    int m_upgradeRowType = 0;
    // The type does not tie its length to kSlotCount, so check the size before indexing by slot.
    std::vector<int> m_selMaterialIds;
    bool m_isRefineView = false;
    // The tickers' line counts: each screen its own, so leaving mid-ticker spoils no other.
    int m_rowTickCount = 0;
    // Kept apart from m_rowTickCount so that one ticker's progress does not advance the other's.
    int m_tacTickCount = 0;

    // Declared last, so it is destroyed first, while the fields above still exist.
    ScopedObservation<ModelTactics> mObservation;
};
