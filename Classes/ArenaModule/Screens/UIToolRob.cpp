/*
 * Draws an item head as a button with marks laid over it. The title, number and advance texts are
 * made at creation, so their setters use them without a check; the label, badge, level and stars
 * are made at first use and reused later. Places are worked out from the button's size at that
 * moment, so the icon should be loaded before the marks are set.
 */
#include "ArenaModule/Screens/UIToolRob.h"

#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "engine/CreateHelper.h"
#include "engine/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

// The marks in front share this depth; the label goes in at 0 and so lies behind them.
constexpr int kMarkZ = 9;
constexpr float kStarScale = 0.4f;
// A star's width before scaling. setStarsNum centres the row with it but spaces the stars by the
// picture's real width, so the two must agree.
constexpr float kStarStep = 47.0f;
constexpr const char* kStar = "Image/Icon/global/img_star.png";
constexpr const char* kBadge = "Image/Icon/global/img_shuliang_di.png";
constexpr const char* kLevelBg = "Image/Icon/global/img_dengji_di.png";

engine::ui::Text* markText(float size, const engine::Color3B& colour) {
    engine::ui::Text* text = engine::ui::Text::create("", SystemUtils::getFontFileName(), size);
    text->setColor(colour);
    text->setTouchEnabled(false);
    return text;
}

engine::ui::ImageView* markPicture(const std::string& path) {
    engine::ui::ImageView* picture = engine::ui::ImageView::create(path);
    picture->setTouchEnabled(false);
    return picture;
}

engine::Vec2 middleOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2, size.height / 2);
}

}  // namespace

UIToolRob* UIToolRob::create() {
    return engine::createInitialisedWith(new UIToolRob(), [](UIToolRob& head) { return head.initWith(""); });
}

UIToolRob* UIToolRob::create(const std::string& icon) {
    return engine::createInitialisedWith(new UIToolRob(), [&](UIToolRob& head) { return head.initWith(icon); });
}

// Loading comes before buildTexts, because the texts are placed by the size the icon gives the
// button. Touches are off until a caller turns them on.
bool UIToolRob::initWith(const std::string& icon) {
    if (!Button::init()) return false;
    if (!icon.empty()) loadTextures(icon, "", "");
    setTouchEnabled(false);
    buildTexts();
    return true;
}

void UIToolRob::buildTexts() {
    const engine::Size size = getContentSize();
    mTitle = markText(22, engine::Color3B(229, 240, 52));
    mTitle->setPosition(engine::Vec2(mTitle->getContentSize().width / 2 + 10, size.height * 3 / 4));
    addChild(mTitle, kMarkZ);
    mNumText = markText(18, engine::Color3B(255, 255, 255));
    mNumText->enableOutline(engine::Color4B(255, 0, 0, 0), 2);
    mNumText->setPosition(engine::Vec2(size.width / 2, 10));
    addChild(mNumText, kMarkZ);
    mAdvText = markText(26, engine::Color3B(23, 198, 70));
    mAdvText->setPosition(middleOf(this));
    addChild(mAdvText, kMarkZ);
}

void UIToolRob::setMainIcon(const std::string& icon) { loadTextures(icon, icon, ""); }

void UIToolRob::setLableIcon(const int& n) {
    // n counts from 0 and the files from 1, so 2 loads lveduo_3.png.
    setLableIcon("Image/Icon/global/lveduo_" + std::to_string(n + 1) + ".png");
}

void UIToolRob::setLableIcon(const std::string& picture) {
    // A label that already exists only changes its picture and keeps its place.
    if (mLabel != nullptr) {
        mLabel->loadTexture(picture);
        return;
    }
    mLabel = markPicture(picture);
    mLabel->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height - 15));
    addChild(mLabel, 0);
}

void UIToolRob::setTitle(const std::string& text) {
    mTitle->setString(text);
    // Placed again after each change, since the height is read from the new text; the title hangs
    // 3 below the top edge.
    mTitle->setPosition(
        engine::Vec2(getContentSize().width / 2, getContentSize().height - mTitle->getContentSize().height / 2 - 3));
}

void UIToolRob::setNum(int n) {
    // setNum and setNumEx share mNum, so getNum returns whichever was stored last. Unlike
    // setNumEx, this one also shows zero and negative numbers.
    mNum = n;
    mNumText->setString(std::to_string(n));
    mNumText->setPosition(engine::Vec2(getContentSize().width / 2, 5));
}

void UIToolRob::setNumEx(int n) {
    if (n < 1) {
        if (mBadge != nullptr) mBadge->setVisible(false);
        return;
    }
    mNum = n;
    if (mBadge == nullptr) {
        mBadge = markPicture(kBadge);
        mBadge->setPosition(engine::Vec2(getContentSize().width - 15, 5));
        addChild(mBadge, kMarkZ);
        mBadgeText = markText(16, engine::Color3B(255, 64, 44));
        mBadgeText->setPosition(middleOf(mBadge));
        mBadge->addChild(mBadgeText, kMarkZ);
    }
    mBadge->setVisible(true);
    mBadgeText->setString(std::to_string(n));
}

// Below 1 the call is ignored, so a level badge already showing keeps its old number.
void UIToolRob::setLvl(int n) {
    if (n < 1) return;
    if (mLevelBg == nullptr) {
        mLevelBg = markPicture(kLevelBg);
        mLevelBg->setPosition(engine::Vec2(15, getContentSize().height - 15));
        addChild(mLevelBg, kMarkZ);
        mLevelText = markText(20, engine::Color3B(255, 252, 34));
        mLevelText->setPosition(middleOf(mLevelBg));
        mLevelBg->addChild(mLevelText, kMarkZ);
    }
    mLevelText->setString(std::to_string(n));
}

void UIToolRob::setAdvLvl(int n) {
    if (n < 1) return;
    mAdvText->setString("+" + std::to_string(n));
    mAdvText->setPosition(middleOf(this));
}

void UIToolRob::setStarsNum(int n, bool above) {
    if (n < 1 || n > kMaxStars) return;
    // Stars are hidden first, so going from 5 to 2 leaves no surplus ones showing. A count out of
    // range has already returned and keeps the old row.
    for (engine::ui::ImageView* star : mStars) {
        if (star != nullptr) star->setVisible(false);
    }
    const engine::Size size = getContentSize();
    // Left edge of the row: for 3 stars on a head 100 wide, 50 - 1.5 * 47 * 0.4 = 21.8. With a
    // picture 47 wide the centres then fall at 31.2, 50 and 68.8.
    const float x0 = size.width / 2 - (static_cast<float>(n) / 2) * kStarStep * kStarScale;
    const float y = above ? size.height + 10 : -10;
    for (int i = 0; i < n; ++i) {
        if (mStars[i] == nullptr) {
            mStars[i] = markPicture(kStar);
            mStars[i]->setScale(kStarScale);
            addChild(mStars[i], kMarkZ);
        }
        const float s = mStars[i]->getContentSize().width;
        mStars[i]->setVisible(true);
        mStars[i]->setPosition(engine::Vec2(x0 + s * i * kStarScale + s * 0.5f * kStarScale, y));
    }
}

void UIToolRob::setGray(bool grey) {
    if (getVirtualRenderer() != nullptr) setSpriteGray(getVirtualRenderer(), grey);
}
