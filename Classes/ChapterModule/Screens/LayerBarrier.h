/*
 * Declares the panel that shows one chapter's barriers, along with the numeric tags of its buttons
 * and a struct that gathers pointers to its widgets. Input has two entry points: updateSelf for
 * observer notices, and the touch handlers, which receive a tag next to the sender. The update
 * methods take parameter blocks by pointer, while two blocks are also held by value as members.
 * The public getters expose the current selection, level and nodes without handing over ownership.
 */
#pragma once

#include "ChapterModule/ChapterModel.h"
#include "ChapterModule/ChapterTypes.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <array>
#include <map>
#include <string>

// Only the names are needed here, as template arguments of the observation member; code that uses
// the models themselves has to include their headers.
class BarrierModel;
class DoubleBonusModel;

namespace engine {
// The engine types below appear in this header only as pointers or references, so forward
// declarations are enough.
class Armature;
class Ref;
class Touch;
namespace ui {
class Button;
class ImageView;
class Layout;
class LoadingBar;
class ScrollView;
class Text;
class TextAtlas;
}  // namespace ui
}  // namespace engine

class BarrierNode;
// Used only through a pointer here. The star reward and barrier list blocks are members by value,
// so their full definitions must come from the included headers.
struct tagUI_BARRIER_INFO_PARAM;

// The tags of the barrier panel's buttons.
enum UI_BARRIER_WIDGET {
    UI_BARRIER_WIDGET_BACK = 2,
    // The three box tags are consecutive, so a tag minus UI_BARRIER_WIDGET_BOX1 gives a zero-based
    // index: 8 - 6 = 2, the last slot of pBtnBox. Renumbering one of them alone would break that
    // relation.
    UI_BARRIER_WIDGET_BOX1 = 6,
    UI_BARRIER_WIDGET_BOX2 = 7,
    UI_BARRIER_WIDGET_BOX3 = 8,
    UI_BARRIER_WIDGET_NORMAL = 10,
    UI_BARRIER_WIDGET_HARD = 11,
    // A tag identifies a button and is not a number of sweeps: onSweep takes a tag, while
    // openSweep takes times and a count.
    UI_BARRIER_WIDGET_SWEEP1 = 21,
    UI_BARRIER_WIDGET_SWEEP10 = 22,
    UI_BARRIER_WIDGET_FIGHT = 23,
    UI_BARRIER_WIDGET_STAR_PANEL = 24,
    // The two dialogs have separate tags for their OK, cancel and close buttons, so one handler
    // can tell which dialog a touch came from.
    UI_BARRIER_WIDGET_BUY_OK = 26,
    UI_BARRIER_WIDGET_BUY_CANCEL = 27,
    UI_BARRIER_WIDGET_BUY_CLOSE = 28,
    UI_BARRIER_WIDGET_VIP_OK = 29,
    UI_BARRIER_WIDGET_VIP_CANCEL = 30,
    UI_BARRIER_WIDGET_VIP_CLOSE = 31,
};

// The widgets of the barrier panel and of its two purchase dialogs.
struct tagUI_Barrier {
    // The pointers start as null and the struct deletes nothing. Copying it copies the pointers,
    // so both copies refer to the same widgets.
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::Layout* pPnlBarrier = nullptr;
    engine::ui::Button* pBtnBack = nullptr;
    engine::ui::ScrollView* pScrollBarrierList = nullptr;
    engine::ui::ImageView* pImgBarrierInfoBg = nullptr;
    engine::ui::Text* pLabBarrierName = nullptr;
    engine::ui::Text* pLabBarrierDesc = nullptr;
    engine::ui::ImageView* pImgDropLine = nullptr;
    engine::ui::Text* pLabCoin = nullptr;
    engine::ui::Text* pLabExp = nullptr;
    engine::ui::Text* pLabPower = nullptr;
    engine::ui::Text* pLabLeftTimes = nullptr;
    engine::ui::Text* pLabTotalTimes = nullptr;
    engine::ui::Button* pBtnNormal = nullptr;
    engine::ui::Button* pBtnHard = nullptr;
    engine::ui::Button* pBtnSweep1 = nullptr;
    engine::ui::Button* pBtnSweep10 = nullptr;
    engine::ui::TextAtlas* pAtlasNum1 = nullptr;
    engine::ui::TextAtlas* pAtlasNum2 = nullptr;
    engine::ui::TextAtlas* pAtlasNum3 = nullptr;
    engine::ui::LoadingBar* pProgressStar = nullptr;
    // Parallel to pAtlasBoxStar: both arrays have three slots, and the braces set each slot to
    // null.
    std::array<engine::ui::Button*, 3> pBtnBox{};
    std::array<engine::ui::TextAtlas*, 3> pAtlasBoxStar{};
    engine::ui::Layout* pPnlStar = nullptr;
    engine::ui::ImageView* pImgStarBg = nullptr;
    engine::ui::Layout* pPnlStarContent = nullptr;

    // The reset dialog.
    engine::ui::Layout* pVip1Root = nullptr;
    engine::ui::Button* pBtnBuyOk = nullptr;
    engine::ui::Button* pBtnBuyCancel = nullptr;
    engine::ui::Button* pBtnBuyClose = nullptr;
    engine::ui::Text* pLabWenzi1 = nullptr;
    engine::ui::Text* pLabWenzi2 = nullptr;
    engine::ui::Text* pLabWenzi4 = nullptr;
    engine::ui::ImageView* pImgVip1 = nullptr;
    engine::ui::Text* pLabCost = nullptr;
    engine::ui::Text* pLabLeftResets = nullptr;

    // The VIP-up dialog.
    engine::ui::Layout* pVip2Root = nullptr;
    engine::ui::Button* pBtnVipOk = nullptr;
    engine::ui::Button* pBtnVipCancel = nullptr;
    engine::ui::Button* pBtnVipClose = nullptr;
    engine::ui::ImageView* pImgDi = nullptr;
    engine::ui::Text* pLabTips1 = nullptr;
    engine::ui::Text* pLabTips2 = nullptr;
    engine::ui::ImageView* pImgVip2 = nullptr;
    engine::ui::Text* pLabCount = nullptr;
};

// The barrier panel of one chapter: the list of its barriers of one level, the selected
// barrier's details, fight and sweep, the star boxes and the daily counts with their
// reset and VIP dialogs. A child of the chapter frame; redraws on the campaign stores'
// notices. The chapter controller keeps a pointer to it while it lives.
class LayerBarrier : public engine::Layer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIBarrier/UIBarrier.ExportJson";
    static constexpr const char* kResetDialogFile = "Image/UiNewbuy/UIVip_State.ExportJson";
    static constexpr const char* kVipDialogFile = "Image/UiNewbuy/UiVipUp.ExportJson";
    static constexpr const char* kListKey = "LayerBarrier::updateBarrierList";
    static constexpr const char* kShopKey = "LayerBarrier::updateSelf";
    static constexpr const char* kLoadingName = "LayerLoading";
    static constexpr const char* kDoubleBonusName = "double_bonus_lv_0";
    static constexpr int kGuideId = 10012;
    static constexpr int kDialogZOrder = 9;
    static constexpr float kNodeStep = 292.0f;
    static constexpr float kListHeight = 620.0f;

    // Null when no chapter is open.
    static LayerBarrier* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Only the back button schedules it: removes the panel once.
    void update(float dt) override;
    // The void pointer carries no type, so sender and receiver must agree on what it points to.
    // LayerChapter's override reads it as an ObserverParam and checks its id before casting the
    // data.
    void updateSelf(void* param) override;

    void playEnterAnimation();
    void fixBarrierPosition(int barrierId);
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int tag);
    void enabledBarrierLv(BARRIER_LEVEL level, bool enabled);

    void updateChapterInfo(tagUI_CHAPTER_DETAIL_PARAM* param);
    void updateBarrierList(tagUI_BARRIER_LIST_PARAM* param);
    void updateBarrierInfo(tagUI_BARRIER_INFO_PARAM* param);
    void updateStarReward(tagUI_STAR_REWARD_PARAM* param);
    void selectBarrierLv(BARRIER_LEVEL level);
    void onBarrierSelected(int barrierId);
    void showNewBarrier(int barrierId);
    void showNewLv(BARRIER_LEVEL level);
    void setBarrierScrollPositionPercent(float percent);
    void showDoubleBonusTips_Lv0(bool show);
    void showDoubleBonusTips_Lv1(bool show);
    void updatePower(int power);
    void onLayerTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int tag);

    void initVipUI_1();
    void initVipUI_2();
    void updateDayCount(int barrierId);
    bool checkLeftTimesWithVip();
    void checkBuyCondition();
    void updateVipData();
    static std::string getVipIcon(int vipLevel);

    // The struct is read-only through this reference, but the widgets its pointers lead to can
    // still be changed.
    const tagUI_Barrier& getUI() const { return m_ui; }
    int getSelectedBarrierId() const { return m_nSelectedBarrierId; }
    // Returns int and not BARRIER_LEVEL, because the member starts at -1; compare with that value
    // before converting the result to a level.
    int getShownLv() const { return m_eShownLv; }
    // Refers to the live map, not a snapshot: later changes show through it, and the reference
    // ends with the panel.
    const std::map<int, BarrierNode*>& getBarrierNodes() const { return m_mapBarrierNode; }
    engine::Armature* getFightButton() const { return m_pAniFight; }
    engine::Armature* getNewLvMark() const { return m_pAniNewLv; }
    bool isFightEnabled() const { return m_bFightEnabled; }

protected:
    // Protected, so outside code cannot construct a panel directly and has to go through create().
    LayerBarrier();
    ~LayerBarrier() override;

private:
    void initUI();
    void initFightButton();
    bool insideFightButton(const engine::Vec2& at) const;
    void onBack();
    void onStarBox(int index);
    void onSweep(int tag);
    void onFight();
    void onBuyReset();
    // The three arguments are all plain ints, so the compiler cannot catch two that are swapped at
    // a call.
    void openSweep(int times, int count, int payFlag);
    void continueToNextBarrier();
    void endNextBarrier();
    void showMysteryShop();
    void setBoxGlow(int index, bool glow);

    tagUI_Barrier m_ui;
    // Starts at -1, as does the shown level.
    int m_nSelectedBarrierId = -1;
    int m_eShownLv = -1;
    // Keyed by an int and iterated in ascending key order. The pointers are raw, so erasing an
    // entry does not delete its node.
    std::map<int, BarrierNode*> m_mapBarrierNode;
    int m_nShownCost = 0;
    int m_nShownStar = 0;
    engine::Armature* m_pAniFight = nullptr;
    bool m_bFightEnabled = true;
    engine::Armature* m_pAniNewLv = nullptr;
    // The back and front arrays share an index: slot 0 of both belongs together, and empty slots
    // are null.
    std::array<engine::Armature*, 3> m_pAniBoxBack{};
    std::array<engine::Armature*, 3> m_pAniBoxFront{};
    // Held by value, so it does not depend on the lifetime of a block passed in by pointer.
    tagUI_STAR_REWARD_PARAM m_sStarReward;
    tagUI_BARRIER_LIST_PARAM m_sPendingList;
    bool m_bFirstEnter = true;
    bool m_bNotBack = true;

    // Declared last, so it is built last and destroyed first: while its destructor runs, the
    // members above still exist. Keep new members above it.
    ScopedObservation<ChapterModel, BarrierModel, DoubleBonusModel> mObservation;
};
