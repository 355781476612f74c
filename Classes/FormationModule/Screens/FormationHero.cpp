/*
 * Builds the figure of one hero on a line-up slot from its own copy of a row, and supplies the
 * combo pictures and the HP bar that the list cell uses as well. Creation runs through init to
 * initUI, which adds the fighter, the two kind icons with an arrow between them and, in the trial,
 * the bar. Later calls recolour, refill or retexture those children without building them again.
 */
#include "FormationModule/Screens/FormationHero.h"

#include "Widget/SpineAnimation.h"
#include "engine/CreateHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"

#include <algorithm>

namespace {

constexpr const char* kIconFolder = "Image/UIFormation/Icon/";
constexpr const char* kNoKind = "Image/Icon/Small/-1.png";
constexpr const char* kArrow = "Image/UIFormation/Icon/img_jineng_jiantou_2.png";
constexpr const char* kHpBg = "Image/Fight/img_xueliang_1.png";
constexpr const char* kHpBar = "Image/Fight/img_xueliang_2.png";
// Below this the bar would show nothing: it stays hidden.
constexpr float kHpShown = 0.0001f;

}  // namespace

// Kind 0 gives a picture too, so an icon can be loaded without first asking whether the hero has a
// kind.
std::string comboKindPicture(int kind) {
    switch (kind) {
        case 0: return kNoKind;
        case 1: return std::string(kIconFolder) + "img_jineng_lei_2.png";
        case 2: return std::string(kIconFolder) + "img_jineng_huo_2.png";
        case 3: return std::string(kIconFolder) + "img_jineng_feng_2.png";
        default: return kIconFolder;
    }
}

std::string comboArrowPicture() { return kArrow; }

engine::ui::ImageView* makeHpBar(float percent, engine::ui::LoadingBar** bar) {
    engine::ui::ImageView* background = engine::ui::ImageView::create(kHpBg);
    *bar = engine::ui::LoadingBar::create(kHpBar);
    (*bar)->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    (*bar)->setPosition(engine::Vec2(3.5f, 6.5f));
    (*bar)->setPercent(percent);
    background->addChild(*bar);
    background->setVisible(percent > kHpShown);
    return background;
}

FormationHero* FormationHero::create(tagUI_HERO_LIST_PARAM row) {
    return engine::createInitialised(new FormationHero(), row);
}

bool FormationHero::init(tagUI_HERO_LIST_PARAM row) {
    if (!Node::init()) return false;
    mRecord = row;
    initUI();
    return true;
}

void FormationHero::initUI() {
    const engine::Vec2 feet(kWidth / 2, 0.0f);
    mFighter = SpineAnimation::createFighterWithResId(mRecord.picId);
    setContentSize(engine::Size(kWidth, kHeight));
    setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    // When no fighter could be made the figure still stands with its icons, and the later colour
    // and opacity calls skip the fighter.
    if (mFighter != nullptr) {
        mFighter->setPosition(feet);
        mFighter->setAnimation(0, "wait", true);
        mFighter->setScale(0.9f);
        addChild(mFighter);
    }
    mPreIcon = engine::ui::ImageView::create(comboKindPicture(mRecord.preKind));
    mPreIcon->setPosition(engine::Vec2(10, 5));
    addChild(mPreIcon);
    engine::ui::ImageView* arrow = engine::ui::ImageView::create(comboArrowPicture());
    arrow->setPosition(engine::Vec2(40, 5));
    arrow->setVisible(mRecord.postKind != 0);
    addChild(arrow);
    mPostIcon = engine::ui::ImageView::create(comboKindPicture(mRecord.postKind));
    mPostIcon->setPosition(engine::Vec2(70, 5));
    addChild(mPostIcon);
    // Outside the trial both bar pointers stay null, which setHpBarPercent relies on to do
    // nothing.
    if (mRecord.mode != FORMATION_MODE_TRAIL) return;
    mHpBarBg = makeHpBar(mRecord.hpPercent, &mHpBar);
    mHpBarBg->setPosition(feet + engine::Vec2(0.0f, 210.0f));
    addChild(mHpBarBg);
}

void FormationHero::setColor(const engine::Color3B& colour) {
    Node::setColor(colour);
    if (mFighter != nullptr) mFighter->setColor(colour);
}

void FormationHero::setTransparent(int opacity) {
    // The clamp comes before the cast because a byte wraps: 256 would become 0 and make the
    // fighter vanish instead of showing it fully.
    if (mFighter != nullptr) mFighter->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
}

void FormationHero::setHpBarPercent(float percent) {
    // Written as a negated range so that a NaN, for which both comparisons are false, is turned
    // away too.
    if (!(percent >= 0.0f && percent <= 100.0f) || mHpBarBg == nullptr) return;
    if (!mHpBarBg->isVisible()) mHpBarBg->setVisible(true);
    mHpBar->setPercent(percent);
}

void FormationHero::updateCombo(tagUI_HERO_LIST_PARAM row) {
    if (mPreIcon != nullptr) mPreIcon->loadTexture(comboKindPicture(row.preKind));
    if (mPostIcon != nullptr) mPostIcon->loadTexture(comboKindPicture(row.postKind));
}
