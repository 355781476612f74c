/*
 * Puts the optional badges, masks and light effects on an item header. Most badges are built by
 * overlay on first use and kept in a member slot that is null until then. Switching one off either
 * hides it, which keeps node and picture for the next show, or drops it, which empties the slot.
 * The armature effects have no slot and are added under a name. Positions come from the header's
 * content size when a node is made, so that size has to be set first.
 */
#include "ToolModule/UIToolHeader.h"

#include "ToolModule/UIToolHeaderLayers.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "engine/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"

using namespace toolheader;

namespace {

const char* const kTiedFateImage = "Image/Icon/global/img_yijieyuan.png";
const char* const kRedIconImage = "Image/Icon/global/img_gantanhao2.png";
const char* const kRedDotImage = "Image/Icon/global/img_dian.png";
const char* const kDiedImage = "Image/Icon/global/img_zhenwang.png";
const char* const kBloodBackImage = "Image/Icon/global/img_tiao_xueliang_2.png";
const char* const kBloodBarImage = "Image/Icon/global/img_tiao_xueliang_1.png";
const char* const kMaskImage = "Image/Icon/global/btn_kuang_juese_4.png";
const char* const kMaskName = "MASK_ICON";
const char* const kCheckImage = "Image/Icon/global/img_xuanzhong.png";
const char* const kLockImage = "Image/Icon/global/img_lock.png";
const char* const kAdvanceImage = "Image/Icon/global/img_jiantou3.png";
const char* const kFateImage = "Image/Icon/global/img_tianming.png";
const char* const kPlusImage = "Image/Icon/global/btn_kuang_zhuangbei_jia2.png";
const char* const kEquipGlow = "AniZhuangbeiEffe";
const char* const kMaterialGlow = "AniCailiaoEffe";
const char* const kSweep = "Anislashlight";
const char* const kSweepName = "LIGHT_ANI";

// An armature of the file "Image/<name>/<name>.ExportJson", registered first.
engine::Armature* glow(const std::string& name) {
    // The armature is looked up by name among the registered files, so create would find nothing
    // without this line. For AniCailiaoEffe the path is
    // "Image/AniCailiaoEffe/AniCailiaoEffe.ExportJson".
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Image/" + name + "/" + name + ".ExportJson");
    return engine::Armature::create(name);
}

// A null slot means the badge was never made or was dropped, so there is nothing to hide.
void hide(engine::ui::ImageView* image) {
    if (image != nullptr) image->setVisible(false);
}

// Drops the overlay in the slot and forgets it.
void drop(engine::ui::ImageView*& slot) {
    // The slot is taken by reference because removal can free the node; a pointer left in the
    // member would dangle and pass later null checks.
    if (slot == nullptr) return;
    slot->removeFromParent();
    slot = nullptr;
}

}  // namespace

// Shows a badge at the top right, making it on the first call; path is read only while the slot is
// empty. With a centred anchor it sticks out by 10 on both sides: a 40 by 40 mark on a 120 by 120
// header is centred at 120 - 20 + 10 = 110 each way and ends at 130.
engine::ui::ImageView* UIToolHeader::cornerMark(engine::ui::ImageView*& slot, const std::string& path) {
    if (slot == nullptr) {
        slot = overlay(path, kMarkZ);
        const engine::Size size = getContentSize();
        const engine::Size mark = slot->getContentSize();
        slot->setPosition(engine::Vec2(size.width - mark.width / 2 + 10, size.height - mark.height / 2 + 10));
    }
    slot->setVisible(true);
    return slot;
}

void UIToolHeader::setSkillIcon(const std::string& path) {
    // Built anew on each call because the position depends on the new picture's size. A 40 by 40
    // icon on a header 120 high is centred at (10, 110), the left-hand mirror of cornerMark.
    drop(mSkillIcon);
    mSkillIcon = overlay(path, kMarkZ);
    const engine::Size icon = mSkillIcon->getContentSize();
    mSkillIcon->setPosition(engine::Vec2(icon.width / 2 - 10, getContentSize().height - icon.height / 2 + 10));
}

void UIToolHeader::setUseIcon(const std::string& path) {
    drop(mUseIcon);
    // An empty path only clears the icon.
    if (path.empty()) return;
    mUseIcon = overlay(path, kMarkZ);
    const engine::Size size = getContentSize();
    mUseIcon->setPosition(engine::Vec2(size.width - 10, size.height - mUseIcon->getContentSize().height / 2 + 15));
}

void UIToolHeader::setTiedFateIcon(const std::string& path) {
    // cornerMark does not change the picture of an existing mark, so a mark already made gets the
    // new one here.
    if (mTiedFate != nullptr) mTiedFate->loadTexture(path);
    cornerMark(mTiedFate, path);
}

void UIToolHeader::setTiedFateIconFlag(bool shown) {
    if (!shown) return hide(mTiedFate);
    // A picture set earlier through setTiedFateIcon stays; the default serves only an empty slot.
    cornerMark(mTiedFate, kTiedFateImage);
}

void UIToolHeader::setRedIcon(const std::string& path) { cornerMark(mRedIcon, path); }

void UIToolHeader::setRedIconFlag(bool shown) {
    if (!shown) return hide(mRedIcon);
    cornerMark(mRedIcon, kRedIconImage);
}

void UIToolHeader::setRedDot(bool shown) {
    if (!shown) return hide(mRedDot);
    cornerMark(mRedDot, kRedDotImage);
}

void UIToolHeader::setDiedFlag(bool shown) {
    if (!shown) return hide(mDied);
    if (mDied == nullptr) {
        mDied = overlay(kDiedImage, kMarkZ);
        const engine::Size size = getContentSize();
        // The mark's top edge lies on the header's middle line: with a height of 120 and a mark 40
        // high, the centre is at 60 - 20 = 40.
        mDied->setPosition(engine::Vec2(size.width / 2, size.height / 2 - mDied->getContentSize().height / 2));
    }
    mDied->setVisible(true);
}

void UIToolHeader::setBlood(const float& percent) {
    // Background and bar are made together, so this one test covers both. The bar is a child of
    // the background, hence its position is in the background's coordinates and it moves and
    // disappears with it.
    if (mBloodBackground == nullptr) {
        mBloodBackground = overlay(kBloodBackImage, kMarkZ);
        mBloodBackground->setPosition(engine::Vec2(63, getContentSize().height - 15));
        mBlood = engine::ui::LoadingBar::create(kBloodBarImage);
        mBlood->setPercent(0);
        const engine::Size back = mBloodBackground->getContentSize();
        mBlood->setPosition(engine::Vec2(back.width / 2, back.height / 2));
        mBloodBackground->addChild(mBlood);
    }
    mBlood->setPercent(percent);
}

void UIToolHeader::setMaskIcon(const std::string& path) {
    // An existing mask changes only its picture; a hidden one stays hidden until setMaskFlag shows
    // it.
    if (mMask != nullptr) {
        mMask->loadTexture(path);
        return;
    }
    mMask = overlay(path, kMaskZ);
    mMask->setName(kMaskName);
    mMask->setPosition(centre());
}

void UIToolHeader::setMaskFlag(bool mask, bool check) {
    if (!mask) {
        hide(mMask);
        hide(mCheck);
        return;
    }
    // A mask set through setMaskIcon is kept. One must exist from here on, since the check mark is
    // placed by the mask's width: mask 110 and mark 30 give x = 110 - 15 - 20 = 75.
    if (mMask == nullptr) setMaskIcon(kMaskImage);
    mMask->setVisible(true);
    if (!check) return hide(mCheck);
    if (mCheck == nullptr) {
        mCheck = overlay(kCheckImage, kTopMarkZ);
        const engine::Size mark = mCheck->getContentSize();
        mCheck->setPosition(engine::Vec2(mMask->getContentSize().width - mark.width / 2 - 20, mark.height / 2));
    }
    mCheck->setVisible(true);
}

// Locking shows the mask without its check mark, puts the lock one layer above it and turns touch
// off. Unlocking hides the mask and check mark as well, whoever showed them, and turns touch on.
void UIToolHeader::lock(bool locked) {
    setMaskFlag(locked, false);
    if (locked) {
        if (mLock == nullptr) {
            mLock = overlay(kLockImage, kFrameZ);
            mLock->setPosition(centre());
        }
        mLock->setVisible(true);
    } else {
        drop(mLock);
    }
    setTouchEnabled(!locked);
}

void UIToolHeader::setAdvFlag(bool shown) {
    if (!shown) {
        if (mAdvArrow != nullptr) mAdvArrow->stopAllActions();
        drop(mAdvArrow);
        return;
    }
    // Returning early keeps a single endless action on the arrow; a second would add its moves to
    // the first.
    if (mAdvArrow != nullptr) {
        mAdvArrow->setVisible(true);
        return;
    }
    mAdvArrow = overlay(kAdvanceImage, kMarkZ);
    mAdvArrow->setPosition(centre());
    mAdvArrow->setScale(1.5f);
    // Half a second up by 6 and half a second down by 6: the moves cancel out, so the arrow does
    // not drift.
    mAdvArrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(0.5f, engine::Vec2(0, 6)), engine::MoveBy::create(0.5f, engine::Vec2(0, -6))})));
}

void UIToolHeader::showTianMingFlag(bool shown) {
    if (!shown) return drop(mFateMark);
    if (mFateMark == nullptr) {
        mFateMark = overlay(kFateImage, kMarkZ);
        mFateMark->setPosition(engine::Vec2(15, getContentSize().height / 2));
    }
    mFateMark->setVisible(true);
}

void UIToolHeader::setAddCornerIcon(bool shown) {
    drop(mPlusMark);
    if (!shown) return;
    mPlusMark = overlay(kPlusImage, kIconZ);
    mPlusMark->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    mPlusMark->setPosition(centre());
    // The plus sits at kIconZ, which is 1, so the count background goes to 0 to lie beneath it.
    if (mCountBackground != nullptr) mCountBackground->setLocalZOrder(0);
}

void UIToolHeader::showEquipEffe() {
    // Removing the old glow first keeps repeated calls from stacking several under one name.
    removeChildByName(kEquipGlow);
    engine::Armature* effect = glow(kEquipGlow);
    effect->getAnimation()->playWithIndex(0);
    effect->setPosition(centre());
    addChild(effect, kGlowZ, kEquipGlow);
}

void UIToolHeader::removeEquipEffe() { removeChildByName(kEquipGlow); }

void UIToolHeader::showMatEffect(bool shown) {
    if (!shown) return removeChildByName(kMaterialGlow);
    engine::Armature* effect = glow(kMaterialGlow);
    effect->setScale(1.3f);
    effect->setPosition(centre());
    addChild(effect, kGlowZ, kMaterialGlow);
}

void UIToolHeader::showLightEff() {
    RowData* row = rowOrLog(DataManager::getInstance()->searchToolById(mToolId), "UIToolHeader", DATA_TOOL, mToolId);
    // Only tools whose row has isEff equal to 1 get the sweep, so mToolId must be set before the
    // call.
    if (row == nullptr || row->getIntData("isEff") != 1) return;
    engine::Armature* sweep = glow(kSweep);
    const engine::Size size = getContentSize();
    sweep->setPosition(engine::Vec2(size.width / 2, size.height));
    sweep->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sweep->setName(kSweepName);
    sweep->getAnimation()->play("Animation1");
    addChild(sweep, kSweepZ);
}
