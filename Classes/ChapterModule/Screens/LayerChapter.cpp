/*
 * Builds the scrolling chapter map and turns touches on it into an opened chapter. Seven picture
 * strips lie over a sky, and a touch scroll view of the ground strip's size takes the drags; its
 * position, as a fraction of its range, is passed to all the strips. A separate touch listener
 * finds the pressed chapter node, drops it when the finger moves too far, and selects it on
 * release. Store notices arrive in updateSelf and create or refresh the nodes. switch2Chapter
 * scrolls only the touch view, so the strips depend on onTouchScroll to follow.
 */
#include "ChapterModule/Screens/LayerChapter.h"

#include "ChapterModule/ChapterController.h"
#include "ChapterModule/ChapterModel.h"
#include "ChapterModule/Screens/ChapterNode.h"
#include "ChapterModule/Screens/LayerBarrier.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/LayerLoading.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// One row describes a strip of pictures laid from left to right. With kinds 2 and count 10, the
// frames 1 and 2 alternate until ten pictures are placed, five of each.
struct MapLayerSpec {
    const char* prefix;  // "yun.png" is the whole name
    int kinds;
    int count;
    // Applied to the picture and also to the step to the next one, so scaled pictures still touch
    // edge to edge.
    float scale;
    float bottomFromTop;  // the bottom edge stands this far below the top; 0 on the ground
    bool mirrored;
};

// Layer 5 shows the "Map4_" pictures: no layer uses a fifth prefix.
constexpr MapLayerSpec kMapLayers[7] = {
    {"Map1_", 2, 10, 2.0f, 440.0f, true},   {"Map2_", 2, 8, 2.0f, 420.0f, true}, {"Map3_", 2, 6, 1.0f, 492.0f, false},
    {"yun.png", 1, 8, 2.0f, 426.0f, false}, {"Map4_", 2, 8, 1.0f, 0.0f, false},  {"Map6_", 2, 14, 2.0f, 0.0f, false},
    {"Map7_", 2, 12, 2.0f, 0.0f, false},
};

// Shorter than kJumpScrollSeconds, since it is restarted by each scroll event of the touch view,
// while the other times a single jump.
constexpr float kLayerScrollSeconds = 0.2f;
constexpr float kJumpScrollSeconds = 0.5f;
constexpr float kLeftMargin = 150.0f;
// Shifts a node 120 to the right of the position the model gives and 150 below it.
constexpr engine::Vec2 kNodeOffset(120.0f, -150.0f);
constexpr int kNodeZ = 9;
constexpr int kTouchScrollZ = 99;
// With scene graph priority a node drawn on top hears a touch first, so the high order puts the
// tap listener ahead of the map's content.
constexpr int kTouchNodeZ = 999;
constexpr int kOpaqueAlpha = 20;

// Tests in the node's own coordinates, so scrolling and scaling of its parents need no extra
// handling. The edges count as inside, and a null node is never hit.
bool inside(engine::Node* node, engine::Touch* touch) {
    if (node == nullptr) return false;
    const engine::Vec2 local = node->convertTouchToNodeSpace(touch);
    const engine::Size size = node->getContentSize();
    return local.x >= 0.0f && local.y >= 0.0f && local.x <= size.width && local.y <= size.height;
}

}  // namespace

// Registers before init has made any widget. onEnter registers again, and the destructor withdraws
// only its own registration.
LayerChapter::LayerChapter() : mObservation(this) { ChapterController::getInstance()->setChapterView(this); }

// A later controller call must not reach a destroyed map; another campaign's map may hold
// the registration by now.
LayerChapter::~LayerChapter() {
    // Null is accepted here, so the map can be destroyed after the controller without needing a
    // new one.
    ChapterController* controller = ChapterController::existingInstance();
    if (controller != nullptr && controller->getChapterView() == this) controller->setChapterView(nullptr);
}

LayerChapter* LayerChapter::create() { return engine::createInitialised(new LayerChapter()); }

bool LayerChapter::init() {
    if (!Layer::init()) return false;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visibleSize = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();

    // Added over the sky, once the sky is made.
    m_ui.pRoot = dynamic_cast<engine::ui::Layout*>(ScreenFrame::load("LayerChapter", kLayout));
    if (m_ui.pRoot == nullptr) return false;
    // Must precede the sprites below, which look up their frames by name in this cache.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);

    // Stays 0 when the sky picture is missing, so the root still gets order 1.
    int skyZ = 0;
    if (engine::Sprite* sky = engine::Sprite::createWithSpriteFrameName("tiankong.png")) {
        sky->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        sky->setScale(3.0f);
        // The sky is three times its height but starts only two heights below the top, so its
        // upper third is off screen. With a picture 200 high and a screen 640 high it spans from
        // 240 to 840.
        sky->setPosition(engine::Vec2(origin.x, visibleSize.height - 2.0f * sky->getContentSize().height));
        addChild(sky);
        skyZ = sky->getLocalZOrder();
    }
    addChild(m_ui.pRoot, skyZ + 1);

    for (int i = 0; i < 7; ++i) {
        // Widget names count from 1 and array slots from 0: ScrollView_1 goes into slot 0. A
        // missing strip leaves null in its slot, and later code skips it.
        const std::string name = "ScrollView_" + std::to_string(i + 1);
        engine::ui::ScrollView* layer = engine::ui::Helper::seekChildByName<engine::ui::ScrollView>(m_ui.pRoot, name);
        m_ui.pMapLayer[i] = layer;
        if (layer == nullptr) continue;
        layer->setContentSize(visibleSize);
        layer->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
        layer->setClippingEnabled(true);
        // The strips must not take drags themselves, or they would move apart; onChapterScroll
        // moves them together.
        layer->setTouchEnabled(false);
        layer->setPosition(engine::Vec2(origin.x, 0.0f));
    }
    // Needs the sizes set above, because the strip height places the pictures. It must also run
    // before the touch view copies the ground's inner size, which is set in there.
    createMapFrame();
    initTouchEvent();

    engine::ui::ScrollView* ground = m_ui.pMapLayer[kGroundLayer - 1];
    // Carries no pictures. It copies the ground's position, view size and inner size, so a drag
    // covers the same distance as the ground strip can scroll.
    m_pTouchScrollView = engine::ui::ScrollView::create();
    m_pTouchScrollView->setPosition(ground != nullptr ? ground->getPosition() : engine::Vec2(origin.x, 0.0f));
    m_pTouchScrollView->setContentSize(ground != nullptr ? ground->getContentSize() : visibleSize);
    m_pTouchScrollView->setInnerContainerSize(ground != nullptr ? ground->getInnerContainerSize() : visibleSize);
    m_pTouchScrollView->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    m_pTouchScrollView->addEventListener(
        [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onTouchScroll(sender, type); });
    m_ui.pRoot->addChild(m_pTouchScrollView, kTouchScrollZ);

    if (engine::Sprite* light = engine::Sprite::createWithSpriteFrameName("barrier_light.png")) {
        light->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        light->setScale(2.0f);
        light->setPosition(engine::Vec2(origin.x + visibleSize.width / 2.0f, visibleSize.height));
        light->setBlendFunc(engine::BlendFunc::ADDITIVE);
        addChild(light, ground != nullptr ? ground->getLocalZOrder() - 1 : skyZ);
        // Swings the light between a skew of 20 and -20, five seconds each way, easing at both
        // ends.
        light->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::EaseSineInOut::create(engine::SkewTo::create(5.0f, 0.0f, 20.0f)),
                                      engine::EaseSineInOut::create(engine::SkewTo::create(5.0f, 0.0f, -20.0f))})));
    }
    return true;
}

void LayerChapter::createMapFrame() {
    for (int layer = 1; layer <= 7; ++layer) createMapLayer(layer);
}

// The layer number counts from 1, so both the view and its spec are read at layer - 1.
void LayerChapter::createMapLayer(int layer) {
    engine::ui::ScrollView* view = m_ui.pMapLayer[layer - 1];
    if (view == nullptr) return;
    const MapLayerSpec& spec = kMapLayers[layer - 1];
    const float height = view->getContentSize().height;
    float x = 0.0f;
    // On a view 640 high, the first layer's pictures start at 640 - 440 = 200. A value of 0 puts
    // them on the bottom edge.
    const float y = spec.bottomFromTop > 0.0f ? height - spec.bottomFromTop : 0.0f;
    for (int i = 0; i < spec.count; ++i) {
        // For the first layer, index 3 gives 3 % 2 + 1 = 2 and so "Map1_2.png".
        const std::string frame =
            spec.kinds == 1 ? spec.prefix : spec.prefix + std::to_string(i % spec.kinds + 1) + ".png";
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
        // A missing frame is skipped without moving x, so the next picture closes the gap.
        if (picture == nullptr) continue;
        picture->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        if (spec.scale != 1.0f) picture->setScale(spec.scale);
        picture->setPosition(engine::Vec2(x, y));
        view->addChild(picture);
        // The content size ignores the sprite's own scale, hence the factor: a picture 300 wide at
        // scale 2 advances x by 600.
        x += picture->getContentSize().width * spec.scale;
    }
    // The inner width is the sum of the placed pictures, so strips differ in range and one
    // percentage moves them at different speeds. In a view 1000 wide, 50 percent shifts a 3000
    // strip by 1000 and a 2000 strip by 500.
    view->setInnerContainerSize(engine::Size(x, engine::Director::getInstance()->getVisibleSize().height));
    if (spec.mirrored) {
        // The half turn mirrors the strip about its anchor, which throws it to the left; moving it
        // right by one view width brings it back over the screen.
        view->setRotationSkewY(180.0f);
        view->setPositionX(view->getPositionX() + view->getContentSize().width);
    }
}

void LayerChapter::onTouchScroll(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    if (sender != m_pTouchScrollView || type != engine::ui::ScrollView::EventType::SCROLLING) return;
    float range = m_pTouchScrollView->getInnerContainerSize().width - m_pTouchScrollView->getContentSize().width;
    // Content no wider than the view leaves no range, and dividing by it would give no usable
    // fraction.
    if (range < 0.000001f) range = 1.0f;
    // The inner container moves to negative x as the map scrolls right, hence the minus sign. With
    // an inner width of 3000, a view of 1000 and a position of -500, the fraction is 500 / 2000 =
    // 0.25.
    onChapterScroll(-m_pTouchScrollView->getInnerContainerPosition().x / range, 0.0f);
}

void LayerChapter::onChapterScroll(float x, float) {
    for (engine::ui::ScrollView* layer : m_ui.pMapLayer) {
        // x is a fraction and the scroll call takes a percentage: 0.25 becomes 25.
        if (layer != nullptr) layer->scrollToPercentHorizontal(x * 100.0f, kLayerScrollSeconds, true);
    }
}

// A hidden map gives up its tap listener and gets a new one when shown. Showing a map that already
// has one changes nothing, because initTouchEvent returns early.
void LayerChapter::setVisible(bool visible) {
    Layer::setVisible(visible);
    if (visible) {
        initTouchEvent();
    } else {
        releaseTouchEvent();
    }
}

void LayerChapter::onEnter() {
    Layer::onEnter();
    // The controller holds a single view, so a map that comes back on stage has to claim the place
    // again.
    ChapterController::getInstance()->setChapterView(this);
    // The sound belongs to the first entry and does not repeat when the map is entered again.
    if (m_bFirstEnter) {
        m_bFirstEnter = false;
        SoundUtils::playSoundEffect("quanping");
    }
}

void LayerChapter::onExit() {
    Layer::onExit();
    engine::ui::LayoutReader::destroyInstance();
    // Leaving the stage only gives up resources of a loader that already exists.
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) {
        loader->removeUIResource("UIChapter");
        loader->removeUIResource("UIChapter/Bg");
    }
}

void LayerChapter::initTouchEvent() {
    // Both init and setVisible come here; without this test a second listener would report each
    // tap twice.
    if (m_pTouchNode != nullptr) return;
    m_pTouchNode = engine::Node::create();
    m_pTouchNode->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    m_pTouchNode->setContentSize(engine::Director::getInstance()->getVisibleSize());
    addChild(m_pTouchNode, kTouchNodeZ);
    // Not swallowing: the touch scroll view follows the same drag.
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { onTouchCancelled(touch, event); };
    // Ties the listener to the touch node, which is why releaseTouchEvent can remove it by that
    // target.
    m_pTouchNode->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, m_pTouchNode);
}

void LayerChapter::releaseTouchEvent() {
    if (m_pTouchNode == nullptr) return;
    m_pTouchNode->getEventDispatcher()->removeEventListenersForTarget(m_pTouchNode);
    m_pTouchNode->removeFromParent();
    // Null marks the listener as gone and lets initTouchEvent build it again.
    m_pTouchNode = nullptr;
}

// Returns true only when an enabled node is hit. With one-by-one listeners, false means that this
// touch's move and end are not delivered here, so a drag on empty ground never reaches
// onTouchEnded.
bool LayerChapter::onTouchBegan(engine::Touch* touch, engine::Event*) {
    m_touchStartPos = touch->getStartLocation();
    for (auto& [id, node] : m_ui.mapChapterNode) {
        if (!node->IsEnabled()) continue;
        // Either the building or the title counts as a hit, and the first matching node ends the
        // search.
        if (inside(node->getBuilding(), touch) || inside(node->getChapterTitle(), touch)) {
            m_pPressedNode = node;
            node->onChapterClicked(true);
            return true;
        }
    }
    return false;
}

void LayerChapter::releaseFromDrag(engine::Touch* touch) {
    // Measures the straight distance from where the touch began, not the path travelled. Exactly
    // kDragLimit still counts as a tap. Once dropped, the node is not pressed again by moving
    // back.
    if (m_pPressedNode == nullptr || m_touchStartPos.distance(touch->getLocation()) <= kDragLimit) return;
    m_pPressedNode->onChapterClicked(false);
    m_pPressedNode = nullptr;
}

void LayerChapter::onTouchMoved(engine::Touch* touch, engine::Event*) { releaseFromDrag(touch); }

void LayerChapter::onTouchCancelled(engine::Touch* touch, engine::Event*) { releaseFromDrag(touch); }

void LayerChapter::onTouchEnded(engine::Touch*, engine::Event*) {
    ChapterNode* node = m_pPressedNode;
    if (node == nullptr) return;
    // Cleared before the selection, which opens other layers, so the press is already finished
    // when they appear.
    m_pPressedNode = nullptr;
    node->onChapterClicked(false);
    onChapterSelected(node);
}

void LayerChapter::updateSelf(void* param) {
    auto* observed = static_cast<ObserverParam*>(param);
    // The id decides what data points to, so it must be checked before the cast in the next step.
    if (observed == nullptr || observed->id != OBS_PARAM_TYPE_CHAPTER_STORY) return;
    updateChapterState(static_cast<tagUI_CHAPTER_STORY_PARAM*>(observed->data));
}

// The first notice that lists a chapter creates its node, enabled only if its order is 1. A later
// notice listing the same id enables the node, refreshes its stars and, when there is an entry for
// it, its reward. An empty block changes nothing.
void LayerChapter::updateChapterState(tagUI_CHAPTER_STORY_PARAM* param) {
    if (param == nullptr || param->mapChapterStar.empty()) return;
    engine::ui::ScrollView* ground = m_ui.pMapLayer[kGroundLayer - 1];
    ChapterModel* model = ChapterModel::getInstance();
    for (const auto& [id, stars] : param->mapChapterStar) {
        // Slot 0 holds the earned stars and slot 1 the obtainable ones; a missing slot reads as 0,
        // so {12} gives 12 and 0.
        const int earned = stars.empty() ? 0 : stars[0];
        const int obtainable = stars.size() < 2 ? 0 : stars[1];
        const auto found = m_ui.mapChapterNode.find(id);
        if (found == m_ui.mapChapterNode.end()) {
            // Without the ground layer a node would have no owner.
            if (ground == nullptr) continue;
            ChapterNode* node = ChapterNode::create(id);
            if (node == nullptr) continue;
            // The map keeps a plain pointer for lookup, while the ground strip holds the node as
            // its child and makes it scroll along.
            m_ui.mapChapterNode[id] = node;
            node->setLogicParent(this);
            node->setEnabled(ChapterModel::getChapterOrderFromChapterId(id) == 1);
            node->updateStarCount(earned, obtainable);
            node->setPosition(model->getChapterPos(id) + kNodeOffset);
            ground->addChild(node, kNodeZ);
            continue;
        }
        ChapterNode* node = found->second;
        node->setEnabled(true);
        node->updateStarCount(earned, obtainable);
        const auto reward = param->mapCanGetReward.find(id);
        if (reward != param->mapCanGetReward.end()) node->updateStarReward(reward->second);
    }
}

void LayerChapter::onChapterSelected(ChapterNode* node) {
    // Looks the node up by address to get its id. An unknown or null node ends here, before the
    // sound is played.
    const auto found = std::find_if(m_ui.mapChapterNode.begin(), m_ui.mapChapterNode.end(),
                                    [node](const auto& entry) { return entry.second == node; });
    if (found == m_ui.mapChapterNode.end()) return;
    SoundUtils::playSoundEffect("dianji");
    onChapterSelected(found->first);
}

void LayerChapter::onChapterSelected(int chapterId) {
    ChapterController* controller = ChapterController::getInstance();
    // Must come before LayerBarrier::create(), which returns null when no chapter is open.
    controller->onChapterSelected(chapterId);
    // New layers are added two levels up, beside this map's parent, and are not children of the
    // map.
    engine::Node* grandparent = getParent() != nullptr ? getParent()->getParent() : nullptr;
    if (grandparent == nullptr) return;
    if (controller->getEnterNextBarrier()) {
        // The loading layer gets order + 10 and the panel below order + 1, so loading covers the
        // panel when both are added.
        if (LayerLoading* loading = LayerLoading::create())
            grandparent->addChild(loading, getLocalZOrder() + 10, "LayerLoading");
    }
    if (LayerBarrier* panel = LayerBarrier::create()) grandparent->addChild(panel, getLocalZOrder() + 1);
}

void LayerChapter::switch2Chapter(int chapterOrder, CHAPTER_NODE_POS pos) {
    const int count = static_cast<int>(m_ui.mapChapterNode.size());
    // With five nodes, order 9 becomes 5 and 0 becomes 1. std::max keeps the upper bound at 1 or
    // more, as std::clamp requires; with no nodes the lookup then fails and is logged.
    chapterOrder = std::clamp(chapterOrder, 1, std::max(count, 1));
    const auto found = m_ui.mapChapterNode.find(ChapterModel::getChapterIdFromChapterOrder(chapterOrder));
    if (found == m_ui.mapChapterNode.end() || m_pTouchScrollView == nullptr) {
        engine::log("LayerChapter: no node for chapter order %d", chapterOrder);
        return;
    }
    const float viewWidth = m_pTouchScrollView->getContentSize().width;
    float range = m_pTouchScrollView->getInnerContainerSize().width - viewWidth;
    if (range < 0.000001f) range = 1.0f;
    const float nodeX = found->second->getPositionX();
    // Stays 0, the left end of the map, for a position other than the two handled below.
    float percent = 0.0f;
    if (pos == CHAPTER_NODE_POS_LEFT) {
        // For a node at 1150, an inner width of 3000 and a view of 1000, left gives (1150 - 150) /
        // 2000 = 0.5 and centre gives (1150 - 500) / 2000 = 0.325.
        percent = (nodeX - kLeftMargin) / range;
    } else if (pos == CHAPTER_NODE_POS_CENTRE) {
        percent = (nodeX - viewWidth / 2.0f) / range;
    }
    // Nodes near either end cannot reach the wanted place, so the map stops at its edge.
    if (percent > 1.0f) percent = 1.0f;
    if (percent < 0.000001f) percent = 0.0f;
    m_pTouchScrollView->scrollToPercentHorizontal(percent * 100.0f, kJumpScrollSeconds, true);
}

// A touch beside the picture has no pixel under it: no read outside the picture.
bool LayerChapter::alphaTouchCheck(engine::ui::ImageView* image, engine::Touch* touch) {
    if (image == nullptr || touch == nullptr || image->getVirtualRenderer() == nullptr) return false;
    const engine::Vec2 local = image->convertTouchToNodeSpace(touch);
    // Reads a fresh sprite made from the same frame, so the widget's own renderer is not drawn or
    // moved for the test.
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(image->getVirtualRenderer()->getSpriteFrame());
    if (sprite == nullptr) return false;
    const engine::PixelImage pixels = engine::readPixels(sprite);
    // floor matters left of the picture: -0.5 becomes -1 and is rejected below, while a bare cast
    // would give column 0.
    const int column = static_cast<int>(std::floor(local.x));
    // Node y grows upwards and pixel rows count downwards: in a picture 100 high, y 0.5 is row 99
    // and y 99.5 is row 0.
    const int row = pixels.height - static_cast<int>(std::floor(local.y)) - 1;
    if (column < 0 || row < 0 || column >= pixels.width || row >= pixels.height) return false;
    // Strictly greater, so an alpha of 20 is still a miss and 21 is a hit.
    return pixels.alphaAt(column, row) > kOpaqueAlpha;
}
