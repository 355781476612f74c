/*
 * Assembles a health bar from a frame, a fill bar and an optional attribute icon, and passes
 * percent values through to the fill bar. The fill bar is the one part that init insists on; a
 * missing frame or icon picture still leaves a usable bar. The percent methods depend on init
 * having created it, and otherwise assert and fall back to doing nothing or returning 0.
 */
#include "FightModule/Screens/UIFighterHp.h"

#include "Utils/Screen/ResourceUtils.h"
#include "engine/CreateHelper.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/LoadingBar.h"

namespace {

const char* const kFrameImage = "Image/Fight/img_xueliang_1.png";
const char* const kBarImage = "Image/Fight/img_xueliang_2.png";
constexpr float kIconScale = 0.6f;
constexpr float kIconX = 10.0f;

// Gives a bare file name that the caller still has to resolve to a path. The numbers in the names
// do not follow the attribute: 2 takes the picture with 33 and 3 the one with 22.
const char* iconOf(int attribute) {
    switch (attribute) {
        case 1: return "img_shuxing11_li.png";
        case 2: return "img_shuxing33_zhi.png";
        case 3: return "img_shuxing22_min.png";
        default: return nullptr;
    }
}

}  // namespace

UIFighterHp* UIFighterHp::create(FightSide side, int attribute) {
    return engine::createInitialised(new UIFighterHp(), side, attribute);
}

bool UIFighterHp::init(FightSide, int attribute) {
    if (!Node::init()) return false;
    // A missing frame picture leaves the bar without a frame, not without a bar.
    mFrame = engine::Sprite::create(kFrameImage);
    if (mFrame == nullptr) mFrame = engine::Sprite::create();
    mFrame->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    mFrame->setPosition(engine::Vec2(0.0f, 0.0f));
    addChild(mFrame);

    m_pBar = engine::ui::LoadingBar::create(kBarImage, engine::ui::Widget::TextureResType::LOCAL, 0.0f);
    if (m_pBar == nullptr) return false;
    m_pBar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pBar->setPosition(engine::Vec2(0.0f, 0.0f));
    addChild(m_pBar);

    if (const char* icon = iconOf(attribute)) {
        if (engine::Sprite* sprite = engine::Sprite::create(ResourceUtils::getIconGlobalPath(icon))) {
            // Anchored by its right edge at x 10, the icon overlaps the left end of the bar by 10
            // and sticks out to the left. As a child of the bar it moves with it.
            sprite->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
            sprite->setPosition(engine::Vec2(kIconX, m_pBar->getContentSize().height / 2));
            sprite->setScale(kIconScale);
            m_pBar->addChild(sprite);
        }
    }

    // Starts full; this has to come after the bar is created.
    setPercent(100.0f);
    setPosition(engine::Vec2(0.0f, kPositionY));
    return true;
}

void UIFighterHp::setPercent(float percent) {
    if (m_pBar == nullptr) {
        ENGINE_ASSERT(false, "m_pBar null");
        return;
    }
    m_pBar->setPercent(percent);
}

float UIFighterHp::getPercent() {
    if (m_pBar == nullptr) {
        ENGINE_ASSERT(false, "m_pBar null");
        return 0.0f;
    }
    return m_pBar->getPercent();
}
