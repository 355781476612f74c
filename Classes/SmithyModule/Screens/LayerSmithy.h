/*
 * Declares the smithy screen as one layer that owns the widgets, the current selection (hero,
 * slot, piece, page) and the parameter records the pages are drawn from. Taps become requests sent
 * through the controller. Answers come back through updateSelf, whose result handlers refresh the
 * hero panel and worn slots before they animate or redraw the open page. The pages share one
 * selection, and m_mapOpPanelWithId remembers which piece a page was last built for, so changed
 * data shows up only once that entry has been reset.
 */
#pragma once

#include "SmithyModule/Screens/SmithyPageWidgets.h"
#include "SmithyModule/SmithyTypes.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/armature/MovementEventType.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <map>
#include <vector>

class SmithyModel;

namespace engine {
class Armature;
}  // namespace engine
class MaterialHeader;
class SmithyController;
class UIToolHeader;
struct tagSelectedMaterialParam;
struct tagTOOL_Change_INFO;
struct tagTOOL_INFO;
enum MaterialClickEvent : int;

// The widgets of the smithy frame, with the page records.
struct UI_Smithy {
    // Plain pointers that start null; the page code tests a button or label before touching it, so
    // a widget that was not bound costs only its own part of the page.
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::CheckBox* pCheckBoxQH = nullptr;
    engine::ui::CheckBox* pCheckBoxCL = nullptr;
    engine::ui::Layout* pPnlLeft = nullptr;
    engine::ui::Text* pLabRoleName = nullptr;
    engine::ui::Text* pLabRoleLv = nullptr;
    engine::ui::Text* pLabFC = nullptr;
    engine::ui::Text* pLabHP = nullptr;
    engine::ui::Text* pLabAtk = nullptr;
    engine::ui::Text* pLabPD = nullptr;
    engine::ui::Text* pLabMD = nullptr;
    engine::ui::ImageView* pImgAtkType = nullptr;
    engine::ui::Layout* pPnlRight = nullptr;
    UI_Smithy_QH qh;
    UI_Smithy_JJ jj;
    UI_Smithy_CL cl;
    UI_Smithy_CL_Degrade degrade;
};

// The smithy: one hero's panel and worn slots on the left, the selected piece's page on
// the right (strengthen or advance under one tab, refine under the other). A page rebuilds
// only when its entry of m_mapOpPanelWithId is -1.
class LayerSmithy : public ModalLayer, public Observer {
public:
    // Tags handed to onCheckBoxClicked and onBtnClicked. They count up from 1, so BTN_QH_1 is 3
    // and BTN_CL_DEGRADE is 9; a tag of 0 matches nothing.
    enum UI_Smithy_Widget {
        CHECKBOX_PAGE_QH = 1,
        CHECKBOX_PAGE_CL,
        BTN_QH_1,
        BTN_QH_N,
        BTN_QH_AUTO_ADD,
        BTN_QH_HORSEBOOK,
        BTN_JJ,
        BTN_CL,
        BTN_CL_DEGRADE,
    };
    static constexpr const char* kLayoutFile = "Image/UIEquip/UIEquip.ExportJson";
    static constexpr int kSlotCount = 4;

    static LayerSmithy* create();
    bool init() override;
    ~LayerSmithy() override;

    void onEnter() override;
    void onExit() override;
    void updateSelf(void* param) override;

    void initSmithyData(int nHeroId, int nToolId, EQUIP_ITEM_TYPE equipType, SMITHY_OP_TYPE opType);
    void selectEquipment(EQUIP_ITEM_TYPE type, int nToolId);
    void selectPage(SMITHY_OP_TYPE op);
    void updateOpPanel(bool bForce);
    void updateReddot();
    static void showPageReddot(engine::ui::CheckBox* box, bool bShow);
    void updateRoleInfo();
    void updateRoleFightInfo();
    void updateEquipmentInfo();
    void getEquipIdList(std::map<int, int>& ids) const;
    void updateSingleEquipmentInfo(int nToolId);
    // Each result handler calls this ahead of its first redraw.
    void waitRefresh();
    // White, with a log line, outside 1 to 6.
    static engine::Color3B getEquipQuaColor(int quality);
    std::string getAttrIcon(SMITHY_EQU_ATTR_TYPE type) const;

    // Strengthen page.
    void updateQHInfo();
    void updateQHExp();
    void modifyMaterialCallback(MaterialClickEvent event);
    // autoFillMaterials passes false, with no more units than there are empty slots.
    void addMaterialPageCallback(const std::vector<tagSelectedMaterialParam>& chosen, bool replace);
    void playQHAnimation(int levels, bool critical);

    // Advance page.
    void updateJJInfo();
    void playJJAnimation();
    const tagJJ_Param& getJJParam() const { return m_JJParam; }
    SmithyController* getController() const { return m_pController; }

    // Refine page.
    void updateCLInfo();
    // Animates only a refine whose cost row holds one or two icons; other cases redraw the page at
    // once.
    void playCLAnimation(OBS_PARAM_TYPE_SM type);

    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int tag);
    void onCheckBoxClicked(int tag);
    void onEquipmentClicked(engine::ui::Widget::TouchEventType type, EQUIP_ITEM_TYPE slot, int nToolId);
    void onBtnBack(engine::ui::Widget::TouchEventType type);
    void onGetTools(engine::ui::Widget::TouchEventType type, int templateId);
    void movementEventCallFunc(engine::Armature* armature, engine::MovementEventType event, const std::string& name);
    // Lets the effect choose the moment of the redraw: the page changes on the frame event, not
    // when the effect ends.
    void frameEventCallFunc(const std::string& event);

    const UI_Smithy& getUI() const { return m_ui; }
    SMITHY_OP_TYPE getOpType() const { return m_eOpType; }
    int getToolId() const { return m_nToolId; }
    // The map starts with keys 1 to 6, and at() throws for a key it does not hold. The icon
    // returned may still be null.
    UIToolHeader* getEquipmentIcon(int slot) const { return m_mapEquipment.at(slot); }
    const std::vector<MaterialHeader*>& getMaterialHeaders() const { return m_vcMaterialHeader; }
    int getQHExpPreview() const { return m_nQHExpPreview; }

private:
    LayerSmithy();

    void initUI();
    void playEnterAnimation();
    UIToolHeader* makeEquipmentIcon(int slot, const tagTOOL_INFO& item, const engine::Vec2& where);
    void showPage(SMITHY_OP_TYPE page);

    void initUIQH();
    void updateQHAttrRows();
    void updateQHLimit();
    void showMaterialSource();
    void openMaterialPicker(const std::vector<tagSelectedMaterialParam>& current);
    void strengthen(int times);
    void autoFillMaterials();
    void strengthenHorseBook();
    void onStrengthenResult(const tagTOOL_Change_INFO& change);
    void lockMaterials(bool locked);
    void initUICL();
    void updateCLAttrRows();
    // The material icons of a price, owned/needed below each; a short one opens where to get it.
    void fillCostIcons(engine::ui::Layout* cost, const std::map<int, std::vector<int>>& materials, float dy);
    void updateCLTitle();
    void onCLResult(OBS_PARAM_TYPE_SM type);
    void refine();
    void openDegrade();
    void checkFatePopup();
    // One rising label per line, 12 frames apart; `refresh` runs once after the last.
    void startAttrLabels(engine::Node* parent, const std::vector<tagAttrParam>* lines, int times, int z,
                         std::function<void()> refresh);
    void initUIJJ();
    void advance();
    void onAdvanceResult();
    static void openCoinBuy();

    UI_Smithy m_ui;
    int m_nHeroId = -1;
    EQUIP_ITEM_TYPE m_eEquipType = static_cast<EQUIP_ITEM_TYPE>(0);  // none yet
    int m_nToolId = -1;
    SMITHY_OP_TYPE m_eOpType = SMITHY_OP_TYPE_NONE;
    // Page to the piece it shows, -1 for stale. Once the refine page is built for piece 57 its
    // entry is 57, and further updates return early until something writes -1 again.
    std::map<int, int> m_mapOpPanelWithId{{SMITHY_OP_TYPE_QH, -1}, {SMITHY_OP_TYPE_JJ, -1}, {SMITHY_OP_TYPE_CL, -1}};
    std::map<int, UIToolHeader*> m_mapEquipment{{1, nullptr}, {2, nullptr}, {3, nullptr},
                                                {4, nullptr}, {5, nullptr}, {6, nullptr}};
    // Process-wide; the layer only sends through it.
    SmithyController* m_pController = nullptr;
    bool m_bFirstEnter = true;
    tagQH_Param m_QHParam;
    tagJJ_Param m_JJParam;
    // Loaded by updateCLInfo and read later by refine, openDegrade and the confirm button, so
    // those act on the figures the page last loaded. checkFatePopup reloads it.
    tagCL_Param m_CLParam;
    std::vector<MaterialHeader*> m_vcMaterialHeader;
    // Compared with m_QHParam.nMaxExp when a strengthen result arrives, to decide whether the
    // full-bar effect plays.
    int m_nQHExpPreview = 0;
    // Set when a refine effect starts, so that the end of an unrelated animation does not open the
    // popup.
    bool m_bCheckFate = false;
    // Numbers the label runs, so each run's timer has a key of its own.
    int m_nAttrLabelRun = 0;

    ScopedObservation<SmithyModel> mObservation;
};
