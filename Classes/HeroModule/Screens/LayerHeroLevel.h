#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/Widget.h"

#include <array>

class HeroModel;
class HeroParam;
class UIToolHeader;

namespace engine {
class Ref;
namespace ui {
class ImageView;
class Layout;
class LoadingBar;
class Text;
class TextAtlas;
}  // namespace ui
}  // namespace engine

// Feeds experience items to one hero: a tap uses one, holding uses them one after another
// and previews the level on the panel, and lifting the finger asks for all of them at
// once. A hero never passes the player's level: there its experience stops one short.
class LayerHeroLevel : public ModalLayer, public Observer {
public:
    static constexpr const char* kLayout = "Image/UIArray/UILevelUp.ExportJson";
    static constexpr int kItems[4] = {10011, 10012, 10013, 10014};
    static constexpr float kJudgeSeconds = 0.5f;
    static constexpr float kRepeatSeconds = 0.1f;
    static constexpr int kGuideInterface = 10038;

    // Null without a hero or when the pop-up cannot be made.
    static LayerHeroLevel* create(HeroParam* hero);
    using ModalLayer::init;
    virtual bool init(HeroParam* hero);
    void onEnter() override;
    void updateSelf(void* param) override;

    void onExpItemClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int itemId);
    void judgeLongPressed(float dt);
    void onLongPressed(float dt);
    // One step of the preview: `exp` against the need of the preview level.
    void calExp(int exp, int needed);
    void updateUI();

    int getHeroId() const { return mHeroId; }
    const std::array<UIToolHeader*, 4>& getItemIcons() const { return mIcons; }
    int getPreviewLevel() const { return mPreviewLevel; }
    int getPreviewExp() const { return mPreviewExp; }
    int getUsedCount() const { return mUsedCount; }
    bool isLongPressed() const { return mLongPressed; }

protected:
    LayerHeroLevel();
    ~LayerHeroLevel() override;

private:
    void initUI();
    // The hero again: the store may drop the record while the panel is shown.
    HeroParam* hero() const;
    static int heldCount(int templateId);
    // Full at the cap, where the need can be 0.
    void showProgress(int exp, int needed);
    void showLevel(int level);
    void stopPress();

    int mHeroId = 0;
    engine::ui::Layout* mRoot = nullptr;
    engine::ui::ImageView* mPanel = nullptr;
    engine::ui::Text* mLevelLabel = nullptr;
    engine::ui::Text* mTipLabel = nullptr;
    engine::ui::LoadingBar* mExpBar = nullptr;
    engine::ui::TextAtlas* mExpLabel = nullptr;
    engine::ui::TextAtlas* mNeedLabel = nullptr;
    std::array<UIToolHeader*, 4> mIcons{};
    UIToolHeader* mPressedIcon = nullptr;
    int mExpPerItem = 10;
    int mOwnedCount = 0;
    int mUsedCount = 0;
    int mPreviewLevel = 0;
    int mPreviewExp = 0;
    bool mLongPressed = false;

    ScopedObservation<HeroModel> mObservation;
};
