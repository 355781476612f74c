#pragma once

#include "engine/ui/Layout.h"

#include <array>
#include <string>

namespace engine::ui {
class ImageView;
class Text;
}  // namespace engine::ui

// One prize as a small card: a frame by stars or quality, the prize's picture, a star
// row for heroes, a fragment mark for fragments, a name and an optional count.
class UICardPrize : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "Image/UICommon/Card_prize.ExportJson";

    static UICardPrize* create(int itemId);
    bool initUi(int itemId);
    // 1 or less hides the count.
    void setCardCount(const int& count);
    void setCardName(const std::string& name);

    engine::ui::ImageView* getFrame() const { return mBack; }
    engine::ui::ImageView* getPicture() const { return mCard; }
    engine::ui::ImageView* getChipMark() const { return mChip; }
    engine::ui::ImageView* getStarPanel() const { return mStarPanel; }
    engine::ui::ImageView* getStar(int index) const { return mStars.at(index); }
    engine::ui::Text* getCountLabel() const { return mCount; }
    engine::ui::Text* getNameLabel() const { return mName; }

protected:
    UICardPrize() = default;

private:
    engine::ui::Widget* mRoot = nullptr;
    engine::ui::ImageView* mBack = nullptr;
    engine::ui::ImageView* mCard = nullptr;
    engine::ui::ImageView* mChip = nullptr;
    engine::ui::ImageView* mStarPanel = nullptr;
    std::array<engine::ui::ImageView*, 6> mStars{};
    engine::ui::Text* mCount = nullptr;
    engine::ui::Text* mName = nullptr;
};
