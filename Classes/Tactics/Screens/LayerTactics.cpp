/*
 * Runs the tactics screen, where a scrolling list of tactics sits beside a panel that either
 * upgrades one of three rows with materials or refines the selected tactic. Widgets are bound once
 * in initUI, and the update methods then refill them from ModelTactics. Clicks pass through
 * onBtnClicked or onBtnSelTacticsClicked, which change the selected row, tactic or materials, or
 * send a request through TacticsController. The reply comes back to updateSelf, which redraws and
 * starts the effects. Upgrade effects compare the new model data with a snapshot taken just before
 * the request was sent, so that snapshot must not change while they run.
 */
#include "Tactics/Screens/LayerTactics.h"

#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "FormationModule/FormationModel.h"
#include "GuideModule/GuideManager.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "Tactics/ModelTactics.h"
#include "Tactics/Screens/LayerAddMat.h"
#include "Tactics/TacticsController.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/ArmatureEnd.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutParameter.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using engine::Color3B;

constexpr const char* kTipBackground = "Image/Icon/global/img_tishi_di.png";
const Color3B kTipColour(249, 238, 130);
const Color3B kCountStroke(118, 17, 0);
const Color3B kNameStroke(121, 3, 3);
const Color3B kLockedStroke(33, 2, 2);
const Color3B kLevelStroke(128, 26, 26);
const Color3B kExpStroke(78, 42, 32);
const Color3B kGreenStroke(29, 47, 7);
const Color3B kRedStroke(27, 1, 1);

// The UI font with an outline of this colour and width.
std::function<void(engine::ui::Text*)> font(const Color3B& outline, float width) {
    // Colour and width are captured by value, so the returned function does not depend on the
    // lifetime of the arguments given to font().
    return [outline, width](engine::ui::Text* label) {
        useUiFont(label);
        setTextAddStroke(label, outline, width);
    };
}
// Distance between the left edges of two neighbouring cells, with the gap included: cell 3 starts
// 375 to the right of cell 0. The gap itself is this step minus the cell width.
constexpr int kCellStep = 125;
// Shared by the entry slides and by the slide on a view switch. Each of them displaces a widget by
// this much and moves it back by the same amount, so the widget ends where it began.
constexpr float kSlideDistance = 450.0f;
constexpr float kSlideTime = 0.5f;
constexpr float kBlinkTime = 0.5f;

// Row ids in the common text table, read through commonText. The kText ids fill labels and the
// kTip ids are shown by showTip, so a changed number must exist in that table.
constexpr int kTextLevel = 20101;
constexpr int kTextLocked = 10099;
constexpr int kTextUnlockAt = 20142;
constexpr int kTextRefineLevel = 20140;
constexpr int kTextCellLevel = 20139;
constexpr int kTextCellLocked = 20329;
constexpr int kTextCellNeed = 20107;
constexpr int kTextNoneInUse = 20138;
constexpr int kTextTopLevel = 20137;
constexpr int kTextNotRefinable = 20143;
constexpr int kTextRefinable = 20144;
constexpr int kTextRefineTop = 20145;
constexpr int kTipNoMaterialOwned = 20128;
constexpr int kTipNoMaterialPlaced = 20129;
constexpr int kTipRowTop = 20130;
constexpr int kTipInUse = 20131;
constexpr int kTipNotActivated = 20132;
constexpr int kTipRefineTop = 20133;
constexpr int kTipRefineMaterial = 20134;
constexpr int kTipRefineCoin = 20135;
constexpr int kTipRefineRows = 20136;

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

void showTip(int id) { CustomTips::showUtf8(commonText(id), kTipBackground, 35, kTipColour); }

// Sets the fill colour alone, at full opacity. The callers set text and outline with
// setTextOutlined first and then colour the result here.
void setColour(engine::ui::Text* label, const Color3B& colour) {
    if (label != nullptr) label->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
}

// Accepts null so that callers can pass a widget whose name was not found in the layout without
// testing it first.
template <class W>
void show(W* widget, bool shown) {
    if (widget != nullptr) widget->setVisible(shown);
}

// A pressed button is highlighted and also disabled, so the current tab or cell cannot be clicked
// a second time. It stays that way until it is released here, which is why callers release the
// whole group when they choose another.
void setPressed(engine::ui::Button* button, bool pressed) {
    if (button == nullptr) return;
    button->setHighlighted(pressed);
    button->setEnabled(!pressed);
}

// Turns a fraction into the number in front of a percent sign, so 0.25 is formatted as 25. Callers
// append the sign themselves.
std::string percent(float fraction) { return StringFormat::floatToStr(fraction * 100.0f); }

std::string tacticsAttribute(const tacticsData& t) { return percent(t.attrValue) + "% " + t.attri.name; }

int coins() { return MainModel::getInstance()->getMainParam()->coin; }

// A template with no entry in the tool model counts as zero owned.
int ownedCount(int templateId) {
    const tagTOOL_INFO* owned = ToolModel::getInstance()->GetToolInfoBytemplateId(templateId);
    return owned != nullptr ? owned->stack : 0;
}

// Below the top level a row needs a positive amount to grow; anything else looks full.
bool rowAtTop(const curRowData& row) { return row.level >= LayerTactics::kTopRowLevel || row.expNeed <= 0; }

// True when each row has reached its own required level. A need missing from the list counts as 0:
// with needs 10 and 10 and row levels 10, 12 and 3, the third row is compared with 0 and passes.
bool rowsReach(const tacticsData& t) {
    ModelTactics* model = ModelTactics::getInstance();
    for (int r = 0; r < kRowCount; ++r) {
        const int need = r < static_cast<int>(t.rowLevelNeed.size()) ? t.rowLevelNeed[static_cast<size_t>(r)] : 0;
        if (model->getCurRowData(static_cast<eRowType>(r)).level < need) return false;
    }
    return true;
}

// The labels show a single number for the requirement, and this is the first row's. The decision
// whether a tactic can be refined uses rowsReach instead, which looks at each row's need.
int firstNeed(const tacticsData& t) { return t.rowLevelNeed.empty() ? 0 : t.rowLevelNeed.front(); }

// One cycle takes a second and repeats until the node's actions are stopped, as the two
// unLoadPreview methods do. A new action is built on each call because an action drives one node
// at a time.
engine::Action* blink() {
    return engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(kBlinkTime), engine::FadeOut::create(kBlinkTime)}));
}

// Slides a widget in by `distance` from where its margin is widened, then puts the margin back.
void slideIn(engine::ui::Widget* widget, bool fromRight) {
    if (widget == nullptr) return;
    engine::ui::LayoutParameter* parameter = widget->getLayoutParameter();
    if (parameter == nullptr) return;
    // Worked example from the right: a left margin of 20 is widened to 470, the move carries the
    // widget 450 to the left, and the margin then returns to 20, which is where the widget now
    // stands.
    const engine::ui::Margin kept = parameter->getMargin();
    engine::ui::Margin widened = kept;
    if (fromRight) {
        widened.left += kSlideDistance;
    } else {
        widened.right += kSlideDistance;
    }
    parameter->setMargin(widened);
    if (auto* parent = dynamic_cast<engine::ui::Layout*>(widget->getParent())) parent->requestDoLayout();
    const float dx = fromRight ? -kSlideDistance : kSlideDistance;
    widget->runAction(
        engine::Sequence::create({engine::EaseSineOut::create(engine::MoveBy::create(kSlideTime, engine::Vec2(dx, 0))),
                                  engine::CallFunc::create([widget, kept] {
                                      // The margin must go back once the move is over. If it
                                      // stayed widened, the next layout pass would place the
                                      // widget 450 away from its resting position again.
                                      if (engine::ui::LayoutParameter* now = widget->getLayoutParameter())
                                          now->setMargin(kept);
                                      if (auto* parent = dynamic_cast<engine::ui::Layout*>(widget->getParent()))
                                          parent->requestDoLayout();
                                  })}));
}

}  // namespace

LayerTactics::LayerTactics() : mObservation(this) {}

LayerTactics::~LayerTactics() = default;

// The flag says how the screen was opened and is kept for leaving: update() pops a pushed scene
// and otherwise replaces it with the main city.
LayerTactics* LayerTactics::create(bool pushed) { return engine::createInitialised(new LayerTactics(), pushed); }

// Widgets are bound before the updates that fill them. If the server's first list has not arrived,
// the list is left undrawn here; onEnter requests it and the kTacticsList notice draws it. Fight
// power does not come from that list, so it is shown at once.
bool LayerTactics::init(bool pushed) {
    if (!Layer::init()) return false;
    m_isPushScene = pushed;
    initUI();
    if (ModelTactics::getInstance()->isInittedFromSvr()) updateTacticsDataList();
    updateDataFightPower();
    return true;
}

// Binding comes before the entry slides because tacticsEnterAni moves a panel that initRefineUI
// binds. With no root the method stops early and the slot and cell vectors stay empty, a state the
// later updates have to allow for.
void LayerTactics::initUI() {
    m_ui.m_pRoot = ScreenFrame("tactics screen", kLayoutFile)
                       .background("Image/Bg/img_bg_quanping.jpg")
                       .unfitted()
                       .headBar(
                           15, [this] { scheduleUpdate(); }, ScreenFrame::Click::onRelease)
                       .headOnRoot()
                       .addTo(this);
    if (m_ui.m_pRoot == nullptr) return;
    initRowUpMaterialData();
    initMainTacticsUI();
    initRowUpgradeUI();
    initRefineUI();
    rowEnterAni();
    tacticsEnterAni();
}

// Keeps the ids in the order of the price list, and that order matters: autoFill uses up earlier
// ids first, and the first id is the one whose source is shown when no material is owned. Clearing
// first keeps a second call from adding duplicates.
void LayerTactics::initRowUpMaterialData() {
    m_rowMaterialIds.clear();
    for (const rowUpMaterialPrice& material : ModelTactics::getInstance()->getRowUpMaterialPrices()) {
        m_rowMaterialIds.push_back(material.id);
    }
}

// Wraps onBtnClicked with a fixed flag, so one handler can serve the buttons and tell them apart
// without looking at the sender.
std::function<void(engine::Ref*, engine::ui::Widget::TouchEventType)> LayerTactics::flagged(int flag) {
    return [this, flag](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, flag); };
}

void LayerTactics::initMainTacticsUI() {
    engine::ui::Layout* root = m_ui.m_pRoot;
    bindWidgets(
        root, {{"Lab_Fc", &m_ui.m_pLabFc, font(Color3B(125, 63, 28), 3)},
               {"Lab_Count", &m_ui.m_pLabCount, font(kCountStroke, 3)},
               {"Button_lueduo", &m_ui.m_pBtnLueduo, nullptr, flagged(BTN_LUEDUO)},
               {"Lab_Front_Level", &m_ui.m_pLabFrontLevel, font(kLevelStroke, 2)},
               {"Lab_Middle_Level", &m_ui.m_pLabMiddleLevel, font(kLevelStroke, 2)},
               {"Lab_Back_Level", &m_ui.m_pLabBackLevel, font(kLevelStroke, 2)},
               {"Btn_Front", &m_ui.m_pBtnFront, [](engine::ui::Button* b) { setPressed(b, true); }, flagged(BTN_FRONT)},
               {"Btn_Middle", &m_ui.m_pBtnMiddle, nullptr, flagged(BTN_MIDDLE)},
               {"Btn_Back", &m_ui.m_pBtnBack, nullptr, flagged(BTN_BACK)},
               {"ScrollView_List", &m_ui.m_pScrollList},
               {"Lab_Tips", &m_ui.m_pLabTips, font(Color3B(0, 0, 0), 2)}});
    // This label needs its font and outline once and is not touched again, so a local pointer is
    // enough and no member keeps it.
    engine::ui::Text* tips3 = nullptr;
    bindWidgets(root, {{"Lab_Tips3", &tips3, font(Color3B(0, 0, 0), 2)}});

    engine::ui::Layout* cellTemplate = nullptr;
    bindWidgets(root, {{"Pnl_item", &cellTemplate}});
    if (cellTemplate == nullptr || m_ui.m_pScrollList == nullptr) return;
    const float w = cellTemplate->getContentSize().width;
    const engine::Size inner = m_ui.m_pScrollList->getInnerContainerSize();
    // The sum is the cell widths, the gaps between them and 20 of spare room at the end. Three
    // cells 110 wide would give 330 + 2 * 15 + 20 = 380. A width that is too small would leave the
    // last cells out of scrolling reach.
    m_ui.m_pScrollList->setInnerContainerSize(
        engine::Size(kTacticsCount * w + (kTacticsCount - 1) * (kCellStep - w) + 20, inner.height));
    const engine::Vec2 origin = cellTemplate->getPosition();
    for (int i = 0; i < kTacticsCount; ++i) {
        // The template itself serves as cell 0 and the others are clones of it. It already has its
        // place in the loaded layout, so further down just the clones are added to the list.
        engine::ui::Layout* panel = i == 0 ? cellTemplate : dynamic_cast<engine::ui::Layout*>(cellTemplate->clone());
        if (panel == nullptr) continue;
        tactics_List cell;
        cell.pPanel = panel;
        // A clone copies no callbacks: each cell binds its own.
        bindChildWidgets(panel,
                         {{"Btn_zhen", &cell.pBtnZhen, nullptr,
                           [this, i](engine::Ref* sender, TouchType type) { onBtnSelTacticsClicked(sender, type, i); }},
                          {"Img_flag", &cell.pImgFlag},
                          {"Lab_ZhenLv", &cell.pLabZhenLv, font(kNameStroke, 2)}});
        panel->setAnchorPoint(engine::Vec2(0, 0));
        // The origin was read before the loop, so each position is counted from the template's own
        // place and not from the previous cell.
        panel->setPosition(origin + engine::Vec2(static_cast<float>(kCellStep * i), 0));
        if (i > 0) m_ui.m_pScrollList->addChild(panel);
        // A cell's position in this vector pairs it with the tactic at the same index of the
        // model's list. Selection, redraws and the activation effect rely on that pairing.
        m_ui.m_vecTacticsList.push_back(cell);
    }
}

void LayerTactics::initRowUpgradeUI() {
    engine::ui::Layout* root = m_ui.m_pRoot;
    bindWidgets(root, {{"Img_rowLayer", &m_ui.m_pImgRowLayer},
                       {"Img_Position", &m_ui.m_pImgPosition},
                       {"Lab_Level", &m_ui.m_pLabLevel, font(kLevelStroke, 2)},
                       {"Lab_Exp", &m_ui.m_pLabExp, font(kExpStroke, 2)},
                       {"ProgressBar", &m_ui.m_pProgressBar},
                       {"ProgressBar_preview", &m_ui.m_pProgressBarPreview,
                        [](engine::ui::LoadingBar* bar) { bar->setPercent(0); }},
                       {"Lab_Coin", &m_ui.m_pLabCoin, useUiFont},
                       {"Btn_Auto", &m_ui.m_pBtnAuto, nullptr, flagged(BTN_AUTO)},
                       {"Btn_Str", &m_ui.m_pBtnStr, nullptr, flagged(BTN_STR)}});
    // The four lines stand for hp, atk, pdd and mdd, in that order. showRowNextLevelAttributes
    // writes them and upgradeRow reads them back by index, so the order must match in all three
    // places.
    for (int n = 1; n <= 4; ++n) {
        const std::string digit = std::to_string(n);
        // The strings are stored in an array because the binding list below takes bare c_str()
        // pointers, which have to stay valid until bindWidgets has used them.
        const std::string names[] = {"Img_Attributes" + digit, "Lab_Attributes" + digit, "Lab_Value" + digit,
                                     "Lab_ValueUp" + digit, "Img_Up" + digit};
        row_Attributes_Data line;
        bindWidgets(root, {{names[0].c_str(), &line.pImgAttributes},
                           {names[1].c_str(), &line.pLabAttributes},
                           {names[2].c_str(), &line.pLabValue},
                           {names[3].c_str(), &line.pLabValueUp},
                           {names[4].c_str(), &line.pImgUp}});
        m_ui.m_vecRowAttributes.push_back(line);
    }
    // The flags for the item and close buttons are computed by adding the slot number, so each
    // group of four must have consecutive values. onBtnClicked turns a close flag back into a slot
    // by subtracting BTN_CLOSE1.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::string item = "Btn_Item" + std::to_string(slot + 1);
        const std::string close = "Btn_Close" + std::to_string(slot + 1);
        engine::ui::Button* itemButton = nullptr;
        engine::ui::Button* closeButton = nullptr;
        bindWidgets(root, {{item.c_str(), &itemButton, nullptr, flagged(BTN_ITEM1 + slot)},
                           {close.c_str(), &closeButton, [](engine::ui::Button* b) { b->setVisible(false); },
                            flagged(BTN_CLOSE1 + slot)}});
        // Pushed even when the button was not found, so that the index in both vectors remains the
        // slot number. Users of these vectors therefore test for null.
        m_ui.m_vecBtnItem.push_back(itemButton);
        m_ui.m_vecBtnClose.push_back(closeButton);
    }
}

void LayerTactics::initRefineUI() {
    engine::ui::Layout* root = m_ui.m_pRoot;
    bindWidgets(root, {{"Img_refineLayer", &m_ui.m_pImgRefineLayer},
                       {"Pnl_ZhenFa", &m_ui.m_pPnlZhenFa},
                       {"Img_ZhenFaIcon", &m_ui.m_pImgZhenFaIcon},
                       {"Pnl_Item1", &m_ui.m_pPnlItem1},
                       {"Pnl_Item2", &m_ui.m_pPnlItem2},
                       {"Lab_TacticsName", &m_ui.m_pLabTacticsName, font(kNameStroke, 2)},
                       {"Lab_Activation", &m_ui.m_pLabActivation, font(kLockedStroke, 2)},
                       {"Lab_quality", &m_ui.m_pLabQuality, font(kNameStroke, 2)},
                       {"Lab_Attribute1", &m_ui.m_pLabAttribute1, font(kGreenStroke, 2)},
                       {"Lab_Attribute2", &m_ui.m_pLabAttribute2, font(kGreenStroke, 2)},
                       {"Lab_CountCoin", &m_ui.m_pLabCountCoin, useUiFont},
                       {"Lab_Tips4", &m_ui.m_pLabTips4, useUiFont},
                       {"Lab_CountMaterial", &m_ui.m_pLabCountMaterial, font(kGreenStroke, 2)},
                       {"Btn_Use", &m_ui.m_pBtnUse, nullptr, flagged(BTN_USE)},
                       {"Btn_Refine", &m_ui.m_pBtnRefine, nullptr, flagged(BTN_REFINE)}});
}

// The upper panel enters from the right and the tactic's panel from the left. A panel that is
// missing from the layout is skipped by slideIn.
void LayerTactics::rowEnterAni() {
    slideIn(m_ui.m_pRoot != nullptr ? engine::ui::Helper::seekWidgetByName(m_ui.m_pRoot, "Pnl_Up") : nullptr, true);
}

void LayerTactics::tacticsEnterAni() { slideIn(m_ui.m_pPnlZhenFa, false); }

void LayerTactics::onEnter() {
    Layer::onEnter();
    // A delay of 0 moves the work out of onEnter to the scheduler's next pass. With data already
    // present, an open refine view is redrawn, since owned materials may have changed while
    // another scene was on top. Otherwise the list is requested and drawing waits for the reply.
    scheduleOnce(
        [this](float) {
            unschedule(kSendKey);
            if (ModelTactics::getInstance()->isInittedFromSvr()) {
                if (m_isRefineView) updateDataRefineView();
            } else {
                TacticsController::getInstance();
                TacticsController::sendGetTacticsListMsg();
            }
        },
        0.0f, kSendKey);
}

// Leaving runs once, a frame after the back button.
void LayerTactics::update(float) {
    unscheduleUpdate();
    engine::Director* director = engine::Director::getInstance();
    // A pushed scene has its predecessor waiting on the stack and can simply be popped. A scene
    // that was not pushed has none to return to, so it is replaced by the main city.
    if (m_isPushScene) {
        director->popScene();
    } else {
        routes::mainCity.replace();
    }
}

bool LayerTactics::rowsReady() const { return ModelTactics::getInstance()->isInittedFromSvr(); }

// Redraws the whole list from the model and makes the tactic in use the selected one. When none is
// in use, the selected index keeps its value and the label shows a fixed text instead of an
// attribute.
void LayerTactics::updateTacticsDataList() {
    ModelTactics* model = ModelTactics::getInstance();
    const std::vector<tacticsData> list = model->getTacticsDataList();
    if (model->isUsedTactics()) {
        const int usingId = model->getCurUsingTacticsData().id;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].id == usingId) m_curTacticsIndex = static_cast<int>(i);
        }
        for (const tactics_List& cell : m_ui.m_vecTacticsList) {
            show(cell.pImgFlag, false);
            if (cell.pBtnZhen != nullptr) setPressed(cell.pBtnZhen, false);
        }
        setTextOutlined(m_ui.m_pLabCount, tacticsAttribute(model->getCurUsingTacticsData()), kCountStroke, 3);
    } else {
        setTextOutlined(m_ui.m_pLabCount, commonText(kTextNoneInUse), kCountStroke, 3);
    }
    // The model's list and the drawn cells may differ in number, so the loop covers just the
    // indexes that both have.
    const size_t cells = std::min(list.size(), m_ui.m_vecTacticsList.size());
    for (size_t i = 0; i < cells; ++i) {
        const tactics_List& cell = m_ui.m_vecTacticsList[i];
        const tacticsData& t = list[i];
        // The icon from an earlier draw is removed by its tag, or repeated list notices would pile
        // up icons. The new one must be added before the two setCell methods run, because they
        // look it up by the same tag to set its opacity.
        cell.pPanel->removeChildByTag(kIconTag);
        if (UIToolHeader* icon = UIToolHeader::create(t.resId)) {
            icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            icon->setScale(0.8f);
            icon->setPosition(engine::Vec2(3, 14));
            // Order -1 draws the icon behind the panel's children of order 0 and above, such as
            // the flag and the level label if they keep the default.
            cell.pPanel->addChild(icon, -1, kIconTag);
        }
        if (t.isActived) {
            setCellActive(cell, t);
        } else {
            setCellLocked(cell, t);
        }
        show(cell.pImgFlag, t.isUsing);
    }
    m_curRowType = ROW_TYPE_FRONT;
    updateRowView();
}

// Has to restore the icon to full opacity explicitly, since the same cell may have been drawn as
// locked, and so dimmed, before.
void LayerTactics::setCellActive(const tactics_List& cell, const tacticsData& t) {
    setTextOutlined(cell.pLabZhenLv, StringFormat::intNumChangeToCh(t.level) + commonText(kTextCellLevel), kNameStroke,
                    2);
    setColour(cell.pLabZhenLv, Color3B(255, 252, 34));
    if (engine::Node* icon = cell.pPanel->getChildByTag(kIconTag)) icon->setOpacity(255);
}

// The counterpart of setCellActive: it shows the required row level in place of the tactic's level
// and dims the icon to 200 of 255.
void LayerTactics::setCellLocked(const tactics_List& cell, const tacticsData& t) {
    setTextOutlined(cell.pLabZhenLv,
                    commonText(kTextCellLocked) + " " + std::to_string(firstNeed(t)) + " " + commonText(kTextCellNeed),
                    kLockedStroke, 2);
    setColour(cell.pLabZhenLv, Color3B(146, 122, 112));
    if (engine::Node* icon = cell.pPanel->getChildByTag(kIconTag)) icon->setOpacity(200);
}

void LayerTactics::updateDataFightPower() {
    setTextOutlined(m_ui.m_pLabFc, std::to_string(FormationModel::getInstance()->getFcTeam()), Color3B(125, 63, 28), 3);
}

// Receives the controller's notices after the model has been updated from a reply. An unknown id
// or a null parameter is ignored.
void LayerTactics::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    switch (notice->id) {
        case TacticsController::kTacticsList:
            updateTacticsDataList();
            updateDataFightPower();
            break;
        case TacticsController::kUseTactics:
            updateCurTacticsData();
            updateDataFightPower();
            break;
        case TacticsController::kUpgradeRow:
            // The spent materials must leave the selection before updateRowView runs. Its preview
            // adds the value of each selected id to the row's experience and would otherwise count
            // them again on top of the new amount.
            m_selMaterialIds.clear();
            playRowProgressBarAni();
            updateRowView();
            updateDataFightPower();
            // Compares the tactics' activation with the states that upgradeRow saved before
            // sending, so it belongs to this notice and not to a plain list refresh.
            updateNewActivedTactics();
            break;
        case TacticsController::kUpgradeTactics:
            playUpgradeTacAni();
            // The cell's label has to be rewritten before the refine view is redrawn, because that
            // view copies its level text from the cell. In the other order it would still show the
            // old level.
            updateTacticsQuality();
            updateDataRefineView();
            updateDataFightPower();
            break;
        default: break;
    }
}

void LayerTactics::onBtnSelTacticsClicked(engine::Ref* sender, TouchType type, int index) {
    if (type != TouchType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    // All cells are released before the clicked one is pressed, so exactly one stays highlighted
    // and disabled. The index is stored before the switch because the refine view draws whichever
    // tactic it points to.
    for (const tactics_List& cell : m_ui.m_vecTacticsList) setPressed(cell.pBtnZhen, false);
    setPressed(dynamic_cast<engine::ui::Button*>(sender), true);
    m_curTacticsIndex = index;
    switchRowAndRefineView(2);
}

// View 1 is the row upgrade and view 2 the refine panel. The selected materials are dropped either
// way, so units chosen for one row are not carried over to another.
void LayerTactics::switchRowAndRefineView(int view) {
    m_selMaterialIds.clear();
    if (view == 1) {
        show(m_ui.m_pImgRowLayer, true);
        show(m_ui.m_pImgRefineLayer, false);
        // With the row view open no cell counts as selected. Releasing them makes each one
        // clickable again, including the one last opened; the refine branch does the same for the
        // row tabs.
        for (const tactics_List& cell : m_ui.m_vecTacticsList) setPressed(cell.pBtnZhen, false);
        m_isRefineView = false;
        updateRowView();
    } else if (view == 2) {
        setPressed(m_ui.m_pBtnFront, false);
        setPressed(m_ui.m_pBtnMiddle, false);
        setPressed(m_ui.m_pBtnBack, false);
        show(m_ui.m_pImgRefineLayer, true);
        show(m_ui.m_pImgRowLayer, false);
        m_isRefineView = true;
        updateDataRefineView();
    }
    if (m_ui.m_pRoot == nullptr) return;
    if (engine::ui::Widget* up = engine::ui::Helper::seekWidgetByName(m_ui.m_pRoot, "Pnl_Up")) {
        // The panel is set 450 to the right at once and then eased back by the same distance. The
        // offset and the move must remain equal and opposite, or the panel would drift with each
        // switch.
        up->setPosition(up->getPosition() + engine::Vec2(kSlideDistance, 0));
        up->runAction(
            engine::EaseSineOut::create(engine::MoveBy::create(kSlideTime, engine::Vec2(-kSlideDistance, 0))));
    }
}

// An empty slot is an enabled button without children and with its close button hidden, which lets
// a click on it open the picker. Both vectors must already hold kSlotCount entries, as
// initRowUpgradeUI leaves them.
void LayerTactics::emptySlots() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (engine::ui::Button* item = m_ui.m_vecBtnItem[static_cast<size_t>(slot)]) {
            item->removeAllChildrenWithCleanup(true);
            item->setEnabled(true);
        }
        show(m_ui.m_vecBtnClose[static_cast<size_t>(slot)], false);
    }
}

void LayerTactics::updateRowView() {
    // This test also guards emptySlots below: without a root the slot vectors were never filled,
    // and indexing them would read past their end.
    if (m_ui.m_pRoot == nullptr) return;
    ModelTactics* model = ModelTactics::getInstance();
    const curRowData row = model->getCurRowData(static_cast<eRowType>(m_curRowType));
    const std::string levelWord = commonText(kTextLevel);
    engine::ui::Text* levels[] = {m_ui.m_pLabFrontLevel, m_ui.m_pLabMiddleLevel, m_ui.m_pLabBackLevel};
    for (int r = 0; r < kRowCount; ++r) {
        setTextOutlined(levels[r], std::to_string(model->getCurRowData(static_cast<eRowType>(r)).level) + levelWord,
                        kLevelStroke, 2);
    }
    if (m_ui.m_pImgPosition != nullptr) {
        m_ui.m_pImgPosition->loadTexture("Image/UiZhenFa/icon/img_pai" + std::to_string(row.rowNo) + ".png");
    }
    setTextOutlined(m_ui.m_pLabLevel, std::to_string(row.level) + levelWord, kLevelStroke, 2);
    // rowAtTop is also true for a need of 0 or less, so the division below has a positive divisor.
    // With 30 of 120 experience the bar stands at 25 percent.
    if (!rowAtTop(row)) {
        setTextOutlined(m_ui.m_pLabExp, std::to_string(row.exp) + "/" + std::to_string(row.expNeed), kExpStroke, 2);
        if (m_ui.m_pProgressBar != nullptr) {
            m_ui.m_pProgressBar->setPercent(static_cast<float>(row.exp) / static_cast<float>(row.expNeed) * 100.0f);
        }
    } else {
        setTextOutlined(m_ui.m_pLabExp, commonText(kTextTopLevel), kExpStroke, 2);
        if (m_ui.m_pProgressBar != nullptr) m_ui.m_pProgressBar->setPercent(100);
    }
    emptySlots();
    // Goes with the slots just emptied. The selection itself is not cleared here; the view switch
    // and the upgrade notice do that before they call this method.
    m_selMaterialCost = 0;
    if (row.rowId == 100 || row.rowId == 200 || row.rowId == 300) {
        for (const row_Attributes_Data& line : m_ui.m_vecRowAttributes) {
            if (line.pLabValue != nullptr) line.pLabValue->setString("0");
            if (line.pLabValueUp != nullptr) line.pLabValueUp->setString("");
            show(line.pLabValueUp, false);
            show(line.pImgUp, false);
        }
        unLoadPreviewProgressBar();
    } else {
        showRowNextLevelAttributes();
    }
    if (m_ui.m_pLabCoin != nullptr) m_ui.m_pLabCoin->setString(std::to_string(m_selMaterialCost));
}

void LayerTactics::setPreviewProgressBar(float percentValue) {
    if (m_ui.m_pProgressBarPreview == nullptr) return;
    m_ui.m_pProgressBarPreview->setPercent(percentValue);
    m_ui.m_pProgressBarPreview->runAction(blink());
}

void LayerTactics::unLoadPreviewProgressBar() {
    if (m_ui.m_pProgressBarPreview == nullptr) return;
    m_ui.m_pProgressBarPreview->setPercent(0);
    m_ui.m_pProgressBarPreview->stopAllActions();
}

void LayerTactics::setPreviewNextValue() {
    for (const row_Attributes_Data& line : m_ui.m_vecRowAttributes) {
        if (line.pLabValueUp != nullptr) line.pLabValueUp->runAction(blink());
        if (line.pImgUp != nullptr) line.pImgUp->runAction(blink());
    }
}

void LayerTactics::unLoadPreviewNextValue() {
    for (const row_Attributes_Data& line : m_ui.m_vecRowAttributes) {
        if (line.pLabValueUp != nullptr) line.pLabValueUp->stopAllActions();
        if (line.pImgUp != nullptr) line.pImgUp->stopAllActions();
    }
}

// Rebuilds the slots and the cost from m_selMaterialIds, the list the picker edits in place. The
// cost starts again from 0 and is summed while placing, so it does not depend on what was shown
// before.
void LayerTactics::updateSelExpPropView() {
    m_selMaterialCost = 0;
    emptySlots();
    // Sorting puts units of the same material next to each other, so the slots do not depend on
    // the order in which they were ticked: 7, 5, 7 becomes 5, 7, 7.
    std::sort(m_selMaterialIds.begin(), m_selMaterialIds.end());
    const size_t placed = std::min(m_selMaterialIds.size(), static_cast<size_t>(kSlotCount));
    for (size_t i = 0; i < placed; ++i) {
        const int id = m_selMaterialIds[i];
        engine::ui::Button* item = m_ui.m_vecBtnItem[i];
        UIToolHeader* icon = item != nullptr ? UIToolHeader::create(id) : nullptr;
        if (icon == nullptr) continue;
        // The tag and the tool id are how closeSlot later finds this icon and learns which
        // material to take out of the selection.
        icon->setTag(kSlotIconTag);
        icon->setToolId(id);
        icon->setAnchorPoint(engine::Vec2(0, 0));
        icon->setPosition(engine::Vec2(6, 6));
        item->addChild(icon);
        // A filled slot does not react to clicks, so the picker opens from empty slots. The close
        // button shown next is the way to free it.
        item->setEnabled(false);
        show(m_ui.m_vecBtnClose[i], true);
        m_selMaterialCost += ModelTactics::getInstance()->getRowUpMaterialPrice(id);
    }
    if (m_ui.m_pLabCoin != nullptr) m_ui.m_pLabCoin->setString(std::to_string(m_selMaterialCost));
    showRowNextLevelAttributes();
}

// Changes the label only when the selected tactic is the one in use, compared by id. For any other
// selection the text stays, so browsing the list does not replace the attribute in effect.
void LayerTactics::showInUseText() {
    ModelTactics* model = ModelTactics::getInstance();
    const std::vector<tacticsData>& list = model->getTacticsDataList();
    if (m_curTacticsIndex < 0 || m_curTacticsIndex >= static_cast<int>(list.size())) return;
    if (model->getCurUsingTacticsData().id == list[static_cast<size_t>(m_curTacticsIndex)].id) {
        setTextOutlined(m_ui.m_pLabCount, tacticsAttribute(model->getCurUsingTacticsData()), kCountStroke, 3);
    }
}

void LayerTactics::updateCurTacticsData() {
    for (size_t i = 0; i < m_ui.m_vecTacticsList.size(); ++i) {
        const tactics_List& cell = m_ui.m_vecTacticsList[i];
        const bool selected = static_cast<int>(i) == m_curTacticsIndex;
        show(cell.pImgFlag, selected);
        setPressed(cell.pBtnZhen, selected);
    }
    showInUseText();
    updateDataRefineView();
}

void LayerTactics::updateDataRefineView() {
    ModelTactics* model = ModelTactics::getInstance();
    const std::vector<tacticsData> list = model->getTacticsDataList();
    // The index may point past the list, for instance while the list is still empty. The view is
    // then left as it is.
    if (m_curTacticsIndex < 0 || m_curTacticsIndex >= static_cast<int>(list.size())) return;
    const tacticsData& t = list[static_cast<size_t>(m_curTacticsIndex)];
    showInUseText();
    if (m_ui.m_pImgZhenFaIcon != nullptr) {
        m_ui.m_pImgZhenFaIcon->removeAllChildren();
        if (UIToolHeader* icon = UIToolHeader::create(t.resId)) {
            icon->setAnchorPoint(engine::Vec2(0, 0));
            m_ui.m_pImgZhenFaIcon->addChild(icon);
        }
    }
    setTextOutlined(m_ui.m_pLabTacticsName, t.name, kNameStroke, 2);
    if (!t.isActived) {
        show(m_ui.m_pLabQuality, false);
        show(m_ui.m_pLabActivation, true);
        setTextOutlined(m_ui.m_pLabActivation,
                        commonText(kTextLocked) + "(" + commonText(kTextUnlockAt) + std::to_string(firstNeed(t)) +
                            commonText(kTextLevel) + ")",
                        kLockedStroke, 2);
    } else {
        show(m_ui.m_pLabActivation, false);
        show(m_ui.m_pLabQuality, true);
        // The level wording is taken from the cell's label instead of being built again, so that
        // label has to be up to date before this method runs.
        const engine::ui::Text* cellLabel =
            static_cast<size_t>(m_curTacticsIndex) < m_ui.m_vecTacticsList.size()
                ? m_ui.m_vecTacticsList[static_cast<size_t>(m_curTacticsIndex)].pLabZhenLv
                : nullptr;
        setTextOutlined(m_ui.m_pLabQuality,
                        commonText(kTextRefineLevel) + (cellLabel != nullptr ? cellLabel->getString() : ""),
                        kNameStroke, 2);
    }
    setTextOutlined(m_ui.m_pLabAttribute1, tacticsAttribute(t), kGreenStroke, 2);
    setTextOutlined(m_ui.m_pLabAttribute2, percent(t.nextAddValue) + "% " + t.attri.name, kGreenStroke, 2);
    // The coin picture is not a bound member. It is looked up among the children of the cost
    // label's parent, and hidden together with the cost once the tactic is at its top level.
    engine::ui::Widget* coinImage = nullptr;
    if (m_ui.m_pLabCountCoin != nullptr && m_ui.m_pLabCountCoin->getParent() != nullptr) {
        coinImage =
            engine::ui::Helper::seekChildByName<engine::ui::Widget>(m_ui.m_pLabCountCoin->getParent(), "Img_Coin");
    }
    if (t.level < kTopTacticsLevel) {
        if (m_ui.m_pLabCountCoin != nullptr) m_ui.m_pLabCountCoin->setString(std::to_string(t.costCoin));
        show(coinImage, true);
    } else {
        if (m_ui.m_pLabCountCoin != nullptr) m_ui.m_pLabCountCoin->setString("");
        show(coinImage, false);
    }
    // Both materials count toward one requirement: 3 units of the first and 4 of the second
    // against an amount of 5 read 7/5, which is enough.
    int owned = 0;
    const struct {
        engine::ui::Layout* panel;
        int item;
        const char* name;
    } slots[] = {{m_ui.m_pPnlItem1, t.mat1Id, "SPE_MATERIAL"}, {m_ui.m_pPnlItem2, t.sysValue, "COM_MATERIAL"}};
    for (const auto& slot : slots) {
        const int count = ownedCount(slot.item);
        // Added before the panel is tested, so the total is right even if the panel that should
        // show this material is missing.
        owned += count;
        if (slot.panel == nullptr) continue;
        slot.panel->removeAllChildren();
        if (UIToolHeader* icon = UIToolHeader::create(slot.item)) {
            icon->setToolId(slot.item);
            icon->setTipsEnabled(true);
            icon->setName(slot.name);
            icon->setNumEx(count, Color3B(255, 255, 255));
            icon->setScale(0.8f);
            icon->setAnchorPoint(engine::Vec2(0, 0));
            slot.panel->addChild(icon);
        }
    }
    const Color3B red(255, 9, 9);
    // The cases are tested from the most basic obstacle upward: not activated, rows too low,
    // refinable, and last the top level. An inactive tactic shows its lowest row level against the
    // need, so rows at 12, 9 and 15 with a need of 20 read 9/20.
    if (!t.isActived) {
        int lowest = model->getCurRowData(ROW_TYPE_FRONT).level;
        for (int r = 1; r < kRowCount; ++r)
            lowest = std::min(lowest, model->getCurRowData(static_cast<eRowType>(r)).level);
        if (m_ui.m_pLabTips4 != nullptr) m_ui.m_pLabTips4->setString(commonText(kTextNotRefinable));
        show(m_ui.m_pLabCountMaterial, true);
        setTextOutlined(m_ui.m_pLabCountMaterial, std::to_string(lowest) + "/" + std::to_string(firstNeed(t)),
                        kGreenStroke, 2);
        setColour(m_ui.m_pLabCountMaterial, red);
    } else if (!rowsReach(t)) {
        // The same rule as the refine button's, so the tip never promises a refused refine.
        if (m_ui.m_pLabTips4 != nullptr) m_ui.m_pLabTips4->setString(commonText(kTextNotRefinable));
        show(m_ui.m_pLabCountMaterial, true);
        setTextOutlined(m_ui.m_pLabCountMaterial, std::to_string(firstNeed(t)), kRedStroke, 2);
        setColour(m_ui.m_pLabCountMaterial, red);
    } else if (t.level < kTopTacticsLevel) {
        if (m_ui.m_pLabTips4 != nullptr) m_ui.m_pLabTips4->setString(commonText(kTextRefinable));
        show(m_ui.m_pLabCountMaterial, true);
        // This is the one case that updates the flag; in the others it keeps an older value.
        // refineTactics reads it, but it also checks activation, top level and row levels itself,
        // so an older value cannot let a request through in those cases.
        m_isRefineMatEnough = owned >= t.amount1;
        setTextOutlined(m_ui.m_pLabCountMaterial, std::to_string(owned) + "/" + std::to_string(t.amount1),
                        m_isRefineMatEnough ? kGreenStroke : kRedStroke, 2);
        setColour(m_ui.m_pLabCountMaterial, m_isRefineMatEnough ? Color3B(84, 221, 81) : red);
    } else {
        if (m_ui.m_pLabTips4 != nullptr) m_ui.m_pLabTips4->setString(commonText(kTextRefineTop));
        show(m_ui.m_pLabCountMaterial, false);
    }
}

void LayerTactics::updateTacticsQuality() {
    const std::vector<tacticsData>& list = ModelTactics::getInstance()->getTacticsDataList();
    if (m_curTacticsIndex < 0 || m_curTacticsIndex >= static_cast<int>(list.size())) return;
    // Checked separately from the line above because the number of drawn cells and the length of
    // the model's list are independent.
    if (static_cast<size_t>(m_curTacticsIndex) >= m_ui.m_vecTacticsList.size()) return;
    setTextOutlined(
        m_ui.m_vecTacticsList[static_cast<size_t>(m_curTacticsIndex)].pLabZhenLv,
        StringFormat::intNumChangeToCh(list[static_cast<size_t>(m_curTacticsIndex)].level) + commonText(kTextCellLevel),
        kNameStroke, 2);
}

void LayerTactics::showRowNextLevelAttributes() {
    // Without the first reply there is no row data to compare with, so the preview is left
    // untouched.
    if (!rowsReady()) return;
    const curRowData row = ModelTactics::getInstance()->getCurRowData(static_cast<eRowType>(m_curRowType));
    if (rowAtTop(row)) {
        for (const row_Attributes_Data& line : m_ui.m_vecRowAttributes) {
            show(line.pImgUp, false);
            if (line.pLabValueUp != nullptr) line.pLabValueUp->setString(commonText(kTextTopLevel));
        }
        return;
    }
    DataManager* tables = DataManager::getInstance();
    // Starts from the experience already in the row and adds the value of each selected material.
    // An id without a tool row adds nothing.
    int total = row.exp;
    for (int id : m_selMaterialIds) {
        if (RowData* tool = rowOrLog(tables->searchToolById(id), "LayerTactics", DATA_TOOL, id))
            total += tool->getIntData("value");
    }
    const int current[] = {row.hp, row.atk, row.pdd, row.mdd};
    // The materials do not complete the level, so the values stay as they are and the preview bar
    // shows the reach: 30 in the row plus 60 selected, out of 120, gives 75 percent. With nothing
    // added the preview is cleared.
    if (total < row.expNeed) {
        for (size_t n = 0; n < m_ui.m_vecRowAttributes.size() && n < 4; ++n) {
            const row_Attributes_Data& line = m_ui.m_vecRowAttributes[n];
            if (line.pLabValue != nullptr) line.pLabValue->setString(std::to_string(current[n]));
            if (line.pLabValueUp != nullptr) line.pLabValueUp->setString("");
            show(line.pLabValueUp, false);
            show(line.pImgUp, false);
        }
        unLoadPreviewNextValue();
        if (total > row.exp) {
            setPreviewProgressBar(static_cast<float>(total) / static_cast<float>(row.expNeed) * 100.0f);
        } else {
            unLoadPreviewProgressBar();
        }
        return;
    }
    int gained = 0;
    int id = row.rowId;
    // Counts the levels the total pays for, taking each level's need off as it goes. A total of
    // 250 against needs of 100, 120 and 200 gains 2 levels and leaves 30. The id advances with the
    // level, so the table must number a row's levels consecutively.
    for (int level = row.level; level < kTopRowLevel; ++level) {
        // A missing level ends the count: the table gives nothing past it.
        RowData* entry = tables->searchTacticsById(id);
        if (entry == nullptr) break;
        const int need = entry->getIntData("exp");
        // A need of 0 or less ends the count too; otherwise such an entry would be gained for
        // free.
        if (need <= 0 || total < need) break;
        ++gained;
        ++id;
        total -= need;
    }
    setPreviewProgressBar(100);
    RowData* next = tables->searchTacticsById(row.rowId + 1);
    const char* columns[] = {"hp", "atk", "pdd", "mdd"};
    for (size_t n = 0; n < m_ui.m_vecRowAttributes.size() && n < 4; ++n) {
        const row_Attributes_Data& line = m_ui.m_vecRowAttributes[n];
        // The preview multiplies the gain of the next level by the number of levels, so 50 per
        // level over 2 levels shows +100. It does not read the target level's own entry. Without a
        // next entry the step is 0.
        const int step = next != nullptr ? next->getIntData(columns[n]) - current[n] : 0;
        if (line.pLabValue != nullptr) line.pLabValue->setString(std::to_string(current[n]));
        if (line.pLabValueUp != nullptr) line.pLabValueUp->setString("+" + std::to_string(step * gained));
        show(line.pLabValueUp, true);
        show(line.pImgUp, true);
    }
    setPreviewNextValue();
}

void LayerTactics::onBtnClicked(engine::Ref*, TouchType type, int flag) {
    if (type != TouchType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    if (flag > BTN_LUEDUO || flag == 15 || flag == 16) return;
    // The rows exist only once the first list reply is in.
    const bool rowAction = flag <= BTN_STR;
    if (rowAction && !rowsReady()) return;
    if (flag >= BTN_FRONT && flag <= BTN_BACK) {
        // The flags of the three row buttons double as row types and as indexes into the tab array
        // below, so their values must stay in step with eRowType.
        m_curRowType = flag;
        engine::ui::Button* tabs[] = {m_ui.m_pBtnFront, m_ui.m_pBtnMiddle, m_ui.m_pBtnBack};
        for (int r = 0; r < kRowCount; ++r) setPressed(tabs[r], r == flag);
        switchRowAndRefineView(1);
    } else if (flag >= BTN_ITEM1 && flag <= BTN_ITEM4) {
        // Returns early because the branch for owning no material takes the first id, which an
        // empty list does not have.
        if (m_rowMaterialIds.empty()) return;
        const bool owned =
            std::any_of(m_rowMaterialIds.begin(), m_rowMaterialIds.end(), [](int id) { return ownedCount(id) > 0; });
        if (owned) {
            // The picker gets a pointer to this screen's selection and edits it directly. It is
            // added as a child of this layer, which owns the list it points to.
            if (LayerAddMat* picker = LayerAddMat::create(&m_selMaterialIds, static_cast<eRowType>(m_curRowType))) {
                addChild(picker, 10);
            }
        } else {
            routes::equipSource.make(this, 10, m_rowMaterialIds.front());
        }
    } else if (flag >= BTN_CLOSE1 && flag <= BTN_CLOSE4) {
        closeSlot(flag - BTN_CLOSE1);
    } else if (flag == BTN_AUTO) {
        autoFill();
    } else if (flag == BTN_STR) {
        // The flag is false while the effects of the previous upgrade are playing, so a click in
        // that time does nothing.
        if (m_canUpgradeRow) upgradeRow();
    } else if (flag == BTN_USE) {
        useTactics();
    } else if (flag == BTN_REFINE) {
        refineTactics();
    } else if (flag == BTN_LUEDUO) {
        if (GuideManager::getInstance()->isFunctionOpen(FUNC_ROB, true)) {
            routes::robScene.push(true);
        }
    }
}

void LayerTactics::closeSlot(int slot) {
    engine::ui::Button* item = m_ui.m_vecBtnItem[static_cast<size_t>(slot)];
    if (item == nullptr) return;
    auto* icon = dynamic_cast<UIToolHeader*>(item->getChildByTag(kSlotIconTag));
    if (icon != nullptr && !m_selMaterialIds.empty()) {
        // The unit is found by the icon's tool id and not by slot number, because slots keep their
        // places while the list closes up: after slot 0 is freed, slot 1's material is at index 0.
        // Just one match is erased, so closing a 5 in 5, 5, 7 leaves 5, 7.
        const auto found = std::find(m_selMaterialIds.begin(), m_selMaterialIds.end(), icon->getToolId());
        if (found != m_selMaterialIds.end()) {
            m_selMaterialIds.erase(found);
            // Lowered only together with an erased id, so the cost keeps matching the selection.
            m_selMaterialCost -= ModelTactics::getInstance()->getRowUpMaterialPrice(icon->getToolId());
        }
    }
    item->removeAllChildrenWithCleanup(true);
    item->setEnabled(true);
    show(m_ui.m_vecBtnClose[static_cast<size_t>(slot)], false);
    if (m_ui.m_pLabCoin != nullptr) m_ui.m_pLabCoin->setString(std::to_string(m_selMaterialCost));
    showRowNextLevelAttributes();
}

// Replaces the current selection instead of topping it up, so the cost and the list start from
// nothing.
void LayerTactics::autoFill() {
    m_selMaterialCost = 0;
    m_selMaterialIds.clear();
    for (engine::ui::Button* item : m_ui.m_vecBtnItem) {
        if (item != nullptr) item->removeAllChildrenWithCleanup(true);
    }
    size_t slot = 0;
    for (int id : m_rowMaterialIds) {
        // Limits one material to the number of slots. Owning 3 of the first and 5 of the second
        // fills three slots with the first and one with the second; the loop's own test on slot
        // stops it there.
        const int units = std::min(ownedCount(id), kSlotCount);
        for (int u = 0; u < units && slot < static_cast<size_t>(kSlotCount); ++u, ++slot) {
            engine::ui::Button* item = m_ui.m_vecBtnItem[slot];
            if (item != nullptr) {
                if (UIToolHeader* icon = UIToolHeader::create(id)) {
                    icon->setToolId(id);
                    icon->setTag(kSlotIconTag);
                    icon->setAnchorPoint(engine::Vec2(0, 0));
                    icon->setPosition(engine::Vec2(6, 6));
                    icon->setOpacity(0);
                    icon->runAction(engine::FadeIn::create(0.5f));
                    item->addChild(icon);
                }
                item->setEnabled(false);
            }
            show(m_ui.m_vecBtnClose[slot], true);
            m_selMaterialIds.push_back(id);
            m_selMaterialCost += ModelTactics::getInstance()->getRowUpMaterialPrice(id);
        }
    }
    if (m_selMaterialIds.empty()) showTip(kTipNoMaterialOwned);
    if (m_ui.m_pLabCoin != nullptr) m_ui.m_pLabCoin->setString(std::to_string(m_selMaterialCost));
    showRowNextLevelAttributes();
}

// Runs the checks in order, each ending in its own tip or pop-up, and sends the request only when
// all have passed: a material is placed, the row can still grow, and the coins cover the cost.
void LayerTactics::upgradeRow() {
    ModelTactics* model = ModelTactics::getInstance();
    const curRowData row = model->getCurRowData(static_cast<eRowType>(m_curRowType));
    // Looks at the slots as drawn, where a filled one has its icon as a child.
    const bool placed = std::any_of(m_ui.m_vecBtnItem.begin(), m_ui.m_vecBtnItem.end(), [](engine::ui::Button* item) {
        return item != nullptr && item->getChildrenCount() > 0;
    });
    if (!placed) {
        showTip(kTipNoMaterialPlaced);
        return;
    }
    if (row.expNeed == -1) {
        showTip(kTipRowTop);
        return;
    }
    if (coins() < m_selMaterialCost) {
        // The purchase pop-up goes on the running scene and not on this layer, so it is not tied
        // to this layer's position or drawing order.
        if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) {
            if (LayerCommonBuy* buy = LayerCommonBuy::create(COMMON_BUY_COIN)) running->addChild(buy);
        }
        return;
    }
    std::vector<rowUpMaterial> materials;
    // Groups the selection by material: 5, 5, 7 is sent as 2 of id 5 and 1 of id 7. Materials that
    // were not chosen are left out.
    for (int id : m_rowMaterialIds) {
        const int count = static_cast<int>(std::count(m_selMaterialIds.begin(), m_selMaterialIds.end(), id));
        if (count != 0) materials.push_back({count, id});
    }
    const std::vector<tacticsData>& list = model->getTacticsDataList();
    // The states must be saved before sending, because the reply replaces them in the model.
    // updateNewActivedTactics needs them to tell a newly activated tactic from one that was active
    // before.
    for (size_t i = 0; i < list.size() && i < m_preActiveStates.size(); ++i) m_preActiveStates[i] = list[i].isActived;
    m_preRowAtr.level = row.level;
    if (m_ui.m_vecRowAttributes.size() == 4) {
        // The old values are read back from the labels, so these must show plain numbers in the
        // order hp, atk, pdd, mdd. rowTick later subtracts them from the new values to get the
        // gains.
        int* shown[] = {&m_preRowAtr.hp, &m_preRowAtr.atk, &m_preRowAtr.pdd, &m_preRowAtr.mdd};
        for (size_t n = 0; n < 4; ++n) {
            const engine::ui::Text* value = m_ui.m_vecRowAttributes[n].pLabValue;
            *shown[n] = value != nullptr ? leading::toInt(value->getString().c_str()) : 0;
        }
    }
    // Remembered separately because the player may open another row's tab before the reply
    // arrives, and the effect has to report on the row that was upgraded.
    m_upgradeRowType = m_curRowType;
    TacticsController::sendUpgradeRowMsg(materials, m_curRowType);
}

void LayerTactics::useTactics() {
    const std::vector<tacticsData>& list = ModelTactics::getInstance()->getTacticsDataList();
    if (m_curTacticsIndex < 0 || m_curTacticsIndex >= static_cast<int>(list.size())) return;
    const tacticsData& t = list[static_cast<size_t>(m_curTacticsIndex)];
    if (!t.isActived) {
        showTip(kTipNotActivated);
    } else if (t.isUsing) {
        showTip(kTipInUse);
    } else {
        TacticsController::sendUseTacticsMsg(t.id);
    }
}

// The first obstacle found decides the tip. The top level is tested before the material flag
// because that flag is not refreshed for a tactic at its top level.
void LayerTactics::refineTactics() {
    const std::vector<tacticsData>& list = ModelTactics::getInstance()->getTacticsDataList();
    if (m_curTacticsIndex < 0 || m_curTacticsIndex >= static_cast<int>(list.size())) return;
    const tacticsData t = list[static_cast<size_t>(m_curTacticsIndex)];
    if (!t.isActived) {
        showTip(kTipNotActivated);
    } else if (t.level >= kTopTacticsLevel) {
        showTip(kTipRefineTop);
    } else if (!m_isRefineMatEnough) {
        showTip(kTipRefineMaterial);
    } else if (coins() < t.costCoin) {
        showTip(kTipRefineCoin);
    } else if (!rowsReach(t)) {
        showTip(kTipRefineRows);
    } else {
        // Kept for the effect, which runs after the reply, when another tactic may already be
        // selected.
        m_upgradeTacticsIndex = m_curTacticsIndex;
        TacticsController::sendUpgradeTacticsMsg(t.id);
    }
}

namespace {

// Time unit of the upgrade effects: 5 steps are 0.2 seconds, 20 steps are 0.8, and the lines
// follow each other at 6 steps, or 0.24 seconds.
constexpr float kStep = 0.04f;
// rowTick and tacticsTick are both scheduled under this key, and each stops itself by unscheduling
// it.
constexpr const char* kTickerKey = "attrValue";
const engine::Vec2 kBadgeBase(220, 400);

// A short armature played once over `parent`; null when its file gives none.
engine::Armature* playOnce(engine::Node* parent, const std::string& name, const std::string& movement,
                           const engine::Vec2& anchor, int zOrder) {
    if (parent == nullptr) return nullptr;
    // One name serves as folder, file and armature name, so an effect has to follow that scheme to
    // be found. On null the callers go straight to the step that would have followed the effect,
    // so their sequence is not interrupted.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Image/" + name + "/" + name + ".ExportJson");
    engine::Armature* armature = engine::Armature::create(name);
    if (armature == nullptr) return nullptr;
    const engine::Size size = parent->getContentSize();
    armature->setAnchorPoint(anchor);
    armature->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    parent->addChild(armature, zOrder);
    armature->getAnimation()->play(movement);
    return armature;
}

engine::ui::Text* gameText(const std::string& text, int size) {
    return engine::ui::Text::create(text, SystemUtils::getFontFileName(), static_cast<float>(size));
}

}  // namespace

void LayerTactics::floatUp(engine::ui::Layout* panel, bool badge, std::function<void()> onTop, bool freesUpgrade) {
    engine::ui::Widget* up =
        m_ui.m_pRoot != nullptr ? engine::ui::Helper::seekWidgetByName(m_ui.m_pRoot, "Pnl_Up") : nullptr;
    if (up == nullptr) return;
    // With the anchor in the middle, the panel grows and shrinks around its centre instead of from
    // a corner.
    panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    up->addChild(panel);
    // The panel grows to 1.5 in 0.2 seconds, shrinks back in 0.2, drifts up for 0.8 and fades in
    // 0.2, which makes 1.4 seconds in all. onTop runs after the first 0.4, so the lines that
    // follow a badge start while it is still visible.
    std::vector<engine::FiniteTimeAction*> steps{
        engine::EaseSineOut::create(engine::Spawn::create(
            {engine::ScaleTo::create(5 * kStep, 1.5f), engine::MoveBy::create(5 * kStep, engine::Vec2(0, 21))})),
        engine::EaseSineIn::create(
            engine::Spawn::create({engine::ScaleTo::create(5 * kStep, 1.0f),
                                   engine::MoveBy::create(badge ? 5 * kStep : kStep, engine::Vec2(0, 5))}))};
    if (onTop) steps.push_back(engine::CallFunc::create(std::move(onTop)));
    steps.push_back(engine::MoveBy::create(20 * kStep, engine::Vec2(0, 102)));
    steps.push_back(engine::Spawn::create(
        {engine::FadeOut::create(5 * kStep), engine::MoveBy::create(5 * kStep, engine::Vec2(0, 22))}));
    // The panel removes itself at the end, so callers keep no pointer to it. A panel created with
    // freesUpgrade also makes the upgrade button work again at that moment.
    steps.push_back(engine::CallFuncN::create([this, freesUpgrade](engine::Node* node) {
        node->removeFromParent();
        if (freesUpgrade) m_canUpgradeRow = true;
    }));
    panel->runAction(engine::Sequence::create(steps));
}

engine::ui::Layout* LayerTactics::makeBadge(const std::string& image, const std::string& text, int size,
                                            float textInset) {
    engine::ui::Layout* badge = engine::ui::Layout::create();
    badge->setContentSize(engine::Size(255, 50));
    badge->setPosition(kBadgeBase + engine::Vec2(15, -20));
    engine::ui::ImageView* picture = engine::ui::ImageView::create(image);
    picture->setPosition(engine::Vec2(255 / 2.0f - 20, 25));
    badge->addChild(picture);
    engine::ui::Text* label = gameText(text, size);
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setTextColor(engine::Color4B(243, 222, 152, 255));
    setTextAddStroke(label, Color3B(227, 28, 3), 1);
    const engine::Size pictureSize = picture->getContentSize();
    // The text begins at the picture's right edge, moved left by the inset: a picture 180 wide
    // with an inset of 24 puts it at 156. The label is a child of the picture, so these are the
    // picture's coordinates.
    label->setPosition(engine::Vec2(pictureSize.width - textInset, pictureSize.height / 2));
    picture->addChild(label);
    return badge;
}

void LayerTactics::placeTickerLine(const engine::Vec2& at, const std::string& icon, float iconY, bool iconBelow,
                                   const std::string& text, bool freesUpgrade) {
    engine::ui::Layout* line = engine::ui::Layout::create();
    line->setContentSize(engine::Size(200, 50));
    line->setPosition(at);
    engine::ui::ImageView* picture = engine::ui::ImageView::create(icon);
    picture->setAnchorPoint(engine::Vec2(0, 0));
    // With iconBelow set, iconY is the picture's top edge and its height is subtracted to get the
    // bottom: -6 with a height of 40 gives -46. Otherwise iconY is the bottom edge itself. The
    // label is placed relative to the picture and follows it.
    const float y = iconBelow ? iconY - picture->getContentSize().height : iconY;
    picture->setPosition(engine::Vec2(0, y));
    line->addChild(picture);
    engine::ui::Text* label = gameText(text, 24);
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setTextColor(engine::Color4B(142, 239, 63, 255));
    setTextAddStroke(label, Color3B(0, 0, 0), 1);
    label->setPosition(picture->getPosition() + engine::Vec2(45, 4));
    line->addChild(label);
    floatUp(line, false, nullptr, freesUpgrade);
}

void LayerTactics::playRowProgressBarAni() {
    // Blocks further upgrades while the effects play. The block ends in playUpgradeRowAni when no
    // level was gained, or else when the first floating line has faded out.
    m_canUpgradeRow = false;
    engine::Armature* effect =
        playOnce(m_ui.m_pProgressBar, "Anizhenxingqianghua", "Animation1", engine::Vec2(0.5f, 0.5f), 99);
    if (effect == nullptr) {
        playUpgradeRowAni();
        return;
    }
    whenMovementEnds(effect, [this](engine::Armature* armature) {
        armature->removeFromParent();
        playUpgradeRowAni();
    });
}

void LayerTactics::playUpgradeRowAni() {
    const curRowData row = ModelTactics::getInstance()->getCurRowData(static_cast<eRowType>(m_upgradeRowType));
    // Experience was added but no new level reached, so there is no gain to show. The current
    // values become the new baseline and the button is released at once.
    if (m_preRowAtr.level >= row.level) {
        m_preRowAtr = curRowAtr();
        m_canUpgradeRow = true;
        return;
    }
    engine::ui::Layout* badge =
        makeBadge("Image/UIEquip/icon/img_qianghuadengji+.png", std::to_string(row.level - m_preRowAtr.level), 30, 0);
    // The row is captured by value, so the lines report this upgrade's result even if the model
    // changes while they are being shown.
    floatUp(badge, true, [this, row] {
        m_rowTickCount = 0;
        // The first tick comes almost immediately and the rest every 0.24 seconds. The schedule
        // itself has no end; rowTick stops it.
        schedule([this, row](float) { rowTick(row); }, 6 * kStep, engine::kRepeatForever, 0.000001f, kTickerKey);
    });
}

void LayerTactics::rowTick(const curRowData& row) {
    ++m_rowTickCount;
    // Ticks 1 to 4 each show one attribute and the fifth only ends the ticker, about 0.96 seconds
    // after the first. The button is freed when the first line is gone, at about 1.4 seconds, so
    // upgradeRow cannot overwrite m_preRowAtr while the ticks still read it.
    if (m_rowTickCount >= 5) {
        m_rowTickCount = 0;
        unschedule(kTickerKey);
        return;
    }
    const struct {
        const char* icon;
        int text;
        int gain;
    } lines[] = {
        {"Image/Icon/global/img_xueliang.png", 10008, row.hp - m_preRowAtr.hp},
        {"Image/Icon/global/img_gongji.png", 10009, row.atk - m_preRowAtr.atk},
        {"Image/Icon/global/img_wufang.png", 10010, row.pdd - m_preRowAtr.pdd},
        {"Image/Icon/global/img_mofang.png", 10011, row.mdd - m_preRowAtr.mdd},
    };
    const auto& line = lines[m_rowTickCount - 1];
    // Each line starts 10 lower than the one before, from 430 down to 400. The first one frees the
    // upgrade button, so a new upgrade can start while the later lines are still fading.
    placeTickerLine(engine::Vec2(235, 440 - 10.0f * m_rowTickCount), line.icon, -6, true,
                    commonText(line.text) + " +  " + std::to_string(line.gain), m_rowTickCount == 1);
}

void LayerTactics::playUpgradeTacAni() {
    engine::ui::Layout* badge = makeBadge("Image/UiZhenFa/icon/img_zhenfajinglian.png", "1", 40, 24);
    floatUp(badge, true, [this] {
        m_tacTickCount = 0;
        schedule([this](float) { tacticsTick(); }, 6 * kStep, engine::kRepeatForever, 0.000001f, kTickerKey);
    });
}

void LayerTactics::tacticsTick() {
    const std::vector<tacticsData>& list = ModelTactics::getInstance()->getTacticsDataList();
    // The list is read again on each tick, and an index outside it gives a default entry instead
    // of an invalid read.
    const tacticsData t = m_upgradeTacticsIndex >= 0 && m_upgradeTacticsIndex < static_cast<int>(list.size())
                              ? list[static_cast<size_t>(m_upgradeTacticsIndex)]
                              : tacticsData();
    ++m_tacTickCount;
    const bool physical = m_upgradeTacticsIndex == 1;
    // The tactic at index 1 gets two lines, with the same value for both attributes, and the
    // others get one. The tick after the last line ends the ticker: the third for index 1, the
    // second otherwise.
    if ((physical && m_tacTickCount > 2) || (!physical && m_tacTickCount > 1)) {
        m_tacTickCount = 0;
        unschedule(kTickerKey);
        return;
    }
    const std::string value = " +  " + percent(t.attrValue) + "%";
    if (!physical) {
        placeTickerLine(engine::Vec2(235, 400), t.attri.icon, 0, false, t.attri.name + value, false);
    } else if (m_tacTickCount == 1) {
        placeTickerLine(engine::Vec2(235, 400), t.attri.icon, -5, false, commonText(10010) + value, false);
    } else {
        placeTickerLine(engine::Vec2(235, 440), "Image/Icon/global/img_mofang.png", -6, true, commonText(10011) + value,
                        false);
    }
}

// Redraws the cells after a row upgrade, when a higher row level may have activated a tactic.
// Cells that were already active or are still locked are drawn directly.
void LayerTactics::updateNewActivedTactics() {
    const std::vector<tacticsData> list = ModelTactics::getInstance()->getTacticsDataList();
    const size_t cells = std::min(list.size(), m_ui.m_vecTacticsList.size());
    for (size_t i = 0; i < cells; ++i) {
        const tactics_List& cell = m_ui.m_vecTacticsList[i];
        if (!list[i].isActived) {
            setCellLocked(cell, list[i]);
        } else if (i < m_preActiveStates.size() && m_preActiveStates[i]) {
            setCellActive(cell, list[i]);
        } else {
            // Active now but not in the saved states, so this tactic is new. Its cell keeps the
            // locked look until the effects are over and setTacticsActiviedState changes it.
            m_newActiveTacticsIndex = static_cast<int>(i);
            startNewTacActiviedAni();
        }
    }
}

// First of three steps: an effect over the list's title, one over the cell, and then the cell's
// active look. A step whose armature cannot be created hands on to the next at once, so the cell
// becomes active even without effects.
void LayerTactics::startNewTacActiviedAni() {
    engine::ui::Widget* title =
        m_ui.m_pRoot != nullptr ? engine::ui::Helper::seekWidgetByName(m_ui.m_pRoot, "Img_nameListTitle") : nullptr;
    engine::Armature* armature = playOnce(title, "Anizhenfajihuo", "JiHuoWenZi", engine::Vec2(0.5f, 0.5f), 0);
    if (armature == nullptr) {
        newTacActiviedIconAni();
        return;
    }
    whenMovementEnds(armature, [this](engine::Armature* a) {
        a->removeFromParent();
        newTacActiviedIconAni();
    });
}

void LayerTactics::newTacActiviedIconAni() {
    engine::Node* panel = nullptr;
    if (m_newActiveTacticsIndex >= 0 && m_newActiveTacticsIndex < static_cast<int>(m_ui.m_vecTacticsList.size())) {
        panel = m_ui.m_vecTacticsList[static_cast<size_t>(m_newActiveTacticsIndex)].pPanel;
    }
    // With an index outside the cells the panel is still null, and playOnce then returns null as
    // well, which leads into the branch below.
    engine::Armature* armature = playOnce(panel, "Anizhenfajihuo_Za", "Ani_1", engine::Vec2(1, 1), 0);
    if (armature == nullptr) {
        setTacticsActiviedState();
        return;
    }
    whenMovementEnds(armature, [this](engine::Armature* a) {
        a->removeFromParent();
        setTacticsActiviedState();
    });
}

void LayerTactics::setTacticsActiviedState() {
    const std::vector<tacticsData>& list = ModelTactics::getInstance()->getTacticsDataList();
    const size_t i = static_cast<size_t>(m_newActiveTacticsIndex);
    // The range is tested again because this runs after the effects, when the list may have
    // changed. The signed test comes first, so a negative index returns before its converted value
    // is used.
    if (m_newActiveTacticsIndex < 0 || i >= list.size() || i >= m_ui.m_vecTacticsList.size()) return;
    setCellActive(m_ui.m_vecTacticsList[i], list[i]);
}
