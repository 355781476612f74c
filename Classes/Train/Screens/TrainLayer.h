/*
 * Declares the training screen as one layer with three roles: a node that enters and leaves the
 * stage, an observer of TrainModel and a listener to the game clock. After create, the engine
 * drives onEnter and onExit, notices arrive in updateSelf and elapsed seconds in timeTick.
 * tag_UITrain groups the widget pointers taken from the layout, while the layer's own members hold
 * the chosen hero and drill. Points and rest times live in TrainModel and not here, so a redraw
 * has to read them from there.
 */
#pragma once

#include "Train/TrainController.h"
#include "Train/TrainModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Time/TimeLocalListener.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Vector.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class HeroParam;

namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

// The widgets of the training layout.
struct tag_UITrain {
    // Like the other pointers here it stays null when the layout lacks the widget, so test it
    // before use.
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::ScrollView* pScrollHero = nullptr;
    engine::ui::Text* pLabTime = nullptr;
    engine::ui::Text* pLabPoint = nullptr;
    engine::ui::Text* pLabPower = nullptr;
    engine::ui::ScrollView* pScrollDrill = nullptr;
    // One entry per row in order, five after initUI has got that far, with null for a row that was
    // not found.
    std::vector<engine::ui::Layout*> drillRows;
    // A flat list with three entries per row, at row * 3 + m: the base drill, then its two
    // children.
    std::vector<engine::ui::Button*> drillBtns;
    engine::ui::ImageView* pImgIcon = nullptr;
    engine::ui::Text* pLabName = nullptr;
    engine::ui::Text* pLabTypeName = nullptr;
    engine::ui::Text* pLabCount = nullptr;
    engine::ui::Text* pLabDrillTips = nullptr;
    engine::ui::ImageView* pImgTitle = nullptr;
    engine::ui::Layout* pPnlAttri = nullptr;
    engine::ui::Layout* pPnlLock = nullptr;
    engine::ui::Layout* pPnlHaveItem = nullptr;
    engine::ui::Layout* pPnlNoItem = nullptr;
    engine::ui::ImageView* pImgMax = nullptr;
    engine::ui::Button* pBtnDrill = nullptr;
    engine::ui::Button* pBtnHelp = nullptr;
};

enum trainBtnFlag { TRAIN_BTN_DRILL = 0, TRAIN_BTN_HELP = 1 };

// A hero's training: the owned heroes, the drill tree of the selected one, the panel of
// the selected drill, the drill points and their countdown.
class TrainLayer : public engine::Layer, public Observer, public TimeLocalListener {
public:
    static constexpr const char* kLayoutFile = "Image/UIDrill/UIDrill.ExportJson";
    static constexpr const char* kPictureFolder = "Image/UIDrill/Image/";
    static constexpr const char* kLevelUpArmature = "Anixunlianshengji";
    static constexpr const char* kUnlockArmature = "Anixunlianjiesuo";
    static constexpr const char* kAttriPanelName = "ATTRI_PANEL";
    static constexpr const char* kGainKey = "attrValue";
    static constexpr float kGainUnit = 0.04f;
    static constexpr int kRulesId = 1012;

    // isPush decides how the screen is left: true pops the scene, false replaces it with the main
    // city. A heroTemplateId of 0 leaves the choice of hero to updateUI.
    static TrainLayer* create(bool isPush, int heroTemplateId);
    using engine::Layer::init;
    // Calls the base class's init() first and returns false only if that does.
    virtual bool init(bool isPush, int heroTemplateId);
    void onEnter() override;
    void onExit() override;
    // The argument is subtracted from the time left until full, so it has to be the time since the
    // last tick and not a running total.
    void timeTick(int elapsedSeconds) override;
    void updateSelf(void* param) override;
    void update(float dt) override;

    void updateUI();
    void updateMidUI(bool keepPoints, bool keepSelection);
    void openTimer();
    static std::string formatTime(int seconds, char separator);
    void updateDrillPointUI();

    // The right-hand panel and the drill.
    void onClickDrill(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int64_t drillId, bool isBase);
    void updateRightUI(int64_t drillId, bool isBase);
    void updateBaseRightUI(int64_t baseId);
    void updateChildRightUI(int64_t childId);
    engine::ui::Button* getDrillUIBtn(int64_t drillId, int index);
    void onEventTrain();
    void updateDrillUI();
    void playDrillAni(std::vector<train_attriValue> gains);
    void playUnlockAni();
    void playEnterAni();

    const tag_UITrain& getUI() const { return m_ui; }
    bool isPush() const { return m_isPush; }
    int getInitHeroId() const { return m_initHeroId; }
    int getHeroTemplateId() const { return m_heroTemplateId; }
    int64_t getSelDrillId() const { return m_selDrillId; }
    const TrainController& getController() const { return m_controller; }

protected:
    // Not public, so outside code has to go through create and cannot put a layer on the stack.
    TrainLayer() = default;
    ~TrainLayer() override;

private:
    void initUI();
    void onClickHeroHead(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int heroTemplateId);
    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type, trainBtnFlag flag);
    void offerRefill();
    void showFullPoints();
    void drawTreeRow(size_t row, const drillInfo& drill);
    void drawAttributes(const std::vector<train_attriValue>& list, int level);
    void drawCosts(const train_tool& itemA, const train_tool& itemB, int coin);
    void drawItem(engine::ui::Layout* panel, const train_tool& item);
    void onBtnMatClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int toolId);
    void showLock(const std::string& text);
    void showMax();
    void playUnlockOn(engine::ui::Button* button);
    void floatGain(engine::Node* parent, const train_attriValue& gain, int index);

    tag_UITrain m_ui;
    bool m_isPush = false;
    int m_initHeroId = 0;
    // A template id, not the hero's own id, which the heads carry as their tag. It may name a hero
    // that is not owned; the power label is then blank.
    int m_heroTemplateId = 0;
    // Child row ids pass 32 bits from hero template 21475 on.
    int64_t m_selDrillId = 0;
    // Points at the list inside HeroModel and does not own it; null until updateUI first runs.
    engine::Vector<HeroParam*>* m_pHeroList = nullptr;
    engine::Vec2 m_item1Pos;
    engine::Vec2 m_item2Pos;
    bool m_unlockPlayed = false;
    engine::Vec2 m_heroPanelHome;
    // Each run of floating gains schedules under its own key and counts its own texts.
    int m_gainRuns = 0;
    // Requests go out through it, and their outcome comes back as notices in updateSelf.
    TrainController m_controller;

    // Filled in onEnter and emptied in onExit. As the last member it is destroyed first, so an
    // observation still open ends while the other members exist.
    std::optional<ScopedObservation<TrainModel>> mObservation;
};
