/*
 * Creates the icon button and handles its basic look and its touches: quality background, normal
 * and selected frames, main icon, fragment mask and the tip opened by a tap. The pictures are
 * child images made on first use and reloaded later, placed by the button's content size. A press
 * shows the selected frame for a moment, and the release goes back to the stored selection. A tip
 * needs both an id and setTipsEnabled(true), since the factories leave tips off.
 */
#include "ToolModule/UIToolHeader.h"

#include "Navigation/Routes.h"
#include "ToolModule/ItemTipInfo.h"
#include "ToolModule/UIToolHeaderLayers.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <climits>

using namespace toolheader;

// The base for the two id factories. Touches start off, so the icon does not react until a caller
// enables them.
UIToolHeader* UIToolHeader::create() {
    return engine::createInitialisedWith(new UIToolHeader(), [](UIToolHeader& header) {
        if (!header.initWithFrames(kBackground, "")) return false;
        header.setStateImg(kFrameNormal, kFrameSelected, "");
        header.setTouchEnabled(false);
        return true;
    });
}

// The row is checked before the widget is made, so an unknown id creates nothing. The id is stored
// for later use by the tip and by the hero check of the counts.
UIToolHeader* UIToolHeader::create(int id) {
    RowData* row = rowOrLog(DataManager::getInstance()->searchToolById(id), "UIToolHeader", DATA_TOOL, id);
    if (row == nullptr) return nullptr;
    UIToolHeader* header = create();
    if (header == nullptr) return nullptr;
    header->setMainIcon(ResourceUtils::getSmallIconPath(row->getIntData("resId")));
    header->checkChip(id);
    header->setIconQua(row->getIntData("itemQua"));
    header->mToolId = id;
    return header;
}

UIToolHeader* UIToolHeader::create(const std::string& icon, int id) {
    UIToolHeader* header = create();
    if (header == nullptr) return nullptr;
    // This turns on touches but not tips: a tap reaches the button's callback, while showTips
    // still returns early until setTipsEnabled(true).
    header->setTouchEnabled(id != -1);
    header->setMainIcon(icon);
    header->mToolId = id;
    return header;
}

// The tool id stays -1 here, so no tip can open until setToolId gives one.
UIToolHeader* UIToolHeader::create(const std::string& icon, const std::string& normal, const std::string& selected,
                                   const std::string& disabled) {
    return engine::createInitialisedWith(new UIToolHeader(), [&](UIToolHeader& header) {
        if (!header.initWithFrames(kBackground, "")) return false;
        header.setStateImg(normal, selected, disabled);
        header.setTouchEnabled(false);
        header.setMainIcon(icon);
        return true;
    });
}

UIToolHeader* UIToolHeader::createEx(const std::string& btnNormal, const std::string& btnPressed,
                                     const std::string& normal, const std::string& selected,
                                     const std::string& disabled) {
    return engine::createInitialisedWith(new UIToolHeader(), [&](UIToolHeader& header) {
        if (!header.initWithFrames(btnNormal, btnPressed)) return false;
        header.setStateImg(normal, selected, disabled);
        header.setTouchEnabled(false);
        return true;
    });
}

bool UIToolHeader::initWithFrames(const std::string& normal, const std::string& pressed) {
    if (!Button::init()) return false;
    loadTextures(normal, pressed, "");
    return true;
}

// In the button's own coordinates: a content size of 100 by 80 gives (50, 40).
engine::Vec2 UIToolHeader::centre() const {
    const engine::Size size = getContentSize();
    return engine::Vec2(size.width / 2, size.height / 2);
}

// The child takes no touches, so a finger on it still reaches the button. Its position is left to
// the caller.
engine::ui::ImageView* UIToolHeader::overlay(const std::string& path, int zOrder) {
    engine::ui::ImageView* image = engine::ui::ImageView::create(path);
    image->setTouchEnabled(false);
    addChild(image, zOrder);
    return image;
}

// Touches and tips change together, so passing false also stops the button from reacting to taps.
void UIToolHeader::setTipsEnabled(bool enabled) {
    setTouchEnabled(enabled);
    mTipsEnabled = enabled;
}

// Only this overload records the scale. The others brought in by the using declaration leave
// getLastScale() as it was.
void UIToolHeader::setScale(float scale) {
    Button::setScale(scale);
    mLastScale = scale;
}

// Quality 1 and values outside 2 to 6 share the common background.
std::string UIToolHeader::getFilenameByQua(const int& qua) {
    switch (qua) {
        case 2: return "Image/Icon/global/bg_green.png";
        case 3: return "Image/Icon/global/bg_blue.png";
        case 4: return "Image/Icon/global/bg_purple.png";
        case 5: return "Image/Icon/global/bg_yellow.png";
        case 6: return "Image/Icon/global/bg_red.png";
        default: return kBackground;
    }
}

void UIToolHeader::setIconQua(const int& qua) {
    mLastQua = qua;
    const std::string frame = getFilenameByQua(qua);
    loadTextures(frame, frame, "");
    // The new background may have another size, so both frames are centred again.
    if (mFrameNormal != nullptr) mFrameNormal->setPosition(centre());
    if (mFrameSelected != nullptr) mFrameSelected->setPosition(centre());
}

void UIToolHeader::setStateImg(const std::string& normal, const std::string& selected, const std::string&) {
    if (mFrameNormal != nullptr) {
        mFrameNormal->loadTexture(normal);
    } else {
        mFrameNormal = overlay(normal, kFrameZ);
        const engine::Size size = getContentSize();
        // A button without a size takes that of its first frame. Otherwise centre() would be the
        // corner and later overlays would land there.
        if (size.width == 0 || size.height == 0) setContentSize(mFrameNormal->getContentSize());
    }
    mFrameNormal->setPosition(centre());
    // An empty path keeps a selected frame that already exists.
    if (selected.empty()) return;
    if (mFrameSelected != nullptr) {
        mFrameSelected->loadTexture(selected);
    } else {
        mFrameSelected = overlay(selected, kFrameZ);
        mFrameSelected->setVisible(false);
    }
    mFrameSelected->setPosition(centre());
}

void UIToolHeader::setSelectedImg(const std::string& path) {
    // The first picture wins: once a selected frame exists, the path is ignored, and setStateImg
    // is the way to change it.
    if (mFrameSelected != nullptr) return;
    mFrameSelected = overlay(path, kFrameZ);
    mFrameSelected->setVisible(false);
    mFrameSelected->setPosition(centre());
}

// Makes whichever frame is missing, so the switch has two images to work with, and stores the
// state that a release restores.
void UIToolHeader::setSelected(const bool& selected) {
    if (mFrameSelected == nullptr) setSelectedImg(kFrameSelected);
    if (mFrameNormal == nullptr) {
        mFrameNormal = overlay(kFrameNormal, kFrameZ);
        mFrameNormal->setVisible(false);
        mFrameNormal->setPosition(centre());
    }
    showFrames(selected);
    mSelected = selected;
}

// Shows one frame and hides the other without touching mSelected, so a press can change the look
// and leave the selection alone.
void UIToolHeader::showFrames(bool selected) {
    if (mFrameSelected != nullptr) mFrameSelected->setVisible(selected);
    if (mFrameNormal != nullptr) mFrameNormal->setVisible(!selected);
}

void UIToolHeader::setMainIcon(const std::string& path) {
    if (path.empty()) return;
    if (mMainIcon != nullptr) {
        mMainIcon->loadTexture(path);
        return;
    }
    mMainIcon = overlay(path, kIconZ);
    mMainIcon->setPosition(centre());
}

void UIToolHeader::setMainIconVisible(bool visible) {
    if (mMainIcon != nullptr) mMainIcon->setVisible(visible);
}

void UIToolHeader::checkChip(int id) {
    // A probe: a reward's treasure id names no item, and an item's icon has named its row.
    RowData* row = DataManager::getInstance()->searchToolById(id);
    if (row != nullptr) setChipMaskIcon(row->getIntData("itemTyp"), row->getIntData("itemQua"));
}

void UIToolHeader::setChipMaskIcon(int kind, int qua) {
    constexpr int kHeroChipKind = 3;
    constexpr int kItemChipKind = 8;
    if (kind != kHeroChipKind && kind != kItemChipKind) {
        if (mChipMask != nullptr) mChipMask->setVisible(false);
        return;
    }
    // Hero fragments use picture 3 whatever their quality. Item fragments use quality minus 2, not
    // below 0: quality 5 gives suipian3, quality 1 gives suipian0.
    const std::string name = kind == kHeroChipKind
                                 ? "btn_kuang_juese_suipian3.png"
                                 : "btn_kuang_juese_suipian" + std::to_string(std::max(qua - 2, 0)) + ".png";
    const std::string path = ResourceUtils::getIconGlobalPath(name);
    if (mChipMask != nullptr) {
        mChipMask->loadTexture(path);
    } else {
        mChipMask = overlay(path, kMaskZ);
        mChipMask->setPosition(centre());
    }
    mChipMask->setVisible(true);
}

void UIToolHeader::setGray(bool gray) {
    if (mMainIcon != nullptr) setImageGray(mMainIcon, gray);
}

void UIToolHeader::onPressStateChangedToPressed() {
    Button::onPressStateChangedToPressed();
    showFrames(true);
}

void UIToolHeader::onPressStateChangedToNormal() {
    Button::onPressStateChangedToNormal();
    showFrames(mSelected);
    // The end position is the last touch's until this one ends, so only a lifted finger
    // is measured: a drag out of the icon or into a scroll view opens nothing.
    if (mTouchEnding && getTouchBeganPosition().distance(getTouchEndPosition()) < kTapDistance) showTips(true);
}

void UIToolHeader::onPressStateChangedToDisabled() { Button::onPressStateChangedToDisabled(); }

void UIToolHeader::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // A tap's callback may remove the icon: it lives until the flag is put back.
    retain();
    mTouchEnding = true;
    // The base handler changes the press state, which calls onPressStateChangedToNormal while the
    // flag is set. Members must not be used after release(), as it may drop the last reference.
    Button::onTouchEnded(touch, event);
    mTouchEnding = false;
    release();
}

// The frame follows show even when the finger has moved too far for a tip.
void UIToolHeader::showTipsNow(bool show, float distance) {
    showFrames(show);
    if (distance < kTapDistance) showTips(show);
}

void UIToolHeader::showTips(bool show) {
    if (!mTipsEnabled || mToolId == -1 || !show) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The tip is added to the scene under kTipsName, so this check keeps a second one from opening
    // over the first.
    if (scene == nullptr || scene->getChildByName(kTipsName) != nullptr) return;
    RowData* row = rowOrLog(DataManager::getInstance()->searchToolById(mToolId), "UIToolHeader", DATA_TOOL, mToolId);
    if (row == nullptr) return;
    if (row->getIntData("itemTyp") == kHeroKind) {
        if (engine::Node* hero = routes::heroInfo.make(mToolId)) scene->addChild(hero);
        return;
    }
    // The highest z order puts the tip above the scene's other children.
    if (ItemTipInfo* tip = ItemTipInfo::create(mToolId)) scene->addChild(tip, INT_MAX, kTipsName);
}
