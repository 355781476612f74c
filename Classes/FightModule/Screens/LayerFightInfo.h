#pragma once

#include "FightModule/FightStateMachine.h"
#include "FightModule/Screens/UIComboItem.h"
#include "ToolModule/CustomPop.h"
#include "Utils/Time/TimeLocalListener.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <string>

class SceneFight;

namespace engine {
class Armature;
class ProgressTimer;
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
class TextAtlas;
}  // namespace ui
}  // namespace engine

// The ids the head-up display's buttons hand to its click handler.
enum FIGHT_BTN_ID : int {
    FIGHT_BTN_SPEED1 = 0,
    FIGHT_BTN_SPEED2 = 1,
    FIGHT_BTN_SPEED3 = 2,
    FIGHT_BTN_AUTO = 3,
    FIGHT_BTN_MANUAL = 4,
    FIGHT_BTN_SKIP = 5,
    FIGHT_BTN_ESCAPE = 6,
};

struct tagUI_FIGHT_INFO {
    engine::ui::Widget* root = nullptr;
    engine::ui::ImageView* imgSpBack = nullptr;
    engine::ui::ImageView* imgSpTitle = nullptr;
    engine::ui::Text* labSp = nullptr;
    engine::ProgressTimer* barSpFront = nullptr;
    engine::ProgressTimer* barSpTrail = nullptr;
    engine::Armature* aniSpFull = nullptr;
    engine::ui::Layout* panelLeftCombo = nullptr;
    engine::ui::Layout* panelRightCombo = nullptr;
    engine::ui::Layout* panelRightButtons = nullptr;
    engine::ui::Button* btnSpeed1 = nullptr;
    engine::ui::Button* btnSpeed2 = nullptr;
    engine::ui::Button* btnSpeed3 = nullptr;
    engine::ui::Button* btnAuto = nullptr;
    engine::ui::Button* btnManual = nullptr;
    engine::ui::Button* btnSkip = nullptr;
    engine::ui::Layout* panelLeftButtons = nullptr;
    engine::ui::Button* btnEscape = nullptr;
    engine::ui::Layout* panelRound = nullptr;
    engine::ui::ImageView* imgRoundTitle = nullptr;
    engine::ui::TextAtlas* atlRound = nullptr;
    engine::ui::Text* labSpeedMine = nullptr;
    engine::ui::Text* labSpeedEnemy = nullptr;
    engine::Armature* aniAuto = nullptr;
    engine::Vec2 posEscape;
};

// The battle's head-up display: the own side's skill points, the round banner, both
// sides' first-move values, the speed, automatic-fight, skip and escape buttons, the hit
// counters and the skill name tips. The speed and automatic-fight choices outlive the
// battle in the local settings.
class LayerFightInfo : public engine::Layer, public TimeLocalListener {
public:
    static constexpr const char* kLayoutFile = "Image/UInewfight/UInewfight_info.ExportJson";
    static constexpr const char* kSpFullFile = "Image/Aninuqi/Aninuqi.ExportJson";
    static constexpr const char* kAutoFile = "Image/AniAutoFight/AniAutoFight.ExportJson";
    static constexpr const char* kSkillTipsFile = "Image/AniSkilltips/AniSkilltips.ExportJson";
    static constexpr const char* kSkillTipsArmature = "AniSkilltips";
    // The local settings the display keeps.
    static constexpr int kAutoFightKey = 5;
    static constexpr int kFightSpeedKey = 6;
    // The ToolSystem row of the seconds before the skip button shows.
    static constexpr int kSkipDelayRow = 10144;
    // How long the display listens to the clock for the skip delay.
    static constexpr int kSkipListenSeconds = 100;

    static LayerFightInfo* create();
    ~LayerFightInfo() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual void updateUI();
    void timeTick(int elapsedSeconds) override;
    virtual void initUI();

    void playRoundAni();
    // Levels 1 to 3; any other changes nothing. Locked draws the shown button dimmed.
    void setFightSpeed(int level, bool locked);
    void setAutoFight(bool on, bool locked);
    void setSpeedBtnVisible(bool visible);
    void setFightSpeedBtnHide();
    void setManualFightBtnDisable();
    void setSkipBtnVisible(bool visible);
    void setEscapeBtnVisible(bool visible);
    // A skip without escape takes the escape's place.
    void setSkipEscapeBtnVisible(bool skip, bool escape);
    void setSkipBtnVisibleAfterTime(bool wait);
    void clearHitCount();
    void addHitCount(FightStateMachine::E_SIDE side);
    void showSkillTips(int skillId, int skillType);

    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, FIGHT_BTN_ID id);
    void escapeCallBack(engine::Ref* sender, CustomRetType ret);

    const tagUI_FIGHT_INFO& getUi() const { return m_ui; }
    UIComboItem* getLeftCombo() const { return m_pLeftCombo; }
    UIComboItem* getRightCombo() const { return m_pRightCombo; }
    int getSpeedClickCount() const { return m_nSpeedClickCount; }
    int getChaseCount() const { return m_nChaseCount; }
    int getSkipDelay() const { return m_nSkipDelay; }

protected:
    LayerFightInfo() = default;

private:
    // The scene that holds the display: recorded on entering, or its parent before that.
    SceneFight* sceneFight() const;
    void slideIn(engine::Node* node, float dy);

    tagUI_FIGHT_INFO m_ui;
    UIComboItem* m_pLeftCombo = nullptr;
    UIComboItem* m_pRightCombo = nullptr;
    SceneFight* m_pSceneFight = nullptr;
    int m_nSpeedClickCount = 0;
    int m_nChaseCount = 0;
    int m_nSkipDelay = -1;
    bool m_bSkipAfterTime = false;
};
