/*
 * Runs the campaign panel where the player picks a barrier, sees its drops, cost and remaining
 * tries, and then fights it, sweeps it or opens a star box. Player actions go out through
 * ChapterController, and results come back as ObserverParam notices to updateSelf(), which casts
 * the payload by id and passes it to the matching update method. A barrier list notice rebuilds
 * the row of nodes and leaves the selection to a later scheduler call, which reports the chosen
 * barrier to the controller. Sweeping, fighting, resets and the daily count all depend on
 * m_nSelectedBarrierId, where -1 means nothing is selected. Widgets come from layout files that
 * may lack them, so pointers are tested before use.
 */
#include "ChapterModule/Screens/LayerBarrier.h"

#include "ChapterModule/BarrierModel.h"
#include "ChapterModule/ChapterController.h"
#include "ChapterModule/Screens/BarrierNode.h"
#include "ChapterModule/Screens/LayerFrame.h"
#include "ChapterModule/Screens/LayerSweep.h"
#include "ChapterModule/Screens/SceneChapter.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "DoubleBonus/DoubleBonusModel.h"
#include "FightModule/FightController.h"
#include "FightModule/FightType.h"
#include "FormationModule/FormationParams.h"
#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "MysteryShop/MysteryShopModel.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "VipModule/VipModel.h"
#include "VipModule/VipTypes.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using engine::Color3B;

constexpr const char* kBackground = "Image/Bg/img_barrier_bg.jpg";
constexpr const char* kFightFile = "Image/AniBtnFight/fight.ExportJson";
constexpr const char* kNewLvFile = "Image/AniButtonLevel/AniButtonLevel.ExportJson";
constexpr const char* kBoxGlowFile = "Image/AniXingjijiangli/AniXingjijiangli.ExportJson";
constexpr const char* kDoubleBonusPicture = "Image/Icon/global/20003.png";
constexpr const char* kTipBackground = "Image/Icon/global/img_tishi_di.png";
const Color3B kTipColour(249, 238, 130);
const Color3B kNameStroke(121, 3, 3);
const Color3B kBonusGreen(136, 255, 20);
// Width kept free beside the list: a visible width of 1136 leaves the scroll view 696.
constexpr float kListNarrowing = 440.0f;
constexpr float kScrollTime = 0.4f;
constexpr float kEnterTime = 0.2f;
// Distance between neighbouring drop icons, so with a start of 80 they stand at x 80, 210, 340.
constexpr float kDropStep = 130.0f;

// Ids of rows in the common text table. Some sentences are stored in pieces and joined around
// numbers: the sweep message, for example, is kTextSweepLevel, the level, kTextSweepVip, the VIP
// level, then kTextSweepEnd. The order of joining therefore matters as much as the ids.
constexpr int kTextBoxTaken = 10068;
constexpr int kTextThreeStars = 10067;
constexpr int kTextSweepLevel = 10064;
constexpr int kTextSweepVip = 10065;
constexpr int kTextSweepEnd = 10066;
constexpr int kTextTicketGold = 10051;
constexpr int kTextTicketCount = 10052;
constexpr int kTextTicketEnd = 10053;
constexpr int kTextLevelClosed = 10069;
constexpr int kTextNoReset = 10050;
constexpr int kTextReset1 = 10070;
constexpr int kTextReset2 = 10071;
constexpr int kTextReset4 = 10072;
constexpr int kTextVipTips = 10073;
constexpr int kTextVipCount = 10074;
constexpr int kTextVipCountEnd = 10049;
// Key of the function level row whose avlLv opens the ten sweeps by hero level.
constexpr int kSweepTenFunction = 10040;

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

void showTip(int id) { CustomTips::showUtf8(commonText(id), kTipBackground, 35, kTipColour); }

// An empty message opens no dialog, so a refusal that leaves its text blank passes silently.
void showMessage(const std::string& msg) {
    if (!msg.empty()) CustomPop::showUtf8(msg, nullptr, CustomPopType::Ok);
}

// Puts the node on the scene that is running rather than under this panel, so it does not depend
// on the panel staying in the tree. A null node or the lack of a running scene makes the call do
// nothing.
void addToRunningScene(engine::Node* node, int zOrder = 0) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (node != nullptr && scene != nullptr) scene->addChild(node, zOrder);
}

void setText(engine::ui::Text* label, const std::string& text) {
    if (label != nullptr) label->setString(text);
}

void setAtlas(engine::ui::TextAtlas* label, int value) {
    if (label != nullptr) label->setString(std::to_string(value));
}

void setColour(engine::ui::Text* label, const Color3B& colour) {
    if (label != nullptr) label->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
}

template <class W>
void show(W* widget, bool shown) {
    if (widget != nullptr) widget->setVisible(shown);
}

// The file is registered first because create() looks the armature up by name in the loaded data.
// Callers test the result, since it may be null.
engine::Armature* armature(const char* file, const char* name) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    return engine::Armature::create(name);
}

// The scale drops to zero at once, before the action starts, so the node is not seen at full size
// first. EaseBackOut carries it slightly past 1.0 and then settles there.
void growIn(engine::Node* node) {
    if (node == nullptr) return;
    node->setScale(0.0f);
    node->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kEnterTime, 1.0f)));
}

int gold() { return MainModel::getInstance()->getMainParam()->gold; }

// The campaign's frame the controller has registered, or null.
LayerFrame* registeredFrame(const ChapterController* controller) {
    return dynamic_cast<LayerFrame*>(controller->getChapterFrameView());
}

}  // namespace

// Registers with the controller during construction, so the panel is already known as the barrier
// view when init() asks for the chapter detail.
LayerBarrier::LayerBarrier() : mObservation(this) { ChapterController::getInstance()->setBarrierView(this); }

LayerBarrier::~LayerBarrier() {
    // Another campaign's panel may hold the controller by now.
    ChapterController* controller = ChapterController::existingInstance();
    if (controller && controller->getBarrierView() == this) controller->setBarrierView(nullptr);
}

LayerBarrier* LayerBarrier::create() { return engine::createInitialised(new LayerBarrier()); }

// The widgets are built before the request, so they are there for any notice it brings. The
// controller's answer becomes the result of init(); a layout that failed to load does not by
// itself make it false.
bool LayerBarrier::init() {
    if (!Layer::init()) return false;
    initUI();
    return ChapterController::getInstance()->handleChapterDetail();
}

void LayerBarrier::initUI() {
    // Added last, over the background the screen puts under it.
    m_ui.pRoot = dynamic_cast<engine::ui::Layout*>(ScreenFrame::load("barrier panel", kLayoutFile));
    // Leaving here skips the rest of the setup, which is one reason the other methods test widgets
    // before using them.
    if (m_ui.pRoot == nullptr) return;
    // Builds a touch handler that carries its own tag, so one method, onBtnClicked(), can serve
    // all these buttons and tell them apart.
    auto clicked = [this](int tag) {
        return WidgetTouch([this, tag](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, tag); });
    };
    auto noZoom = [](engine::ui::Button* button) { button->setPressedActionEnabled(false); };
    bindChildWidgets(m_ui.pRoot, {{"Pnl_Barrier", &m_ui.pPnlBarrier}});
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The panel takes the visible size now, because the background further down is centred from
    // this content size.
    if (m_ui.pPnlBarrier != nullptr) m_ui.pPnlBarrier->setContentSize(visible);
    bindWidgets(m_ui.pRoot, {
                                {"Btn_Back", &m_ui.pBtnBack, nullptr, clicked(UI_BARRIER_WIDGET_BACK)},
                                {"ScrollView_BarrierList", &m_ui.pScrollBarrierList},
                                {"Img_BarrierInfo_Bg", &m_ui.pImgBarrierInfoBg},
                                {"Lab_Barrier_Name", &m_ui.pLabBarrierName, useUiFont},
                                {"Lab_Barrier_Desc", &m_ui.pLabBarrierDesc, useUiFont},
                                {"Img_Drop_Line", &m_ui.pImgDropLine},
                                {"Lab_Coin", &m_ui.pLabCoin, useUiFont},
                                {"Lab_Exp", &m_ui.pLabExp, useUiFont},
                                {"Lab_Power", &m_ui.pLabPower, useUiFont},
                                {"Btn_Normal", &m_ui.pBtnNormal, noZoom, clicked(UI_BARRIER_WIDGET_NORMAL)},
                                {"Btn_Hard", &m_ui.pBtnHard, noZoom, clicked(UI_BARRIER_WIDGET_HARD)},
                                {"Btn_Sweep1", &m_ui.pBtnSweep1, nullptr, clicked(UI_BARRIER_WIDGET_SWEEP1)},
                                {"Btn_Sweep10", &m_ui.pBtnSweep10, nullptr, clicked(UI_BARRIER_WIDGET_SWEEP10)},
                                {"AtlasLab_Num1", &m_ui.pAtlasNum1},
                                {"AtlasLab_Num2", &m_ui.pAtlasNum2},
                                {"AtlasLab_Num3", &m_ui.pAtlasNum3},
                                {"ProgressBar_1", &m_ui.pProgressStar},
                                {"Pnl_Star", &m_ui.pPnlStar, nullptr,
                                 [this](engine::Ref* sender, TouchType type) {
                                     onLayerTouched(sender, type, UI_BARRIER_WIDGET_STAR_PANEL);
                                 }},
                                {"Img_Star_Bg", &m_ui.pImgStarBg},
                                {"Pnl_Star_Content", &m_ui.pPnlStarContent},
                            });
    // Box numbers and label numbers are one apart: n = 0 pairs Btn_Box_1 with AtlasLabel_star_2 in
    // slot 0, and n = 2 pairs Btn_Box_3 with AtlasLabel_star_4. The tags are computed as BOX1 + n,
    // so the three box tags have to stay consecutive.
    for (int n = 0; n < 3; ++n) {
        const std::string box = "Btn_Box_" + std::to_string(n + 1);
        const std::string need = "AtlasLabel_star_" + std::to_string(n + 2);
        // The bindings hold raw c_str() pointers; box and need are named locals so that the text
        // outlives the call.
        bindWidgets(m_ui.pRoot,
                    {{box.c_str(), &m_ui.pBtnBox[static_cast<size_t>(n)], nullptr, clicked(UI_BARRIER_WIDGET_BOX1 + n)},
                     {need.c_str(), &m_ui.pAtlasBoxStar[static_cast<size_t>(n)]}});
    }
    if (m_ui.pScrollBarrierList != nullptr) {
        const engine::Size size = m_ui.pScrollBarrierList->getContentSize();
        m_ui.pScrollBarrierList->setContentSize(engine::Size(visible.width - kListNarrowing, size.height));
    }
    // Both level buttons start hidden and disabled; updateChapterInfo() brings them out once the
    // chapter is known to have more than one level.
    enabledBarrierLv(BARRIER_LEVEL_NORMAL, false);
    enabledBarrierLv(BARRIER_LEVEL_HARD, false);

    engine::ui::ImageView* background = engine::ui::ImageView::create(kBackground);
    if (m_ui.pPnlBarrier != nullptr) {
        const engine::Size size = m_ui.pPnlBarrier->getContentSize();
        background->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    }
    addChild(background);

    if (m_ui.pImgBarrierInfoBg != nullptr) {
        // These two labels are made in code instead of coming from the layout. The anchor at the
        // left middle makes their text grow to the right, which updateDayCount() needs when it
        // sets one directly after the other.
        for (engine::ui::Text** label : {&m_ui.pLabLeftTimes, &m_ui.pLabTotalTimes}) {
            *label = engine::ui::Text::create("", SystemUtils::getFontFileName(), 22);
            (*label)->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
            m_ui.pImgBarrierInfoBg->addChild(*label);
        }
        // Starting places only: updateDayCount() later moves the total to the end of the remaining
        // count.
        m_ui.pLabLeftTimes->setPosition(engine::Vec2(335, 36));
        m_ui.pLabTotalTimes->setPosition(engine::Vec2(385, 36));
        // Called inside this branch because initFightButton() adds its armature to
        // pImgBarrierInfoBg without testing the pointer.
        initFightButton();
    }
    if (m_ui.pBtnNormal != nullptr && m_ui.pBtnNormal->getParent() != nullptr) {
        // Added beside the normal button, because showNewLv() copies a button's position, and such
        // a position is relative to the button's parent.
        m_pAniNewLv = armature(kNewLvFile, "AniButtonLevel");
        if (m_pAniNewLv != nullptr) {
            m_pAniNewLv->getAnimation()->play("Animation1", -1, 1);
            m_pAniNewLv->setVisible(false);
            m_ui.pBtnNormal->getParent()->addChild(m_pAniNewLv);
        }
    }
    initVipUI_1();
    initVipUI_2();
    addChild(m_ui.pRoot);
}

// The fight button is an armature and not a ui widget, so it has no touch callback of its own. A
// listener does the hit test and then calls onBtnClicked() with the fight tag.
void LayerBarrier::initFightButton() {
    m_pAniFight = armature(kFightFile, "fight");
    if (m_pAniFight == nullptr) return;
    m_pAniFight->setPosition(engine::Vec2(365, 128));
    m_pAniFight->getAnimation()->play("Animation1", -1, 1);
    m_ui.pImgBarrierInfoBg->addChild(m_pAniFight);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Two conditions apply: m_bFightEnabled, which is cleared once a fight is on its way, and the
    // hit area, which also demands that the armature is visible.
    listener->claimsAt = [this](const engine::Vec2& at) { return m_bFightEnabled && insideFightButton(at); };
    listener->onTouchBegan = [listener](engine::Touch* touch, engine::Event*) {
        return listener->claimsAt(touch->getLocation());
    };
    // The release is tested again, so a finger that slides off the button cancels the press. Just
    // ENDED is forwarded, which means the click sound tied to BEGAN is not played for this button.
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        if (insideFightButton(touch->getLocation())) onBtnClicked(nullptr, TouchType::ENDED, UI_BARRIER_WIDGET_FIGHT);
    };
    // Scene graph priority ties the listener to the armature, so touch order follows the
    // armature's place in the drawing order.
    m_pAniFight->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, m_pAniFight);
}

// The point is measured from the armature's origin, which is treated as its centre, so half the
// size counts on either side. With a size of 200 by 100, x may run from -100 to 100 and y from -50
// to 50, edges included. A hidden armature is never hit.
bool LayerBarrier::insideFightButton(const engine::Vec2& at) const {
    if (m_pAniFight == nullptr || !m_pAniFight->isVisible()) return false;
    const engine::Vec2 local = m_pAniFight->convertToNodeSpace(at);
    const engine::Size size = m_pAniFight->getContentSize();
    return std::fabs(local.x) <= size.width / 2 && std::fabs(local.y) <= size.height / 2;
}

// Builds the dialog that offers to buy more tries for a barrier, and leaves it hidden until
// checkBuyCondition() shows it.
void LayerBarrier::initVipUI_1() {
    m_ui.pVip1Root = ScreenFrame("barrier panel", kResetDialogFile).unfitted().rootOrder(kDialogZOrder).addTo(this);
    if (m_ui.pVip1Root == nullptr) return;
    auto clicked = [this](int tag) {
        return WidgetTouch([this, tag](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, tag); });
    };
    bindWidgets(m_ui.pVip1Root,
                {
                    {"Btn_Tips_Buy_OK", &m_ui.pBtnBuyOk, nullptr, clicked(UI_BARRIER_WIDGET_BUY_OK)},
                    {"Btn_Tips_Buy_Cancel", &m_ui.pBtnBuyCancel, nullptr, clicked(UI_BARRIER_WIDGET_BUY_CANCEL)},
                    {"Btn_Tips_Buy_Close", &m_ui.pBtnBuyClose, nullptr, clicked(UI_BARRIER_WIDGET_BUY_CLOSE)},
                    {"Label_wenzi1", &m_ui.pLabWenzi1, useUiFont},
                    {"Label_wenzi2", &m_ui.pLabWenzi2, useUiFont},
                    {"Label_wenzi4", &m_ui.pLabWenzi4, useUiFont},
                    {"Img_Vip", &m_ui.pImgVip1},
                    {"Lab_Cost", &m_ui.pLabCost, useUiFont},
                    {"Lab_Left_Times", &m_ui.pLabLeftResets, useUiFont},
                });
    setText(m_ui.pLabWenzi1, commonText(kTextReset1));
    setText(m_ui.pLabWenzi2, commonText(kTextReset2));
    setText(m_ui.pLabWenzi4, commonText(kTextReset4));
    if (m_ui.pImgVip1 != nullptr) m_ui.pImgVip1->loadTexture(getVipIcon(VipModel::getInstance()->getCurVipLv()));
    // These are starting values, filled in while the panel is still being built; updateVipData()
    // rewrites both labels for the selected barrier before the dialog is shown.
    BarrierModel* barriers = BarrierModel::getInstance();
    setText(m_ui.pLabCost, std::to_string(barriers->getBarrierResetCost(m_nSelectedBarrierId)));
    setText(m_ui.pLabLeftResets, std::to_string(barriers->getCurVipLeftTimes(m_nSelectedBarrierId)) + "/" +
                                     std::to_string(ChapterModel::getCurMaxTimes()));
    m_ui.pVip1Root->setVisible(false);
}

// Builds the dialog that points to a higher VIP level. The count and the VIP icon are left out
// here because they depend on the next useful level, which checkBuyCondition() looks up when it
// opens the dialog.
void LayerBarrier::initVipUI_2() {
    m_ui.pVip2Root = ScreenFrame("barrier panel", kVipDialogFile).unfitted().rootOrder(kDialogZOrder).addTo(this);
    if (m_ui.pVip2Root == nullptr) return;
    auto clicked = [this](int tag) {
        return WidgetTouch([this, tag](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, tag); });
    };
    bindWidgets(m_ui.pVip2Root,
                {
                    {"Btn_Vip_OK", &m_ui.pBtnVipOk, nullptr, clicked(UI_BARRIER_WIDGET_VIP_OK)},
                    {"Btn_Vip_Cancel", &m_ui.pBtnVipCancel, nullptr, clicked(UI_BARRIER_WIDGET_VIP_CANCEL)},
                    {"Btn_Vip_Close", &m_ui.pBtnVipClose, nullptr, clicked(UI_BARRIER_WIDGET_VIP_CLOSE)},
                    {"Img_di", &m_ui.pImgDi},
                    {"Lab_Tips1", &m_ui.pLabTips1, useUiFont},
                    {"Lab_Tips2", &m_ui.pLabTips2, useUiFont},
                    {"Img_Vip", &m_ui.pImgVip2},
                    {"Lab_Count", &m_ui.pLabCount, useUiFont},
                });
    setText(m_ui.pLabTips1, commonText(kTextVipTips));
    m_ui.pVip2Root->setVisible(false);
}

// Runs on the first showing and again whenever the panel comes back, for instance from the
// formation scene. The campaign frame is disabled while this panel is up, and onExit() enables it
// again.
void LayerBarrier::onEnter() {
    Layer::onEnter();
    if (getParent() != nullptr) {
        if (LayerFrame* frame = registeredFrame(ChapterController::getInstance())) frame->setFrameEnabled(false);
    }
    // onFight() clears this flag before it pushes the formation scene; setting it here makes the
    // fight button usable again on return.
    m_bFightEnabled = true;
    if (m_bFirstEnter) {
        m_bFirstEnter = false;
        SoundUtils::playSoundEffect("quanping");
        playEnterAnimation();
    } else {
        // On a return there is no opening sound or animation; the list just scrolls back to the
        // barrier that was selected.
        fixBarrierPosition(m_nSelectedBarrierId);
    }
    GuideManager::getInstance()->startGuideNextFrame(kGuideId);
}

// Undoes what onEnter() did to the frame. The controller is fetched through existingInstance(),
// which may be null, so leaving the panel does not rely on the controller still being there.
void LayerBarrier::onExit() {
    if (getParent() != nullptr) {
        if (ChapterController* controller = ChapterController::existingInstance()) {
            if (LayerFrame* frame = registeredFrame(controller)) frame->setFrameEnabled(true);
        }
    }
    // onBack() clears m_bNotBack, and the main music then resumes. While the flag is set, as when
    // a fight is about to open, the music is left alone.
    if (!m_bNotBack) SoundUtils::playSoundMusic("main_1");
    engine::ui::LayoutReader::destroyInstance();
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UIBarrier");
    Layer::onExit();
}

// A one-shot step scheduled by onBack(), which takes the panel out of its parent outside the touch
// callback that asked for it. Removal comes last because it may drop the final reference, after
// which no member may be touched.
void LayerBarrier::update(float) {
    unscheduleUpdate();
    removeFromParent();
}

void LayerBarrier::playEnterAnimation() {
    for (engine::ui::Button* box : m_ui.pBtnBox) growIn(box);
    growIn(m_ui.pBtnSweep1);
    growIn(m_ui.pBtnSweep10);
}

// Turns a barrier's place in the chapter into a scroll fraction, (k - 2) / (count - 2). With ten
// barriers, the third gives 1/8 and the tenth 8/8, the far end. The first two need no scrolling,
// and a list of two or fewer is left alone, which also keeps the divisor above zero.
void LayerBarrier::fixBarrierPosition(int barrierId) {
    if (m_mapBarrierNode.empty()) return;
    engine::log("************* scroll barrierId %d", barrierId);
    const int n = static_cast<int>(m_mapBarrierNode.size()) - 2;
    const int k = ChapterModel::getInstance()->getBarrierLogicOrder(barrierId);
    if (n >= 1 && k >= 3) setBarrierScrollPositionPercent(static_cast<float>(k - 2) / static_cast<float>(n));
}

// Takes a fraction from 0 to 1, despite the name, and clamps it; the scroll view wants 0 to 100,
// so 0.125 becomes 12.5.
void LayerBarrier::setBarrierScrollPositionPercent(float percent) {
    engine::log("************* scroll percent %f", static_cast<double>(percent));
    if (m_ui.pScrollBarrierList == nullptr) return;
    const float p = std::clamp(percent, 0.0f, 1.0f);
    m_ui.pScrollBarrierList->scrollToPercentHorizontal(p * 100.0f, kScrollTime, true);
}

// A level that is not enabled is hidden as well as blocked. Values other than normal and hard find
// no button and are ignored.
void LayerBarrier::enabledBarrierLv(BARRIER_LEVEL level, bool enabled) {
    engine::ui::Button* button = level == BARRIER_LEVEL_NORMAL ? m_ui.pBtnNormal
                                 : level == BARRIER_LEVEL_HARD ? m_ui.pBtnHard
                                                               : nullptr;
    if (button == nullptr) return;
    button->setEnabled(enabled);
    button->setBright(enabled);
    button->setVisible(enabled);
}

// Shared entry for the buttons: BEGAN gives the click sound, ENDED performs the action, and other
// touch types do nothing. The sender is not used, which is why the fight listener can pass null.
void LayerBarrier::onBtnClicked(engine::Ref*, engine::ui::Widget::TouchEventType type, int tag) {
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    if (type != TouchType::ENDED) return;
    switch (tag) {
        case UI_BARRIER_WIDGET_BACK: onBack(); break;
        case UI_BARRIER_WIDGET_BOX1:
        case UI_BARRIER_WIDGET_BOX2:
        // Turns the tag into a box index from 1 to 3, the numbering ChapterModel is asked with;
        // the widget arrays count from 0.
        case UI_BARRIER_WIDGET_BOX3: onStarBox(tag - UI_BARRIER_WIDGET_BOX1 + 1); break;
        case UI_BARRIER_WIDGET_NORMAL:
        // The difference of the tags is cast straight to BARRIER_LEVEL, so the two tags must keep
        // the same order and spacing as the enum values.
        case UI_BARRIER_WIDGET_HARD: selectBarrierLv(static_cast<BARRIER_LEVEL>(tag - UI_BARRIER_WIDGET_NORMAL)); break;
        case UI_BARRIER_WIDGET_SWEEP1:
        case UI_BARRIER_WIDGET_SWEEP10: onSweep(tag); break;
        case UI_BARRIER_WIDGET_FIGHT: onFight(); break;
        case UI_BARRIER_WIDGET_BUY_OK: onBuyReset(); break;
        case UI_BARRIER_WIDGET_BUY_CANCEL:
        case UI_BARRIER_WIDGET_BUY_CLOSE: show(m_ui.pVip1Root, false); break;
        case UI_BARRIER_WIDGET_VIP_OK: routes::vipScene.push(Panel_Type_Recharge, -1); break;
        case UI_BARRIER_WIDGET_VIP_CANCEL:
        case UI_BARRIER_WIDGET_VIP_CLOSE: show(m_ui.pVip2Root, false); break;
        default: break;
    }
}

// There are two ways out: with the back flag set the whole scene is popped, otherwise the panel
// alone is removed by update(). The music flag is cleared before either, because onExit() reads
// it.
void LayerBarrier::onBack() {
    m_bNotBack = false;
    if (SceneChapter::getBarrierBackFlag()) {
        engine::Director::getInstance()->popScene();
        return;
    }
    scheduleUpdate();
}

// A tap on a box has three outcomes: a tip if it was already taken, a claim through the controller
// if the stars suffice, or else a preview of its contents together with the stars it needs.
void LayerBarrier::onStarBox(int index) {
    ChapterModel* model = ChapterModel::getInstance();
    const int chapter = m_sStarReward.nChapterId;
    if (model->isGetStarReward(chapter, index)) {
        showTip(kTextBoxTaken);
        return;
    }
    std::map<int, int> rewards;
    // One call gives two results: the stars needed are returned, and the map is filled with item
    // ids and counts.
    const int need = model->getStarRewardsByLv(chapter, index, rewards);
    if (m_sStarReward.nCurStar >= need) {
        ChapterController::getInstance()->handleStarReward(index);
        return;
    }
    if (m_ui.pPnlStar == nullptr || m_ui.pPnlStarContent == nullptr) return;
    m_ui.pPnlStar->setVisible(true);
    SoundUtils::playSoundEffect("tanchuang");
    if (m_ui.pImgStarBg != nullptr) ActionCreator::runCommDlgAction(m_ui.pImgStarBg, nullptr);
    // The content panel is reused for all three boxes, so the items of the previous preview have
    // to go first.
    m_ui.pPnlStarContent->removeAllChildren();
    const engine::Size size = m_ui.pPnlStarContent->getContentSize();
    int i = 0;
    for (const auto& [id, count] : rewards) {
        // Each reward needs its row in the tool table, because the item name below is read from
        // it.
        const RowData* row = rowOrLog(DataManager::getInstance()->searchToolById(id), "LayerBarrier", DATA_TOOL, id);
        ENGINE_FAIL_IF(row == nullptr, "_row != nullptr");
        // Lays the items out three to a row, at 1/6, 3/6 and 5/6 of the width, with rows at 3/4
        // and 1/4 of the height. In a panel of 600 by 200, i = 4 falls in the middle of the second
        // row, at 300, 50. From i = 6 on, y is below zero, so the grid holds six items.
        const engine::Vec2 at(size.width / 6 * static_cast<float>(2 * (i % 3) + 1),
                              0.75f * size.height - 0.5f * size.height * static_cast<float>(i / 3));
        // Counted before the icon is created, so an item without an icon still takes its place and
        // shows its name there.
        ++i;
        if (UIToolHeader* icon = UIToolHeader::create(id)) {
            icon->checkChip(id);
            icon->setNumEx(count, Color3B::WHITE);
            icon->setPosition(at);
            m_ui.pPnlStarContent->addChild(icon);
        }
        engine::ui::Text* name =
            engine::ui::Text::create(row->getStringData("itemName"), SystemUtils::getFontFileName(), 18);
        setTextAddStroke(name, kNameStroke, 2);
        name->setPosition(at + engine::Vec2(0, -10));
        m_ui.pPnlStarContent->addChild(name);
    }
    setAtlas(m_ui.pAtlasNum3, need);
}

// The checks run from cheap to costly: a selection, three stars, the unlock condition, remaining
// tries, and finally the controller's own check. The first that fails ends the call, nearly always
// with a message to the player.
void LayerBarrier::onSweep(int tag) {
    if (m_nSelectedBarrierId == -1) return;
    if (m_nShownStar < 3) {
        showTip(kTextThreeStars);
        return;
    }
    if (tag == UI_BARRIER_WIDGET_SWEEP1) {
        if (!GuideManager::getInstance()->isFunctionOpen(FUNC_SWEEP, true)) return;
    } else {
        const RowData* row = DataManager::getInstance()->getDTFunctionLevel() != nullptr
                                 ? DataManager::getInstance()->getDTFunctionLevel()->searchDataById(kSweepTenFunction)
                                 : nullptr;
        // Without its row the level path stays shut; the VIP path still opens the ten sweeps.
        if (row == nullptr)
            logMissingRow("LayerBarrier", DATA_FUNCTION_LEVEL, kSweepTenFunction, "ten sweeps need the VIP level");
        // The largest int stands in for a missing row, a level no hero reaches, so the comparison
        // below rests on the VIP level alone.
        const int level = row != nullptr ? row->getIntData("avlLv") : std::numeric_limits<int>::max();
        const int vip = ChapterModel::getVipLvBySweepFunc();
        // Either condition is enough: with avlLv 40 and a VIP threshold of 3, a level 25 hero at
        // VIP 3 passes, and so does a level 40 hero at VIP 0.
        const bool open =
            HeroModel::getInstance()->getMainHeroLevel() >= level || VipModel::getInstance()->getCurVipLv() >= vip;
        if (!open) {
            CustomTips::showUtf8(commonText(kTextSweepLevel) + std::to_string(level) + commonText(kTextSweepVip) +
                                     std::to_string(vip) + commonText(kTextSweepEnd),
                                 kTipBackground, 35, kTipColour);
            return;
        }
    }
    if (!checkLeftTimesWithVip()) return;
    const int times = tag == UI_BARRIER_WIDGET_SWEEP1 ? 1 : 10;
    std::string msg;
    int count = 0;
    // Zero or more means the sweep can start, -2 asks for count tickets to be paid in gold, -3
    // means power has to be bought, and any other negative value comes with a text in msg.
    const int r = ChapterController::getInstance()->handlePreStartSweep(times, msg, count);
    if (r >= 0) {
        openSweep(times, count, 0);
    } else if (r == -2) {
        const int price = BarrierModel::getInstance()->getSweepPrice();
        // The 1LL makes the product 64-bit before it is narrowed for display: 10 times 300,000,000
        // is 3,000,000,000, which no longer fits a 32-bit int.
        const std::string question = commonText(kTextTicketGold) + std::to_string(saturatedInt(1LL * count * price)) +
                                     commonText(kTextTicketCount) + std::to_string(count) + commonText(kTextTicketEnd);
        // The question may outlive the panel's place in the tree: the answer keeps it alive.
        retain();
        // The deleter calls release() instead of delete, giving back the reference taken just
        // above. The callback holds a copy, so the panel stays valid until the callback itself is
        // destroyed, whichever answer is given.
        std::shared_ptr<LayerBarrier> panel(this, [](LayerBarrier* kept) { kept->release(); });
        CustomPop::showUtf8(
            question,
            [panel, times, count, price](engine::Ref*, CustomRetType answer) {
                // Being alive is not enough: a panel that has left the tree must not open a sweep,
                // so a missing parent ends the matter.
                if (answer != CustomRetType::Ok || panel->getParent() == nullptr) return;
                // Gold is read when the answer comes and not when the question was asked, since it
                // may have changed in between.
                if (gold() < 1LL * count * price) {
                    addToRunningScene(CustomGoldTips::create());
                } else {
                    // The last argument marks this sweep as paid with gold; the direct path above
                    // passes 0.
                    panel->openSweep(times, count, 1);
                }
            },
            CustomPopType::OkCancel);
    } else if (r == -3) {
        addToRunningScene(LayerCommonBuy::create(COMMON_BUY_POWER));
    } else {
        showMessage(msg);
    }
}

// The sweep layer gets the cost shown on the panel and is placed one step above the barrier panel.
// It becomes a child of this layer, so it leaves the tree together with it.
void LayerBarrier::openSweep(int times, int count, int payFlag) {
    LayerSweep* sweep = LayerSweep::create(m_nShownCost, times, count, payFlag);
    if (sweep == nullptr) return;
    sweep->setLogicParent(this);
    addChild(sweep, (m_ui.pPnlBarrier != nullptr ? m_ui.pPnlBarrier->getLocalZOrder() : 0) + 1);
}

void LayerBarrier::onFight() {
    if (m_nSelectedBarrierId == -1) return;
    if (!checkLeftTimesWithVip()) return;
    std::string msg;
    if (ChapterController::getInstance()->handleFight(msg) == -1) {
        showMessage(msg);
        return;
    }
    // Cleared before the push, so that another tap during the change of scene cannot push a second
    // formation scene.
    m_bFightEnabled = false;
    routes::formationScene.push(FORMATION_MODE_BARRIER);
}

// The dialog closes whatever happens next. A negative result from the pre-check leads to the gold
// tip, and the reset request is not sent.
void LayerBarrier::onBuyReset() {
    show(m_ui.pVip1Root, false);
    ChapterController* controller = ChapterController::getInstance();
    if (controller->handlePreResetBarrier() < 0) {
        addToRunningScene(CustomGoldTips::create());
        return;
    }
    controller->handleResetBarrier();
}

// Receives the notices from the models and the controller. The type behind notice->data is fixed
// by the id alone, so a sender and its case here must agree on it; nothing checks the cast.
void LayerBarrier::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    switch (notice->id) {
        case OBS_PARAM_TYPE_CHAPTER_DETAIL:
            updateChapterInfo(static_cast<tagUI_CHAPTER_DETAIL_PARAM*>(notice->data));
            break;
        case OBS_PARAM_TYPE_BARRIER_LIST:
            updateBarrierList(static_cast<tagUI_BARRIER_LIST_PARAM*>(notice->data));
            // The shop check waits for the scheduler so that it does not run inside the notice.
            // The key is given up before the work starts, which leaves it free if another list
            // arrives meanwhile.
            scheduleOnce(
                [this](float) {
                    unschedule(kShopKey);
                    if (MysteryShopModel::getInstance()->isEntranceDue()) showMysteryShop();
                },
                0.0f, kShopKey);
            break;
        case OBS_PARAM_TYPE_BARRIER_INFO:
            updateBarrierInfo(static_cast<tagUI_BARRIER_INFO_PARAM*>(notice->data));
            break;
        case OBS_PARAM_TYPE_BARRIER_LEVEL:
            if (notice->data != nullptr) selectBarrierLv(*static_cast<BARRIER_LEVEL*>(notice->data));
            break;
        case OBS_PARAM_TYPE_STAR_REWARD: updateStarReward(static_cast<tagUI_STAR_REWARD_PARAM*>(notice->data)); break;
        // The payload is the number of the box just claimed. Its contents are looked up again from
        // the model, using the chapter remembered from the last star reward notice.
        case OBS_PARAM_TYPE_GET_STAR_REWARD: {
            if (notice->data == nullptr) break;
            std::map<int, int> rewards;
            ChapterModel::getInstance()->getStarRewardsByLv(m_sStarReward.nChapterId, *static_cast<int*>(notice->data),
                                                            rewards);
            std::vector<PopRewardItem*> items;
            for (const auto& [id, count] : rewards) items.push_back(new PopRewardItem_Tool(id, count));
            PopReward::show(items, nullptr);
            break;
        }
        // Opening and ending share one path: the id decides between showing and hiding, and the
        // kind decides which of the two marks is affected.
        case DOUBLE_BONUS_OPENED:
        case DOUBLE_BONUS_ENDED: {
            if (notice->data == nullptr) break;
            const bool opened = notice->id == DOUBLE_BONUS_OPENED;
            const auto kind = *static_cast<DOUBLE_BONUS_TYPE*>(notice->data);
            if (kind == DOUBLE_BONUS_BARRIER_EASY) showDoubleBonusTips_Lv0(opened);
            if (kind == DOUBLE_BONUS_BARRIER_HARD) showDoubleBonusTips_Lv1(opened);
            break;
        }
        default: break;
    }
}

void LayerBarrier::updateChapterInfo(tagUI_CHAPTER_DETAIL_PARAM* param) {
    if (param == nullptr) return;
    SoundUtils::playSoundMusic("chapter_" + std::to_string(ChapterModel::getMusicNameIndex(param->nChapterId)));
    // A chapter with the normal level alone offers no choice, so both buttons stay hidden. With
    // eMaxLv at 1, levels 0 and 1 are both enabled.
    if (param->eMaxLv >= 1) {
        for (int level = 0; level <= param->eMaxLv; ++level) enabledBarrierLv(static_cast<BARRIER_LEVEL>(level), true);
    }
    if (param->bNewLv) showNewLv(param->eCurLv);
}

// Rebuilds the row of barriers from scratch. An empty list is ignored and leaves the old row in
// place.
void LayerBarrier::updateBarrierList(tagUI_BARRIER_LIST_PARAM* param) {
    if (param == nullptr || param->vcBarrierParam.empty() || m_ui.pScrollBarrierList == nullptr) return;
    engine::ui::ScrollView* list = m_ui.pScrollBarrierList;
    list->removeAllChildren();
    list->jumpToLeft();
    // The map holds bare pointers to children of the list, which have just been removed, so it
    // must be emptied before anything looks a node up. Resetting the selection to -1 makes the
    // next onBarrierSelected() mark its node even when the id is the same as before.
    m_mapBarrierNode.clear();
    m_nSelectedBarrierId = -1;
    const float count = static_cast<float>(param->vcBarrierParam.size());
    int i = 0;
    for (tagUI_BARRIER_PARAM& entry : param->vcBarrierParam) {
        BarrierNode* node = BarrierNode::create(&entry);
        if (node != nullptr) {
            m_mapBarrierNode[entry.nBarrierId] = node;
            // Set before the position is worked out, because y is half the inner container's
            // height. The width counts all entries, including one whose node could not be created.
            list->setInnerContainerSize(
                engine::Size(static_cast<float>(static_cast<int>(count * kNodeStep + 20)), kListHeight));
            const engine::Vec2 at(static_cast<float>(i) * kNodeStep + 151, list->getInnerContainerSize().height / 2);
            node->setPosition(at);
            node->setOriPosition(at);
            list->addChild(node);
            node->setLogicParentLayer(this);
        }
        // Advances for a failed node too, so later barriers keep their places and a gap is left
        // instead.
        ++i;
    }
    // Copied into a member because the scheduled step runs after this call, when param may no
    // longer be valid.
    m_sPendingList = *param;
    scheduleOnce(
        [this](float) {
            unschedule(kListKey);
            // Works on a local copy, since selecting a barrier calls the controller, and a new
            // list arriving from there would overwrite m_sPendingList halfway through.
            const tagUI_BARRIER_LIST_PARAM list = m_sPendingList;
            onBarrierSelected(list.nSelectedBarrier);
            fixBarrierPosition(list.nScrollBarrier);
            if (list.nNewBarrier != -1) showNewBarrier(list.nNewBarrier);
            // The marker for a newly opened level has done its job once that level is the one on
            // show.
            if (list.eSelectedLv == list.eOpenedLv) show(m_pAniNewLv, false);
        },
        0.0f, kListKey);
}

// Moves the highlight from the old node to the new one. With -1 as the old id the search finds
// nothing, so there is simply no node to clear. The controller is told even if the same barrier is
// chosen again.
void LayerBarrier::onBarrierSelected(int barrierId) {
    if (barrierId != m_nSelectedBarrierId) {
        const auto old = m_mapBarrierNode.find(m_nSelectedBarrierId);
        if (old != m_mapBarrierNode.end()) old->second->updateSelected(false);
        const auto now = m_mapBarrierNode.find(barrierId);
        if (now != m_mapBarrierNode.end()) now->second->updateSelected(true);
        m_nSelectedBarrierId = barrierId;
    }
    ChapterController::getInstance()->onBarrierSelected(barrierId);
}

void LayerBarrier::showNewBarrier(int barrierId) {
    const auto found = m_mapBarrierNode.find(barrierId);
    if (found != m_mapBarrierNode.end()) found->second->updateNewFlag(true);
}

void LayerBarrier::showNewLv(BARRIER_LEVEL level) {
    engine::ui::Button* button = level == BARRIER_LEVEL_NORMAL ? m_ui.pBtnNormal
                                 : level == BARRIER_LEVEL_HARD ? m_ui.pBtnHard
                                                               : nullptr;
    if (button == nullptr || m_pAniNewLv == nullptr) return;
    m_pAniNewLv->setPosition(button->getPosition());
    m_pAniNewLv->setVisible(true);
}

// Fills the detail side for one barrier and remembers its cost and stars, which later calls need:
// the cost for updatePower() and openSweep(), the stars for onSweep().
void LayerBarrier::updateBarrierInfo(tagUI_BARRIER_INFO_PARAM* param) {
    if (param == nullptr) return;
    m_nShownCost = param->cost;
    if (m_ui.pImgDropLine != nullptr) m_ui.pImgDropLine->removeAllChildren();
    setText(m_ui.pLabBarrierName, param->title);
    setText(m_ui.pLabBarrierDesc, param->des);
    int i = 0;
    for (const auto& [id, look] : param->mapRewardShow) {
        UIToolHeader* icon = UIToolHeader::create(id);
        if (icon == nullptr || m_ui.pImgDropLine == nullptr) continue;
        icon->setToolId(id);
        // The second element of look, when there is one, sets the icon's quality; shorter lists
        // leave the icon as it was created.
        if (look.size() > 1) icon->setIconQua(look[1]);
        icon->setTipsEnabled(true);
        m_ui.pImgDropLine->addChild(icon);
        icon->setVisible(true);
        icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        icon->setPosition(engine::Vec2(static_cast<float>(i) * kDropStep + 80, -50));
        // Reached just for icons that were added, so a failed one leaves no gap in the row, unlike
        // in the barrier list.
        ++i;
    }
    setText(m_ui.pLabCoin, std::to_string(param->coin));
    setText(m_ui.pLabExp, std::to_string(param->exp));
    setText(m_ui.pLabPower, std::to_string(param->curPower) + "/" + std::to_string(param->cost));
    updateDayCount(param->id);
    show(m_pAniFight, param->bHasRecord);
    // The sweep buttons follow the fight armature's actual state and not bHasRecord, so they are
    // hidden as well when the armature could not be created.
    const bool fightShown = m_pAniFight != nullptr && m_pAniFight->isVisible();
    show(m_ui.pBtnSweep1, fightShown);
    show(m_ui.pBtnSweep10, fightShown);
    m_nShownStar = param->star;
    // Comes last because it may replace the scene, and because the labels and remembered values
    // should be up to date if it stops and the panel stays.
    if (ChapterController::getInstance()->getEnterNextBarrier()) continueToNextBarrier();
}

// Ends the automatic advance and hands the panel back to the player: the loading node goes from
// the frame, and the flag is cleared so that the next barrier info does not start a fight by
// itself.
void LayerBarrier::endNextBarrier() {
    ChapterController* controller = ChapterController::getInstance();
    if (LayerFrame* frame = registeredFrame(controller)) {
        if (engine::Node* loading = frame->getChildByName(kLoadingName)) loading->removeFromParent();
    }
    controller->setEnterNextBarrier(false);
}

// Goes straight from one fight to the next without the formation scene. It gives up if no barrier
// is current, the shop entrance is due, no tries are left or the controller refuses the fight;
// each of these paths goes through endNextBarrier().
void LayerBarrier::continueToNextBarrier() {
    ChapterController* controller = ChapterController::getInstance();
    if (controller->getCurrSelectedBarrier() == -1 || MysteryShopModel::getInstance()->isEntranceDue()) {
        endNextBarrier();
        return;
    }
    if (!checkLeftTimesWithVip()) {
        endNextBarrier();
        return;
    }
    std::string msg;
    if (controller->handleFight(msg) == -1) {
        // The loading node is taken away before the message, so the player reads it over the
        // normal panel.
        endNextBarrier();
        showMessage(msg);
        return;
    }
    m_bFightEnabled = false;
    // Only the flag is cleared on success; the loading node stays up while the fight loading scene
    // takes over.
    controller->setEnterNextBarrier(false);
    const int barrier = controller->getCurrSelectedBarrier();
    routes::fightLoading.replace(FIGHT_TYPE_CHAPTER, barrier);
    FightController::sendPVEFightMsg(barrier);
}

void LayerBarrier::showMysteryShop() { routes::mysteryShopEntrance.open(getLocalZOrder() + 1); }

// Switches the list between normal and hard. If the controller turns the level down, a tip appears
// and m_eShownLv keeps its old value, so the buttons still match the list.
void LayerBarrier::selectBarrierLv(BARRIER_LEVEL level) {
    // The map is tested too because, before the first list, m_eShownLv may already equal the
    // requested level although nothing has been loaded yet.
    if (!m_mapBarrierNode.empty() && level == m_eShownLv) return;
    if (!ChapterController::getInstance()->onBarrierLevelSelected(level)) {
        showTip(kTextLevelClosed);
        return;
    }
    playEnterAnimation();
    m_eShownLv = level;
    if (m_ui.pBtnNormal == nullptr || m_ui.pBtnHard == nullptr) return;
    // The chosen level gets the picture ending in _2 and the other the one ending in _1.
    // Visibility is not touched here, so a button hidden by enabledBarrierLv() stays hidden.
    if (level == BARRIER_LEVEL_NORMAL) {
        m_ui.pBtnNormal->setEnabled(true);
        m_ui.pBtnNormal->setBright(true);
        m_ui.pBtnNormal->loadTextureNormal("Image/UIBarrier/Button/btn_putong_2.png");
        m_ui.pBtnHard->loadTextureNormal("Image/UIBarrier/Button/btn_jingying_1.png");
    } else if (level == BARRIER_LEVEL_HARD) {
        m_ui.pBtnHard->setEnabled(true);
        m_ui.pBtnHard->setBright(true);
        m_ui.pBtnHard->loadTextureNormal("Image/UIBarrier/Button/btn_jingying_2.png");
        m_ui.pBtnNormal->loadTextureNormal("Image/UIBarrier/Button/btn_putong_1.png");
    }
}

// Takes an index from 0 to 2, used unchecked for three arrays. Repeated calls with the same value
// are harmless: existing glows are kept, and missing ones are skipped on removal.
void LayerBarrier::setBoxGlow(int index, bool glow) {
    const auto n = static_cast<size_t>(index);
    engine::ui::Button* box = m_ui.pBtnBox[n];
    if (!glow) {
        // The slot is set to null together with the removal, since the parent may have held the
        // last reference and the pointer would then dangle.
        for (engine::Armature** ani : {&m_pAniBoxBack[n], &m_pAniBoxFront[n]}) {
            if (*ani != nullptr) (*ani)->removeFromParent();
            *ani = nullptr;
        }
        return;
    }
    if (box == nullptr || box->getParent() == nullptr) return;
    // Two armatures enclose the box: at z order 5, the back glow goes to 4 and the front one to 6,
    // so the box is drawn between them.
    const struct {
        engine::Armature** slot;
        int z;
        const char* movement;
    } glows[] = {{&m_pAniBoxBack[n], -1, "back"}, {&m_pAniBoxFront[n], 1, "front"}};
    for (const auto& g : glows) {
        if (*g.slot != nullptr) continue;
        *g.slot = armature(kBoxGlowFile, "AniXingjijiangli");
        if (*g.slot == nullptr) continue;
        (*g.slot)->setPosition(box->getPosition());
        (*g.slot)->getAnimation()->play(g.movement);
        box->getParent()->addChild(*g.slot, box->getLocalZOrder() + g.z);
    }
}

// Refreshes star counts, box pictures and the progress bar for a chapter. The parameter is copied
// because onStarBox() and the claim notice need the chapter and star count later.
void LayerBarrier::updateStarReward(tagUI_STAR_REWARD_PARAM* param) {
    if (param == nullptr) return;
    m_sStarReward = *param;
    const int stars = m_sStarReward.nCurStar;
    setAtlas(m_ui.pAtlasNum1, stars);
    setAtlas(m_ui.pAtlasNum2, m_sStarReward.nMaxStar);
    ChapterModel* model = ChapterModel::getInstance();
    // Thresholds for the bar, beginning with 0 so that the first segment runs from no stars to the
    // first box. After the loop it holds four values.
    std::vector<int> t = {0};
    for (int k = 1; k <= 3; ++k) {
        std::map<int, int> rewards;
        const int need = model->getStarRewardsByLv(m_sStarReward.nChapterId, k, rewards);
        t.push_back(need);
        const auto n = static_cast<size_t>(k - 1);
        setAtlas(m_ui.pAtlasBoxStar[n], need);
        const std::string stem = "Image/UIChapter/Btn/img_baoxiang" + std::to_string(k);
        engine::ui::Button* box = m_ui.pBtnBox[n];
        // The claimed test comes before the star test, since a claimed box has enough stars as
        // well and would otherwise look claimable again.
        if (model->isGetStarReward(m_sStarReward.nChapterId, k)) {
            if (box != nullptr) box->loadTextures(stem + "_3.png", stem + "_3.png", "");
            setBoxGlow(k - 1, false);
        } else if (stars < need) {
            if (box != nullptr) box->loadTextures(stem + "_1_1.png", stem + "_1_2.png", "");
        } else {
            if (box != nullptr) box->loadTextures(stem + "_2_1.png", stem + "_2_2.png", "");
            setBoxGlow(k - 1, true);
        }
    }
    if (m_ui.pProgressStar == nullptr) return;
    // The bar gives each box a third of its length, however far apart the needs are. With needs 6,
    // 12 and 30 and 21 stars, segments 0 and 1 give f of 3.5 and 2.5 and are passed over; segment
    // 2 gives 9/18, so the bar stands at 2/3 + 0.5/3, about 83.3 percent. At 30 stars, i = 3 sets
    // it to 100.
    for (size_t i = 0; i <= 3; ++i) {
        if (stars < t[i]) continue;
        // Two equal needs leave a segment of no width: nothing to fill there.
        if (i < 3 && t[i + 1] == t[i]) continue;
        float f = 0.0f;
        if (i < 3) f = static_cast<float>(stars - t[i]) / static_cast<float>(t[i + 1] - t[i]);
        if (f < 1.0f) m_ui.pProgressStar->setPercent(100.0f * std::max(0.0f, static_cast<float>(i) / 3.0f + f / 3.0f));
    }
}

// The picture is found by its name among the children, so asking twice to show it adds no second
// one, and hiding an absent one does nothing. Inside this method and the next, the parameter hides
// the helper function called show.
void LayerBarrier::showDoubleBonusTips_Lv0(bool show) {
    if (m_ui.pImgBarrierInfoBg == nullptr) return;
    engine::Node* mark = m_ui.pImgBarrierInfoBg->getChildByName(kDoubleBonusName);
    if (show && mark == nullptr) {
        engine::ui::ImageView* image = engine::ui::ImageView::create(kDoubleBonusPicture);
        image->setPosition(engine::Vec2(220, 405));
        m_ui.pImgBarrierInfoBg->addChild(image, 0, kDoubleBonusName);
    } else if (!show && mark != nullptr) {
        mark->removeFromParent();
    }
}

// The hard bonus is shown by colour alone, and just while more tries remain than the usual total:
// 5 left of 3 is green, 3 left of 3 is white again even with the bonus running.
void LayerBarrier::showDoubleBonusTips_Lv1(bool show) {
    ChapterModel* model = ChapterModel::getInstance();
    const bool green = show && model->getBarrierLeftTimes(m_nSelectedBarrierId) >
                                   ChapterModel::getBarrierTotalTimes(m_nSelectedBarrierId);
    setColour(m_ui.pLabLeftTimes, green ? kBonusGreen : Color3B::WHITE);
}

// In the same order as the barrier's details, so that a sweep does not swap the two.
void LayerBarrier::updatePower(int power) {
    setText(m_ui.pLabPower, std::to_string(power) + "/" + std::to_string(m_nShownCost));
}

// The star preview has no button of its own here; releasing a touch on its panel closes it.
void LayerBarrier::onLayerTouched(engine::Ref*, engine::ui::Widget::TouchEventType type, int tag) {
    if (type == TouchType::ENDED && tag == UI_BARRIER_WIDGET_STAR_PANEL) show(m_ui.pPnlStar, false);
}

// Passing -1 means the selected barrier; if there is none either, the labels stay as they are.
void LayerBarrier::updateDayCount(int barrierId) {
    const int id = barrierId == -1 ? m_nSelectedBarrierId : barrierId;
    if (id == -1) return;
    ChapterModel* model = ChapterModel::getInstance();
    setText(m_ui.pLabLeftTimes, std::to_string(model->getBarrierLeftTimes(id)));
    setText(m_ui.pLabTotalTimes, "/" + std::to_string(ChapterModel::getBarrierTotalTimes(id)));
    if (m_ui.pLabLeftTimes != nullptr && m_ui.pLabTotalTimes != nullptr) {
        // The total is set right behind the count, whose width changes with its digits: a count at
        // x 335 that is 24 wide puts the total at 359. The text must therefore be set before the
        // width is read.
        m_ui.pLabTotalTimes->setPosition(m_ui.pLabLeftTimes->getPosition() +
                                         engine::Vec2(m_ui.pLabLeftTimes->getContentSize().width, 0));
    }
    DoubleBonusModel* bonus = DoubleBonusModel::getInstance();
    const BARRIER_LEVEL level = ChapterModel::getBarrierLv(id);
    // Both are called for either level, one of them with false, so a mark left by a barrier of the
    // other level is cleared.
    showDoubleBonusTips_Lv0(bonus->isDoubleBonusValid(DOUBLE_BONUS_BARRIER_EASY) && level == BARRIER_LEVEL_NORMAL);
    showDoubleBonusTips_Lv1(bonus->isDoubleBonusValid(DOUBLE_BONUS_BARRIER_HARD) && level == BARRIER_LEVEL_HARD);
}

// This is more than a query: with no tries left it also opens a dialog or tip. On false the player
// has been told already, so callers just stop.
bool LayerBarrier::checkLeftTimesWithVip() {
    const int left = ChapterModel::getInstance()->getBarrierLeftTimes(m_nSelectedBarrierId);
    if (left <= 0) checkBuyCondition();
    return left > 0;
}

// Picks one of three answers when the tries are used up: offer a reset if any remain, point to a
// VIP level that allows more of them, or say that no reset is possible.
void LayerBarrier::checkBuyCondition() {
    if (BarrierModel::getInstance()->getCurVipLeftTimes(m_nSelectedBarrierId) >= 1) {
        // Refreshed before the dialog appears, because the cost and the remaining resets belong to
        // the barrier that is selected now.
        updateVipData();
        show(m_ui.pVip1Root, true);
        return;
    }
    int times = 0;
    const int next = ChapterModel::getNextValidVip(times);
    // getNextValidVip() also reports through times how many resets that level allows. With a
    // current maximum of 2, a value of 3 opens the VIP dialog, while 2 would gain nothing and
    // falls through to the tip.
    if (times > ChapterModel::getCurMaxTimes()) {
        show(m_ui.pVip2Root, true);
        setText(m_ui.pLabCount, commonText(kTextVipCount) + std::to_string(times) + commonText(kTextVipCountEnd));
        if (m_ui.pImgVip2 != nullptr) m_ui.pImgVip2->loadTexture(getVipIcon(next));
        SoundUtils::playSoundEffect("tanchuang");
        if (m_ui.pImgDi != nullptr) ActionCreator::runCommDlgAction(m_ui.pImgDi, nullptr);
        return;
    }
    showTip(kTextNoReset);
}

void LayerBarrier::updateVipData() {
    if (m_ui.pVip1Root == nullptr || m_ui.pVip2Root == nullptr) return;
    BarrierModel* barriers = BarrierModel::getInstance();
    setText(m_ui.pLabCost, std::to_string(barriers->getBarrierResetCost(m_nSelectedBarrierId)));
    setText(m_ui.pLabLeftResets, std::to_string(barriers->getCurVipLeftTimes(m_nSelectedBarrierId)) + "/" +
                                     std::to_string(ChapterModel::getCurMaxTimes()));
}

// Builds the picture path from the number alone, so level 3 gives img_vip_3.png and a picture has
// to exist for each level passed in.
std::string LayerBarrier::getVipIcon(int vipLevel) {
    return "Image/UIVip/VipLv/img_vip_" + std::to_string(vipLevel) + ".png";
}
