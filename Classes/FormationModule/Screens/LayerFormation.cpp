/*
 * Runs the line-up screen: it shows what the formation store reports and turns touches into
 * requests to the controller. init sets the mode, builds the widgets and asks for the line-up;
 * after that the store's notices arrive in updateSelf, which hands each record to the method that
 * redraws that part. Figures are kept by hero id, and the tag of a figure holds its slot, which
 * dragging, swapping and draw order all read. A drop first plays its animation and then asks for
 * the swap, so the tags change when the swap notice comes back. Leaving the screen and starting a
 * trial fight both wait for the upload notice.
 */
#include "FormationModule/Screens/LayerFormation.h"

#include "ChapterModule/ActivityModel.h"
#include "ChapterModule/ChapterController.h"
#include "FightModule/FightController.h"
#include "FightModule/FightType.h"
#include "FormationModule/FormationController.h"
#include "FormationModule/Screens/FormationHero.h"
#include "FormationModule/FormationModel.h"
#include "FormationModule/Screens/HeroListNode.h"
#include "FormationModule/Screens/SceneFormation.h"
#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroParam.h"
#include "Navigation/Routes.h"
#include "Tactics/ModelTactics.h"
#include "Tactics/TacticsController.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/UIToolHeader.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/SkillTips.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutParameter.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr const char* kIconFolder = "Image/UIFormation/Icon/";
constexpr const char* kTipBackground = "Image/Icon/global/img_tishi_di.png";
const engine::Color3B kTipColour(249, 238, 130);
const engine::Color3B kStroke(128, 26, 26);
const engine::Color3B kFaded(137, 124, 103);
const engine::Color3B kWhite(255, 255, 255);
// alphaCheck counts a pixel as hit only above this value, so an alpha of 20 misses and 21 hits.
constexpr int kAlphaOpaque = 20;
constexpr int kTextLevelSuffix = 20101;
constexpr int kTextHelpCaption = 20343;
constexpr int kTextSkillNotOwned = 10099;
constexpr int kTextUploadRefused = 10098;
constexpr int kGuideNormal = 10048;
constexpr int kGuideTrail = 10045;
constexpr int kGuideBarrier = 10004;

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

void showFloatingTip(const std::string& text) { CustomTips::showUtf8(text, kTipBackground, 35, kTipColour); }

void stroke(engine::ui::Text* label) {
    if (label != nullptr) setTextAddStroke(label, kStroke, 2);
}

void setText(engine::ui::Text* label, const std::string& text) {
    if (label != nullptr) label->setString(text);
}

template <class W>
void show(W* widget, bool shown) {
    if (widget != nullptr) widget->setVisible(shown);
}

void loadPicture(engine::ui::ImageView* image, const std::string& picture, float scale) {
    if (image == nullptr) return;
    image->loadTexture(picture);
    image->setScale(scale);
}

// Tests the point in the node's own space, so the place and scale of its parents are already
// accounted for. The edges count as inside, and the node must not be null.
bool inBox(engine::Node* node, const engine::Vec2& worldPoint) {
    const engine::Vec2 local = node->convertToNodeSpace(worldPoint);
    const engine::Size size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

}  // namespace

LayerFormation::LayerFormation() : mObservation(this) {}

LayerFormation::~LayerFormation() { FormationController::releaseInstance(); }

LayerFormation* LayerFormation::create(Formation_Mode mode) {
    return engine::createInitialised(new LayerFormation(), mode);
}

bool LayerFormation::init(Formation_Mode mode) {
    if (!Layer::init()) return false;
    // The mode has to be stored before initUI, which reads it to choose the trial tips, the
    // featured hero names and the fight animation. The store gets it before the line-up is asked
    // for, since the trial changes what the store does.
    m_nMode = mode;
    FormationModel::getInstance()->setFormationMode(mode);
    initUI();
    // Asked for last, because the answer is drawn into the widgets that initUI binds, and a notice
    // may reach updateSelf while this call is still running.
    controller()->handleFormation();
    return true;
}

void LayerFormation::initUI() {
    auto back = [this](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, UI_FORMATION_WIDGET_BACK); };
    m_ui.pRoot =
        ScreenFrame("line-up screen", kLayoutFile).unfitted().headBar(16, back).headOnRoot().headOrder(9).addTo(this);
    // Without the layout the widget pointers are left unbound and init still succeeds;
    // playEnterAnimation then marks the screen ready without sliding anything.
    if (m_ui.pRoot == nullptr) return;
    engine::ui::Layout* root = m_ui.pRoot;
    // The picture is a child in its own order, not the root's background image.
    engine::ui::ImageView* background = engine::ui::ImageView::create("Image/Bg/img_bg_quanping.jpg");
    background->setAnchorPoint(engine::Vec2(0, 0));
    background->setPosition(engine::Vec2(0, 0));
    root->addChild(background, 1);
    bindChildWidgets(root, {{"Pnl_Formation", &m_ui.pPnlFormation}});
    if (m_ui.pPnlFormation != nullptr) {
        m_ui.pPnlFormation->setContentSize(engine::Director::getInstance()->getVisibleSize());
    }
    // Makes a touch handler for one tag. The tag is captured by value, so a handler made inside
    // the loop below keeps its own number after the loop has moved on.
    auto tagged = [this](int tag) {
        return [this, tag](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, tag); };
    };
    if (m_nMode == FORMATION_MODE_TRAIL) {
        engine::ui::ImageView* battle = nullptr;
        engine::ui::Text* numTips = nullptr;
        bindWidgets(root, {{"Img_Battle", &battle}, {"Lab_Num_Tips", &numTips, useUiFont}});
        show(battle, false);
        show(numTips, true);
    }
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "Btn_Skill" + std::to_string(i);
        tagUI_FormationSkill& skill = m_ui.arrSkill[static_cast<size_t>(i - 1)];
        // Btn_Skill1 is entry 0 and gets tag 7, Btn_Skill5 is entry 4 and gets tag 11.
        // onBtnClicked recognises skills by the range from UI_FORMATION_WIDGET_SKILL_1 to
        // UI_FORMATION_WIDGET_SKILL_5, so the enum must match these numbers. The buttons stay
        // disabled until updateSkillInfo has a skill for them.
        bindWidgets(root, {{name.c_str(), &skill.pBtnSkill, nullptr, tagged(i + 6)}});
        if (skill.pBtnSkill != nullptr) {
            skill.pBtnSkill->setEnabled(false);
            skill.pBtnSkill->setBright(false);
        }
    }
    bindWidgets(root, {{"Pnl_Skill", &m_ui.pPnlSkill},
                       {"Btn_Edit_Skill", &m_ui.pBtnEditSkill, nullptr, tagged(UI_FORMATION_WIDGET_EDIT_SKILL)},
                       {"Pnl_Field", &m_ui.pPnlField},
                       {"Lab_Fc", &m_ui.pLabFc, [](engine::ui::Text* label) {
                            useUiFont(label);
                            label->setTextColor(engine::Color4B(232, 222, 181, 255));
                            label->setString("");
                        }}});
    // Slots count from 0 in the code and from 1 in the layout: slot 0 is Img_Pos_1 with the number
    // Img_Pos_Index_1, slot 8 is Img_Pos_9. A slot whose picture is missing gets neither a
    // listener nor a standing place.
    for (int s = 0; s < FORMATION_MAX_POS_COUNT; ++s) {
        const std::string pos = "Img_Pos_" + std::to_string(s + 1);
        const std::string index = "Img_Pos_Index_" + std::to_string(s + 1);
        engine::ui::ImageView*& image = m_ui.pImgPos[static_cast<size_t>(s)];
        bindWidgets(root, {{pos.c_str(), &image}, {index.c_str(), &m_ui.pImgPosIndex[static_cast<size_t>(s)]}});
        if (image == nullptr) continue;
        image->setTag(kSlotTagBase + s);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->claimsAt = [image](const engine::Vec2& at) { return alphaCheck(image, at); };
        listener->onTouchBegan = [image](engine::Touch* touch, engine::Event*) {
            return alphaTouchCheck(image, touch);
        };
        listener->onTouchEnded = [image](engine::Touch*, engine::Event*) {
            // The tag is turned back into the slot by taking off the base added above. The model
            // is asked at the time of release, and only an empty slot, reported as -1, is selected
            // here; a touch on an occupied one is handled by the listener of the figure itself.
            const HERO_POS slot = image->getTag() - kSlotTagBase;
            if (FormationModel::getInstance()->getHeroAtPos(slot) == -1) controller()->handleSelectEmptyPos(slot);
        };
        image->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, image);
        // Where the feet of a figure go, a little left of and below the position of the slot
        // picture: a picture at (200, 100) gives (195, 90). Figures are children of the field
        // panel and are placed there with this value unchanged.
        m_arrSlotPos[static_cast<size_t>(s)] = image->getPosition() + engine::Vec2(-5, -10);
    }
    const std::string zeroLevel = "0" + commonText(kTextLevelSuffix);
    // The lambda holds zeroLevel by reference, so it must not be kept beyond this method. The zero
    // is a placeholder until updateTacticsData writes the real levels.
    auto levelLabel = [&zeroLevel](engine::ui::Text* label) {
        useUiFont(label);
        label->setString(zeroLevel);
        stroke(label);
    };
    bindWidgets(root, {{"Lab_Front_Level", &m_ui.pLabFrontLevel, levelLabel},
                       {"Lab_Middle_Level", &m_ui.pLabMiddleLevel, levelLabel},
                       {"Lab_Back_Level", &m_ui.pLabBackLevel, levelLabel},
                       {"Img_Hero_List_Bg", &m_ui.pImgHeroListBg},
                       {"ScrollView_HeroList", &m_ui.pScrollHeroList}});
    if (m_ui.pScrollHeroList != nullptr) {
        m_ui.pScrollHeroList->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
        m_ui.pScrollHeroList->setTouchEnabled(true);
        m_ui.pScrollHeroList->addEventListener(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
    }
    if (m_ui.pImgHeroListBg != nullptr) {
        m_ui.pScrollBar = CustomScrollBar::create();
        m_ui.pImgHeroListBg->addChild(m_ui.pScrollBar);
        m_ui.pScrollBar->setPosition(engine::Vec2(30, 30));
        if (m_ui.pScrollHeroList != nullptr) {
            m_ui.pScrollBar->initScrollBar(m_ui.pScrollHeroList->getContentSize().height);
        }
    }
    bindWidgets(root, {{"Img_Battle", &m_ui.pImgBattle},
                       {"Lab_Hero_Count", &m_ui.pLabHeroCount,
                        [](engine::ui::Text* label) {
                            label->setString("0/6");
                            useUiFont(label);
                            stroke(label);
                        }},
                       {"Btn_Zhenfa", &m_ui.pBtnZhenfa, nullptr, tagged(UI_FORMATION_WIDGET_ZHENFA)},
                       {"Lab_Addition", &m_ui.pLabAddition,
                        [](engine::ui::Text* label) {
                            useUiFont(label);
                            label->setString("");
                        }},
                       {"Btn_Combo", &m_ui.pBtnCombo, nullptr, tagged(UI_FORMATION_WIDGET_COMBO)},
                       {"Btn_Close_Combo", &m_ui.pBtnCloseCombo, nullptr, tagged(UI_FORMATION_WIDGET_CLOSE_COMBO)}});

    const engine::Size rootSize = root->getContentSize();
    engine::ui::Layout* helpButtonPanel = engine::ui::Layout::create();
    helpButtonPanel->setContentSize(rootSize);
    helpButtonPanel->setVisible(true);
    engine::ui::Button* help = engine::ui::Button::create("Image/Icon/global/img_icon_question.png");
    help->setPosition(engine::Vec2(rootSize.width / 2 + 110, rootSize.height - 70));
    help->addTouchEventListener(tagged(UI_FORMATION_WIDGET_HELP));
    helpButtonPanel->addChild(help);
    engine::ui::Text* caption =
        engine::ui::Text::create(commonText(kTextHelpCaption), SystemUtils::getFontFileName(), 22);
    caption->setTextColor(engine::Color4B(255, 255, 255, 255));
    caption->setPosition(help->getPosition() + engine::Vec2(0, -50));
    helpButtonPanel->addChild(caption);
    root->addChild(helpButtonPanel, 9);

    engine::ui::Layout* helpPanel = engine::ui::Layout::create();
    helpPanel->setContentSize(rootSize);
    helpPanel->setTouchEnabled(true);
    helpPanel->setVisible(false);
    // The panel has no member pointer; onBtnClicked finds it by this name. The question button and
    // the close button carry the same tag because that handler toggles the panel, so one tag both
    // opens and closes it.
    helpPanel->setName(kHelpPanel);
    engine::ui::ImageView* question = engine::ui::ImageView::create("Image/Bg/img_question.png");
    question->setPosition(engine::Vec2(rootSize.width / 2, rootSize.height / 2));
    helpPanel->addChild(question, 1);
    engine::ui::Button* close =
        engine::ui::Button::create("Image/Icon/global/btn_close1_1.png", "Image/Icon/global/btn_close1_2.png");
    const engine::Size questionSize = question->getContentSize();
    close->setPosition(question->getPosition() + engine::Vec2(questionSize.width / 2, questionSize.height / 2));
    close->addTouchEventListener(tagged(UI_FORMATION_WIDGET_HELP));
    helpPanel->addChild(close, 2);
    root->addChild(helpPanel, 10);

    bindWidgets(root, {{"Img_Rush_Bg", &m_ui.pImgRushBg},
                       {"Img_Rush_Empty", &m_ui.pImgRushEmpty},
                       {"Img_RushSkill_Manual", &m_ui.pImgRushSkillManual},
                       {"Img_RushSkill_Atk", &m_ui.pImgRushSkillAtk}});
    engine::ui::Text* caused = nullptr;
    bindWidgets(root, {{"Lab_zaocheng", &caused, useUiFont}});
    for (int k = 1; k <= FORMATION_MAX_COMBO; ++k) {
        const size_t e = static_cast<size_t>(k - 1);
        const std::string digit = std::to_string(k);
        const std::string rush = "Img_Rush_" + digit;
        bindWidgets(root, {{rush.c_str(), &m_ui.pImgRush[e],
                            [](engine::ui::ImageView* image) { image->setAnchorPoint(engine::Vec2(0.5f, 0.5f)); }}});
        // The first place belongs to the starter of the chain, which follows nobody: it has no
        // cross, no needed kind and no arrow, only the kind it leaves. Entry 0 of those arrays is
        // therefore not bound, and updateCombo starts at 1 when it touches them.
        if (k == 1) {
            bindWidgets(root, {{"Img_RushSkill_1_Dst", &m_ui.pImgRushSkillDst[e]}});
            continue;
        }
        const std::string x = rush + "_X";
        const std::string pre = "Img_RushSkill_" + digit + "_Pre";
        const std::string dst = "Img_RushSkill_" + digit + "_Dst";
        const std::string arrow = "Img_Arrow_" + digit;
        bindWidgets(root, {{x.c_str(), &m_ui.pImgRushX[e]},
                           {pre.c_str(), &m_ui.pImgRushSkillPre[e]},
                           {dst.c_str(), &m_ui.pImgRushSkillDst[e]},
                           {arrow.c_str(), &m_ui.pImgArrow[e]}});
    }
    if (m_nMode == FORMATION_MODE_ACTIVITY) {
        std::vector<std::pair<int, std::string>> featured;
        ActivityModel::getInstance()->getActivityHeroList(featured);
        if (!featured.empty()) {
            bindWidgets(root, {{"Pnl_Activity_Hero_list", &m_ui.pPnlActivityHeroList}});
            if (m_ui.pPnlActivityHeroList != nullptr) {
                for (int j = 1; j <= FORMATION_MAX_HERO_COUNT; ++j) {
                    const std::string name = "Lab_Name_" + std::to_string(j);
                    bindChildWidgets(m_ui.pPnlActivityHeroList,
                                     {{name.c_str(), &m_ui.pLabName[static_cast<size_t>(j - 1)], useUiFont}});
                }
            }
            // The name labels must be bound before this call fills them. The hero list has no
            // cells yet, so the marks on the cells follow when updateHeroList calls the same
            // method again.
            refreshActivityHeroList();
        }
    }
    // The range covers the modes 1 to 4, the same four that startFight handles. The normal line-up
    // (0) and the arena (5) have no fight to start from here and get no animation.
    if (m_nMode >= FORMATION_MODE_TOWER && m_nMode <= FORMATION_MODE_ACTIVITY) initFightAnimation();
}

// Puts the fight animation on the place of Btn_Challenge and gives it a touch listener of its own,
// which feeds the fight tag into onBtnClicked like any other button. Without the button, its
// parent or the armature the screen simply has no fight control.
void LayerFormation::initFightAnimation() {
    engine::ui::Button* challenge =
        engine::ui::Helper::seekWidgetByName<engine::ui::Button>(m_ui.pRoot, "Btn_Challenge");
    if (challenge == nullptr || challenge->getParent() == nullptr) return;
    // The armature data has to be registered before an armature can be created from it by name.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kFightAnimationFile);
    engine::Armature* fight = engine::Armature::create("fight");
    if (fight == nullptr) return;
    fight->setPosition(challenge->getPosition());
    challenge->getParent()->addChild(fight);
    // The test takes the local origin as the middle of the animation, unlike inBox, which measures
    // from a corner. With a size of 200 by 100 it accepts x from -100 to 100 and y from -50 to 50.
    auto inside = [fight](engine::Touch* touch) {
        const engine::Vec2 local = fight->convertToNodeSpace(touch->getLocation());
        const engine::Size size = fight->getContentSize();
        return std::fabs(local.x) <= size.width / 2 && std::fabs(local.y) <= size.height / 2;
    };
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    // A touch counts only once the entry slide has finished, so a fight cannot be started while
    // the screen is still moving in. The release is tested again, so sliding off the animation
    // before letting go cancels it.
    listener->onTouchBegan = [this, inside](engine::Touch* touch, engine::Event*) { return m_bReady && inside(touch); };
    listener->onTouchEnded = [this, inside](engine::Touch* touch, engine::Event*) {
        if (inside(touch)) onBtnClicked(nullptr, TouchType::ENDED, UI_FORMATION_WIDGET_FIGHT);
    };
    fight->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, fight);
    fight->getAnimation()->play("Animation1", -1, 1);
}

void LayerFormation::onEnter() {
    Layer::onEnter();
    // The first entry slides the widgets in, and the guide starts at the end of that slide. It
    // asks for no tactics data either, because updateFormation does so when the line-up arrives.
    if (m_bFirstEnter) {
        m_bFirstEnter = false;
        playEnterAnimation();
        SoundUtils::playSoundEffect("quanping");
        if (m_nMode == FORMATION_MODE_NORMAL) SoundUtils::playSoundMusic("main_2");
        return;
    }
    // Coming back from a scene pushed on top plays no slide, so the guide is started by a one-shot
    // timer instead of inside onEnter itself. The levels are read again because the tactics may
    // have been changed in the meantime.
    schedule(
        [this](float) {
            unschedule(kReturnKey);
            startGuideOfMode();
        },
        0.0f, 0, 0.0f, kReturnKey);
    updateTacticsData();
}

void LayerFormation::onExit() {
    engine::ui::LayoutReader::destroyInstance();
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UIFormation");
    if (m_nMode == FORMATION_MODE_NORMAL) SoundUtils::playSoundMusic("main_1");
    Layer::onExit();
}

// The tower, activity and arena modes have no guide and return before the manager is called.
void LayerFormation::startGuideOfMode() {
    int guide = 0;
    switch (m_nMode) {
        case FORMATION_MODE_BARRIER: guide = kGuideBarrier; break;
        case FORMATION_MODE_TRAIL: guide = kGuideTrail; break;
        case FORMATION_MODE_NORMAL: guide = kGuideNormal; break;
        default: return;
    }
    GuideManager::getInstance()->startGuide(guide);
}

// The widget starts `kSlide` points off its place through its layout margin and slides
// back; its own margin is then set back, so a later relayout keeps it where it ends.
void LayerFormation::slideIn(engine::ui::Widget* widget, bool fromRight, float seconds, bool last) {
    if (widget == nullptr) {
        // The ready flag must be set even when the last widget is missing: the list cells and the
        // fight animation refuse every touch until it is true.
        if (last) m_bReady = true;
        return;
    }
    engine::ui::LayoutParameter* parameter = widget->getLayoutParameter();
    auto* parent = dynamic_cast<engine::ui::Layout*>(widget->getParent());
    const engine::ui::Margin kept = parameter != nullptr ? parameter->getMargin() : engine::ui::Margin();
    if (parameter != nullptr && parent != nullptr) {
        engine::ui::Margin moved = kept;
        // In both cases the widget starts to the left of its place, because the move below always
        // runs kSlide to the right. A margin counted from the right has to grow for that, one
        // counted from the left has to shrink: with a slide of 100, a right margin of 20 becomes
        // 120 and a left margin of 20 becomes -80.
        if (fromRight) {
            moved.right += kSlide;
        } else {
            moved.left -= kSlide;
        }
        parameter->setMargin(moved);
        parent->requestDoLayout();
    } else {
        // Without a layout parameter or a layout as parent no relayout would apply a margin, so
        // the position is shifted directly by the same distance.
        widget->setPosition(widget->getPosition() - engine::Vec2(kSlide, 0));
    }
    std::vector<engine::FiniteTimeAction*> steps{
        engine::EaseSineOut::create(engine::MoveBy::create(seconds, engine::Vec2(kSlide, 0))),
        engine::CallFunc::create([parameter, kept]() {
            if (parameter != nullptr) parameter->setMargin(kept);
        })};
    if (last) {
        // Runs after the move and after the margin is restored, so the guide finds the widget at
        // its final place.
        steps.push_back(engine::CallFunc::create([this]() {
            m_bReady = true;
            startGuideOfMode();
        }));
    }
    widget->runAction(engine::Sequence::create(steps));
}

void LayerFormation::playEnterAnimation() {
    if (m_ui.pRoot == nullptr) {
        m_bReady = true;
        return;
    }
    // The list slides longest, 0.3 seconds against 0.2 and 0.1 for the others, which is why it
    // carries the last flag. If the durations change, the flag has to go with the longest one, or
    // the screen reports itself ready while something still moves.
    slideIn(m_ui.pImgHeroListBg, true, 0.3f, true);
    for (const char* name : {"Img_Skill_Title", "Img_Line", "Btn_Edit_Skill"}) {
        slideIn(engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(m_ui.pRoot, name), false, 0.2f, false);
    }
    slideIn(m_ui.pPnlSkill, true, 0.1f, false);
}

// Asked for on every use: a line-up screen closing after another one opened releases the
// controller, and the next use makes it again.
FormationController* LayerFormation::controller() { return FormationController::getInstance(); }

void LayerFormation::updateTacticsData() {
    ModelTactics* tactics = ModelTactics::getInstance();
    // Until the server's tactics have arrived there is nothing to show: the list is requested, the
    // labels keep their text, and the tactics notice brings updateSelf back to this method.
    if (!tactics->isInittedFromSvr()) {
        TacticsController::getInstance();
        TacticsController::sendGetTacticsListMsg();
        return;
    }
    const std::string suffix = commonText(kTextLevelSuffix);
    auto level = [&](engine::ui::Text* label, eRowType row) {
        setText(label, std::to_string(tactics->getCurRowData(row).level) + suffix);
        stroke(label);
    };
    // Row 0 is the front, 1 the middle and 2 the back; the labels depend on this order.
    level(m_ui.pLabBackLevel, static_cast<eRowType>(2));
    level(m_ui.pLabMiddleLevel, static_cast<eRowType>(1));
    level(m_ui.pLabFrontLevel, static_cast<eRowType>(0));
    setText(m_ui.pLabAddition, tactics->getCurUsingTacticsAttribute());
}

// The single entry for the tagged buttons and the fight animation. The sender is not used, which
// lets the animation pass null. Skill buttons act while held: the tip appears on the press and
// goes on release or cancel.
void LayerFormation::onBtnClicked(engine::Ref*, TouchType type, int tag) {
    const bool skill = tag >= UI_FORMATION_WIDGET_SKILL_1 && tag <= UI_FORMATION_WIDGET_SKILL_5;
    if (type == TouchType::CANCELED) {
        removeSkillTip();
        return;
    }
    if (type == TouchType::BEGAN) {
        if (skill) {
            showSkillTip(tag - UI_FORMATION_WIDGET_SKILL_1);
            return;
        }
        switch (tag) {
            case UI_FORMATION_WIDGET_BACK:
            case UI_FORMATION_WIDGET_EDIT_SKILL:
            case UI_FORMATION_WIDGET_COMBO:
            case UI_FORMATION_WIDGET_CLOSE_COMBO:
            case UI_FORMATION_WIDGET_ZHENFA: SoundUtils::playSoundEffect("dianji"); break;
            // Help reacts to the press and has no case under the release. Handling it in both
            // would toggle the panel twice and leave it as it was.
            case UI_FORMATION_WIDGET_HELP:
                if (m_ui.pRoot != nullptr) {
                    if (engine::Node* panel = m_ui.pRoot->getChildByName(kHelpPanel)) {
                        panel->setVisible(!panel->isVisible());
                    }
                }
                break;
            default: break;
        }
        return;
    }
    if (type != TouchType::ENDED) return;
    if (skill) {
        removeSkillTip();
        return;
    }
    switch (tag) {
        case UI_FORMATION_WIDGET_BACK: closeScreen(); break;
        case UI_FORMATION_WIDGET_EDIT_SKILL:
            if (GuideManager::getInstance()->isFunctionOpen(FUNC_TALENT, true)) {
                routes::talentScene.push();
            }
            break;
        case UI_FORMATION_WIDGET_COMBO: showComboPanel(true); break;
        case UI_FORMATION_WIDGET_CLOSE_COMBO: showComboPanel(false); break;
        case UI_FORMATION_WIDGET_ZHENFA:
            if (GuideManager::getInstance()->isFunctionOpen(FUNC_TACTICS, true)) {
                routes::tacticsScene.push(true);
            }
            break;
        case UI_FORMATION_WIDGET_FIGHT: startFight(); break;
        default: break;
    }
}

// The combo panel and the hero list take turns. The flag is needed besides the hiding, because the
// cells have their own touch listeners, and those read it to refuse touches while the combo panel
// is open.
void LayerFormation::showComboPanel(bool shown) {
    show(m_ui.pBtnCombo, !shown);
    show(m_ui.pBtnCloseCombo, shown);
    show(m_ui.pImgRushBg, shown);
    show(m_ui.pImgHeroListBg, !shown);
    m_bComboShown = shown;
}

void LayerFormation::removeSkillTip() {
    if (m_ui.pPnlSkill != nullptr && m_ui.pPnlSkill->getChildByName(kTipSkill) != nullptr) {
        m_ui.pPnlSkill->removeChildByName(kTipSkill);
    }
}

void LayerFormation::showSkillTip(int index) {
    // Removing first keeps one tip at a time, since a press on a second button can arrive before
    // the first one is released.
    removeSkillTip();
    if (m_ui.pPnlSkill == nullptr) return;
    SkillTips* tip = SkillTips::create();
    if (tip == nullptr) return;
    m_ui.pPnlSkill->addChild(tip, 0);
    tip->setName(kTipSkill);
    const size_t i = static_cast<size_t>(index);
    if (i < m_vecSkillParam.size()) tip->setSkill(m_vecSkillParam[i].skillId, index < 3 ? 1 : 0);
    if (engine::ui::Button* button = m_ui.arrSkill[i].pBtnSkill) {
        // The first three buttons get the tip to their right, the last two to their left. A button
        // at (100, 50) with index 1 puts it at (230, 170), one at (400, 50) with index 4 at (270,
        // 170). The index must lie in 0 to 4, which the tag test in onBtnClicked ensures.
        tip->setPosition(button->getPosition() + (index < 3 ? engine::Vec2(130, 120) : engine::Vec2(-130, 120)));
    }
}

void LayerFormation::startFight() {
    SoundUtils::playSoundEffect("zhandou");
    engine::Director* director = engine::Director::getInstance();
    switch (m_nMode) {
        case FORMATION_MODE_BARRIER: {
            // The number is read into a local before the pop, so nothing of this layer is needed
            // afterwards. Popping first takes the line-up scene away, so the loading scene
            // replaces the one beneath it, and the fight request goes out last. The activity and
            // tower cases keep the same order.
            const int barrier = ChapterController::getInstance()->getCurrSelectedBarrier();
            director->popScene();
            routes::fightLoading.replace(FIGHT_TYPE_CHAPTER, barrier);
            FightController::sendPVEFightMsg(barrier);
            break;
        }
        case FORMATION_MODE_ACTIVITY: {
            const int barrier = ActivityModel::getInstance()->getCurActivityBarrierId();
            director->popScene();
            routes::fightLoading.replace(FIGHT_TYPE_ACTIVITY, barrier);
            FightController::sendActivityFightMsg(barrier);
            break;
        }
        case FORMATION_MODE_TOWER: {
            const int barrier = TowerModel::getInstance()->getTowerCurBarrierId();
            director->popScene();
            routes::fightLoading.replace(FIGHT_TYPE_TOWER, barrier);
            FightController::sendTowerFightMsg(barrier);
            break;
        }
        case FORMATION_MODE_TRAIL: {
            const int code = FormationController::checkTrailFormation();
            if (code != FormationController::kDone) {
                showTip(code);
                return;
            }
            // The trial fight does not start here. The flag is set before the upload is asked for,
            // so that the upload notice, even one raised during the call, finds it and starts the
            // fight in updateSelf.
            m_bFightAfterSave = true;
            controller()->handleFormationLocal();
            break;
        }
        default: break;
    }
}

// The scene decides how the screen closes. Under a parent of another type the cast gives null and
// nothing happens.
void LayerFormation::closeByParent() {
    if (auto* scene = dynamic_cast<SceneFormation*>(getParent())) scene->onBtnClose();
}

void LayerFormation::closeScreen() {
    // In the trial, leaving uploads nothing; the trial line-up is only sent when a fight is
    // started.
    if (m_nMode == FORMATION_MODE_TRAIL) {
        closeByParent();
        return;
    }
    // Cleared so that an accepted upload closes the screen instead of starting a fight. After
    // kDone the screen stays open until the upload notice arrives; the other codes, apart from the
    // one handled below, show their tip and keep it open.
    m_bFightAfterSave = false;
    const int code = controller()->handleFormationLocal();
    // Nothing to upload leaves the server's line-up as it was: closing loses nothing.
    if (code == FormationController::kLineUpTooShort) {
        closeByParent();
    } else if (code != FormationController::kDone) {
        showTip(code);
    }
}

void LayerFormation::popCallbackFunc(engine::Ref*, CustomRetType answer) {
    if (answer == CustomRetType::Ok) closeByParent();
}

// Receives the notices of several stores, told apart by the id. The data behind a formation notice
// lives only during this call, so the handlers read it at once or take a copy and must not keep
// the pointer.
void LayerFormation::updateSelf(void* param) {
    const auto* notice = static_cast<const ObserverParam*>(param);
    if (notice == nullptr) return;
    void* data = notice->data;
    const int id = notice->id;
    // This range and the id tested next are handled before the null check, because neither of them
    // uses the data.
    if (id >= TacticsController::kTacticsList && id <= TacticsController::kUpgradeTactics) {
        updateTacticsData();
        return;
    }
    if (id == 10018) {
        FormationModel* model = FormationModel::getInstance();
        const int hero = model->getCurSelectedHero();
        // These two model calls send notices of their own, which come back into this method as the
        // skill and combo kinds. They run first, and the icons of the selected hero and the
        // fighting value are then read fresh from the model.
        model->updateSkillInfo(hero);
        model->updateCombo();
        updateHeroCombo(hero);
        setText(m_ui.pLabFc, std::to_string(model->getFcTeam()));
        return;
    }
    // The cases below cast and dereference the data, so a notice without any has to stop here.
    // Each cast must fit the type the store sends for that kind.
    if (data == nullptr) return;
    switch (id) {
        case OBS_PARAM_TYPE_FM_FORMATION: updateFormation(static_cast<tagUI_FORMATION_PARAM*>(data)); break;
        case OBS_PARAM_TYPE_FM_HERO_LIST:
            updateHeroList(*static_cast<std::vector<tagUI_HERO_LIST_PARAM>*>(data));
            break;
        case OBS_PARAM_TYPE_FM_ON_FIELD:
        case OBS_PARAM_TYPE_FM_OFF_FIELD: procHeroField(id, static_cast<tagUI_FORMATION_PARAM*>(data)); break;
        case OBS_PARAM_TYPE_FM_SWAP: procHeroSwap(*static_cast<tagUI_SWAP_FORMATION_PARAM*>(data)); break;
        case OBS_PARAM_TYPE_FM_SELECTED: refreshCurSelected(*static_cast<std::vector<int>*>(data)); break;
        case OBS_PARAM_TYPE_FM_SKILL:
            updateSkillInfo(*static_cast<std::vector<tagFORMATION_SKILL_PARAM>*>(data));
            break;
        case OBS_PARAM_TYPE_FM_COMBO: updateCombo(static_cast<tagCombo_Skill_Param*>(data)); break;
        case OBS_PARAM_TYPE_FM_UPLOAD: {
            const bool accepted = *static_cast<bool*>(data);
            if (!accepted) {
                CustomPop::showUtf8(
                    commonText(kTextUploadRefused),
                    [this](engine::Ref* sender, CustomRetType answer) { popCallbackFunc(sender, answer); },
                    CustomPopType::Ok);
            } else if (m_bFightAfterSave) {
                // The flag is cleared before the pop, while this layer is certain to exist. The
                // pop, the loading scene and the request then follow in the same order as in
                // startFight.
                m_bFightAfterSave = false;
                TowerModel* tower = TowerModel::getInstance();
                engine::Director* director = engine::Director::getInstance();
                director->popScene();
                routes::fightLoading.replace(FIGHT_TYPE_TRAIL, tower->getTrailCurFloor());
                FightController::sendTrailFightMsg(tower->getSelectedOpLv());
            } else {
                closeByParent();
            }
            break;
        }
        default: break;
    }
}

void LayerFormation::procHeroField(int id, const tagUI_FORMATION_PARAM* record) {
    // The record comes with one row per slot, and rows left at their default carry hero -1; the
    // first one with a real hero is the one that moved. With no such row nothing changes, not even
    // the fighting value.
    auto row = std::find_if(record->rows.begin(), record->rows.end(),
                            [](const tagUI_HERO_LIST_PARAM& r) { return r.heroId != -1; });
    if (row == record->rows.end()) return;
    if (id == OBS_PARAM_TYPE_FM_ON_FIELD) {
        procHeroOnField(*row);
    } else {
        procHeroOffField(*row);
    }
    setText(m_ui.pLabFc, std::to_string(record->fighting));
    showHeroCount();
}

void LayerFormation::showHeroCount() {
    setText(m_ui.pLabHeroCount, std::to_string(FormationModel::getInstance()->getHeroOnFieldCount()) + "/" +
                                    std::to_string(FORMATION_MAX_HERO_COUNT));
    stroke(m_ui.pLabHeroCount);
}

void LayerFormation::showTip(int code) { showFloatingTip(getFormationErrorMsg(code)); }

std::string LayerFormation::getFormationErrorMsg(int code) {
    // The text for any code without a case of its own, so an unlisted code still produces a tip.
    int text = 10106;
    switch (code) {
        case FormationController::kMainHeroStays: text = 10100; break;
        case FormationController::kFieldFull: text = 10101; break;
        case FormationController::kNothingToActOn: text = 10102; break;
        case FormationController::kUploadPending: text = 10103; break;
        case FormationController::kNoHpLeft: text = 10104; break;
        case FormationController::kTrailFieldEmpty: text = 10105; break;
        default: break;
    }
    return commonText(text);
}

// Gives each slot its own draw order from 0 to 8. The remainder weighs most and a higher row of
// three lies further back: slots 0, 1 and 2 give 2, 5 and 8, slots 3, 4 and 5 give 1, 4 and 7, and
// slots 6, 7 and 8 give 0, 3 and 6.
int LayerFormation::calcLocalZOrder(HERO_POS slot) { return 3 * (slot % 3) - slot / 3 + 2; }

void LayerFormation::updatePosBaseState(HERO_POS slot, int heroId, bool selected) {
    // Callers pass kNoPos when nothing is selected; it is 9 and falls out here, so they need no
    // test of their own.
    if (slot < 0 || slot >= FORMATION_MAX_POS_COUNT) return;
    engine::ui::ImageView* base = m_ui.pImgPos[static_cast<size_t>(slot)];
    engine::ui::ImageView* number = m_ui.pImgPosIndex[static_cast<size_t>(slot)];
    const std::string folder = kIconFolder;
    const std::string digit = std::to_string(slot + 1);
    // Selection wins over occupancy: a selected slot shows its number whether or not a hero stands
    // on it. Unselected, an occupied slot hides the number and an empty one shows the plain one.
    if (selected) {
        if (base != nullptr) base->loadTexture(folder + "img_gezi_3.png");
        if (number != nullptr) number->loadTexture(folder + "img_number2_" + digit + ".png");
        show(number, true);
    } else if (heroId != -1) {
        if (base != nullptr) base->loadTexture(folder + "img_gezi_2.png");
        show(number, false);
    } else {
        if (base != nullptr) base->loadTexture(folder + "img_gezi_1.png");
        if (number != nullptr) number->loadTexture(folder + "img_number1_" + digit + ".png");
        show(number, true);
    }
}

FormationHero* LayerFormation::getFormationHero(int heroId) const {
    auto found = m_mapUIFormationList.find(heroId);
    return found != m_mapUIFormationList.end() ? found->second : nullptr;
}

engine::Vec2 LayerFormation::getFormationPosVec(HERO_POS slot) const {
    if (slot < 0 || slot >= FORMATION_MAX_POS_COUNT) return engine::Vec2(0, 0);
    return m_arrSlotPos[static_cast<size_t>(slot)];
}

// Fading is a tint, not transparency: every figure except the given one is coloured, and white
// restores it. The dragged figure keeps its colour and stands out.
void LayerFormation::setTransparentWithoutMe(engine::Node* figure, bool fade) {
    for (const auto& [heroId, other] : m_mapUIFormationList) {
        if (other != figure) other->setColor(fade ? kFaded : kWhite);
    }
}

void LayerFormation::updateFormation(const tagUI_FORMATION_PARAM* record) {
    setText(m_ui.pLabFc, std::to_string(record->fighting));
    showHeroCount();
    // A whole line-up replaces what stands on the field, a push while the screen is open too.
    for (const auto& [heroId, figure] : m_mapUIFormationList) figure->removeFromParentAndCleanup(true);
    // The map holds plain pointers, so it has to be emptied together with the removal; a later
    // lookup would otherwise return a figure that is gone.
    m_mapUIFormationList.clear();
    const size_t slots = std::min<size_t>(record->rows.size(), FORMATION_MAX_POS_COUNT);
    for (size_t slot = 0; slot < slots; ++slot) {
        tagUI_HERO_LIST_PARAM row = record->rows[slot];
        if (row.heroId == -1) continue;
        // The index of the row is its slot, whatever position the row itself carries. Empty slots
        // are skipped, so the figures made are fewer than the rows when the line-up has gaps.
        row.pos = static_cast<HERO_POS>(slot);
        procHeroOnField(row);
    }
    updateTacticsData();
}

// Adds a new figure for a hero on its slot. The row's mode is overwritten with the mode of the
// screen, which is what gives a trial figure its HP bar.
void LayerFormation::procHeroOnField(tagUI_HERO_LIST_PARAM row) {
    if (m_ui.pPnlField == nullptr || row.pos < 0 || row.pos >= FORMATION_MAX_POS_COUNT) return;
    row.mode = m_nMode;
    FormationHero* figure = FormationHero::create(row);
    if (figure == nullptr) return;
    figure->setPosition(getFormationPosVec(row.pos));
    // The tag is the figure's record of its slot. Dragging, the drop animation and the draw order
    // read it, and procHeroSwap changes it.
    figure->setTag(row.pos);
    m_ui.pPnlField->addChild(figure, calcLocalZOrder(row.pos));
    // emplace keeps an existing entry, so a hero must have left the map before it is put on the
    // field again.
    m_mapUIFormationList.emplace(row.heroId, figure);
    enableDrag(figure, true);
    updatePosBaseState(row.pos, row.heroId, false);
}

void LayerFormation::procHeroOffField(tagUI_HERO_LIST_PARAM row) {
    auto found = m_mapUIFormationList.find(row.heroId);
    if (found == m_mapUIFormationList.end()) {
        engine::log("line-up screen: hero %d left the field without a figure", row.heroId);
        return;
    }
    found->second->removeFromParentAndCleanup(true);
    m_mapUIFormationList.erase(found);
}

// The record carries the slots the heroes have after the swap, and a second hero of -1 means that
// the first one moved to an empty slot. Only tags and draw orders change here; the figures were
// already moved by the drop animation. The tags must be set before the loop, which computes the
// order from them.
void LayerFormation::procHeroSwap(tagUI_SWAP_FORMATION_PARAM record) {
    FormationHero* first = getFormationHero(record.first.heroId);
    if (first == nullptr) return;
    first->setTag(record.first.pos);
    if (record.second.heroId != -1) {
        if (FormationHero* second = getFormationHero(record.second.heroId)) second->setTag(record.second.pos);
    }
    for (const auto& [heroId, figure] : m_mapUIFormationList) figure->setLocalZOrder(calcLocalZOrder(figure->getTag()));
    setText(m_ui.pLabFc, std::to_string(record.fighting));
}

void LayerFormation::updateHeroList(std::vector<tagUI_HERO_LIST_PARAM> rows) {
    engine::ui::ScrollView* list = m_ui.pScrollHeroList;
    if (list == nullptr) return;
    const float view = list->getContentSize().height;
    // Rounds up to whole lines of three: 6 rows give 2 lines, 7 give 3.
    const int lines = (static_cast<int>(rows.size()) + 2) / 3;
    const float needed = lines * kCellLine + 10;
    const float target = std::max(needed, view);
    // The container is only ever enlarged here, and before any cell is placed, because the places
    // are measured from its top edge.
    if (target > list->getInnerContainerSize().height) {
        list->setInnerContainerSize(engine::Size(list->getContentSize().width, target));
    }
    const engine::Size inner = list->getInnerContainerSize();
    for (size_t i = 0; i < rows.size(); ++i) {
        tagUI_HERO_LIST_PARAM& row = rows[i];
        const int column = static_cast<int>(i % 3);
        const int line = static_cast<int>(i / 3);
        auto place = [&](HeroListNode* cell) {
            // Puts the centre of a cell in the middle of its third of the width, shifted by 5:
            // with a width of 600 the columns stand at 105, 305 and 505. Lines are counted
            // downwards from the top of the container.
            return engine::Vec2(inner.width / 6 + 5 + column * inner.width / 3,
                                inner.height - cell->getContentSize().height / 2 - 5 - line * kCellLine);
        };
        auto found = m_mapUIHeroList.find(row.heroId);
        if (found != m_mapUIHeroList.end()) {
            // A known hero keeps its cell and is only moved and refreshed. It needs moving even
            // when its rank is the same, since a taller container shifts every line.
            found->second->setPosition(place(found->second));
            found->second->updateOnfieldState(row.onField);
            continue;
        }
        row.mode = m_nMode;
        HeroListNode* cell = HeroListNode::create(&row);
        if (cell == nullptr) {
            engine::log("line-up screen: no list cell for hero %d", row.heroId);
            continue;
        }
        m_mapUIHeroList.emplace(row.heroId, cell);
        cell->setPosition(place(cell));
        list->addChild(cell);
        addClickEvent(cell, row.heroId);
        cell->updateOnfieldState(row.onField);
    }
    if (m_nMode == FORMATION_MODE_ACTIVITY) refreshActivityHeroList();
    if (m_ui.pScrollBar != nullptr) {
        const float height = list->getInnerContainerSize().height;
        m_ui.pScrollBar->setVisible(height > view);
        // The length of the bar is the visible share of the list: a view of 400 in a container of
        // 800 gives 0.5.
        m_ui.pScrollBar->setScrollBarLengthPercent(height > 0 ? view / height : 1.0f);
        m_ui.pScrollBar->setScrollBarPercentY(0);
    }
}

void LayerFormation::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    if (sender != m_ui.pScrollHeroList || type != engine::ui::ScrollView::EventType::SCROLLING) return;
    if (m_ui.pScrollBar == nullptr) return;
    // The container hangs below its view, so y is minus the range at the top and 0 at the bottom.
    // With a container of 1000 and a view of 400 the range is 600: y = -600 gives 0 percent, -150
    // gives 75 and 0 gives 100.
    const float y = m_ui.pScrollHeroList->getInnerContainerPosition().y;
    const float range =
        m_ui.pScrollHeroList->getInnerContainerSize().height - m_ui.pScrollHeroList->getContentSize().height;
    // A list that fits its view has nowhere to scroll: the bar stays at the top.
    const float percent = range > 0 ? (1 - (-y) / range) * 100 : 0;
    m_ui.pScrollBar->setScrollBarPercentY(percent);
}

void LayerFormation::refreshCurSelected(std::vector<int> v) {
    // The record is a flat list: entries 0 to 8 are the heroes on the slots, 9 is the selected
    // hero and 10 the selected slot. Anything shorter is ignored.
    if (v.size() < 11) return;
    auto at = [&v](int index) { return index >= 0 && index < 11 ? v[static_cast<size_t>(index)] : -1; };
    const HERO_POS old = m_nSelectedPos;
    const HERO_POS selected = v[10];
    // The old slot is redrawn before the new one, so if both are the same slot it ends up
    // selected. The slot touched last is redrawn as well, unless it is one of these two, because a
    // drag may have changed who stands there.
    updatePosBaseState(old, at(old), false);
    updatePosBaseState(selected, at(selected), true);
    if (m_nTouchedPos != old && m_nTouchedPos != selected) {
        updatePosBaseState(m_nTouchedPos, at(m_nTouchedPos), false);
    }
    m_nSelectedPos = selected;
    for (const auto& [heroId, cell] : m_mapUIHeroList) cell->updateSelected(heroId == v[9]);
    const HeroParam* hero = v[9] != -1 ? HeroModel::getInstance()->searchHeroById(v[9]) : nullptr;
    // Only the main hero has skills to edit, so the button is hidden for others and when nobody is
    // selected.
    show(m_ui.pBtnEditSkill, hero != nullptr && hero->isMainHero());
}

void LayerFormation::updateSkillInfo(std::vector<tagFORMATION_SKILL_PARAM> rows) {
    // There are five skill entries; a longer list would run past the array in the loop below and
    // is dropped whole.
    if (rows.size() >= 6) return;
    // Kept for showSkillTip, which later looks up the pressed button by the same index.
    m_vecSkillParam = rows;
    const HeroParam* hero =
        HeroModel::getInstance()->searchHeroById(FormationModel::getInstance()->getCurSelectedHero());
    if (hero != nullptr && m_ui.pRoot != nullptr) {
        if (auto* title = engine::ui::Helper::seekWidgetByName<engine::ui::ImageView>(m_ui.pRoot, "Img_Skill_Title")) {
            title->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
            title->loadTexture(std::string(kIconFolder) +
                               (hero->isMainHero() ? "img_zhujuejinengxiangqing.png" : "img_jinengxiangqing.png"));
        }
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        tagUI_FormationSkill& skill = m_ui.arrSkill[i];
        engine::ui::Button* button = skill.pBtnSkill;
        if (button == nullptr) continue;
        const tagFORMATION_SKILL_PARAM& row = rows[i];
        // A row without a skill shows the empty frame and disables the button, so no tip can be
        // opened for it. The icon is made once and afterwards only gets another texture.
        if (row.skillId == -1) {
            const std::string empty = "Image/Icon/global/btn_kuang_jineng_3.png";
            if (skill.pImgIcon != nullptr) {
                skill.pImgIcon->loadTexture(empty);
            } else {
                skill.pImgIcon = engine::ui::ImageView::create(empty);
                const engine::Size size = button->getContentSize();
                skill.pImgIcon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
                button->addChild(skill.pImgIcon);
            }
            button->setEnabled(false);
            button->setBright(false);
            continue;
        }
        button->setEnabled(true);
        button->setBright(true);
        const std::string icon = ResourceUtils::getSmallIconPath(row.picId);
        if (skill.pImgIcon != nullptr) {
            skill.pImgIcon->loadTexture(icon);
        } else if (button->getParent() != nullptr) {
            skill.pImgIcon = engine::ui::ImageView::create(icon);
            skill.pImgIcon->setPosition(button->getPosition());
            button->getParent()->addChild(skill.pImgIcon, 1);
        }
        if (skill.pImgIcon == nullptr) continue;
        // Takes away the mask and label that an earlier hero's unowned skill left on this icon.
        // They are added again below if this skill is not owned; its button stays enabled, so the
        // tip can still be read.
        skill.pImgIcon->removeAllChildren();
        if (row.owned) continue;
        const engine::Size size = skill.pImgIcon->getContentSize();
        engine::ui::ImageView* mask = engine::ui::ImageView::create("Image/Icon/global/btn_kuang_jineng_zhezhao.png");
        mask->setPosition(engine::Vec2(size.width / 2 - 2, size.height / 2));
        skill.pImgIcon->addChild(mask);
        engine::ui::Text* label =
            engine::ui::Text::create(commonText(kTextSkillNotOwned), SystemUtils::getFontFileName(), 22);
        label->setTextColor(engine::Color4B(255, 0, 0, 255));
        label->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        skill.pImgIcon->addChild(label);
    }
}

void LayerFormation::updateCombo(const tagCombo_Skill_Param* chain) {
    // The heads belong to the previous chain and are made anew each time, so they are removed and
    // their pointers cleared before anything is drawn.
    for (UIToolHeader*& head : m_ui.pComboHead) {
        if (head != nullptr) head->removeFromParentAndCleanup(true);
        head = nullptr;
    }
    // The shorter of the two lists limits the places, so a chain with fewer states than heroes
    // cannot lead to reading past the states.
    const int members = std::min(chain->getComboListCount(), static_cast<int>(chain->states.size()));
    const int count = chain->comboCount;
    auto makeHead = [this, chain](size_t place) {
        engine::ui::ImageView* holder = m_ui.pImgRush[place];
        if (holder == nullptr || place >= chain->picIds.size()) return;
        UIToolHeader* head = UIToolHeader::create(ResourceUtils::getSmallIconPath(chain->picIds[place]), -1);
        head->setPosition(engine::Vec2(150, 36));
        head->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        head->setScale(0.6f);
        holder->addChild(head);
        m_ui.pComboHead[place] = head;
    };
    if (members == 0) {
        if (m_ui.pImgRush[0] != nullptr) {
            for (engine::Node* child : m_ui.pImgRush[0]->getChildren()) child->setVisible(false);
        }
    } else {
        show(m_ui.pImgRushSkillManual, chain->startType == SkillTypes::ACTIVE);
        show(m_ui.pImgRushSkillAtk, chain->startType == SkillTypes::NORMAL);
        loadPicture(m_ui.pImgRushSkillDst[0], comboKindPicture(chain->states[0].second.second), 1.7f);
        makeHead(0);
    }
    // The followers' places first go back to the look of an unused place, a cross and no picture;
    // the loop below then opens those that the chain fills. Without this a shorter chain would
    // leave members of a longer one visible.
    for (size_t place = 1; place < FORMATION_MAX_COMBO; ++place) {
        show(m_ui.pImgRush[place], false);
        show(m_ui.pImgRushX[place], true);
    }
    show(m_ui.pImgRushEmpty, false);
    // The count includes the starter, so below 2 nobody follows it and the empty picture is shown.
    if (count < 2) {
        show(m_ui.pImgRushEmpty, true);
    } else {
        for (int i = 1; i < count && i < FORMATION_MAX_COMBO && i < members; ++i) {
            const size_t place = static_cast<size_t>(i);
            const auto& state = chain->states[place].second;
            show(m_ui.pImgRush[place], true);
            show(m_ui.pImgRushX[place], false);
            loadPicture(m_ui.pImgRushSkillPre[place], comboKindPicture(state.first), 1.7f);
            loadPicture(m_ui.pImgRushSkillDst[place], comboKindPicture(state.second), 1.7f);
            show(m_ui.pImgArrow[place], state.second != 0);
            makeHead(place);
        }
    }
    if (m_ui.pBtnCombo != nullptr) {
        // The number on the button is the count of followers: a chain of 4 loads the picture
        // ending in 3. The lower bound keeps an empty chain at 0 instead of -1.
        const std::string number =
            std::string(kIconFolder) + "btn_zuidazhuida" + std::to_string(std::max(count - 1, 0));
        m_ui.pBtnCombo->loadTextureNormal(number + "_1.png");
        m_ui.pBtnCombo->loadTexturePressed(number + "_2.png");
    }
}

// A hero may have a figure, a list cell, both or neither, so each is looked up on its own and gets
// a row built fresh by the model.
void LayerFormation::updateHeroCombo(int heroId) {
    FormationModel* model = FormationModel::getInstance();
    if (FormationHero* figure = getFormationHero(heroId)) {
        tagUI_HERO_LIST_PARAM row;
        model->constructUIHeroParam(heroId, row);
        figure->updateCombo(row);
    }
    auto cell = m_mapUIHeroList.find(heroId);
    if (cell != m_mapUIHeroList.end()) {
        tagUI_HERO_LIST_PARAM row;
        model->constructUIHeroParam(heroId, row);
        cell->second->updateCombo(&row);
    }
}

void LayerFormation::refreshActivityHeroList() {
    std::vector<std::pair<int, std::string>> featured;
    ActivityModel::getInstance()->getActivityHeroList(featured);
    if (featured.empty()) return;
    show(m_ui.pImgBattle, false);
    show(m_ui.pPnlActivityHeroList, true);
    std::vector<int> onField;
    FormationModel::getInstance()->getFormationWithoutEmptyPos(onField);
    // The featured list names templates while the line-up holds ids of owned heroes, so the
    // fielded heroes are translated first. With templates 11 and 12 featured and 12 and 30
    // fielded, name 12 lights up, 11 stays grey, and the cells get the list with 12 alone.
    std::vector<int> fielded;
    for (int heroId : onField) {
        if (const HeroParam* hero = HeroModel::getInstance()->searchHeroById(heroId))
            fielded.push_back(hero->templateId);
    }
    std::vector<int> matched;
    for (int i = 0; i < FORMATION_MAX_HERO_COUNT; ++i) {
        if (static_cast<size_t>(i) >= featured.size()) {
            // Labels beyond the end of the featured list are emptied, so no layout text or older
            // name stays visible.
            setHeroNameBright(i, "", false);
            continue;
        }
        const auto& [templateId, name] = featured[static_cast<size_t>(i)];
        const bool bright = std::find(fielded.begin(), fielded.end(), templateId) != fielded.end();
        setHeroNameBright(i, name, bright);
        if (bright) matched.push_back(templateId);
    }
    for (const auto& [heroId, cell] : m_mapUIHeroList) cell->updateActivityFlag(matched);
}

void LayerFormation::setHeroNameBright(int index, const std::string& name, bool bright) {
    if (index < 0 || index >= FORMATION_MAX_HERO_COUNT) return;
    engine::ui::Text* label = m_ui.pLabName[static_cast<size_t>(index)];
    if (label == nullptr) return;
    label->setString(name);
    label->setTextColor(bright ? engine::Color4B(255, 222, 0, 255) : engine::Color4B(161, 161, 161, 255));
    label->enableOutline(bright ? engine::Color4B(56, 47, 0, 255) : engine::Color4B(58, 58, 58, 255), 3);
}

void LayerFormation::onHeroOnFieldClicked(engine::Ref*, TouchType type, int slot) {
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    // The end of a drag or a long press is not a click and must not change the selection.
    if (type != TouchType::ENDED || m_bDragging || m_bLongPressed) return;
    const int code = controller()->selectHeroByPos(slot);
    if (code != FormationController::kDone) showTip(code);
}

void LayerFormation::onHeroListClicked(engine::Ref*, TouchType type, int heroId) {
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    if (type != TouchType::ENDED) return;
    const int code = controller()->selectHero(heroId);
    if (code != FormationController::kDone) showTip(code);
}

void LayerFormation::addClickEvent(HeroListNode* cell, int heroId) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The touch is left unswallowed so that the scroll view under the finger can still use it for
    // scrolling.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this, cell](engine::Touch* touch, engine::Event*) {
        if (!m_bReady || m_bComboShown) return false;
        // Cells scrolled out of the view still have a place on the screen, so the box of the view
        // is tested as well as that of the cell.
        if (!inBox(m_ui.pScrollHeroList, touch->getLocation()) || !inBox(cell, touch->getLocation())) return false;
        m_bListTouchValid = true;
        return true;
    };
    listener->onTouchMoved = [this, cell](engine::Touch* touch, engine::Event*) {
        // Once the finger has left the cell the touch stays invalid, even if it returns before the
        // release. The flag is shared by all cells and set again by the next accepted press.
        if (!inBox(cell, touch->getLocation())) m_bListTouchValid = false;
    };
    listener->onTouchEnded = [this, cell, heroId](engine::Touch* touch, engine::Event*) {
        if (m_bListTouchValid && inBox(cell, touch->getLocation())) onHeroListClicked(this, TouchType::ENDED, heroId);
    };
    cell->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, cell);
}

// Gives a figure one listener that tells a click, a long press and a drag apart. The press notes
// the slot and starts the long-press timer, a large enough step turns the touch into a drag, and
// the release decides. Passing false leaves the figure as it is; no listener is taken away.
void LayerFormation::enableDrag(engine::Node* figure, bool enable) {
    if (!enable) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->claimsAt = [figure](const engine::Vec2& at) {
        const engine::Vec2 local = figure->convertToNodeSpace(at);
        const engine::Size size = figure->getContentSize();
        return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
    };
    listener->onTouchBegan = [this, figure, listener](engine::Touch* touch, engine::Event*) {
        m_bLongPressed = false;
        if (!listener->claimsAt(touch->getLocation())) return false;
        m_nTouchedPos = figure->getTag();
        // The model may no longer know a hero on this slot. In that case neither the flag nor the
        // timer is set, and the rest of the touch has no effect.
        if (getFormationHero(FormationModel::getInstance()->getHeroAtPos(m_nTouchedPos)) != nullptr) {
            m_bTouchOnFigure = true;
            schedule(&LayerFormation::updateLongPressed, kLongPressSeconds);
        }
        return true;
    };
    listener->onTouchMoved = [this, figure](engine::Touch* touch, engine::Event*) {
        const engine::Vec2 delta = touch->getDelta();
        if (!m_bDragging && (std::fabs(delta.x) > kDragThreshold || std::fabs(delta.y) > kDragThreshold)) {
            // Moving ends the wait for a long press; otherwise the timer could fire in the middle
            // of a drag and clear the flag that the release depends on.
            unschedule(&LayerFormation::updateLongPressed);
            if (m_bTouchOnFigure &&
                getFormationHero(FormationModel::getInstance()->getHeroAtPos(m_nTouchedPos)) != nullptr) {
                m_bDragging = true;
                // Lifts the figure for the length of the drag. onAnimationDone gives it the order
                // of its slot again, also when it returns to where it started.
                figure->setLocalZOrder(kDraggedZOrder);
                if (!m_bOthersFaded) {
                    m_bOthersFaded = true;
                    setTransparentWithoutMe(figure, true);
                }
            }
        }
        if (!m_bDragging || figure->getParent() == nullptr) return;
        engine::Node* parent = figure->getParent();
        const engine::Vec2 local = parent->convertToNodeSpace(touch->getLocation());
        const engine::Size size = parent->getContentSize();
        // The figure follows while the finger is inside the panel, widened by 100 to the right and
        // upwards: a panel of 600 by 400 accepts x up to 700 and y up to 500. Beyond that it stays
        // where it last was.
        if (local.x >= 0 && local.y >= 0 && local.x <= size.width + 100 && local.y <= size.height + 100) {
            figure->setPosition(figure->getPosition() + delta);
        }
    };
    listener->onTouchEnded = [this, figure](engine::Touch* touch, engine::Event*) {
        unschedule(&LayerFormation::updateLongPressed);
        // The colours are restored before the early return below, so no way out of this handler
        // leaves the other figures faded.
        if (m_bOthersFaded) {
            m_bOthersFaded = false;
            setTransparentWithoutMe(figure, false);
        }
        // A long press has already cleared this flag, so letting go after one neither selects nor
        // drops anything.
        if (!m_bTouchOnFigure) return;
        m_bTouchOnFigure = false;
        if (!m_bDragging) {
            if (!m_bLongPressed) onHeroOnFieldClicked(this, TouchType::ENDED, m_nTouchedPos);
            return;
        }
        m_bDragging = false;
        startAnimationPosChanging(figure, judgeEndPosition(figure, touch));
    };
    figure->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, figure);
}

void LayerFormation::updateLongPressed(float) {
    // Stopping the timer at once makes it fire a single time per press.
    unschedule(&LayerFormation::updateLongPressed);
    m_bLongPressed = true;
    if (getFormationHero(FormationModel::getInstance()->getHeroAtPos(m_nTouchedPos)) != nullptr) {
        m_bTouchOnFigure = false;
    }
}

// Chooses the slot by the feet of the figure, the middle of its bottom edge, not by the finger.
// The first slot whose visible picture lies under that point wins; if there is none, the figure's
// own tag is returned and it goes home.
HERO_POS LayerFormation::judgeEndPosition(engine::Node* figure, engine::Touch*) {
    const engine::Size size = figure->getContentSize();
    const engine::Vec2 feet = figure->convertToWorldSpace(engine::Vec2(size.width / 2, 0));
    for (int s = 0; s < FORMATION_MAX_POS_COUNT; ++s) {
        if (alphaCheck(m_ui.pImgPos[static_cast<size_t>(s)], feet)) return s;
    }
    return figure->getTag();
}

// Tells whether a world point lies on a visible pixel of the picture, so the transparent corners
// of a slot do not count. Missing pictures and points outside the box are turned away first,
// because the pixel test draws the picture and reads it back on every call.
bool LayerFormation::alphaCheck(engine::ui::ImageView* image, const engine::Vec2& worldPoint) {
    if (image == nullptr) return false;
    const engine::Vec2 local = image->convertToNodeSpace(worldPoint);
    const engine::Size size = image->getContentSize();
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
    engine::Sprite* shown = image->getVirtualRenderer();
    if (shown == nullptr) return false;
    // A copy at the origin is drawn, so that local coordinates match the pixels and the sprite on
    // the screen is not moved.
    engine::Sprite* copy = engine::Sprite::createWithSpriteFrame(shown->getSpriteFrame());
    if (copy == nullptr) return false;
    copy->setAnchorPoint(engine::Vec2(0, 0));
    copy->setPosition(engine::Vec2(0, 0));
    const engine::PixelImage pixels = engine::readPixels(copy);
    const int x = static_cast<int>(local.x);
    const int y = static_cast<int>(local.y);
    // Node coordinates count up from the bottom and the pixel rows down from the top, hence the
    // flip: in a picture 100 high, y = 30 reads row 69.
    return pixels.alphaAt(x, pixels.height - y - 1) > kAlphaOpaque;
}

bool LayerFormation::alphaTouchCheck(engine::ui::ImageView* image, engine::Touch* touch) {
    return alphaCheck(image, touch->getLocation());
}

void LayerFormation::startAnimationPosChanging(engine::Node* figure, HERO_POS slot) {
    figure->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kDropSeconds, getFormationPosVec(slot)),
         engine::CallFunc::create([this, figure, slot]() { onAnimationDone(figure, slot); })}));
    // An occupied target sends its hero the other way. The dragged figure's tag still names its
    // old slot at this point, which makes it the destination. On an empty slot the model gives -1,
    // no figure is found and only the first move runs.
    FormationHero* other = getFormationHero(FormationModel::getInstance()->getHeroAtPos(slot));
    if (other == nullptr || other == figure) return;
    other->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kDropSeconds, getFormationPosVec(figure->getTag())),
         engine::CallFunc::create([other]() { other->setLocalZOrder(calcLocalZOrder(other->getTag())); })}));
}

void LayerFormation::onAnimationDone(engine::Node* figure, HERO_POS slot) {
    figure->setLocalZOrder(calcLocalZOrder(slot));
    // Back on its own slot there is nothing to swap. Otherwise the controller gets the old and the
    // new slot, and the tag follows when the swap notice reaches procHeroSwap.
    if (figure->getTag() == slot) return;
    controller()->handleSwapFormation(figure->getTag(), slot);
}
