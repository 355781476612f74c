/*
 * Builds a two-floor slice and routes taps on its targets. Creation fixes the positions first,
 * then adds scenery, labels and targets; masks come later, when updateFloorState compares each
 * floor with the model's current one. That method has to be called again after progress changes,
 * as nothing here watches the model. Both kinds of target carry their floor in the tag and end in
 * onTargetClicked, which checks it against the model and passes the tap to the owner given through
 * setParent. Index 0 in the paired arrays is the first floor and index 1 the next.
 */
#include "TowerModule/Screens/TowerFloor.h"

#include "TowerModule/Screens/LayerTower.h"
#include "TowerModule/Screens/LayerTrail.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/SpineAnimation.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Touch.h"
#include "engine/View.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr float kWideFrameWidth = 2436.0f;
constexpr float kWideRaise = 25.0f;
constexpr int kTextTowerFloor = 10110;
constexpr int kTextTrailFloor = 20330;
constexpr int kTextFloorSuffix = 20331;
constexpr const char* kClosedChest = "Image/UINewtower/Icon/btn_baoxiang_3.png";
constexpr const char* kOpenedChest = "Image/UINewtower/Icon/btn_baoxiang_4.png";

std::string text(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

engine::ui::ImageView* cornerImage(const std::string& file) {
    engine::ui::ImageView* image = engine::ui::ImageView::create(file);
    image->setAnchorPoint(engine::Vec2(0, 0));
    return image;
}

engine::ui::Text* label(const std::string& content, float size, const engine::Color3B& colour) {
    engine::ui::Text* made = engine::ui::Text::create(content, SystemUtils::getFontFileName(), size);
    made->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
    return made;
}

}  // namespace

TowerFloor* TowerFloor::create(TOWER_TYPE type, int firstFloor) {
    return engine::createInitialised(new TowerFloor(), type, firstFloor);
}

bool TowerFloor::init(TOWER_TYPE type, int firstFloor) {
    if (!Layout::init()) return false;
    setContentSize(engine::Director::getInstance()->getWinSize());
    setAnchorPoint(engine::Vec2(0, 0));
    setTouchEnabled(true);
    m_nTowerType = type;
    m_nLogicFirstFloor = firstFloor;
    // Needs the content size and the type set above, and must come before initUI, which places
    // everything from these positions.
    judgePosition();
    initUI();
    return true;
}

// The match is exact: a frame width of 2436 selects the wide pictures and offsets, while other
// widths, or having no view, select the normal ones.
bool TowerFloor::isWideFrame() const {
    const engine::View* view = engine::Director::getInstance()->getView();
    return view != nullptr && view->getFrameSize().width == kWideFrameWidth;
}

void TowerFloor::judgePosition() {
    const engine::Size size = getContentSize();
    const engine::Vec2 lower(size.width / 2, 25);
    const engine::Vec2 upper(size.width / 2, 25 + size.height / 2);
    const engine::Vec2 standing(0, 30);
    // The tower climbs up its slice; the trial goes down it.
    const bool tower = m_nTowerType == TOWER_TYPE_TOWER;
    // With a height of 640 the lower base is at y = 25 and the upper at 345, so their targets
    // stand at 55 and 375. Floor order is settled here, so later code can use the index without
    // asking for the type.
    m_posBase[0] = tower ? lower : upper;
    m_posBase[1] = tower ? upper : lower;
    m_posTarget[0] = m_posBase[0] + standing;
    m_posTarget[1] = m_posBase[1] + standing;
}

void TowerFloor::initUI() {
    addBackground();
    const engine::Size size = getContentSize();
    // One divider crosses the middle; the other lies on the bottom edge for the tower and on the
    // top edge for the trial.
    for (float y : {size.height / 2, m_nTowerType == TOWER_TYPE_TOWER ? 0.0f : size.height}) {
        engine::ui::ImageView* divider = engine::ui::ImageView::create("Image/UINewtower/Icon/img_di2.png");
        const float width = divider->getContentSize().width;
        // The stretch to full width is skipped for a picture without width, which would divide by
        // zero.
        if (width > 0) divider->setScaleX(size.width / width);
        divider->setPosition(engine::Vec2(size.width / 2, y));
        addChild(divider, 6);
    }
    // Only the base and label of index 1 are raised on a wide frame. m_posBase itself stays
    // unchanged, so targets and masks keep the unraised position.
    const engine::Vec2 wideRaise(0, isWideFrame() ? kWideRaise : 0.0f);
    for (int i = 0; i < 2; ++i) {
        engine::ui::ImageView* base = engine::ui::ImageView::create("Image/UINewtower/Icon/img_pata_di3.png");
        base->setPosition(m_posBase[i] + (i == 1 ? wideRaise : engine::Vec2()));
        addChild(base, 2);
    }
    addFloorLabels();
    for (int i = 0; i < 2; ++i) {
        m_Target[i] = createTarget(m_nLogicFirstFloor + i);
        m_Target[i]->setPosition(m_posTarget[i]);
        m_Target[i]->setOpacity(0);
        m_Target[i]->runAction(engine::FadeIn::create(0.2f));
        // The z-orders form the stack: conditions 0, bases 2, labels 3, masks 4, targets 5,
        // dividers 6. A target is therefore not covered by its floor's mask, which is why
        // updateFloorState darkens it separately.
        addChild(m_Target[i], 5);
    }
    // On the trial both m_Condition entries stay null, so code that uses them has to test first.
    if (m_nTowerType != TOWER_TYPE_TOWER) return;
    for (int i = 0; i < 2; ++i) {
        m_Condition[i] = createCondition(m_nLogicFirstFloor + i);
        addChild(m_Condition[i], 0);
    }
}

void TowerFloor::addBackground() {
    const bool tower = m_nTowerType == TOWER_TYPE_TOWER;
    const std::string picture =
        std::string("Image/Bg/") + (tower ? "img_bg_pata2" : "img_bg_shilian2") + (isWideFrame() ? "_ipx.jpg" : ".jpg");
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Each row shows the picture from the left edge and its mirror image from the right.
    for (int i = 0; i < 4; ++i) {
        engine::ui::ImageView* view = cornerImage(picture);
        // The remainder picks the column and the whole-number quotient the row: i = 3 gives x =
        // the window's width and y = half its height.
        view->setPosition(
            engine::Vec2(window.width * static_cast<float>(i % 2), window.height / 2 * static_cast<float>(i / 2)));
        // The half turn mirrors the picture about its left edge, so from the window's right edge
        // it extends back to the left.
        if (i % 2 == 1) view->setRotationSkewY(180);
        addChild(view);
    }
}

void TowerFloor::addFloorLabels() {
    const std::string prefix = text(m_nTowerType == TOWER_TYPE_TOWER ? kTextTowerFloor : kTextTrailFloor);
    const std::string suffix = text(kTextFloorSuffix);
    const engine::Vec2 wideRaise(0, isWideFrame() ? kWideRaise : 0.0f);
    for (int i = 0; i < 2; ++i) {
        engine::ui::Text* name =
            label(prefix + std::to_string(m_nLogicFirstFloor + i) + suffix, 32, engine::Color3B(254, 255, 204));
        setTextAddStroke(name, engine::Color3B(0, 0, 0), 2);
        name->setPosition(m_posBase[i] + (i == 1 ? wideRaise : engine::Vec2()));
        addChild(name, 3);
    }
}

// A floor that the model does not call a fight gets an image view as its chest. The texture
// changes in updateFloorState cast to that type, so they must stay limited to chest floors.
engine::Node* TowerFloor::createTarget(int floor) {
    const TOWER_TYPE type = static_cast<TOWER_TYPE>(m_nTowerType);
    if (TowerModel::getInstance()->getFightType(type, floor) == TOWER_FIGHT_TYPE_FIGHT) return createFigure(floor);
    engine::ui::ImageView* chest = engine::ui::ImageView::create(kClosedChest);
    chest->setAnchorPoint(engine::Vec2(0.5f, 0));
    chest->setScale(0.55f);
    chest->setTouchEnabled(true);
    // The tag carries the floor number: floor 7 becomes 1007, and onTargetClicked subtracts the
    // base again.
    chest->setTag(floor + kTargetTagBase);
    chest->addTouchEventListener(
        [this](engine::Ref* sender, TouchType event) { onTargetClicked(sender, event, TOWER_FIGHT_TYPE_CHEST); });
    return chest;
}

engine::Node* TowerFloor::createFigure(int floor) {
    const int resId = TowerModel::getInstance()->getOpResId(static_cast<TOWER_TYPE>(m_nTowerType), floor);
    engine::Node* figure = SpineAnimation::createFighterWithResId(resId);
    if (figure == nullptr) {
        // A figure without its files still holds the floor's place and its tap.
        figure = engine::Node::create();
    } else {
        static_cast<SpineAnimation*>(figure)->setAnimation(0, "wait", true);
    }
    figure->setContentSize(engine::Size(200, 200));
    figure->setTag(floor + kTargetTagBase);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->claimsAt = [figure](const engine::Vec2& at) {
        // The figure stands on its middle point: the box is shifted by half its width.
        const engine::Size size = figure->getContentSize();
        // A touch 100 to the left of the figure's middle has a local x of -100 and becomes 0, the
        // box's left edge; 100 to the right becomes 200, the other edge.
        const engine::Vec2 local = figure->convertToNodeSpace(at) + engine::Vec2(size.width / 2, 0);
        return engine::Rect(0, 0, size.width, size.height).containsPoint(local);
    };
    listener->onTouchBegan = [this, figure, listener](engine::Touch* touch, engine::Event*) {
        // Returning false leaves the touch to other listeners, and this one then gets no end event
        // for it. A claimed touch is swallowed.
        if (!listener->claimsAt(touch->getLocation())) return false;
        onTargetClicked(figure, TouchType::BEGAN, TOWER_FIGHT_TYPE_FIGHT);
        return true;
    };
    listener->onTouchEnded = [this, figure](engine::Touch*, engine::Event*) {
        onTargetClicked(figure, TouchType::ENDED, TOWER_FIGHT_TYPE_FIGHT);
    };
    figure->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, figure);
    return figure;
}

engine::Node* TowerFloor::createCondition(int floor) {
    engine::ui::Layout* banner = engine::ui::Layout::create();
    engine::ui::ImageView* background = cornerImage("Image/UINewtower/Icon/img_pata_di2.png");
    // The strip is hidden, but its position is still the starting point for the icon and the text.
    background->setVisible(false);
    banner->addChild(background, 2);
    engine::ui::ImageView* icon = cornerImage("Image/UINewtower/Icon/img_tongguantiaojian.png");
    engine::ui::Text* condition =
        label(TowerModel::getInstance()->getClearCondition(floor), 26, engine::Color3B(232, 222, 181));
    setTextAddStroke(condition, engine::Color3B(125, 63, 28), 2);
    condition->setAnchorPoint(engine::Vec2(0, 0));
    const int width = static_cast<int>(icon->getContentSize().width + condition->getContentSize().width);
    const float backgroundWidth = background->getContentSize().width;
    // The strip is stretched to 60 more than the icon and text together, unless its picture has no
    // width.
    if (backgroundWidth > 0) background->setScaleX(static_cast<float>(width + 60) / backgroundWidth);
    icon->setPosition(background->getPosition() + engine::Vec2(0, -4));
    condition->setPosition(icon->getPosition() + engine::Vec2(icon->getContentSize().width, 1));
    banner->addChild(icon, 3, 3);
    banner->addChild(condition, 3);
    banner->setContentSize(engine::Size(static_cast<float>(width), 40));
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    // Both banners are centred on the slice's middle. With a visible height of 640, the first
    // floor's banner is at y = 320 and the second's at 640.
    banner->setPosition(engine::Vec2(m_posBase[0].x - static_cast<float>(width / 2),
                                     visibleHeight / 2 * static_cast<float>(floor - m_nLogicFirstFloor) + 320));
    return banner;
}

void TowerFloor::addMask(int index) {
    const engine::Size size = getContentSize();
    engine::ui::Layout* mask = engine::ui::Layout::create();
    mask->setAnchorPoint(engine::Vec2(0, 0));
    mask->setContentSize(engine::Size(size.width, size.height / 2));
    // The base is centred, so x comes out as 0; y starts 20 below the base, and the mask covers
    // half the slice's height.
    mask->setPosition(engine::Vec2(m_posBase[index].x - size.width / 2, m_posBase[index].y - 20));
    addChild(mask, kMaskZOrder, kMaskTag);
    const bool wide = isWideFrame();
    const std::string picture = wide ? "Image/Bg/img_pata_zhezhao2_ipx.png" : "Image/Bg/img_pata_zhezhao2.png";
    engine::ui::ImageView* left = cornerImage(picture);
    // The normal picture is drawn at double size and the wide one at its own. The right half takes
    // the same scale and is mirrored from the mask's far edge.
    left->setScale(wide ? 1.0f : 2.0f);
    mask->addChild(left);
    engine::ui::ImageView* right = cornerImage(picture);
    right->setScale(left->getScale());
    right->setRotationSkewY(180);
    right->setPosition(left->getPosition() + engine::Vec2(mask->getContentSize().width, 0));
    mask->addChild(right);
    m_layoutDisable[index] = mask;
}

// Can be called repeatedly: a mask is added only where none is stored, and a floor that is current
// without one has nothing to fade. The targets must already exist, so it relies on initUI having
// run.
void TowerFloor::updateFloorState() {
    TowerModel* model = TowerModel::getInstance();
    const TOWER_TYPE type = static_cast<TOWER_TYPE>(m_nTowerType);
    for (int i = 0; i < 2; ++i) {
        const int floor = m_nLogicFirstFloor + i;
        const bool chest = model->getFightType(type, floor) == TOWER_FIGHT_TYPE_CHEST;
        if (model->isLogicCurFloor(type, floor)) {
            if (engine::ui::Layout* mask = m_layoutDisable[i]) {
                // A call during a fade drops the running sequence with its callback, so a single
                // removal stays pending.
                mask->stopAllActions();
                mask->runAction(engine::Sequence::create(
                    engine::FadeOut::create(0.5f),
                    engine::CallFunc::create([this, mask, floor] { onAnimationDone(mask, floor); }), nullptr));
            }
            m_Target[i]->setColor(engine::Color3B(255, 255, 255));
            if (m_Condition[i] != nullptr) m_Condition[i]->setVisible(true);
        } else {
            if (m_layoutDisable[i] == nullptr) addMask(i);
            // Black tints the target down to a silhouette, since it is drawn above the mask.
            m_Target[i]->setColor(engine::Color3B(0, 0, 0));
            if (m_Condition[i] != nullptr) m_Condition[i]->setVisible(false);
            if (chest && floor < model->getTrailCurFloor()) {
                static_cast<engine::ui::ImageView*>(m_Target[i])->loadTexture(kOpenedChest);
            }
        }
        const bool tower = type == TOWER_TYPE_TOWER;
        const bool topFlag = tower ? model->getTowerMainInfo().bTopFlag : model->getTrailMainInfo().bTopFlag;
        const int current = tower ? model->getTowerMainInfo().nCurFloor : model->getTrailMainInfo().nCurFloor;
        const int top = tower ? model->getTowerMainInfo().nTopFloor : model->getTrailMainInfo().nTopFloor;
        // With the top flag set on the last floor, its target is shown as used up: a chest stands
        // open and a figure disappears.
        if (topFlag && current == top && floor == current) {
            if (chest) {
                static_cast<engine::ui::ImageView*>(m_Target[i])->loadTexture(kOpenedChest);
            } else {
                m_Target[i]->setVisible(false);
            }
        }
    }
}

void TowerFloor::onAnimationDone(engine::Node* mask, int floor) {
    const int index = floor - m_nLogicFirstFloor;
    // Ignores a floor outside this slice and a mask that is no longer the stored one. With a first
    // floor of 6, floor 7 gives index 1.
    if (index < 0 || index > 1 || m_layoutDisable[index] != mask) return;
    // Cleared before the removal so that no pointer to a removed mask remains; updateFloorState
    // can then add a new one if needed.
    m_layoutDisable[index] = nullptr;
    mask->removeFromParent();
}

// The start of a touch only plays the sound and its end passes the tap on. Both are ignored while
// the lock is held or when the tagged floor is not the current one.
void TowerFloor::onTargetClicked(engine::Ref* sender, TouchType event, TOWER_FIGHT_TYPE type) {
    auto* target = dynamic_cast<engine::Node*>(sender);
    const TOWER_TYPE towerType = static_cast<TOWER_TYPE>(m_nTowerType);
    if (m_bClickLock || target == nullptr ||
        !TowerModel::getInstance()->isLogicCurFloor(towerType, target->getTag() - kTargetTagBase)) {
        return;
    }
    if (event == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("zhandou");
        return;
    }
    if (event != TouchType::ENDED) return;
    // Taken before the owner is called, so that another tap arriving in the meantime is dropped.
    m_bClickLock = true;
    if (towerType == TOWER_TYPE_TOWER) {
        // The owner must be the window matching the slice's type. Otherwise the cast gives null
        // and the tap goes nowhere, though the lock is still released.
        if (auto* tower = dynamic_cast<LayerTower*>(m_pParent)) tower->onFloorTargetClicked(type);
    } else if (auto* trail = dynamic_cast<LayerTrail*>(m_pParent)) {
        trail->onFloorTargetClicked(type);
    }
    // The zero delay leaves the release to the scheduler, so the lock outlasts this call.
    scheduleOnce(
        [this](float) {
            unschedule(kClickUnlockKey);
            m_bClickLock = false;
        },
        0.0f, kClickUnlockKey);
}
