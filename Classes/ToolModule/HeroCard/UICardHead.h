#pragma once

#include "engine/Node.h"

#include <array>

namespace engine {
namespace ui {
class ImageView;
class Text;
class Widget;
}  // namespace ui
}  // namespace engine

// One hero as a large card: its full picture clipped into the frame, its name, a row of
// up to six stars and the job icon.
class UICardHead : public engine::Node {
public:
    static constexpr const char* kLayoutFile = "Image/UICommon/UIxianshiCard.ExportJson";
    static constexpr const char* kClipMask = "Image/Icon/global/zise_di.png";

    // ownedView: stars from the player's own hero; baseName: the table name even when the
    // player owns the hero.
    static UICardHead* create(int heroId, bool ownedView, bool baseName);
    bool initUi(int heroId, bool ownedView, bool baseName);
    void updataUi();

    engine::ui::ImageView* getStarImgByStarLevel(int n) const;
    // The card picture holder, which the new-card show scales.
    engine::ui::ImageView* getScaleImg() const { return mScaleImg; }
    engine::ui::Text* getNameLabel() const { return mName; }

protected:
    UICardHead() = default;

private:
    void showPicture();
    void showName();
    void showStars();
    void showJob();

    int mHeroId = 0;
    bool mOwnedView = false;
    bool mBaseName = false;
    engine::ui::Widget* mRoot = nullptr;
    engine::ui::ImageView* mBack = nullptr;
    engine::ui::ImageView* mJob = nullptr;
    std::array<engine::ui::ImageView*, 6> mStars{};
    engine::ui::Text* mName = nullptr;
    engine::ui::ImageView* mScaleImg = nullptr;
};
