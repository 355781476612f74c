/*
 * Draws the controls and readouts laid over a battle and turns button presses into changes of the
 * fight. init reads the skip delay and builds the widgets, and onEnter finds the owning SceneFight
 * and slides the panels in. Numbers are pulled from FightModel whenever updateUI or playRoundAni
 * is called. Presses go through onBtnClicked, which asks GuideManager where a function must be
 * unlocked, saves the choice and calls the same setters that other code can use. Most widgets may
 * be absent from the layout, hence the null checks.
 */
#include "FightModule/Screens/LayerFightInfo.h"

#include "FightModule/AbstractSkill.h"
#include "FightModule/FightModel.h"
#include "FightModule/Screens/LayerManualSkill.h"
#include "FightModule/Screens/SceneFight.h"
#include "GuideModule/GuideManager.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Time/LocalTimer.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Skin.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr const char* kSpFrontImage = "Image/Fight/nuqiblue.png";
constexpr const char* kSpTrailImage = "Image/Fight/nuqired.png";
constexpr const char* kSpFullArmature = "Aninuqi";
constexpr const char* kSpFullMovement = "AniNuqi_2";
constexpr const char* kAutoArmature = "AniAutoFight";
constexpr const char* kAutoMovement = "AniAniAutoFight";
constexpr const char* kSkillTipsMovement = "Animation1";
constexpr int kEscapeQuestionText = 10087;

constexpr float kSlideSeconds = 0.13f;
// Start offsets for slideIn: the buttons come down from 100 above their place, the gauge rises
// from 150 below its own.
constexpr float kButtonsSlide = 100.0f;
constexpr float kSpBackSlide = -150.0f;
constexpr float kBarSeconds = 0.25f;
constexpr float kTrailDelay = 0.15f;
constexpr float kRoundGrowSeconds = 0.2f;
constexpr float kRoundGrowScale = 1.5f;
constexpr float kRoundShrinkSeconds = 0.1f;
constexpr float kSkillNameSize = 30.0f;

const engine::Color4B kSpStroke(12, 17, 49, 255);
const engine::Color4B kBlackStroke(0, 0, 0, 255);

// Accepts null, so callers can pass widgets that the layout did not provide.
void setShown(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// A dimmed button still shows; a locked one also stops taking touches.
void dim(engine::ui::Button* button, bool locked) {
    if (!button) return;
    button->setBright(false);
    if (locked) button->setTouchEnabled(false);
}

engine::Armature* armatureFrom(const char* file, const char* name) {
    // The file has to be registered before an armature in it can be created by name.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    return engine::Armature::create(name);
}

void showOnBone(engine::Armature* armature, const char* bone, engine::Node* display) {
    // A bone the armature lacks is skipped, and the rest of the tip still plays.
    engine::Bone* target = armature->getBone(bone);
    if (target && display) target->addDisplay(display, 0);
}

}  // namespace

LayerFightInfo* LayerFightInfo::create() { return engine::createInitialised(new LayerFightInfo()); }

LayerFightInfo::~LayerFightInfo() {
    // The clock is given a bare pointer to this layer, so it must be dropped before the layer
    // dies. existingInstance returns the clock only if there is one, and the call is made even if
    // the layer was not registered.
    if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeLocalTimerListener(this);
}

bool LayerFightInfo::init() {
    if (!Layer::init()) return false;
    // A probe: without the row a fight offers no skip by time.
    const RowData* row = DataManager::getInstance()->getDTToolSystem()->searchDataById(kSkipDelayRow);
    // -1 is the marker that setSkipBtnVisibleAfterTime tests; other values are counted down by
    // timeTick.
    m_nSkipDelay = row ? row->getIntData("value") : -1;
    initUI();
    return true;
}

// Binds the layout's widgets, then creates what the layout does not contain: the gauge bars, the
// combo counters and the armatures. A widget that is not found leaves its member null, and the
// parts that depend on it are left out.
void LayerFightInfo::initUI() {
    m_ui.root = ScreenFrame("LayerFightInfo", kLayoutFile).addTo(this);
    if (m_ui.root) m_ui.root->setTouchEnabled(false);

    const std::string font = SystemUtils::getFontFileName();
    engine::ui::Layout* panelRight = nullptr;
    engine::ui::Layout* panelLeft = nullptr;
    bindWidgets(m_ui.root, {
                               {"Image_di_nuqi", &m_ui.imgSpBack},
                               {"Image_wenzi_nuqi", &m_ui.imgSpTitle},
                               {"lab_shuzi_nuqi", &m_ui.labSp,
                                [&font](engine::ui::Text* text) {
                                    text->setFontName(font);
                                    text->enableOutline(kSpStroke, 3);
                                }},
                               {"Panel_leftcombo", &m_ui.panelLeftCombo},
                               {"Panel_rightcombo", &m_ui.panelRightCombo},
                               {"Panel_Right", &panelRight},
                               {"Panel_left", &panelLeft},
                               {"Panel_cankao", &m_ui.panelRound},
                               {"Image_wenzi_huihe", &m_ui.imgRoundTitle},
                               {"Atl_shuzi_huihe", &m_ui.atlRound},
                               {"Label_sudu1", &m_ui.labSpeedMine},
                               {"Label_sudu2", &m_ui.labSpeedEnemy},
                           });
    // Both side panels have a child with this same name, so each is searched from its own panel
    // and not from the root.
    if (panelRight) bindChildWidgets(panelRight, {{"Panel_btn_parent", &m_ui.panelRightButtons}});
    if (panelLeft) bindChildWidgets(panelLeft, {{"Panel_btn_parent", &m_ui.panelLeftButtons}});

    if (m_ui.imgSpBack) {
        const engine::Size& back = m_ui.imgSpBack->getContentSize();
        const engine::Vec2 centre(back.width / 2, back.height / 2);
        // The trail is added first, so that the front bar covers it and red shows just where the
        // trail is longer.
        for (engine::ProgressTimer** bar : {&m_ui.barSpTrail, &m_ui.barSpFront}) {
            *bar = engine::ProgressTimer::create(
                engine::Sprite::create(bar == &m_ui.barSpTrail ? kSpTrailImage : kSpFrontImage));
            (*bar)->setType(engine::ProgressTimer::Type::BAR);
            (*bar)->setMidpoint(engine::Vec2(0, 0));
            (*bar)->setBarChangeRate(engine::Vec2(1, 0));
            (*bar)->setPosition(centre);
            m_ui.imgSpBack->addChild(*bar);
        }
        m_ui.aniSpFull = armatureFrom(kSpFullFile, kSpFullArmature);
        if (m_ui.imgSpTitle) m_ui.aniSpFull->setPosition(m_ui.imgSpTitle->getPosition());
        m_ui.aniSpFull->setVisible(false);
        m_ui.imgSpBack->addChild(m_ui.aniSpFull);
    }

    // Binds one button inside its panel and ties its id to the touch callback, so every button
    // ends up in onBtnClicked. If the panel is missing, the button's member stays null.
    const auto bindButton = [this](engine::Node* panel, const char* name, FIGHT_BTN_ID id,
                                   engine::ui::Button** member) {
        if (!panel) return;
        bindWidgets(panel, {{name, member, nullptr,
                             [this, id](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, id); }}});
    };
    bindButton(m_ui.panelRightButtons, "btn_jiasu1", FIGHT_BTN_SPEED1, &m_ui.btnSpeed1);
    bindButton(m_ui.panelRightButtons, "btn_jiasu2", FIGHT_BTN_SPEED2, &m_ui.btnSpeed2);
    bindButton(m_ui.panelRightButtons, "btn_jiasu3", FIGHT_BTN_SPEED3, &m_ui.btnSpeed3);
    bindButton(m_ui.panelRightButtons, "btn_zidong", FIGHT_BTN_AUTO, &m_ui.btnAuto);
    bindButton(m_ui.panelRightButtons, "btn_shoudong", FIGHT_BTN_MANUAL, &m_ui.btnManual);
    bindButton(m_ui.panelRightButtons, "btn_tiaoguo", FIGHT_BTN_SKIP, &m_ui.btnSkip);
    bindButton(m_ui.panelLeftButtons, "btn_taopao", FIGHT_BTN_ESCAPE, &m_ui.btnEscape);
    // The starting set matches speed 1 with auto fight off. A speed button stands for the speed
    // now running, so one of the three is shown at a time.
    for (engine::Node* shown : {static_cast<engine::Node*>(m_ui.btnSpeed1), static_cast<engine::Node*>(m_ui.btnAuto),
                                static_cast<engine::Node*>(m_ui.btnEscape)}) {
        setShown(shown, true);
    }
    for (engine::Node* hidden :
         {static_cast<engine::Node*>(m_ui.btnSpeed2), static_cast<engine::Node*>(m_ui.btnSpeed3),
          static_cast<engine::Node*>(m_ui.btnManual), static_cast<engine::Node*>(m_ui.btnSkip)}) {
        setShown(hidden, false);
    }
    if (m_ui.btnEscape) m_ui.posEscape = m_ui.btnEscape->getPosition();

    m_pLeftCombo = UIComboItem::create(true);
    m_pRightCombo = UIComboItem::create(false);
    for (const auto& [item, panel] : {std::pair<UIComboItem*, engine::Node*>{m_pLeftCombo, m_ui.panelLeftCombo},
                                      std::pair<UIComboItem*, engine::Node*>{m_pRightCombo, m_ui.panelRightCombo}}) {
        if (!panel) continue;
        const engine::Size& size = panel->getContentSize();
        item->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        panel->addChild(item);
    }

    // Stays hidden until playRoundAni shows the first round.
    setShown(m_ui.panelRound, false);
    FightModel* model = FightModel::getInstance();
    // These two labels are filled here and not in updateUI, so FightModel must hold both values
    // before the layer is created.
    for (const auto& [label, value] :
         {std::pair<engine::ui::Text*, int>{m_ui.labSpeedMine, model->getMyFirstValue()},
          std::pair<engine::ui::Text*, int>{m_ui.labSpeedEnemy, model->getEnemyFirstValue()}}) {
        if (!label) continue;
        label->setString(std::to_string(value));
        label->setFontName(font);
        label->enableOutline(kBlackStroke, 2);
    }

    m_ui.aniAuto = armatureFrom(kAutoFile, kAutoArmature);
    // Started once here; setAutoFight merely shows or hides the armature.
    m_ui.aniAuto->getAnimation()->play(kAutoMovement);
    m_ui.aniAuto->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    m_ui.aniAuto->setVisible(false);
    addChild(m_ui.aniAuto);
    // Comes last because it works on the bars, the label and the armature built above.
    updateUI();
}

void LayerFightInfo::onEnter() {
    Layer::onEnter();
    // The layer has no parent yet while create runs, so the scene is looked up on entering. The
    // result is null under any other kind of parent.
    m_pSceneFight = dynamic_cast<SceneFight*>(getParent());
    slideIn(m_ui.panelLeftButtons, kButtonsSlide);
    slideIn(m_ui.panelRightButtons, kButtonsSlide);
    slideIn(m_ui.imgSpBack, kSpBackSlide);
}

void LayerFightInfo::onExit() { Layer::onExit(); }

void LayerFightInfo::slideIn(engine::Node* node, float dy) {
    if (!node) return;
    // The resting place is read before the node is moved. A node at y 50 with a dy of 100 jumps to
    // 150 and glides back to 50 in 0.13 seconds.
    const engine::Vec2 place = node->getPosition();
    node->setPosition(place + engine::Vec2(0, dy));
    node->runAction(engine::EaseSineOut::create(engine::MoveTo::create(kSlideSeconds, place)));
}

SceneFight* LayerFightInfo::sceneFight() const {
    // Looks at the parent again for calls made before onEnter. It can still return null, so
    // callers check the result.
    return m_pSceneFight ? m_pSceneFight : dynamic_cast<SceneFight*>(getParent());
}

// Brings the gauge in line with the model: 150 of 200 points give 75 percent, and a maximum of 0
// gives 0 instead of a division by zero. Call it after the points have changed, since nothing here
// watches the model.
void LayerFightInfo::updateUI() {
    FightModel* model = FightModel::getInstance();
    const int sp = model->getMyTotalSp();
    const int max = model->getTotalMaxSp();
    const float percent = max > 0 ? static_cast<float>(sp) * 100.0f / static_cast<float>(max) : 0.0f;
    // Reads what the bar displays at this moment, which may be halfway through an earlier move.
    // The next move therefore starts from there without a jump.
    const float shown = m_ui.barSpFront ? m_ui.barSpFront->getPercentage() : percent;
    if (m_ui.barSpFront && m_ui.barSpTrail && percent != shown) {
        // Running moves are stopped first, or the old and the new one would both set the
        // percentage.
        m_ui.barSpFront->stopAllActions();
        m_ui.barSpTrail->stopAllActions();
        m_ui.barSpFront->runAction(engine::ProgressTo::create(kBarSeconds, percent));
        // A fall leaves the red bar behind for a moment.
        engine::ActionInterval* trail = engine::ProgressTo::create(kBarSeconds, percent);
        // On a fall from 80 to 30 the front bar arrives after 0.25 seconds, while the red one sets
        // off at 0.15 and arrives at 0.40. On a rise both move together.
        if (percent < shown) trail = engine::Sequence::create(engine::DelayTime::create(kTrailDelay), trail);
        m_ui.barSpTrail->runAction(trail);
    }
    if (m_ui.aniSpFull) {
        m_ui.aniSpFull->setVisible(sp == max);
        // Starts the movement over at each update that finds the gauge full.
        if (sp == max) m_ui.aniSpFull->getAnimation()->play(kSpFullMovement);
    }
    if (m_ui.labSp) m_ui.labSp->setString(std::to_string(sp) + "/" + std::to_string(max));
}

void LayerFightInfo::playRoundAni() {
    if (!m_ui.panelRound) return;
    m_ui.panelRound->setVisible(true);
    if (m_ui.atlRound) m_ui.atlRound->setString(std::to_string(FightModel::getInstance()->getRoundCount()));
    m_ui.panelRound->runAction(engine::Sequence::create(engine::ScaleTo::create(kRoundGrowSeconds, kRoundGrowScale),
                                                        engine::ScaleTo::create(kRoundShrinkSeconds, 1.0f)));
}

void LayerFightInfo::setFightSpeed(int level, bool locked) {
    engine::ui::Button* shown = nullptr;
    switch (level) {
        case 3: shown = m_ui.btnSpeed3; break;
        case 2: shown = m_ui.btnSpeed2; break;
        case 1: shown = m_ui.btnSpeed1; break;
        // A level outside 1 to 3 leaves both the time scale and the buttons untouched.
        default: return;
    }
    // The scale belongs to the director's scheduler, so it speeds up everything timed by it and
    // not just the fight. At level 3 a move of 0.3 seconds takes 0.1.
    engine::Director::getInstance()->getScheduler()->setTimeScale(static_cast<float>(level));
    for (engine::ui::Button* button : {m_ui.btnSpeed1, m_ui.btnSpeed2, m_ui.btnSpeed3}) {
        setShown(button, button == shown);
    }
    // A locked level is greyed, but its touch setting is left alone, unlike in dim.
    if (shown) shown->setBright(!locked);
}

void LayerFightInfo::setAutoFight(bool on, bool locked) {
    SceneFight* scene = sceneFight();
    // Without a scene or a state machine the buttons still switch, but no fight is told.
    if (FightStateMachine* machine = scene ? scene->getFSM() : nullptr) machine->setAutoFight(on);
    // The button on show offers the opposite mode: the manual one while auto fight is on, the auto
    // one while it is off.
    setShown(m_ui.btnAuto, !on);
    setShown(m_ui.btnManual, on);
    setShown(m_ui.aniAuto, on);
    // Locking is one way: a later call with `locked` false does not brighten the buttons or give
    // their touches back.
    if (locked) {
        dim(m_ui.btnAuto, true);
        dim(m_ui.btnManual, true);
    }
}

// Showing brings back the level 1 button whatever speed is running, because the time scale is not
// touched. Follow it with setFightSpeed when another level is in force.
void LayerFightInfo::setSpeedBtnVisible(bool visible) {
    setShown(m_ui.btnSpeed1, visible);
    setShown(m_ui.btnSpeed2, false);
    setShown(m_ui.btnSpeed3, false);
}

void LayerFightInfo::setFightSpeedBtnHide() { setSpeedBtnVisible(false); }

// Greys the button without locking it, so its touch setting stays as it was.
void LayerFightInfo::setManualFightBtnDisable() { dim(m_ui.btnManual, false); }

void LayerFightInfo::setSkipBtnVisible(bool visible) { setShown(m_ui.btnSkip, visible); }

void LayerFightInfo::setEscapeBtnVisible(bool visible) { setShown(m_ui.btnEscape, visible); }

void LayerFightInfo::setSkipEscapeBtnVisible(bool skip, bool escape) {
    setSkipBtnVisible(skip);
    setEscapeBtnVisible(escape);
    if (skip && !escape && m_ui.btnSkip) m_ui.btnSkip->setPosition(m_ui.posEscape);
}

void LayerFightInfo::setSkipBtnVisibleAfterTime(bool wait) {
    m_bSkipAfterTime = wait;
    // A call with `wait` false just clears the flag that timeTick checks before it shows the
    // button.
    if (!wait || m_nSkipDelay == -1) return;
    LocalTimer* clock = LocalTimer::getInstance();
    // The end time is set before registering, so the clock does not get a listener with an old
    // one.
    setEndTimeStamp(clock->getCurServerTime() + kSkipListenSeconds);
    clock->addLocalTimerListener(this);
}

void LayerFightInfo::timeTick(int elapsedSeconds) {
    // The delay is tested before it is reduced, so the button appears one tick after the count
    // reaches 0. A delay of 5 with ticks of 1 second runs down to 0 on the fifth tick, and the
    // sixth shows the button.
    if (m_nSkipDelay <= 0 && m_bSkipAfterTime) {
        setSkipBtnVisible(true);
        setEndTimeStamp(0);
    } else {
        m_nSkipDelay -= elapsedSeconds;
    }
}

void LayerFightInfo::clearHitCount() {
    m_pLeftCombo->setComboCount(0);
    m_pRightCombo->setComboCount(0);
}

// Enemy hits count on the right, and any other side counts on the left.
void LayerFightInfo::addHitCount(FightStateMachine::E_SIDE side) {
    (side == kEnemySide ? m_pRightCombo : m_pLeftCombo)->addComboCount();
}

// Plays the banner for a skill: name and icon for active and trigger skills, name and chase number
// for rush skills. Normal and buff skills get no banner, but they still pass through the reset at
// the end.
void LayerFightInfo::showSkillTips(int skillId, int skillType) {
    if (skillType != AbstractSkill::NORMAL && skillType != AbstractSkill::BUFF) {
        engine::Armature* tip = armatureFrom(kSkillTipsFile, kSkillTipsArmature);
        tip->getAnimation()->play(kSkillTipsMovement);
        tip->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
        addChild(tip);
        tip->getAnimation()->setMovementEventCallFunc(
            [](engine::Armature* armature, engine::MovementEventType, const std::string&) {
                // The first movement event ends the tip, whatever its type. The callback is
                // cleared before the removal so that it cannot run a second time.
                armature->getAnimation()->setMovementEventCallFunc(nullptr);
                armature->removeFromParent();
            });
        const RowData* skill =
            rowOrLog(DataManager::getInstance()->searchSkillById(skillId), "LayerFightInfo", DATA_SKILL, skillId);
        // A skill without a row still gets its animation, only without the name.
        if (skill) {
            engine::ui::Text* name =
                engine::ui::Text::create(skill->getStringData("name"), SystemUtils::getFontFileName(), kSkillNameSize);
            name->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
            name->enableOutline(kBlackStroke, 3);
            showOnBone(tip, "text", name);
        } else {
            engine::log("LayerFightInfo: no skill %d for its tip", skillId);
        }
        if (skillType == AbstractSkill::ACTIVE || skillType == AbstractSkill::TRIGGER) {
            if (skill)
                showOnBone(tip, "skill",
                           engine::Skin::create(ResourceUtils::getSmallIconPath(skill->getIntData("resId"))));
        } else {
            // Counted up before use, so the first rush in a chain shows img_zhui1.png and the
            // second img_zhui2.png.
            ++m_nChaseCount;
            showOnBone(tip, "zhuida",
                       engine::Skin::create(
                           ResourceUtils::getIconGlobalPath("img_zhui" + std::to_string(m_nChaseCount) + ".png")));
        }
    }
    // Stands outside the banner block so that normal and buff skills break a chain too. Rush,
    // rush, normal, rush shows 1, 2, no banner, and then 1 again.
    if (skillType != AbstractSkill::RUSH) m_nChaseCount = 0;
}

void LayerFightInfo::onBtnClicked(engine::Ref*, engine::ui::Widget::TouchEventType type, FIGHT_BTN_ID id) {
    // The press just makes the sound and the action waits for the release, so a touch that is
    // cancelled changes nothing.
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    if (type != TouchType::ENDED) return;
    GuideManager* guide = GuideManager::getInstance();
    CLocalData* settings = CLocalData::getInstance();
    SceneFight* scene = sceneFight();
    switch (id) {
        case FIGHT_BTN_SPEED1:
            if (guide->isFunctionOpen(FUNC_FIGHT_SPEED2, true)) {
                // Saved as well as applied, here and in the cases below, so that the choice
                // outlives this layer.
                settings->setIntegerForKeyValue(kFightSpeedKey, 2);
                setFightSpeed(2, false);
            }
            break;
        case FIGHT_BTN_SPEED2:
            // Where speed 3 is not open, the clicks alternate: the first asks the guide again with
            // `true` and stays at 2, the second goes back to 1, and the third asks once more.
            ++m_nSpeedClickCount;
            if (guide->isFunctionOpen(FUNC_FIGHT_SPEED3, false)) {
                settings->setIntegerForKeyValue(kFightSpeedKey, 3);
                setFightSpeed(3, false);
            } else if (m_nSpeedClickCount % 2 == 1) {
                guide->isFunctionOpen(FUNC_FIGHT_SPEED3, true);
            } else {
                settings->setIntegerForKeyValue(kFightSpeedKey, 1);
                setFightSpeed(1, false);
            }
            break;
        case FIGHT_BTN_SPEED3:
            // Wraps round to the lowest speed, which needs no unlock check.
            settings->setIntegerForKeyValue(kFightSpeedKey, 1);
            setFightSpeed(1, false);
            break;
        case FIGHT_BTN_AUTO:
            if (guide->isFunctionOpen(FUNC_AUTO_FIGHT, true)) {
                settings->setBoolForKeyValue(kAutoFightKey, true);
                setAutoFight(true, false);
                // The manual skill bar is refreshed as well, if the scene has one.
                if (LayerManualSkill* bar = scene ? scene->getLayerManualSkill() : nullptr) bar->updateUI(true);
            }
            break;
        case FIGHT_BTN_MANUAL:
            settings->setBoolForKeyValue(kAutoFightKey, false);
            setAutoFight(false, false);
            break;
        case FIGHT_BTN_SKIP:
            if (scene) scene->setSkip(true);
            // Auto fight is switched on without writing kAutoFightKey, so the player's stored
            // choice survives a skip.
            setAutoFight(true, false);
            break;
        case FIGHT_BTN_ESCAPE:
            if (guide->isFunctionOpen(FUNC_SKIP_FIGHT, true)) {
                CustomPop::showUtf8(
                    DataManager::getInstance()->searchCommonTexdtById(kEscapeQuestionText),
                    [this](engine::Ref* sender, CustomRetType ret) { escapeCallBack(sender, ret); },
                    CustomPopType::OkCancel);
                engine::Director* director = engine::Director::getInstance();
                // The game stands still while the question is open. escapeCallBack has to resume
                // it, whichever answer is given.
                if (!director->isPaused()) director->pause();
            }
            break;
    }
}

void LayerFightInfo::escapeCallBack(engine::Ref*, CustomRetType ret) {
    // Fetched once, before the jump, because the pointer is needed again at the end. The jump must
    // therefore not destroy the scene on the spot.
    SceneFight* scene = sceneFight();
    if (ret == CustomRetType::Ok && scene) scene->jumpScene();
    engine::Director* director = engine::Director::getInstance();
    // Reached after a refusal too, since the question paused the director in either case.
    if (director->isPaused()) director->resume();
    // Only a battle actually left is reported as escaped.
    if (ret == CustomRetType::Ok && scene) scene->onResultTalkingData(true);
}
