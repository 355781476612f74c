#pragma once

#include "engine/ui/Button.h"

#include <array>
#include <string>

namespace engine {
namespace ui {
class ImageView;
class Text;
}  // namespace ui
}  // namespace engine

// Where a row of stars stands on an icon.
enum class EnumStarContain { ABOVE = 1, INSIDE_BOTTOM = 2, BELOW = 3 };

// The one icon widget for an item, a piece of equipment, a fragment or a hero: a square
// button whose frame tells the quality, the icon in the middle and optional overlays made
// on first use (level, stars, quality corner mark).
class UIToolHeader : public engine::ui::Button {
public:
    static constexpr const char* kBackground = "Image/Icon/global/bg_tongyong.png";
    static constexpr const char* kFrameNormal = "Image/Icon/global/btn_kuang_zhuangbei_1.png";
    static constexpr const char* kFrameSelected = "Image/Icon/global/btn_kuang_zhuangbei_2.png";
    static constexpr const char* kLevelName = "LvText";

    // An empty frame.
    static UIToolHeader* create();
    // The item (or hero) of that template id; null when the item table has no row for it.
    static UIToolHeader* create(int id);
    // A picture with the id of the item behind it; it takes touches only for an id other than -1.
    static UIToolHeader* create(const std::string& icon, int id);

    void setToolId(const int& id) { mToolId = id; }
    int getToolId() const { return mToolId; }

    static std::string getFilenameByQua(const int& qua);
    void setIconQua(const int& qua);
    void setStateImg(const std::string& normal, const std::string& selected, const std::string& disabled);
    void setMainIcon(const std::string& path);
    void checkChip(int id);
    void setChipMaskIcon(int kind, int qua);

    // A level of 0 or less changes nothing.
    void setLvl(int lvl);
    void setLvlWithoutBg(int lvl);
    // Counts outside 1..6 show none.
    void setStarsNum(int count, EnumStarContain where);
    void setQuaCornerIcon(int key, bool monster);
    void setQuaCornerIcon(int heroId, int advance, bool monster);

    engine::ui::ImageView* getMainIcon() const { return mMainIcon; }
    engine::ui::ImageView* getStar(int index) const { return mStars.at(index); }
    engine::ui::ImageView* getCornerMark() const { return mCornerMark; }
    engine::ui::Text* getLevelLabel() const { return mLevelLabel; }

protected:
    UIToolHeader() = default;

private:
    bool initWithFrames();
    engine::Vec2 centre() const;
    engine::ui::ImageView* overlay(const std::string& path, int zOrder);

    engine::ui::ImageView* mMainIcon = nullptr;
    engine::ui::ImageView* mFrameNormal = nullptr;
    engine::ui::ImageView* mFrameSelected = nullptr;
    engine::ui::ImageView* mChipMask = nullptr;
    std::array<engine::ui::ImageView*, 6> mStars{};
    engine::ui::ImageView* mCornerMark = nullptr;
    engine::ui::ImageView* mLevelBackground = nullptr;
    engine::ui::Text* mLevelLabel = nullptr;
    int mLastQua = -1;
    int mToolId = -1;
};
