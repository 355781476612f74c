/*
 * Builds one cell of the hero list from a row and switches its looks as the line-up changes. The
 * row is copied, and the stored copy later decides which looks to bring back. The combo icons, the
 * not-activated mark and the same-kind mark share the bottom strip of the cell, so showing one of
 * them means hiding or removing the others.
 */
#include "FormationModule/Screens/HeroListNode.h"

#include "FormationModule/Screens/FormationHero.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroParam.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Screen/ResourceUtils.h"
#include "engine/CreateHelper.h"
#include "engine/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"

#include <algorithm>

namespace {

constexpr float kDiedBelow = 0.00001f;

std::string jobPicture(int jobType) {
    switch (jobType) {
        case 1: return "Image/Icon/global/img_shuxing2_fang.png";
        case 2: return "Image/Icon/global/img_shuxing2_gong.png";
        case 3: return "Image/Icon/global/img_shuxing2_fu.png";
        case 4: return "Image/Icon/global/img_shuxing2_xian.png";
        default: return "Image/Icon/Small/-1.png";
    }
}

}  // namespace

HeroListNode* HeroListNode::create(const tagUI_HERO_LIST_PARAM* row) {
    return engine::createInitialised(new HeroListNode(), row);
}

bool HeroListNode::init(const tagUI_HERO_LIST_PARAM* row) {
    if (row == nullptr || !Button::init()) return false;
    loadTextures(kNormal, "", "");
    mRecord = *row;
    initUI(row);
    return true;
}

void HeroListNode::initUI(const tagUI_HERO_LIST_PARAM* row) {
    mHead = UIToolHeader::create(ResourceUtils::getSmallIconPath(row->picId), -1);
    mHead->setTouchEnabled(false);
    mHead->setPosition(engine::Vec2(73, 110));
    addChild(mHead);
    // The cell takes no widget touches itself; the line-up screen attaches its own listener, which
    // also tests the box of the scroll view.
    setTouchEnabled(false);

    const HeroParam* hero = HeroModel::getInstance()->searchHeroById(row->heroId);
    if (hero == nullptr) engine::log("hero list cell: hero %d is not owned", row->heroId);
    if (hero != nullptr) mHead->setQuaCornerIcon(hero->templateId, hero->advLvl, false);
    mHead->setStarsNum(row->stars, EnumStarContain::INSIDE_BOTTOM);
    mHead->setLvlWithoutBg(row->level);

    // For a hero that is not owned the job type falls back to 0, which gives the blank picture;
    // head, stars and level come from the row and still show.
    if (engine::ui::ImageView* job = engine::ui::ImageView::create(jobPicture(hero != nullptr ? hero->jobType : 0))) {
        job->setPosition(engine::Vec2(30, 125));
        addChild(job);
    }
    updateOnfieldState(row->onField);

    mPreIcon = engine::ui::ImageView::create(comboKindPicture(row->preKind));
    mPreIcon->setPosition(engine::Vec2(40, 27));
    addChild(mPreIcon);
    mArrow = engine::ui::ImageView::create(comboArrowPicture());
    mArrow->setPosition(engine::Vec2(73, 27));
    mArrow->setVisible(row->postKind != 0);
    addChild(mArrow);
    mPostIcon = engine::ui::ImageView::create(comboKindPicture(row->postKind));
    mPostIcon->setPosition(engine::Vec2(105, 27));
    addChild(mPostIcon);
    if (row->preKind == 0 && row->postKind == 0) showNotActivated();

    if (row->mode != FORMATION_MODE_TRAIL) return;
    if (row->hpPercent < kDiedBelow) mHead->setDiedFlag(true);
    engine::ui::LoadingBar* bar = nullptr;
    engine::ui::ImageView* background = makeHpBar(row->hpPercent, &bar);
    background->setPosition(engine::Vec2(73, 50));
    background->setScaleX(1.5f);
    addChild(background);
}

// The mark is made on first need and reused after that. updateCombo sets the pointer back to null
// when it removes the mark, so the next call here makes a new one.
void HeroListNode::showNotActivated() {
    if (mNotActivated != nullptr) {
        mNotActivated->setVisible(true);
        return;
    }
    mNotActivated = engine::ui::ImageView::create(kNotActivated);
    mNotActivated->setPosition(engine::Vec2(70, 27));
    addChild(mNotActivated);
}

void HeroListNode::updateOnfieldState(bool onField) {
    if (mHead != nullptr) mHead->setMaskFlag(onField, true);
}

void HeroListNode::updateSelected(bool selected) { loadTextureNormal(selected ? kSelected : kNormal); }

void HeroListNode::updateCombo(const tagUI_HERO_LIST_PARAM* row) {
    if (row == nullptr) return;
    mRecord = *row;
    if (mRecord.preKind != 0 || mRecord.postKind != 0) {
        if (mNotActivated != nullptr) {
            mNotActivated->removeFromParentAndCleanup(true);
            mNotActivated = nullptr;
        }
    } else {
        showNotActivated();
    }
    mArrow->setVisible(mRecord.postKind != 0);
    // updateActivityFlag may have hidden both icons, so a new texture alone would not bring them
    // back.
    mPreIcon->setVisible(true);
    mPreIcon->loadTexture(comboKindPicture(mRecord.preKind));
    mPostIcon->setVisible(true);
    mPostIcon->loadTexture(comboKindPicture(mRecord.postKind));
}

void HeroListNode::updateActivityFlag(const std::vector<int>& templateIds) {
    const HeroParam* hero = HeroModel::getInstance()->searchHeroById(mRecord.heroId);
    const bool featured =
        hero != nullptr && std::find(templateIds.begin(), templateIds.end(), hero->templateId) != templateIds.end();
    if (featured) {
        // A cell already marked has its strip hidden, so a repeated call adds no second mark.
        if (mSameKind != nullptr) return;
        mSameKind = engine::ui::ImageView::create(kSameKind);
        mSameKind->setPosition(engine::Vec2(70, 27));
        addChild(mSameKind);
        mPreIcon->setVisible(false);
        mArrow->setVisible(false);
        mPostIcon->setVisible(false);
        if (mNotActivated != nullptr) mNotActivated->setVisible(false);
        return;
    }
    if (mSameKind != nullptr) {
        mSameKind->removeFromParentAndCleanup(true);
        mSameKind = nullptr;
    }
    // Taking the mark off must bring back the look it covered, so the stored row is replayed
    // through updateCombo. With kinds 1 and 0 both icons return, the arrow stays hidden and any
    // not-activated mark is removed; with 0 and 0 that mark is shown again.
    const tagUI_HERO_LIST_PARAM own = mRecord;
    updateCombo(&own);
}
