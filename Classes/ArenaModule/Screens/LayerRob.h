/*
 * Declares the plunder screen's layer together with the structs that hold its widget pointers, one
 * per panel, gathered by value in tagUI_Rob_Main. Control comes in three ways: button callbacks,
 * updateSelf as the Observer hook, and opponent rows calling onRob. The private update methods
 * take records from RobRecords.h by const pointer and are the drawing side. The selected tool, the
 * selected chip and the map of tool heads are state shared by these paths.
 */
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "RobModule/RobRecords.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/Geometry.h"
#include "engine/ui/Widget.h"

class RobController;
class RobModel;
class UIToolHeader;

namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

// The pointers start as null, so a widget that was not bound can be told from a bound one. The
// panel and bg fields recur in the other panel structs and have the types that openPanel takes.
struct tagUI_Detail {
    engine::ui::Layout* panel = nullptr;
    engine::ui::ImageView* bg = nullptr;
    engine::ui::Button* close = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::Text* amount = nullptr;
    engine::ui::Text* desc = nullptr;
    UIToolHeader* head = nullptr;
};

struct tagUI_Rob {
    engine::ui::Layout* panel = nullptr;
    engine::ui::ImageView* bg = nullptr;
    engine::ui::Button* close = nullptr;
    engine::ui::Text* energy = nullptr;
    engine::ui::Text* tips = nullptr;
    engine::ui::ScrollView* list = nullptr;
    engine::ui::Button* change = nullptr;
};

struct tagUI_Rob_Result {
    engine::ui::Layout* panel = nullptr;
    engine::ui::ImageView* bg = nullptr;
    engine::ui::Button* close = nullptr;
    engine::ui::Button* finish = nullptr;
    engine::ui::Button* again = nullptr;
    engine::ui::ScrollView* list = nullptr;
};

struct tagUI_Rest {
    engine::ui::Layout* panel = nullptr;
    engine::ui::ImageView* bg = nullptr;
    engine::ui::Button* close = nullptr;
    engine::ui::Text* num2 = nullptr;
    engine::ui::ImageView* icon = nullptr;
    engine::ui::Text* word1 = nullptr;
    engine::ui::Text* word2 = nullptr;
    engine::ui::Text* tips = nullptr;
    engine::ui::Button* ok = nullptr;
    engine::ui::Button* cancel = nullptr;
};

struct tagUI_Rob_Record {
    engine::ui::Layout* panel = nullptr;
    engine::ui::ImageView* bg = nullptr;
    engine::ui::Button* close = nullptr;
    engine::ui::ScrollView* list = nullptr;
};

// Holds the panel structs by value, so they must be defined above it; the widget classes are used
// only through pointers and need no more than the forward declarations.
struct tagUI_Rob_Main {
    engine::ui::Layout* root = nullptr;
    engine::ui::ScrollView* list = nullptr;
    engine::ui::ImageView* chipBg = nullptr;
    engine::ui::Button* compose = nullptr;
    engine::ui::Button* rapidCompose = nullptr;
    engine::ui::Button* record = nullptr;
    engine::ui::Button* rest = nullptr;
    engine::ui::Text* restNum = nullptr;
    engine::ui::ImageView* imgTime = nullptr;
    engine::ui::Text* labTime = nullptr;
    tagUI_Detail detail;
    tagUI_Rob rob;
    tagUI_Rob_Result result;
    tagUI_Rob_Record recordPanel;
    tagUI_Rest restPanel;
};

// The plunder screen: the plunderable tools, the selected one in a ring of its fragments,
// compose, records and the peace shield; a missing fragment opens the opponents who may
// hold it, and a rob starts a battle or, ten at once against a robot, shows the results.
class LayerRob : public ModalLayer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIRob/UIRobMain.ExportJson";
    // Distance from the ring's middle, in the float units of the positions that calcChipsPosition
    // fills in.
    static constexpr float kRingRadius = 240.0f;

    // An unscoped enum, so its values convert to int by themselves and can be passed as the
    // widgetId of onBtnClicked.
    enum UI_ROB_WIDGET { BTN_COMPOSE = 0, BTN_RAPID_COMPOSE = 1, BTN_RECORD = 2, BTN_REST = 3 };

    // The constructor is private, which leaves this as the public way to obtain a layer.
    static LayerRob* create(bool pushFlag);
    using ModalLayer::init;
    // Declaring this overload would hide the inherited init, hence the using line above it.
    virtual bool init(bool pushFlag);
    ~LayerRob() override;

    void onEnter() override;
    void onExit() override;
    // The parameter arrives without a type, so the override has to cast it to what the notifier
    // really passes.
    void updateSelf(void* param) override;
    virtual void updateMainInfo(const tagRob_Main_Info* info);

    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int widgetId);
    void onBtnBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // From the opponent rows (1 or 10 times) and from "rob ten again" (enemy -1).
    void onRob(int enemyId, int times);

    void showRob(bool refresh);
    void showRobResult();
    void showDetail(int toolId);
    void showRest();
    void showRobRecord();
    void onCountDown(int seconds);
    void initToolsAndChips();
    void selectTool(int toolId);
    // Ring places of `count` fragments round the middle of the ring's background.
    void calcChipsPosition(int count, std::vector<engine::Vec2>& out) const;
    void onChipTouched(int chipId, int owned);

    // The reference is const but the widgets behind its pointers are not: callers cannot rebind a
    // field, yet they can still change the widget.
    const tagUI_Rob_Main& ui() const { return mUi; }
    const std::map<int, UIToolHeader*>& toolHeads() const { return mToolHeads; }
    int selectedToolId() const { return mSelectedToolId; }

private:
    LayerRob();

    void initUI();
    void updateEnemy(const std::vector<tagROB_PLAYER_INFO>* enemies);
    void updateRobRecord(const std::vector<tagROB_RECORDS_INFO>* records);
    void updateRobTenResult(const tagROB_TEN_RESULT* result);
    void updateTools();
    void selectTool(UIToolHeader* head);
    void updateChips(bool animated);
    void updateChipsAfterAnimation();
    void openPanel(engine::ui::Layout* panel, engine::ui::ImageView* bg, const std::function<void()>& done);
    void startRobFight(int enemyId);
    void showEnergy(int cost);
    void showTokens();

    tagUI_Rob_Main mUi;
    RobController* mController = nullptr;
    std::map<int, UIToolHeader*> mToolHeads;
    // Starts at -1, which selectedToolId() returns until a tool has been selected.
    int mSelectedToolId = -1;
    int mSelectedChipId = 0;
    bool mRestActive = false;
    bool mFirstEnter = true;
    bool mPushFlag = false;

    // Declared last, so it is destroyed first, while the widget pointers and the map above still
    // exist.
    ScopedObservation<RobModel> mObservation;
};
