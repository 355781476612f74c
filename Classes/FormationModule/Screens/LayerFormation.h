/*
 * Declares the line-up screen: the tags of its buttons, a plain struct with pointers to its
 * widgets, and the layer that holds both the drawing and the touch handling. Changes come in
 * through updateSelf, and the update and proc methods declared below take the matching records and
 * rows. Touches come in through onBtnClicked, onScrollViewEvent, onHeroOnFieldClicked and
 * onHeroListClicked, each with the touch or scroll event type. The selected slot, the drag flags
 * and the two maps of nodes are the state these methods share.
 */
#pragma once

#include "FormationModule/FormationParams.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Declarations are enough here because the header uses these classes only through pointers or as
// template arguments. A source file that calls into one of them has to include its header.
class CustomScrollBar;
class FormationController;
class FormationHero;
class FormationModel;
class HeroListNode;
class HeroModel;
class ModelTactics;
class UIToolHeader;
// A scoped enum has int as its underlying type unless told otherwise, so this declaration is
// complete enough for popCallbackFunc to take the answer by value.
enum class CustomRetType;

namespace engine {
class Touch;
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// Sizes both slot image arrays and m_arrSlotPos, so a slot used as an index must lie between 0 and
// 8. kNoPos stands for no slot and must be tested for before any indexing.
constexpr int FORMATION_MAX_POS_COUNT = 9;
constexpr int FORMATION_MAX_HERO_COUNT = 6;
// Sizes the seven arrays of the combo panel together, so one index reaches the same step in each
// of them, from 0 to 6.
constexpr int FORMATION_MAX_COMBO = 7;

// The tags every button callback of the line-up screen hands to onBtnClicked.
enum UI_FORMATION_WIDGET {
    // The numbers have gaps and are written out, so a new tag must not reuse a value. 8 to 10 have
    // no name of their own: 7 to 11 is a run of five tags, as many as arrSkill has entries.
    UI_FORMATION_WIDGET_BACK = 0,
    UI_FORMATION_WIDGET_EDIT_SKILL = 6,
    UI_FORMATION_WIDGET_SKILL_1 = 7,
    UI_FORMATION_WIDGET_SKILL_5 = 11,
    UI_FORMATION_WIDGET_COMBO = 12,
    UI_FORMATION_WIDGET_CLOSE_COMBO = 13,
    UI_FORMATION_WIDGET_ZHENFA = 18,
    UI_FORMATION_WIDGET_FIGHT = 19,
    UI_FORMATION_WIDGET_HELP = 20,
};

struct tagUI_FormationSkill {
    engine::ui::Button* pBtnSkill = nullptr;
    engine::ui::ImageView* pImgIcon = nullptr;
};

// The line-up screen's widgets, each a pointer into the layer's tree.
struct tagUI_Formation {
    // Every pointer starts as null, so a widget that was not looked up can be told from one that
    // was. The struct has no destructor and frees nothing.
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::Layout* pPnlFormation = nullptr;
    engine::ui::ImageView* pImgHeroListBg = nullptr;
    engine::ui::ScrollView* pScrollHeroList = nullptr;
    CustomScrollBar* pScrollBar = nullptr;
    engine::ui::Layout* pPnlSkill = nullptr;
    std::array<tagUI_FormationSkill, 5> arrSkill{};
    engine::ui::Button* pBtnEditSkill = nullptr;
    engine::ui::Text* pLabFc = nullptr;
    engine::ui::Layout* pPnlField = nullptr;
    // The braces matter: a std::array of raw pointers without them would start with indeterminate
    // values, not with nulls.
    std::array<engine::ui::ImageView*, FORMATION_MAX_POS_COUNT> pImgPos{};
    std::array<engine::ui::ImageView*, FORMATION_MAX_POS_COUNT> pImgPosIndex{};
    engine::ui::Button* pBtnCombo = nullptr;
    engine::ui::Button* pBtnCloseCombo = nullptr;
    engine::ui::ImageView* pImgBattle = nullptr;
    engine::ui::Text* pLabHeroCount = nullptr;
    engine::ui::Text* pLabFrontLevel = nullptr;
    engine::ui::Text* pLabMiddleLevel = nullptr;
    engine::ui::Text* pLabBackLevel = nullptr;
    engine::ui::Button* pBtnZhenfa = nullptr;
    engine::ui::Text* pLabAddition = nullptr;
    engine::ui::ImageView* pImgRushBg = nullptr;
    engine::ui::ImageView* pImgRushSkillManual = nullptr;
    engine::ui::ImageView* pImgRushSkillAtk = nullptr;
    std::array<engine::ui::ImageView*, FORMATION_MAX_COMBO> pImgRush{};
    std::array<engine::ui::ImageView*, FORMATION_MAX_COMBO> pImgRushX{};
    std::array<UIToolHeader*, FORMATION_MAX_COMBO> pComboHead{};
    std::array<engine::ui::ImageView*, FORMATION_MAX_COMBO> pImgRushSkillPre{};
    std::array<engine::ui::ImageView*, FORMATION_MAX_COMBO> pImgRushSkillDst{};
    std::array<engine::ui::ImageView*, FORMATION_MAX_COMBO> pImgArrow{};
    engine::ui::ImageView* pImgRushEmpty = nullptr;
    engine::ui::Layout* pPnlActivityHeroList = nullptr;
    std::array<engine::ui::Text*, FORMATION_MAX_HERO_COUNT> pLabName{};
};

// The line-up screen: the nine slots with their figures, the hero list, the selected
// hero's skills, the combo chain, the tactics in use and, when opened for a fight, the
// fight button. The line-up store tells it every change; touches go to the controller.
class LayerFormation : public engine::Layer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIFormation/UIFormation.ExportJson";
    static constexpr const char* kFightAnimationFile = "Image/AniBtnFight/fight.ExportJson";
    static constexpr const char* kTipSkill = "tipSkill";
    static constexpr const char* kHelpPanel = "layoutQuestion";
    static constexpr const char* kReturnKey = "LayerBarrier::onEnter";
    static constexpr float kSlide = 450.0f;
    static constexpr float kLongPressSeconds = 0.3f;
    static constexpr float kDragThreshold = 5.0f;
    static constexpr float kDropSeconds = 0.1f;
    static constexpr int kDraggedZOrder = 19;
    static constexpr float kCellLine = 185.0f;
    static constexpr int kSlotTagBase = 100;

    static LayerFormation* create(Formation_Mode mode);

    using Layer::init;
    // An overload with the mode, not an override. Declaring it would hide the init functions of
    // Layer, which is why the using line stands before it.
    virtual bool init(Formation_Mode mode);
    // The parameter is untyped, so the compiler cannot check it: the sender and this method must
    // agree on what it points to.
    void updateSelf(void* param) override;
    // Virtual, as are init, onAnimationDone and updateLongPressed, so a derived screen can replace
    // single steps; the protected constructor leaves room for such a class.
    virtual void startAnimationPosChanging(engine::Node* figure, HERO_POS slot);
    virtual void onAnimationDone(engine::Node* figure, HERO_POS slot);
    virtual void updateLongPressed(float dt);

    void onEnter() override;
    void onExit() override;

    void initUI();
    void playEnterAnimation();
    void updateTacticsData();

    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int tag);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);
    void refreshActivityHeroList();
    void setHeroNameBright(int index, const std::string& name, bool bright);
    void popCallbackFunc(engine::Ref* sender, CustomRetType answer);

    void updateFormation(const tagUI_FORMATION_PARAM* record);
    void procHeroOnField(tagUI_HERO_LIST_PARAM row);
    void procHeroOffField(tagUI_HERO_LIST_PARAM row);
    void procHeroSwap(tagUI_SWAP_FORMATION_PARAM record);
    // The rows come as a vector of their own, so reordering or dropping some in here leaves the
    // caller's vector as it was.
    void updateHeroList(std::vector<tagUI_HERO_LIST_PARAM> rows);
    void refreshCurSelected(std::vector<int> v);
    void updateSkillInfo(std::vector<tagFORMATION_SKILL_PARAM> rows);
    void updateCombo(const tagCombo_Skill_Param* chain);
    void updateHeroCombo(int heroId);

    void onHeroOnFieldClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int slot);
    void onHeroListClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int heroId);
    void addClickEvent(HeroListNode* cell, int heroId);
    void enableDrag(engine::Node* figure, bool enable);
    HERO_POS judgeEndPosition(engine::Node* figure, engine::Touch* touch);
    static bool alphaCheck(engine::ui::ImageView* image, const engine::Vec2& worldPoint);
    static bool alphaTouchCheck(engine::ui::ImageView* image, engine::Touch* touch);

    static int calcLocalZOrder(HERO_POS slot);
    void updatePosBaseState(HERO_POS slot, int heroId, bool selected);
    // A const method that still hands out a changeable figure: const protects the map, not the
    // nodes it points to.
    FormationHero* getFormationHero(int heroId) const;
    engine::Vec2 getFormationPosVec(HERO_POS slot) const;
    void setTransparentWithoutMe(engine::Node* figure, bool fade);
    static std::string getFormationErrorMsg(int code);

    const tagUI_Formation& getUi() const { return m_ui; }
    // A reference to the live map, not a snapshot: it changes with the screen and ends with the
    // layer. Do not keep an iterator from it across a call that may rebuild the list.
    const std::map<int, HeroListNode*>& getHeroListCells() const { return m_mapUIHeroList; }
    const std::map<int, FormationHero*>& getFigures() const { return m_mapUIFormationList; }
    HERO_POS getSelectedPos() const { return m_nSelectedPos; }
    bool isReady() const { return m_bReady; }
    bool isComboShown() const { return m_bComboShown; }
    bool isDragging() const { return m_bDragging; }
    Formation_Mode getMode() const { return m_nMode; }

protected:
    LayerFormation();
    ~LayerFormation() override;

private:
    static FormationController* controller();
    void initFightAnimation();
    void startGuideOfMode();
    void startFight();
    void closeScreen();
    void closeByParent();
    void showSkillTip(int index);
    void removeSkillTip();
    void showComboPanel(bool shown);
    void showHeroCount();
    void showTip(int code);
    void procHeroField(int id, const tagUI_FORMATION_PARAM* record);
    void slideIn(engine::ui::Widget* widget, bool fromRight, float seconds, bool last);

    tagUI_Formation m_ui;
    bool m_bTouchOnFigure = false;
    HERO_POS m_nTouchedPos = kNoPos;
    // Starts as kNoPos, so a reader of getSelectedPos() must expect to find no slot selected.
    HERO_POS m_nSelectedPos = kNoPos;
    // One node for each key, walked in ascending key order, which need not be the order shown on
    // screen. Erasing an entry drops the pointer only; the node itself has to be removed
    // separately.
    std::map<int, HeroListNode*> m_mapUIHeroList;
    std::map<int, FormationHero*> m_mapUIFormationList;
    std::vector<tagFORMATION_SKILL_PARAM> m_vecSkillParam;
    bool m_bDragging = false;
    bool m_bLongPressed = false;
    bool m_bOthersFaded = false;
    std::array<engine::Vec2, FORMATION_MAX_POS_COUNT> m_arrSlotPos{};
    Formation_Mode m_nMode = FORMATION_MODE_NORMAL;
    bool m_bFightAfterSave = false;
    bool m_bFirstEnter = true;
    bool m_bListTouchValid = true;
    bool m_bReady = false;
    bool m_bComboShown = false;

    // Members are destroyed in reverse order of declaration, so this last one goes first, while
    // the maps and m_ui still exist. Keep new members above it.
    ScopedObservation<FormationModel, ModelTactics, HeroModel> mObservation;
};
