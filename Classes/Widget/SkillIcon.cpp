/*
 * Builds a picture and a frame button from a skill's table row and turns the frame's touch phases
 * into showing and hiding a tip. The tip lives in the icon's parent and is found again by name, so
 * no pointer to it is kept.
 */
#include "Widget/SkillIcon.h"

#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/SkillTips.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

SkillIcon* SkillIcon::create(int skillId) { return engine::createInitialised(new SkillIcon(), skillId); }

bool SkillIcon::init(int skillId) {
    if (!Node::init()) return false;
    mSkillId = skillId;
    // Looked up before any child is made, because the picture's path needs the row's resId.
    RowData* row = rowOrLog(DataManager::getInstance()->searchSkillById(skillId), "SkillIcon", DATA_SKILL, skillId);
    if (row == nullptr) return false;
    mIcon = engine::ui::ImageView::create(ResourceUtils::getSmallIconPath(row->getIntData("resId")));
    addChild(mIcon);
    mFrame = engine::ui::Button::create(ResourceUtils::getIconGlobalPath("btn_kuang_jineng_1.png"),
                                        ResourceUtils::getIconGlobalPath("btn_kuang_jineng_2.png"));
    mFrame->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType phase) { onBtnClicked(sender, phase); });
    // Switching tips off leaves the frame's touches alone, so the next call turns them off
    // separately.
    setShowTips(false);
    setBtnEnable(false);
    addChild(mFrame);
    setContentSize(mFrame->getContentSize());
    return true;
}

void SkillIcon::setShowTips(bool show) {
    mShowTips = show;
    if (show) setBtnEnable(true);
}

void SkillIcon::setBtnEnable(bool enable) {
    if (mFrame) mFrame->setTouchEnabled(enable);
}

void SkillIcon::onBtnClicked(engine::Ref*, engine::ui::Widget::TouchEventType phase) {
    using Phase = engine::ui::Widget::TouchEventType;
    if (phase == Phase::BEGAN) {
        // The frame can be touchable with tips off, through setBtnEnable alone; a press then shows
        // nothing.
        if (getParent() == nullptr || !mShowTips) return;
        // Icons under one parent share the tip's name, so this also clears a tip that a sibling
        // left there.
        removeTip();
        SkillTips* tips = SkillTips::create();
        getParent()->addChild(tips, 0, kTipName);
        tips->setSkill(mSkillId, 0);
        // Both positions are in the parent's coordinates: an icon at (400, 200) gets its tip at
        // (250, 320).
        tips->setPosition(getPosition() + engine::Vec2(-150.0f, 120.0f));
    } else if (phase == Phase::ENDED || phase == Phase::CANCELED) {
        removeTip();
    }
}

void SkillIcon::removeTip() {
    if (getParent() != nullptr) getParent()->removeChildByName(kTipName);
}
