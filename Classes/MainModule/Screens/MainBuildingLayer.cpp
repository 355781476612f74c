/*
 * Builds the scrolling city, turns taps on its pictures into scene changes, and keeps plates, dots
 * and glare in step with the models. init collects the layout's floors and buildings into mUi
 * first, because the dot and plate setters look the buildings up there. A drag of the front floor,
 * a sweep and a jump from outside meet in jumpToPercent, which stores the position in CityScroll
 * and moves the floors. A touch goes from onTouchBegan, which picks mSelected, to a delayed
 * callback that opens the scene through onBuildingClick. Model changes arrive through updateSelf.
 */
#include "MainModule/Screens/MainBuildingLayer.h"

#include "GuideModule/GuideManager.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "ShopModule/ShopController.h"
#include "ShopModule/ShopModel.h"
#include "TakeCardModule/TakeCardController.h"
#include "TakeCardModule/TakeCardModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/FileUtils.h"
#include "engine/RenderTexture.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kFloorFile = "Image/UInewmain/floor.png";
constexpr const char* kSubmissionFloorFile = "Image/UInewmain/check_floor.png";
constexpr const char* kFloorAnimation = "Ani_zhuchengjiemian_DI";
constexpr const char* kTouchEndKey = "MainBuildingLayer::touchEnd";
constexpr const char* kTouchCancelKey = "MainBuildingLayer::touchCancel";
constexpr const char* kTitleKey = "MainBuildingLayer::setTitleVisible";
constexpr float kPressedScale = 0.98f;
// Distance a finger may stray from its starting point before onTouchMoved drops the tap; at
// exactly 50 the tap still counts.
constexpr float kDragCancel = 50.0f;
// Alpha, out of 255, that a pixel must exceed to count as part of a building, so the clear corners
// of a picture do not take the tap.
constexpr int kAlphaThreshold = 20;
constexpr int kCardDotId = 3;
constexpr int kTaskReward = 11006;
constexpr int kShopOrders = 10088;
constexpr int kBossState = 99004;
constexpr int kCardBuilding = 6;
constexpr int kBossBuilding = 20;
// Tolerance for comparing scroll positions, which run from 0 to 1 and are sums of float steps, so
// an exact match cannot be relied on.
constexpr float kArrived = 0.00001f;

// The buildings whose name plate shows whether their feature is open.
struct GatedBuilding {
    int id;
    FUNCTION_TYPE type;
};
// Read by setTileVisible for the plates and by onBuildingClick for the taps, so a new gated
// building needs a row here as well as a case in the switch.
constexpr GatedBuilding kGatedBuildings[] = {
    {5, FUNC_MAZE},      {6, FUNC_TAKE_CARD}, {7, FUNC_CHAPTER}, {11, FUNC_TOWER},      {12, FUNC_ACTIVITY_BARRIER},
    {13, FUNC_REFINERY}, {17, FUNC_GUILD},    {18, FUNC_LOVE},   {20, FUNC_WORLD_BOSS}, {23, FUNC_ARENA},
};
constexpr int kShopBuilding = 19;

bool submissionLook() { return SoundUtils::getInstance()->isSubmissionBuild(); }

}  // namespace

// Shared by all instances: the first layer of the run resets the city's position, and later ones
// keep the place the player left.
bool MainBuildingLayer::mIsInitScrollPercent = false;

MainBuildingLayer::MainBuildingLayer() : mObservation(this) {
    if (!mIsInitScrollPercent) {
        CityScroll::restart();
        mIsInitScrollPercent = true;
    }
}

MainBuildingLayer::~MainBuildingLayer() = default;

MainBuildingLayer* MainBuildingLayer::create() {
    MainBuildingLayer* layer = new MainBuildingLayer();
    // A failed layer has not been handed to the autorelease pool yet, so it is deleted directly
    // here.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool MainBuildingLayer::init() {
    if (!Layer::init()) return false;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const bool submission = submissionLook();
    mUi.root = ScreenFrame("MainBuildingLayer", submission ? kSubmissionLayoutFile : kLayoutFile).addTo(this);
    if (!mUi.root) return false;

    for (int i = 1; i <= 7; ++i) {
        auto* floor =
            engine::ui::Helper::seekChildByName<engine::ui::ScrollView>(mUi.root, "Floor_" + std::to_string(i));
        // One missing floor fails init, and create then returns null. The order counts too:
        // Floor_1 becomes the front that takes the drag, Floor_7 the back.
        if (!floor) return false;
        floor->setContentSize(visible);
        floor->setClippingEnabled(true);
        mUi.floors.push_back(floor);
    }
    mUi.front = mUi.floors.front();
    mUi.front->addEventListener(
        [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
    mUi.front->setDragFactor(kDragFactor);

    engine::ui::ScrollView* back = mUi.floors.back();
    // The ground picture and its animation are children of the backmost floor, so they move with
    // it. If either cannot be created, init goes on without it.
    if (engine::Sprite* floor = engine::Sprite::create(submission ? kSubmissionFloorFile : kFloorFile)) {
        floor->setAnchorPoint(engine::Vec2(0, 0));
        back->addChild(floor);
    }
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(std::string("Image/") + kFloorAnimation + "/" +
                                                                    kFloorAnimation + ".ExportJson");
    if (engine::Armature* animation = engine::Armature::create(kFloorAnimation)) {
        animation->getAnimation()->play("Animation1");
        back->addChild(animation);
    }

    mGlare = engine::Sprite::create(kGlareFile);
    if (mGlare) {
        mGlare->setScale(10.0f);
        // Source and destination are added at full weight, so the glare brightens what lies
        // beneath it and black parts of its picture leave no trace.
        mGlare->setBlendFunc(engine::BlendFunc{engine::blend::ONE, engine::blend::ONE});
        mGlare->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Size inner = mUi.front->getInnerContainerSize();
        mGlare->setPosition(engine::Vec2(inner.width, inner.height));
        mGlare->setRotation(-23.0f);
        // Starts transparent; jumpToPercent raises the opacity once the city is scrolled past its
        // middle.
        mGlare->setOpacity(0);
        mGlare->setVisible(!submission);
        mUi.front->getInnerContainer()->addChild(mGlare, 999);
    }

    // An entry is stored even if the layout lacks the picture or the plate; its pointers are then
    // null and their users test for that. Building id n therefore sits at index n - 1, so "b6" is
    // at index 5.
    for (int id = 1; id <= kBuildingCount; ++id) {
        tagUIBuilding building;
        building.id = id;
        building.name = "b" + std::to_string(id);
        building.image = engine::ui::Helper::seekWidgetByName<engine::ui::ImageView>(mUi.root, building.name);
        building.title =
            engine::ui::Helper::seekWidgetByName<engine::ui::ImageView>(mUi.root, building.name + "_title");
        mUi.buildings.push_back(building);
        if (!submission) playBuildingAnimation(building);
    }
    initTouchEvent();

    // Asks for the card data when none is held. The dots below are set from what the models know
    // now, and updateSelf corrects them as changes arrive.
    if (TakeCardModel::getInstance()->getloaded() == 0) TakeCardController::onGetCardInfo();
    setCardDot();
    setBossDot();
    ShopController::handleFirstShopLayerInfo();
    setShopDot();
    setTileVisible();
    return true;
}

void MainBuildingLayer::playBuildingAnimation(const tagUIBuilding& building) {
    const std::string file = "Image/Ani_zhuchengjiemian_DH/" + building.name + "/" + building.name + ".ExportJson";
    // A building without an animation file simply stays a still picture. Where there is one, the
    // building's name serves as file, armature and animation name alike.
    if (!building.image || !engine::FileUtils::getInstance()->isFileExist(file)) return;
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    if (engine::Armature* animation = engine::Armature::create(building.name)) {
        animation->getAnimation()->play(building.name);
        building.image->addChild(animation);
    }
}

void MainBuildingLayer::initTouchEvent() {
    // The listener hangs on an empty node of screen size at a high z-order, because scene-graph
    // priority offers a touch to the topmost nodes first.
    engine::Node* catcher = engine::Node::create();
    catcher->setAnchorPoint(engine::Vec2(0, 0));
    catcher->setContentSize(engine::Director::getInstance()->getVisibleSize());
    addChild(catcher, 999);
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    // The layers under it get the same touches, so a drag that starts on a building scrolls.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { onTouchCancelled(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, catcher);
}

void MainBuildingLayer::onEnter() {
    Layer::onEnter();
    // The plates are tested again on the next frame after every entry, since a feature may have
    // opened after init set them.
    scheduleOnce(
        [this](float) {
            unschedule(kTitleKey);
            setTileVisible();
        },
        0.0f, kTitleKey);
}

void MainBuildingLayer::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    if (sender != mUi.front || type != engine::ui::ScrollView::EventType::SCROLLING) return;
    // The part of the panorama that lies off screen. With an inner width of 3000 and a visible
    // width of 1000 the range is 2000, and a container at x = -500 gives 0.25.
    const float range =
        mUi.front->getInnerContainerSize().width - engine::Director::getInstance()->getVisibleSize().width;
    // A panorama no wider than the screen cannot scroll, and the division below would have no
    // meaning.
    if (range <= 0.0f) return;
    jumpToPercent(-mUi.front->getInnerContainerPosition().x / range);
}

void MainBuildingLayer::jumpToPercent(float percent) {
    // The layers follow a bounce past an end; the position kept for the next city does not.
    CityScroll::setPercent(std::min(1.0f, std::max(0.0f, percent)));
    // Positions here run from 0 to 1 while the scroll views take 0 to 100. Each floor applies the
    // percentage to its own inner width, which gives the different depths.
    for (engine::ui::ScrollView* floor : mUi.floors) floor->jumpToPercentHorizontal(percent * 100.0f);
    for (const tagUIBuilding& building : mUi.buildings) {
        // The pictures lean with the view: 3 degrees at the left end, 0.5 in the middle and -2 at
        // the right end.
        if (building.image) building.image->setSkewY(3.0f - 5.0f * percent);
    }
    if (!mGlare) return;
    if (percent > 0.5f) {
        // The glare fades in over the right half. At 0.75, t is 0.5, so the rotation is -19.5
        // degrees and the opacity 127.
        const float t = (percent - 0.5f) / 0.5f;
        mGlare->setRotation(-23.0f + 7.0f * t);
        mGlare->setOpacity(static_cast<uint8_t>(static_cast<int>(255.0f * t) % 256));
    } else {
        mGlare->setRotation(-23.0f);
        mGlare->setOpacity(0);
    }
}

// Moves the city at kScrollSpeed per second and calls done on arrival; from 0.2 to 1.0 takes about
// 0.32 seconds. A null done is accepted.
void MainBuildingLayer::scrollToPercent(float target, const std::function<void()>& done) {
    const float start = CityScroll::percent();
    // Already there: the floors are still placed, and done runs before this method returns, so
    // callers must not count on a delay.
    if (std::fabs(start - target) <= kArrived) {
        jumpToPercent(start);
        if (done) done();
        return;
    }
    const bool up = target > start;
    mScrollTarget = target;
    mScrollDone = done;
    schedule(
        [this, up](float dt) {
            // Within the rounding of the steps counts as there, so a sweep lands in its own frame.
            const float step = CityScroll::percent() + (up ? kScrollSpeed : -kScrollSpeed) * dt;
            CityScroll::setPercent(step);
            const bool arrived = up ? step > mScrollTarget - kArrived : step < mScrollTarget + kArrived;
            if (arrived) {
                // A step may overshoot by most of a frame's movement, so the exact target replaces
                // it before the floors are moved below.
                CityScroll::setPercent(mScrollTarget);
                unschedule(kScrollKey);
                // The callback is moved out of the member before it runs, so clearing the member,
                // or a new sweep started inside the callback, does not touch the one being
                // executed.
                const std::function<void()> done = std::move(mScrollDone);
                mScrollDone = nullptr;
                if (done) done();
            }
            jumpToPercent(CityScroll::percent());
        },
        kScrollKey);
}

void MainBuildingLayer::onBuildingClick(int id) {
    // The PvP hub (23) tests each mode itself; the plate test of the others is also the tap's.
    if (id != 23) {
        // A closed feature ends the tap here. The second argument is true for a tap and false in
        // setTileVisible, which merely wants the answer.
        for (const GatedBuilding& gated : kGatedBuildings) {
            if (gated.id == id && !GuideManager::getInstance()->isFunctionOpen(gated.type, true)) return;
        }
    }
    switch (id) {
        case 5: routes::mazeScene.replace(false); break;
        case 6: routes::takeCardScene.replace(false); break;
        case 7: routes::chapterLoading.replace(-1, -1, false, false); break;
        case 11: routes::towerScene.replace(0, false); break;
        case 12: routes::activityScene.replace(false); break;
        case 13: routes::refineryScene.replace(false); break;
        case 17:
            // Guild ids start at 1, so 0 or less leads to the scene for joining one.
            if (MainModel::getInstance()->getMainParam()->bangpaiId > 0) {
                routes::myGroupScene.replace();
            } else {
                routes::joinGroupScene.replace();
            }
            break;
        case 18: routes::loveScene.replace(false); break;
        case kShopBuilding: routes::shopScene.replace(3, false); break;
        case 20: routes::bossScene.replace(); break;
        case 23: routes::allPvpScene.replace(); break;
        default: break;
    }
}

// Returns the "dian" child of the building's name plate, or null when the building, its plate or
// the dot does not exist.
engine::Node* MainBuildingLayer::getBuildingRetFlag(int id) const {
    for (const tagUIBuilding& building : mUi.buildings) {
        if (building.id == id && building.title) return building.title->getChildByName("dian");
    }
    return nullptr;
}

// The shop's plate is shown without a test and the gated ones follow their feature. Plates of
// other buildings keep the state the layout gave them.
void MainBuildingLayer::setTileVisible() {
    GuideManager* guide = GuideManager::getInstance();
    for (const tagUIBuilding& building : mUi.buildings) {
        if (!building.title) continue;
        if (building.id == kShopBuilding) building.title->setVisible(true);
        for (const GatedBuilding& gated : kGatedBuildings) {
            if (gated.id == building.id) building.title->setVisible(guide->isFunctionOpen(gated.type, false));
        }
    }
}

void MainBuildingLayer::setCardDot() {
    TakeCardModel* cards = TakeCardModel::getInstance();
    showDot(kCardBuilding, cards->gethaveFreeTakeCard() != 0 || cards->gethaveTakeCardOrder() != 0);
}

void MainBuildingLayer::setShopDot() { showDot(kShopBuilding, ShopModel::getInstance()->getIsShowFlag()); }

void MainBuildingLayer::setBossDot() { showDot(kBossBuilding, MainModel::getInstance()->getBossOpenFlag() != 0); }

void MainBuildingLayer::showDot(int id, bool shown) {
    if (engine::Node* dot = getBuildingRetFlag(id)) dot->setVisible(shown);
}

void MainBuildingLayer::updateSelf(void* param) {
    const auto* change = static_cast<const ObserverParam*>(param);
    if (!change) return;
    // The card dot's id is a small number, so the sender is checked as well. The ids in the switch
    // below are matched whoever sent them.
    const bool cardSource =
        change->source == TakeCardModel::getInstance() || change->source == ToolModel::getInstance();
    if (cardSource && change->id == kCardDotId) setCardDot();
    switch (change->id) {
        case ShopModel::kFreeRefresh:
        case kShopOrders: setShopDot(); break;
        case kTaskReward: setTileVisible(); break;
        case kBossState: setBossDot(); break;
        default: break;
    }
}

// Tells whether the touch lies on a visible pixel of the picture. A missing picture, renderer,
// touch or pixel buffer counts as a miss.
bool MainBuildingLayer::alphaTouchCheck(engine::ui::ImageView* image, engine::Touch* touch) {
    if (!image || !image->getVirtualRenderer() || !touch) return false;
    const engine::Vec2 point = image->convertToNodeSpace(touch->getLocation());
    const engine::PixelImage pixels = engine::readPixels(image->getVirtualRenderer());
    if (pixels.empty()) return false;
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    // Node space counts y from the bottom and the pixel rows count from the top. In a picture 100
    // high, y = 10 reads row 89.
    return pixels.alphaAt(x, pixels.height - y - 1) > kAlphaThreshold;
}

void MainBuildingLayer::showSelectedEffect(tagUIBuilding* building) {
    if (building && building->image) building->image->setScale(kPressedScale);
}

// Restores mSelected and ignores its argument, so it has to run before mSelected is cleared.
void MainBuildingLayer::removeSelectedEffect(tagUIBuilding*) {
    if (mSelected && mSelected->image) mSelected->image->setScale(1.0f);
}

bool MainBuildingLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // "b1" takes no part.
    for (size_t i = mUi.buildings.size(); i-- > 1;) {
        // Runs from the highest index down to 1: with 25 entries that is "b25" to "b2", so the
        // higher id wins where pictures overlap.
        tagUIBuilding& building = mUi.buildings[i];
        if (!building.image || !building.title) continue;
        const engine::Vec2 point = building.image->convertToNodeSpace(touch->getLocation());
        const engine::Size size = building.image->getContentSize();
        if (point.x < 0 || point.y < 0 || point.x > size.width || point.y > size.height) continue;
        // Reads back the picture's pixels, so it comes after the cheap bounds test has ruled out
        // most buildings.
        if (!alphaTouchCheck(building.image, touch)) continue;
        showSelectedEffect(&building);
        // Points into mUi.buildings, so that vector must not grow or shrink once init has filled
        // it.
        mSelected = &building;
        return true;
    }
    return false;
}

void MainBuildingLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    // A touch that has become a drag loses its building and does not get it back, even if the
    // finger returns to where it started.
    if (!mSelected || touch->getStartLocation().distance(touch->getLocation()) <= kDragCancel) return;
    removeSelectedEffect(mSelected);
    mSelected = nullptr;
}

void MainBuildingLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!mSelected) return;
    SoundUtils::playSoundEffect("dianji");
    // The scene change waits for the next frame, outside the touch dispatch. The building stays
    // pressed until then.
    scheduleOnce(
        [this](float) {
            unschedule(kTouchEndKey);
            removeSelectedEffect(mSelected);
            // The selection may have been dropped between release and this frame; id 0 then
            // matches no case in onBuildingClick.
            const int id = mSelected ? mSelected->id : 0;
            mSelected = nullptr;
            onBuildingClick(id);
        },
        0.0f, kTouchEndKey);
}

void MainBuildingLayer::onTouchCancelled(engine::Touch*, engine::Event*) {
    if (!mSelected) return;
    // Only the pressed look is undone, also one frame later; no building opens.
    scheduleOnce(
        [this](float) {
            unschedule(kTouchCancelKey);
            removeSelectedEffect(mSelected);
            mSelected = nullptr;
        },
        0.0f, kTouchCancelKey);
}
