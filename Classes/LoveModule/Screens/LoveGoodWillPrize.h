#pragma once

#include "LoveModule/LoveRecords.h"
#include "Utils/Screen/ModalLayer.h"

#include <functional>
#include <vector>

namespace engine {
class Armature;
namespace ui {
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// The pop-up that celebrates a rise of a hero's goodwill level: the title animation, then
// the hero's panel with the new level, then up to three prizes and the tap-to-continue
// hint. A touch that ends on it closes it at any moment.
class LoveGoodWillPrize : public ModalLayer {
public:
    static constexpr const char* kLayoutFile = "Image/UIqingyuan/UIupgrade.ExportJson";
    static constexpr const char* kArmatureFile = "Image/Anitupo1/Anitupo1.ExportJson";
    static constexpr int kSlots = 3;

    static LoveGoodWillPrize* create(LOVE_HERO_INFO hero, std::vector<SEND_GIFT_REWARD>* rewards,
                                     std::function<void()> onClose);

    engine::ui::Layout* root() const { return mRoot; }
    engine::ui::Layout* slot(int index) const { return mItems[index]; }
    engine::Armature* title() const { return mTitle; }

protected:
    ~LoveGoodWillPrize() override = default;

private:
    LoveGoodWillPrize() = default;

    void initUi(LOVE_HERO_INFO hero, std::vector<SEND_GIFT_REWARD>* rewards, std::function<void()> onClose);
    void setPnlInformation(LOVE_HERO_INFO hero);
    void setPnlPrize(std::vector<SEND_GIFT_REWARD>* rewards);
    void setAnimationLoveFeelUp();
    void showRewards();
    void showHint();

    engine::ui::Layout* mRoot = nullptr;
    engine::ui::ImageView* mInformation = nullptr;
    engine::ui::Text* mLevelTips = nullptr;
    engine::ui::Layout* mHero = nullptr;
    engine::ui::Text* mName = nullptr;
    engine::ui::ImageView* mLove = nullptr;
    engine::ui::ImageView* mUp1 = nullptr;
    engine::ui::Text* mLevel = nullptr;
    engine::ui::ImageView* mUp2 = nullptr;
    engine::ui::Layout* mReward = nullptr;
    engine::ui::Layout* mItems[kSlots] = {};
    engine::Armature* mTitle = nullptr;
};
