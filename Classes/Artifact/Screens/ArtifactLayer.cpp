/*
 * Shows one artifact at a time next to a list of them, and turns touches into activate, refine and
 * save requests. The constructor has the model build its records, initUI finds and clones the
 * widgets, and onEnter asks for the server's state. Replies arrive in updateSelf, which redraws
 * from the model rather than from the message. m_nCurOrder, the 1-based order on show, ties the
 * pieces together: it picks the record, the gem panel, the animations and the id sent. Most widget
 * lookups are checked for null, so a widget the layout lacks is skipped and the rest is still
 * drawn.
 */
#include "Artifact/Screens/ArtifactLayer.h"

#include "Artifact/ArtifactController.h"
#include "Artifact/ArtifactModel.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomTips.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Scheduler.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kHeadInfoArtifact = 28;
// One limit shared by the gem panels, the gems in each, the condition rows, the attribute rows and
// the list tags that onBtnClick accepts. Raising it needs layout nodes and pictures for the added
// numbers too.
constexpr int kSlots = 5;
constexpr const char* kImages = "Image/UIArtifacts/image/";
// onEnter schedules and unschedules under this same key; with two different keys the unschedule
// would miss its callback.
constexpr const char* kSendKey = "ArtifactLayer::sendMsg";
constexpr int kTextReached = 10004;
constexpr int kTextUnmet = 10005;

std::string gemPicture(int number) { return std::string(kImages) + "img_baoshi_" + std::to_string(number) + ".png"; }
// The order is appended to a fixed prefix, so order 3 gives img_shenqi10003.png.
std::string artifactPicture(int order) {
    return std::string(kImages) + "img_shenqi1000" + std::to_string(order) + ".png";
}

// The result is in the node's own coordinates, so it suits a child of that node, not a sibling.
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2, size.height / 2);
}

// Accepts null so that callers can pass a getChildByName result straight in.
void setShown(engine::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

// The file info is registered before the create, which looks the armature up by name. The result
// may be null, and it is not yet attached: the caller has to position it and add it to a parent.
engine::Armature* playArmature(const std::string& name) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Image/" + name + "/" + name + ".ExportJson");
    engine::Armature* armature = engine::Armature::create(name);
    if (armature != nullptr) armature->getAnimation()->play("Animation1");
    return armature;
}

}  // namespace

ArtifactLayer* ArtifactLayer::create() { return engine::createInitialised(new ArtifactLayer()); }

// The records are built again from the tables each time the screen is made.
ArtifactLayer::ArtifactLayer() : mObservation(this) { ArtifactModel::getInstance(true); }

ArtifactLayer::~ArtifactLayer() = default;

// initUI has to come first, because playEnterAni slides the main panel back to the m_panelHome
// that initUI records. No artifact is drawn here; that waits for a reply to reach updateUI.
bool ArtifactLayer::init() {
    if (!engine::Layer::init()) return false;
    initUI();
    playEnterAni();
    return true;
}

// Finds the layout's widgets and fills up the repeated ones by cloning. A missing root or main
// panel ends it early, and each later section depends only on its own parent having been found.
void ArtifactLayer::initUI() {
    m_ui.pRoot = ScreenFrame("ArtifactLayer", kLayoutFile)
                     .background("Image/Bg/img_bg_quanping.jpg")
                     .unfitted()
                     .headBar(kHeadInfoArtifact, [this](engine::Ref*, TouchType type) { onBack(type); })
                     .addTo(this);
    if (m_ui.pRoot == nullptr) return;
    engine::ui::Layout* main = nullptr;
    bindChildWidgets(m_ui.pRoot, {{"Pnl_shenqi", &main}});
    if (main == nullptr) return;
    // Makes a touch handler that carries its own tag. The tag is captured by value because the
    // handler runs long after this call has returned.
    auto tagged = [this](int tag) {
        return [this, tag](engine::Ref* sender, TouchType type) { onBtnClick(sender, type, tag); };
    };
    bindChildWidgets(main, {{"Img_Name", &m_ui.pImgName},
                            {"Pnl_Born", &m_ui.pPnlBorn},
                            {"Pnl_List", &m_ui.pPnlList},
                            {"Pnl_Main", &m_ui.pPnlMain}});
    // Recorded before any slide moves the panel, so that each entrance can start from and return
    // to the same place.
    if (m_ui.pPnlMain != nullptr) m_panelHome = m_ui.pPnlMain->getPosition();
    m_ui.vecGemPanels.clear();
    for (int n = 1; n <= kSlots && m_ui.pPnlBorn != nullptr; ++n) {
        engine::ui::Layout* gems = nullptr;
        bindChildWidgets(m_ui.pPnlBorn, {{("Pnl_1000" + std::to_string(n)).c_str(), &gems}});
        // Panels are stored without gaps, and updateUI indexes them by order - 1, so the layout
        // needs all of them for index and order to agree.
        if (gems == nullptr) continue;
        m_ui.vecGemPanels.push_back(gems);
        for (int m = 1; m <= kSlots; ++m) {
            engine::Node* slot = gems->getChildByName("Img_1000" + std::to_string(m));
            if (slot == nullptr) continue;
            engine::ui::ImageView* gem = engine::ui::ImageView::create(gemPicture(m));
            gem->setPosition(centreOf(slot));
            slot->addChild(gem);
            // The mask is added after the gem at the default depth and so covers it. Its name is
            // how updateUI finds it again to uncover the gem of a met condition.
            engine::ui::ImageView* mask =
                engine::ui::ImageView::create(std::string(kImages) + "img_baoshi_zhezhao.png");
            mask->setPosition(centreOf(slot));
            slot->addChild(mask, 0, "Image_ZheZhao");
        }
    }
    m_ui.vecListItems.clear();
    engine::ui::Layout* item = nullptr;
    if (m_ui.pPnlList != nullptr) bindChildWidgets(m_ui.pPnlList, {{"Pnl_Icon", &item}});
    // The layout holds one list item, and the others are clones of it, one per further artifact.
    // With an item 100 wide the step is 105, so the third item (i = 2) stands 210 to the right of
    // the first.
    if (item != nullptr) {
        engine::ui::Button* button = nullptr;
        bindChildWidgets(item, {{"Btn_Artifact", &button, nullptr, tagged(UI_BTN_ARTIFACT)}});
        m_ui.vecListItems.push_back(item);
        const size_t artifacts = ArtifactModel::getInstance()->getAllArtifact().size();
        const engine::Vec2 at = item->getPosition();
        const float step = item->getContentSize().width + 5;
        for (size_t i = 1; i < artifacts; ++i) {
            auto* copy = dynamic_cast<engine::ui::Layout*>(item->clone());
            if (copy == nullptr) continue;
            copy->setPosition(engine::Vec2(at.x + step * static_cast<float>(i), at.y));
            m_ui.pPnlList->addChild(copy);
            // Each copy is bound again so that its button reports its own tag: i = 2 sends
            // UI_BTN_ARTIFACT + 2, which onBtnClick turns into order 3.
            bindChildWidgets(copy, {{"Btn_Artifact", &button, nullptr, tagged(UI_BTN_ARTIFACT + static_cast<int>(i))}});
            m_ui.vecListItems.push_back(copy);
        }
    }
    if (m_ui.pPnlMain == nullptr) return;
    // Img_di1 is hidden at once, so the activation panel stays out of sight until updateUI knows
    // that the artifact is inactive.
    bindChildWidgets(m_ui.pPnlMain,
                     {{"Img_di1", &m_ui.pImgDi1, [](engine::ui::ImageView* panel) { panel->setVisible(false); }},
                      {"Img_di2", &m_ui.pImgDi2},
                      {"Img_di3", &m_ui.pImgDi3},
                      {"Pnl_AttriList", &m_ui.pPnlAttriList}});
    m_ui.vecConditionRows.clear();
    if (m_ui.pImgDi1 != nullptr) {
        engine::ui::Layout* row = nullptr;
        bindChildWidgets(m_ui.pImgDi1, {{"Btn_Activation", &m_ui.pBtnActivation, nullptr, tagged(UI_BTN_ACTIVATION)},
                                        {"Pnl_Require", &row}});
        // The rows are cloned downwards, since y grows upwards. With a row 50 high the step is 63,
        // and the third row stands 126 below the first. All the rows are made once;
        // updateActiveStates hides those an artifact does not use.
        if (row != nullptr) {
            m_ui.vecConditionRows.push_back(row);
            const engine::Vec2 at = row->getPosition();
            const float step = row->getContentSize().height + 13;
            for (int i = 1; i < kSlots; ++i) {
                auto* copy = dynamic_cast<engine::ui::Layout*>(row->clone());
                if (copy == nullptr) continue;
                copy->setPosition(engine::Vec2(at.x, at.y - step * static_cast<float>(i)));
                m_ui.pImgDi1->addChild(copy);
                m_ui.vecConditionRows.push_back(copy);
            }
        }
    }
    engine::ui::Layout* controls = nullptr;
    if (m_ui.pImgDi2 != nullptr) bindChildWidgets(m_ui.pImgDi2, {{"Pnl_Refine", &controls}});
    if (controls != nullptr) {
        bindChildWidgets(controls, {
                                       {"Btn_Normal", &m_ui.pBtnNormal, nullptr, tagged(UI_BTN_NORMAL)},
                                       {"Btn_High", &m_ui.pBtnHigh, nullptr, tagged(UI_BTN_HIGH)},
                                       {"Lab_Cost1", &m_ui.pLabCost1, useUiFont},
                                       {"Lab_Cost2", &m_ui.pLabCost2, useUiFont},
                                       {"Img_Coin", &m_ui.pImgCoin},
                                       {"Btn_One", &m_ui.pBtnOne, nullptr, tagged(UI_BTN_REFINE_ONE)},
                                       {"Btn_Ten", &m_ui.pBtnTen, nullptr, tagged(UI_BTN_REFINE_TEN)},
                                       {"Btn_Cancel", &m_ui.pBtnCancel, nullptr, tagged(UI_BTN_CANCEL)},
                                       {"Btn_Save", &m_ui.pBtnSave, nullptr, tagged(UI_BTN_SAVE)},
                                   });
    }
    m_ui.vecAttriRows.clear();
    if (m_ui.pPnlAttriList != nullptr) {
        for (int n = 1; n <= kSlots; ++n) {
            engine::ui::Layout* row = nullptr;
            bindChildWidgets(m_ui.pPnlAttriList, {{("Pnl_Attribute" + std::to_string(n)).c_str(), &row}});
            if (row != nullptr) m_ui.vecAttriRows.push_back(row);
        }
    }
}

// Starts the panel 450 to the right of its home and moves it back by the same 450, so the two
// numbers must change together. Stopping the running actions and setting an absolute position keep
// a second call in mid-slide from leaving the panel off its place.
void ArtifactLayer::playEnterAni() {
    if (m_ui.pPnlMain == nullptr) return;
    m_ui.pPnlMain->stopAllActions();
    m_ui.pPnlMain->setPosition(m_panelHome + engine::Vec2(450, 0));
    m_ui.pPnlMain->runAction(engine::EaseSineOut::create(engine::MoveBy::create(0.5f, engine::Vec2(-450, 0))));
}

// The request goes out from a scheduler callback instead of from onEnter itself. The callback
// unschedules its own key, so each entry sends one request.
void ArtifactLayer::onEnter() {
    engine::Layer::onEnter();
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float) {
            ArtifactController::sendGetArtifactMainMsg();
            engine::Director::getInstance()->getScheduler()->unschedule(kSendKey, this);
        },
        this, 0.0f, 0, 0.0f, false, kSendKey);
}

void ArtifactLayer::onBack(TouchType type) {
    if (type != TouchType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    // Only asks for an update tick; the screen is replaced there, after this touch callback has
    // returned.
    scheduleUpdate();
}

void ArtifactLayer::update(float) {
    // Unscheduled first so that the replacement is asked for once and not again on a following
    // frame.
    unscheduleUpdate();
    routes::mainCity.replace();
}

// The pointer must really be an ObserverParam, as the cast cannot check it. Main info and
// activation can change the whole screen and redraw it all, while refine and save replies have
// handlers of their own.
void ArtifactLayer::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    switch (notice->id) {
        case ArtifactController::kMainInfo:
        case ArtifactController::kActivate: updateUI(); break;
        case ArtifactController::kRefine: onRefineResult(); break;
        case ArtifactController::kSave: onRefineSaved(); break;
        default: break;
    }
}

// Redraws everything for m_nCurOrder and can be called repeatedly. Without a record for that order
// the screen stays as it was.
void ArtifactLayer::updateUI() {
    ArtifactParam* artifact = ArtifactModel::getInstance()->getArtifactByOrder(m_nCurOrder);
    if (artifact == nullptr) return;
    const int order = artifact->getCommonAttribute().order;
    const bool active = artifact->isActived();
    if (m_ui.pImgName != nullptr) {
        // The name picture is created on the first call and found by its node name afterwards, so
        // later calls only change the texture. The artifact picture below works the same way.
        auto* name = dynamic_cast<engine::ui::ImageView*>(m_ui.pImgName->getChildByName("ArtifactName"));
        if (name == nullptr) {
            name = engine::ui::ImageView::create();
            name->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
            name->setPosition(centreOf(m_ui.pImgName));
            m_ui.pImgName->addChild(name, 0, "ArtifactName");
        }
        name->loadTexture(std::string(kImages) + "img_name1000" + std::to_string(order) + ".png");
    }
    if (m_ui.pPnlBorn != nullptr) {
        auto* picture = dynamic_cast<engine::ui::ImageView*>(m_ui.pPnlBorn->getChildByName("ImgArtifact"));
        if (picture == nullptr) {
            picture = engine::ui::ImageView::create();
            picture->setAnchorPoint(engine::Vec2(0.5f, 0.55f));
            picture->setPosition(centreOf(m_ui.pPnlBorn));
            // Depth -1 puts the picture between the back animation at -2 and the front one at 0;
            // the common circle lies behind them all at -3.
            m_ui.pPnlBorn->addChild(picture, -1, "ImgArtifact");
        }
        picture->loadTexture(artifactPicture(order));
        setImageGray(picture, !active);
    }
    const std::vector<Condition> conditions = artifact->getActiveCondition();
    for (engine::ui::Layout* gems : m_ui.vecGemPanels) gems->setVisible(false);
    // Order 3 uses index 2. An order of 0 would wrap to a huge size_t and fail the range check
    // below instead of reaching a wrong panel.
    const size_t panel = static_cast<size_t>(m_nCurOrder - 1);
    if (!active && panel < m_ui.vecGemPanels.size()) {
        engine::ui::Layout* gems = m_ui.vecGemPanels[panel];
        gems->setVisible(true);
        for (size_t m = 0; m < kSlots; ++m) {
            engine::Node* slot = gems->getChildByName("Img_1000" + std::to_string(m + 1));
            if (slot == nullptr) continue;
            // An artifact with fewer conditions has no gem there.
            slot->setVisible(m < conditions.size());
            if (m < conditions.size() && conditions[m].curNum >= conditions[m].needNum) {
                setShown(slot->getChildByName("Image_ZheZhao"), false);
            }
        }
    }
    // Runs after the picture has been created above, because the floating action is attached to
    // that node.
    doArtifactAni();
    updateListState();
    if (!active) {
        setShown(m_ui.pImgDi1, true);
        setShown(m_ui.pPnlAttriList, false);
        setShown(m_ui.pImgDi2, false);
        setShown(m_ui.pImgDi3, false);
        updateActiveStates();
        return;
    }
    setShown(m_ui.pImgDi1, false);
    setShown(m_ui.pPnlAttriList, true);
    showRefinePanelOf(artifact->isRefineAll());
}

// Marks each list item as active, inactive or unknown. An inactive artifact is shown as such when
// the one before it is active, and otherwise as unknown. With 1 and 2 active out of five, item 3
// shows Img_Inactive and items 4 and 5 show Img_Unknown. This has to match the rule in
// selectArtifact, or an item would look open and not respond.
void ArtifactLayer::updateListState() {
    ArtifactModel* model = ArtifactModel::getInstance();
    for (size_t i = 0; i < m_ui.vecListItems.size(); ++i) {
        const int order = static_cast<int>(i) + 1;
        ArtifactParam* artifact = model->getArtifactByOrder(order);
        if (artifact == nullptr) continue;
        engine::ui::Layout* item = m_ui.vecListItems[i];
        auto* button = dynamic_cast<engine::ui::Button*>(item->getChildByName("Btn_Artifact"));
        if (button != nullptr) {
            // Every button is reset first, which releases the one selected before; the end of the
            // loop then marks the current one.
            button->setHighlighted(false);
            button->setEnabled(true);
        }
        engine::Node* inactive = item->getChildByName("Img_Inactive");
        engine::Node* unknown = item->getChildByName("Img_Unknown");
        bool inactiveShown = !artifact->isActived();
        bool unknownShown = false;
        // The first item has no predecessor, so it is never shown as unknown.
        if (i > 0 && !artifact->isActived()) {
            ArtifactParam* before = model->getArtifactByOrder(order - 1);
            const bool beforeActive = before != nullptr && before->isActived();
            inactiveShown = beforeActive;
            unknownShown = !beforeActive;
        }
        setShown(inactive, inactiveShown);
        setShown(unknown, unknownShown);
        setShown(item->getChildByName("Img_zhezhao"), inactiveShown);
        if (auto* picture = dynamic_cast<engine::ui::ImageView*>(item->getChildByName("Img_Artifact"))) {
            picture->loadTexture(artifactPicture(order));
        }
        // The selected button is disabled as well as highlighted, so it takes no touch until
        // another item is chosen.
        if (order == m_nCurOrder && button != nullptr) {
            button->setHighlighted(true);
            button->setEnabled(false);
        }
    }
}

void ArtifactLayer::updateActiveStates() {
    ArtifactParam* artifact = ArtifactModel::getInstance()->getArtifactByOrder(m_nCurOrder);
    if (artifact == nullptr) return;
    const std::vector<Condition> conditions = artifact->getActiveCondition();
    for (size_t i = 0; i < m_ui.vecConditionRows.size(); ++i) {
        engine::ui::Layout* row = m_ui.vecConditionRows[i];
        // Rows past the artifact's own conditions stay empty.
        row->setVisible(i < conditions.size());
        if (i >= conditions.size()) continue;
        const Condition& condition = conditions[i];
        engine::ui::Text* tips = nullptr;
        engine::ui::Text* progress = nullptr;
        engine::ui::ImageView* jewel = nullptr;
        engine::ui::ImageView* mask = nullptr;
        bindChildWidgets(row, {{"Lab_Tips", &tips, useUiFont}, {"Lab_Progress", &progress, useUiFont}});
        bindWidgets(row, {{"Img_Jewel", &jewel}, {"Img_ZheZhao", &mask}});
        if (tips != nullptr) {
            tips->setString(condition.desc);
            // This text is never added to a parent; it exists to measure the description in the
            // same font. A width of 269 puts the tip at y 68, and 270 or more puts it at 88.
            engine::ui::Text* scratch =
                engine::ui::Text::create(condition.desc, tips->getFontName(), tips->getFontSize());
            tips->setPositionY(scratch->getContentSize().width < 270 ? 68 : 88);
        }
        const bool unmet = condition.curNum < condition.needNum;
        if (progress != nullptr) {
            if (unmet) {
                // With 3 of 5 the row reads "3/5". A condition that hides its progress reads "0/1"
                // until it is met, whatever its count.
                progress->setString(condition.showProgress
                                        ? std::to_string(condition.curNum) + "/" + std::to_string(condition.needNum)
                                        : "0/1");
                progress->setColor(engine::Color3B(105, 105, 105));
            } else {
                progress->setString(DataManager::getInstance()->searchCommonTexdtById(kTextReached));
                progress->setColor(engine::Color3B(84, 221, 81));
            }
        }
        setShown(mask, unmet);
        // Uses the condition's own 1-based index, which is also the number in the gem picture's
        // name.
        if (jewel != nullptr) jewel->loadTexture(gemPicture(condition.index));
    }
}

// Brings the animations in line with the current artifact: none when it is inactive, otherwise the
// common circle plus its own back and front.
void ArtifactLayer::doArtifactAni() {
    if (m_ui.pPnlBorn == nullptr) return;
    ArtifactParam* artifact = ArtifactModel::getInstance()->getArtifactByOrder(m_nCurOrder);
    if (engine::Node* picture = m_ui.pPnlBorn->getChildByName("ImgArtifact")) {
        // Ends the old float before playArtifactAni adds a new one; two at once would add up their
        // moves. The picture may have been stopped in mid-float, so it is also put back in the
        // centre.
        picture->stopActionByTag(kFloatTag);
        picture->setPosition(centreOf(m_ui.pPnlBorn));
    }
    if (artifact == nullptr || !artifact->isActived()) {
        for (const char* name : {"Ani_Common", "Ani_Back", "Ani_Front"}) {
            if (engine::Node* ani = m_ui.pPnlBorn->getChildByName(name)) ani->removeFromParentAndCleanup(true);
        }
        return;
    }
    // The circle is the same for all artifacts and is kept when one active artifact follows
    // another. It has to exist before playArtifactAni, which takes its position from it.
    if (m_ui.pPnlBorn->getChildByName("Ani_Common") == nullptr) playCommonBGAni();
    playArtifactAni();
}

void ArtifactLayer::playCommonBGAni() {
    engine::Armature* circle = playArmature("AniSQ_CIRCLE");
    if (circle == nullptr) return;
    circle->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    circle->setPosition(centreOf(m_ui.pPnlBorn));
    m_ui.pPnlBorn->addChild(circle, -3, "Ani_Common");
    circle->getAnimation()->setSpeedScale(0.5f);
}

// Relies on doArtifactAni having checked m_ui.pPnlBorn. The old pair is removed first because its
// armatures belong to a particular order, and because the new ones take the same node names.
void ArtifactLayer::playArtifactAni() {
    for (const char* name : {"Ani_Back", "Ani_Front"}) {
        if (engine::Node* ani = m_ui.pPnlBorn->getChildByName(name)) ani->removeFromParentAndCleanup(true);
    }
    engine::Node* circle = m_ui.pPnlBorn->getChildByName("Ani_Common");
    const engine::Vec2 at = circle != nullptr ? circle->getPosition() : centreOf(m_ui.pPnlBorn);
    const std::string base = "AniSQ_1000" + std::to_string(m_nCurOrder);
    if (engine::Armature* back = playArmature(base + "_Back")) {
        back->setPosition(at);
        m_ui.pPnlBorn->addChild(back, -2, "Ani_Back");
    }
    if (engine::Armature* front = playArmature(base + "_Front")) {
        front->setPosition(at);
        m_ui.pPnlBorn->addChild(front, 0, "Ani_Front");
    }
    if (engine::Node* picture = m_ui.pPnlBorn->getChildByName("ImgArtifact")) {
        // The moves add up to zero (6, 0, -6, 0 from the start), so the picture does not drift
        // however often the six-second cycle repeats.
        engine::Action* floating = engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveBy::create(1.5f, engine::Vec2(0, 6)), engine::MoveBy::create(1.5f, engine::Vec2(0, -6)),
             engine::MoveBy::create(1.5f, engine::Vec2(0, -6)), engine::MoveBy::create(1.5f, engine::Vec2(0, 6))}));
        floating->setTag(kFloatTag);
        picture->runAction(floating);
    }
}

// Stops at the first unmet condition, so one press shows at most one tip. An artifact without
// conditions passes, and a missing record fails silently. It goes by isReached while the rows
// compare curNum with needNum, so the model has to keep the two in agreement.
bool ArtifactLayer::isCanActive() {
    ArtifactParam* artifact = ArtifactModel::getInstance()->getArtifactByOrder(m_nCurOrder);
    if (artifact == nullptr) return false;
    for (const Condition& condition : artifact->getActiveCondition()) {
        if (condition.isReached) continue;
        CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(kTextUnmet),
                             "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
        return false;
    }
    return true;
}

void ArtifactLayer::onBtnClick(engine::Ref*, TouchType type, int tag) {
    if (type != TouchType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    switch (tag) {
        case UI_BTN_ACTIVATION:
            if (isCanActive()) {
                // Set before sending, because the reply is applied to whichever artifact the model
                // holds as current. The id sent is the order plus 10, so order 3 goes out as 13.
                ArtifactModel::getInstance()->setCurArtifactID(m_nCurOrder);
                ArtifactController::sendActiveArtifactMsg(m_nCurOrder + ArtifactModel::kArtifactIdBase);
            }
            break;
        case UI_BTN_REFINE_ONE: refine(1); break;
        case UI_BTN_REFINE_TEN: refine(10); break;
        case UI_BTN_CANCEL:
            // Nothing is sent for a cancel: the waiting result is dropped here, and the refine
            // controls are redrawn at once without a reply.
            ArtifactModel::getInstance()->resetCancelRefine();
            m_bRefineResult = false;
            updateRefineStates();
            break;
        case UI_BTN_SAVE:
            ArtifactModel::getInstance()->setCurArtifactID(m_nCurOrder);
            ArtifactController::sendSaveRefineMsg(m_nCurOrder + ArtifactModel::kArtifactIdBase);
            break;
        case UI_BTN_NORMAL: chooseMode(m_ui.pBtnNormal, 0); break;
        case UI_BTN_HIGH: chooseMode(m_ui.pBtnHigh, 1); break;
        default:
            // Turns the tag back into a 1-based order. Tags from UI_BTN_ARTIFACT + kSlots upwards
            // are ignored.
            if (tag >= UI_BTN_ARTIFACT && tag < UI_BTN_ARTIFACT + kSlots) selectArtifact(tag - UI_BTN_ARTIFACT + 1);
            break;
    }
}

// Switches to another artifact if it is open: the first always is, and a later one when it or the
// one before it is active. Choosing the current one again returns early, so a refine result
// waiting there is kept.
void ArtifactLayer::selectArtifact(int order) {
    if (order == m_nCurOrder) return;
    ArtifactModel* model = ArtifactModel::getInstance();
    if (order != 1) {
        ArtifactParam* artifact = model->getArtifactByOrder(order);
        ArtifactParam* before = model->getArtifactByOrder(order - 1);
        const bool open = (artifact != nullptr && artifact->isActived()) || (before != nullptr && before->isActived());
        if (!open) return;
    }
    // Leaving an artifact gives up its unsaved refine result. The drop, the flag, the order and
    // the mode are all settled before updateUI, which reads m_nCurOrder to draw the new artifact;
    // mode 0 is the one Btn_Normal selects.
    model->resetCancelRefine();
    m_bRefineResult = false;
    m_nCurOrder = order;
    m_nRefineMode = 0;
    playEnterAni();
    updateUI();
}
