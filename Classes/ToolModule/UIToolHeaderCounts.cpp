/*
 * Draws the numbers, levels, stars and corner marks laid over the icon button. Children are made
 * on first use and kept in members or found again by name, and their positions come from the
 * button's content size, so the background and frame should be in place first. Two setters depend
 * on the tool id: for a hero item the count badge gives way to a row of stars. The two level
 * styles replace each other, and reset() hides many of the marks so that an icon can be filled
 * again.
 */
#include "ToolModule/UIToolHeader.h"

#include "ToolModule/UIToolHeaderLayers.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace toolheader;

namespace {

const char* const kStarImage = "Image/Icon/global/img_star1.png";
const char* const kLevelBackground = "Image/Icon/global/img_dengji_di.png";
const char* const kBottomBackground = "Image/Icon/global/img_icon_di.png";
const char* const kBattleMark = "Image/Icon/global/img_battle.png";
const char* const kLevelFont = "fonts/PHATGUY.ttf";
// Prefix of the child names, numbered 1 to 5, by which setCLLevel finds its stars instead of
// through members.
const char* const kRefineStarName = "cl_level_img_";
const engine::Color3B kLevelColour(255, 252, 34);
const engine::Color3B kLevelStroke(23, 0, 0);
const engine::Color3B kBottomColour(84, 221, 81);
constexpr float kBadgeMinWidth = 36.0f;
constexpr float kStarScale = 0.5f;
constexpr float kStarLeft = 14.0f;
constexpr float kStarOverlap = 9.0f;
constexpr int kRefineStars = 5;

// An empty label that lets touches through, so a tap on the text still reaches the button.
engine::ui::Text* uiLabel(float size) {
    engine::ui::Text* label = engine::ui::Text::create("", SystemUtils::getFontFileName(), size);
    label->setTouchEnabled(false);
    return label;
}

}  // namespace

// Sizes the badge to its text and places it in the lower right corner. A negative n clears the
// badge but leaves mNum alone, which the hero case below relies on.
void UIToolHeader::setNumEx(int n, const engine::Color3B& colour) {
    if (n < 0) {
        if (mCountBackground != nullptr) mCountBackground->setVisible(false);
        if (mCountLabel != nullptr) mCountLabel->setString("");
        return;
    }
    mNum = n;
    const std::string text = StringFormat::formatNumber(n, false);
    // A throwaway label measures the text with a trailing space. The badge is 1.2 times that width
    // but at least 36: a measured 50 gives 60, and 25 gives 30 and so 36.
    engine::ui::Text* scratch = uiLabel(20);
    scratch->setString(text + " ");
    const float width = std::max(kBadgeMinWidth, 1.2f * scratch->getContentSize().width);
    if (mCountBackground == nullptr) {
        mCountBackground = overlay(kCountBackground, kMaskZ);
        mCountBackground->setScale9Enabled(true);
    }
    // The height comes from the picture itself, so only the width stretches with the text.
    const float height = mCountBackground->getVirtualRendererSize().height;
    mCountBackground->setContentSize(engine::Size(width, height));
    // Positions the badge by its centre: on a button 100 wide, a badge of 60 by 24 stands at (70,
    // 12), flush with the right and bottom edges.
    mCountBackground->setPosition(engine::Vec2(getContentSize().width - width / 2, height / 2));
    if (mCountLabel == nullptr) {
        // The first colour stays: later calls only change the text.
        mCountLabel = uiLabel(24);
        mCountLabel->setColor(colour);
        mCountBackground->addChild(mCountLabel);
    }
    mCountLabel->setPosition(engine::Vec2(width / 2, height / 2));
    mCountBackground->setVisible(true);
    mCountLabel->setString(text);
    // Runs last because it may hide the badge just drawn. The tool id must be set before the count
    // for a hero item to get its stars.
    showPetBaseHeroStars();
}

// Leaves an item of another kind as it is. For a hero, the stars come from the character row with
// the same id.
void UIToolHeader::showPetBaseHeroStars() {
    DataManager* tables = DataManager::getInstance();
    RowData* item = rowOrLog(tables->searchToolById(mToolId), "UIToolHeader", DATA_TOOL, mToolId);
    if (item == nullptr || item->getIntData("itemTyp") != kHeroKind) return;
    // The call back into setNumEx ends there, as a negative n returns before reaching this method
    // again. getNum() still gives the count that was passed in.
    setNumEx(-1, engine::Color3B(255, 255, 255));
    RowData* hero = rowOrLog(tables->searchCharacterById(mToolId), "UIToolHeader", DATA_CHARACTER, mToolId);
    if (hero != nullptr) setStarsNum(hero->getIntData("stars"), EnumStarContain::INSIDE_BOTTOM);
}

void UIToolHeader::setCurNumAndNeedNum(int cur, int need) {
    const engine::Size size = getContentSize();
    if (mHaveNeedLabel == nullptr) {
        if (mCountBackground == nullptr) {
            mCountBackground = overlay(kCountBackground, kMarkZ);
            // Anchored at its lower right corner, the background grows to the left when it is
            // widened below.
            mCountBackground->setAnchorPoint(engine::Vec2(1, 0));
            mCountBackground->setPosition(engine::Vec2(size.width, 0));
        }
        mHaveNeedLabel = uiLabel(20);
        addChild(mHaveNeedLabel, kMarkZ);
    }
    mHaveNeedLabel->setString(std::to_string(cur) + "/" + std::to_string(need));
    mHaveNeedLabel->setAnchorPoint(engine::Vec2(1, 0));
    mHaveNeedLabel->setPosition(engine::Vec2(size.width, 0));
    const float labelWidth = mHaveNeedLabel->getContentSize().width;
    const float backgroundWidth = mCountBackground->getContentSize().width;
    // The content size ignores the scale, so repeated calls start from the natural width: a label
    // of 80 on a background of 60 gives a scale of 85 / 60, about 1.42. The check for 0 prevents a
    // division by zero.
    if (labelWidth > backgroundWidth && backgroundWidth > 0) {
        mCountBackground->setScaleX((labelWidth + 5) / backgroundWidth);
    }
}

// Has no effect until setCurNumAndNeedNum has made the label.
void UIToolHeader::setCurNumAndNeedNumColor(const engine::Color3B& colour) {
    if (mHaveNeedLabel != nullptr) mHaveNeedLabel->setColor(colour);
}

void UIToolHeader::setBottomNum(const std::string& text) {
    if (mCountBackground == nullptr) {
        mCountBackground = overlay(kBottomBackground, kMarkZ);
        const float height = mCountBackground->getContentSize().height;
        mCountBackground->setPosition(engine::Vec2(getContentSize().width / 2, height / 2 + 5));
        mCountBackground->setScaleX(1.5f);
        // With a plus mark already on the icon, the background moves down to z order 0.
        if (mPlusMark != nullptr) mCountBackground->setLocalZOrder(0);
    }
    if (mBottomLabel == nullptr) {
        mBottomLabel = uiLabel(30);
        mBottomLabel->setColor(kBottomColour);
        mBottomLabel->setPosition(mCountBackground->getPosition() - engine::Vec2(0, 2));
        // The label is a child of the button and not of the background, so the 1.5 stretch does
        // not distort the text.
        addChild(mBottomLabel, kTopMarkZ);
    }
    mBottomLabel->setString(text);
}

// Works only after setBottomNum, which makes the label. The same holds for the colour.
void UIToolHeader::setBottomFontSize(int size) {
    if (mBottomLabel != nullptr) mBottomLabel->setFontSize(static_cast<float>(size));
}

void UIToolHeader::setBottomNumColor(const engine::Color3B& colour) {
    if (mBottomLabel != nullptr) mBottomLabel->setColor(colour);
}

void UIToolHeader::setLvl(int lvl) {
    if (lvl <= 0) return;
    const engine::Size size = getContentSize();
    if (mLevelBackground == nullptr) {
        mLevelBackground = overlay(kLevelBackground, kMarkZ);
        mLevelBackground->setPosition(engine::Vec2(10, size.height - 10));
        mLevelLabel = uiLabel(20);
        mLevelLabel->setColor(kLevelColour);
        const engine::Size back = mLevelBackground->getContentSize();
        mLevelLabel->setPosition(engine::Vec2(back.width / 2, back.height / 2));
        // As a child of the background the label is placed in the background's coordinates and is
        // hidden along with it.
        mLevelBackground->addChild(mLevelLabel, kMarkZ);
    }
    mLevelBackground->setVisible(true);
    mLevelLabel->setString(std::to_string(lvl));
    mLevelLabel->setVisible(true);
    // Drops the plain label of setLvlWithoutBg, so that a single level is shown.
    removeChildByName(kLevelName);
}

// The counterpart of setLvl: it hides the level with a background and shows an outlined number in
// the same corner. The label has no member and is found by kLevelName.
void UIToolHeader::setLvlWithoutBg(int lvl) {
    if (lvl <= 0) return;
    if (mLevelBackground != nullptr) mLevelBackground->setVisible(false);
    if (mLevelLabel != nullptr) mLevelLabel->setVisible(false);
    auto* label = dynamic_cast<engine::ui::Text*>(getChildByName(kLevelName));
    if (label == nullptr) {
        label = engine::ui::Text::create("", kLevelFont, 25);
        label->setColor(kLevelColour);
        label->setTouchEnabled(false);
        label->setName(kLevelName);
        label->setPosition(engine::Vec2(10, getContentSize().height - 10));
        addChild(label, kMarkZ);
    }
    setTextOutlined(label, std::to_string(lvl), kLevelStroke, 3);
}

// Needs the label made by setLvlWithoutBg. After setLvl that label is gone and no mark appears.
void UIToolHeader::setHeroBattle(int flag) {
    engine::Node* level = getChildByName(kLevelName);
    if (flag == 0 || level == nullptr) return;
    engine::ui::ImageView* mark = overlay(kBattleMark, kTopMarkZ);
    // The label stands at (10, height - 10), so on a button 100 high the mark lands at (20, 60).
    mark->setPosition(level->getPosition() + engine::Vec2(10, -30));
}

// Hides the overlays instead of deleting them, so the setters can show them again. The main icon,
// the frames and the tool id stay as they are.
void UIToolHeader::reset() {
    if (mUseIcon != nullptr) mUseIcon->setVisible(false);
    for (engine::ui::ImageView* star : mStars) {
        if (star != nullptr) star->setVisible(false);
    }
    for (engine::ui::ImageView* star : mEquipStars) {
        if (star != nullptr) star->setVisible(false);
    }
    if (mLevelBackground != nullptr) mLevelBackground->setVisible(false);
    if (mLevelLabel != nullptr) mLevelLabel->setString("");
    if (mCornerMark != nullptr) mCornerMark->setVisible(false);
    if (mPlusMark != nullptr) mPlusMark->setVisible(false);
    setAdvFlag(false);
    mNum = 0;
}

void UIToolHeader::setStarsNum(int count, EnumStarContain where) {
    for (engine::ui::ImageView* star : mStars) {
        if (star != nullptr) star->setVisible(false);
    }
    if (count < 1 || count > static_cast<int>(mStars.size())) return;
    const float height = getContentSize().height;
    // On a button 100 high the row stands at 115 for ABOVE, 10 for INSIDE_BOTTOM and -10 for
    // BELOW.
    float y = height - 15;
    switch (where) {
        case EnumStarContain::INSIDE_BOTTOM: y = 10; break;
        case EnumStarContain::BELOW: y = -10; break;
        case EnumStarContain::ABOVE: y = height + 15; break;
    }
    // Made from last to first: with equal z orders the later child is drawn on top, so in a row
    // made in one pass each star overlaps the one to its right.
    for (int i = count - 1; i >= 0; --i) {
        if (mStars[i] == nullptr) {
            mStars[i] = overlay(kStarImage, kMarkZ);
            mStars[i]->setScale(kStarScale);
        }
        mStars[i]->setVisible(true);
    }
    // Half the width matches kStarScale, so changing one means changing the other. A picture 48
    // wide gives a step of 24 - 9 = 15, with stars at 14, 29, 44 and so on.
    const float step = mStars[0]->getContentSize().width / 2 - kStarOverlap;
    for (int i = 0; i < count; ++i) mStars[i]->setPosition(engine::Vec2(kStarLeft + step * i, y));
}

void UIToolHeader::setEquipStars(int count) {
    for (engine::ui::ImageView* star : mEquipStars) {
        if (star != nullptr) star->setVisible(false);
    }
    // A count above four hides the whole row instead of being cut to four.
    if (count < 1 || count > static_cast<int>(mEquipStars.size())) return;
    for (int i = 0; i < count; ++i) {
        if (mEquipStars[i] == nullptr) mEquipStars[i] = overlay(kJieshuStar, kMarkZ);
        const engine::Size star = mEquipStars[i]->getContentSize();
        // Full-size stars stand side by side from the left edge: at a width of 20 their centres
        // are at 10, 30, 50 and 70.
        mEquipStars[i]->setPosition(engine::Vec2(star.width / 2 + i * star.width, star.height / 2 + 2));
        mEquipStars[i]->setVisible(true);
    }
}

// Adds or removes just the difference: going from 4 to 2 removes stars 3 and 4 and leaves 1 and 2
// untouched. A count of 7 is treated as 5.
void UIToolHeader::setCLLevel(int count) {
    count = std::clamp(count, 0, kRefineStars);
    const float width = getContentSize().width;
    for (int i = 1; i <= kRefineStars; ++i) {
        const std::string name = kRefineStarName + std::to_string(i);
        if (i > count) {
            removeChildByName(name);
        } else if (getChildByName(name) == nullptr) {
            engine::ui::ImageView* star = overlay(kJieshuStar, kMarkZ);
            star->setName(name);
            star->setScale(0.8f);
            // The row runs from right to left in steps of 17: on a button 100 wide, star 1 is at
            // 93.5 and star 2 at 76.5.
            star->setPosition(engine::Vec2(width + 2 - 8.5f - 17.0f * (i - 1), 2));
        }
    }
}

void UIToolHeader::setQuaCornerIcon(int key, bool monster) {
    DataManager* data = DataManager::getInstance();
    RowData* row = rowOrLog(monster ? data->searchMonsterById(key) : data->searchHeroAdvanceById(key), "UIToolHeader",
                            monster ? DATA_MONSTER : DATA_HERO_ADVANCED, key);
    // A missing row counts as -1 and takes the hiding branch, so row is not null where the path is
    // built.
    const int qua = row != nullptr ? row->getIntData("qua") : -1;
    if (qua < 2) {
        if (mCornerMark != nullptr) mCornerMark->setVisible(false);
        return;
    }
    // The picture number is one below the quality: quality 3 with mark "1" gives img_juexing_2_1.
    const std::string path =
        ResourceUtils::getCornerIconPatn("img_juexing_" + std::to_string(qua - 1) + "_" + row->getStringData("mark"));
    if (mCornerMark != nullptr) {
        mCornerMark->loadTexture(path);
    } else {
        const engine::Size size = getContentSize();
        mCornerMark = overlay(path, kCornerZ);
        mCornerMark->setPosition(engine::Vec2(size.width - 15, size.height - 15));
    }
    mCornerMark->setVisible(true);
}

void UIToolHeader::setQuaCornerIcon(int heroId, int advance, bool monster) {
    // The key joins both numbers: hero 1001 at advance 3 gives 100103. Advance has to stay within
    // 0 to 99, or the key would run into another hero's.
    setQuaCornerIcon(heroId * 100 + advance, monster);
}

// A quality outside 2 to 6 hides the mark, while a level outside 0 to 4 leaves it as it was.
// Quality 4 with level 2 loads img_juexing_3_2.png.
void UIToolHeader::setJJLvl(int qua, int lvl) {
    if (qua < 2 || qua > 6) {
        if (mAwakening != nullptr) mAwakening->setVisible(false);
        return;
    }
    if (lvl < 0 || lvl > 4) return;
    const std::string path =
        std::string(kGlobal) + "img_juexing_" + std::to_string(qua - 1) + "_" + std::to_string(lvl) + ".png";
    if (mAwakening != nullptr) {
        mAwakening->setVisible(true);
        mAwakening->loadTexture(path);
        return;
    }
    mAwakening = overlay(path, kMarkZ);
    const engine::Size size = getContentSize();
    const engine::Size mark = mAwakening->getContentSize();
    // The mark sticks out 12 past the upper right corner: with a button 100 wide and a mark 30
    // wide, its centre is at 97 and its right edge at 112.
    mAwakening->setPosition(engine::Vec2(size.width - mark.width / 2 + 12, size.height - mark.height / 2 + 12));
}
