#pragma once

#include "HeroRelation/FateRecords.h"
#include "ToolModule/ToolTypes.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <vector>

class HeroParam;
namespace engine {
class Armature;
namespace ui {
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// Tells the player that a hero gained fates (with the heroes it completes them with), that
// its fates rose a level with an advance, or that the first refine of its weapon, war-horse
// or war-book opened the piece's fate; a tap closes it and runs the callback.
class LayerHeroRelation : public ModalLayer {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kLayoutFile = "Image/UIArray/UIArray_FateUp.ExportJson";
    static constexpr const char* kBackgroundFile = "Image/Anitupo1/Anitupo1.ExportJson";
    static constexpr const char* kBackgroundArmature = "Anitupo1";
    static constexpr int kGuideInterface = 10066;
    static constexpr const char* kNotOwnedLog = "获取英雄出错";
    static constexpr int kThresholdsRow = 10138;
    static constexpr float kFadeInSeconds = 1.0f;

    // Null when the base or the layout cannot be made. The caller adds it to a parent. The
    // equipment view takes the worn piece's item id and slot (weapon, war-horse, war-book).
    static LayerHeroRelation* create(int heroId, bool isFateLevelUp, Callback onClosed, bool isEquipFate = false,
                                     int equipToolId = 0, EQUIP_ITEM_TYPE equipType = {});
    using ModalLayer::init;
    bool init(int heroId, bool isFateLevelUp, Callback onClosed, bool isEquipFate, int equipToolId,
              EQUIP_ITEM_TYPE equipType);

    void onEnter() override;

    int getFrontAdvLv() const { return mFrontAdvLv; }
    engine::ui::Layout* getContentPanel() const { return mContent; }
    engine::Armature* getBackground() const { return mBackground; }

protected:
    LayerHeroRelation() = default;

private:
    bool initUI();
    void playBgAni();
    void updateUI();
    void showOwnHead(const HeroParam& hero);
    void showAdvanceHeads(const HeroParam& hero);
    void showEquipHeads();
    void updateViewByCL();
    void updateFateInfo();
    void calculateFrontAdvLv(const std::vector<fateAttri>& fated);
    void updateFateDetails(const std::vector<fateAttri>& fated);
    void close(engine::ui::Widget::TouchEventType phase);

    engine::ui::Widget* mRoot = nullptr;
    engine::ui::ImageView* mTitleImage = nullptr;
    engine::ui::Layout* mContent = nullptr;
    engine::ui::Layout* mTips = nullptr;
    engine::ui::Layout* mHeadPanel = nullptr;
    engine::ui::Layout* mHeadUpPanel = nullptr;
    engine::ui::Text* mTitleLabel = nullptr;
    std::vector<engine::ui::Layout*> mFateItems;
    engine::ui::Layout* mMask = nullptr;
    engine::Armature* mBackground = nullptr;
    int mHeroId = 0;
    bool mIsFateLevelUp = false;
    bool mIsEquipFate = false;
    int mEquipToolId = 0;
    EQUIP_ITEM_TYPE mEquipType = {};
    Callback mOnClosed;
    std::vector<fateAttri> mFrontAttris;
    int mFrontAdvLv = 0;
    bool mClosed = false;
};
