#pragma once

#include "Utils/Screen/ModalLayer.h"
#include "Utils/Tables/RowData.h"
#include "engine/ui/Widget.h"

#include <array>
#include <string>

namespace engine {
class Armature;
namespace ui {
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// Which skill slot an advance changed: 0 none, 1 opened (the slot was empty), 2 strengthened.
struct SkillUpdateParam {
    int updateType = 0;
    int skillId = -1;
    int skillType = -1;
};

// The window after a break-through: names, card, five attributes before and after, and the
// skill the stage changed or the battle power. Over the hero screen, whose strip and
// buttons it gives back when closed.
class LayerHeroAdvance : public ModalLayer {
public:
    static constexpr const char* kLayout = "Image/UIArray/UIArray_success.ExportJson";
    static constexpr int kSkillIconTag = 1002;

    static LayerHeroAdvance* create(int heroId);
    void onEnter() override;
    using ModalLayer::init;
    bool init(int heroId);

    static SkillUpdateParam getSkillUpdateParam(const RowData* before, const RowData* after);
    void setLayerCanClicked(bool enable);
    void onMaskTouched(engine::ui::Widget::TouchEventType type);
    // A hero other than the main hero that owns a partner and reached an activation level:
    // the relation pop-up on the running scene.
    void isHeroFateChanged();

    int getHeroId() const { return mHeroId; }
    bool getHasSkillChange() const { return mHasSkillChange; }
    engine::ui::Layout* getRoot() const { return mRoot; }

protected:
    LayerHeroAdvance() = default;

private:
    void initUI();
    void updateUI();
    void initAnimation();
    void startSkillAni();

    int mHeroId = -1;
    bool mHasSkillChange = false;
    engine::ui::Layout* mRoot = nullptr;
    engine::ui::Text* mName1 = nullptr;
    engine::ui::Text* mName2 = nullptr;
    engine::ui::Layout* mAttrPanel = nullptr;
    engine::ui::ImageView* mSkillPanel = nullptr;
    engine::ui::ImageView* mOpenedMark = nullptr;
    engine::ui::ImageView* mStrengthenedMark = nullptr;
    engine::ui::Layout* mSkillIconPanel = nullptr;
    engine::ui::ImageView* mSkillTypeImage = nullptr;
    engine::ui::Text* mSkillName = nullptr;
    engine::ui::Layout* mRichTextPanel = nullptr;
    engine::ui::ImageView* mPowerPanel = nullptr;
    engine::ui::Text* mPower1 = nullptr;
    engine::ui::Text* mPower2 = nullptr;
    engine::ui::ImageView* mTapHint = nullptr;
    engine::ui::Layout* mMask = nullptr;
};

// The window after a star-up: the stars and growth values before and after and the gains
// from the store's base snapshot. A touch closes it.
class LayerHeroStarsUp : public ModalLayer {
public:
    static constexpr const char* kLayout = "Image/UIArray/UIArray_success.ExportJson";

    static LayerHeroStarsUp* create(int heroId);
    void onEnter() override;
    using ModalLayer::init;
    bool init(int heroId);

    int getHeroId() const { return mHeroId; }
    int getOldStars() const { return mOldStars; }
    int getNewStars() const { return mNewStars; }
    engine::ui::ImageView* getOldStar(int slot) const { return mOldStarImages.at(slot); }
    engine::ui::ImageView* getNewStar(int slot) const { return mNewStarImages.at(slot); }
    engine::ui::Layout* getRoot() const { return mRoot; }

protected:
    LayerHeroStarsUp() = default;

private:
    void initUI();
    void updateUI();
    void initAnimation();
    void startStarAni();

    int mHeroId = -1;
    int mOldStars = 1;
    int mNewStars = 2;
    engine::ui::Layout* mRoot = nullptr;
    std::array<engine::ui::ImageView*, 6> mOldStarImages{};
    std::array<engine::ui::ImageView*, 6> mNewStarImages{};
    engine::ui::Layout* mAttrPanel = nullptr;
    engine::ui::ImageView* mTapHint = nullptr;
    engine::ui::ImageView* mArrow = nullptr;
};
