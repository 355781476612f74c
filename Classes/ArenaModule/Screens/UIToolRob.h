#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace engine {
namespace ui {
class ImageView;
class Text;
}  // namespace ui
}  // namespace engine

// The plunder module's item head: a button showing an item's icon, dressed mark by mark
// with a title, a plunder label, a count, a count badge, a level badge, an advance level,
// up to five stars and a grey look. No mark answers touches.
class UIToolRob : public engine::ui::Button {
public:
    static constexpr int kMaxStars = 5;

    static UIToolRob* create();
    static UIToolRob* create(const std::string& icon);

    void setMainIcon(const std::string& icon);
    // "Image/Icon/global/lveduo_" + (n + 1) + ".png".
    void setLableIcon(const int& n);
    void setLableIcon(const std::string& picture);
    void setTitle(const std::string& text);
    void setNum(int n);
    int getNum() const { return mNum; }
    // A badge for 1 or more; below 1 it hides and the count is kept.
    void setNumEx(int n);
    void setLvl(int n);
    void setAdvLvl(int n);
    // A centred row of 1 to 5 stars below the icon, or above it.
    void setStarsNum(int n, bool above);
    // The engine's grey drawing of the icon: there are no shaders on this machine.
    void setGray(bool grey);

    engine::ui::Text* getTitleText() const { return mTitle; }
    engine::ui::Text* getNumText() const { return mNumText; }
    engine::ui::Text* getAdvText() const { return mAdvText; }
    engine::ui::ImageView* getLabelPicture() const { return mLabel; }
    engine::ui::ImageView* getNumBadge() const { return mBadge; }
    engine::ui::Text* getBadgeText() const { return mBadgeText; }
    engine::ui::Text* getLevelText() const { return mLevelText; }
    engine::ui::ImageView* getStar(int i) const { return mStars[i]; }

private:
    UIToolRob() = default;
    bool initWith(const std::string& icon);
    void buildTexts();

    engine::ui::ImageView* mStars[kMaxStars] = {};
    engine::ui::Text* mTitle = nullptr;
    engine::ui::ImageView* mLabel = nullptr;
    engine::ui::ImageView* mLevelBg = nullptr;
    engine::ui::Text* mLevelText = nullptr;
    engine::ui::Text* mAdvText = nullptr;
    engine::ui::Text* mNumText = nullptr;
    int mNum = 0;
    engine::ui::ImageView* mBadge = nullptr;
    engine::ui::Text* mBadgeText = nullptr;
};
