#pragma once

#include "TowerModule/Screens/MazeCountdown.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"

class IMazeLimitBuyItemObserver;

namespace engine {
namespace ui {
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// The board's small icon of a running offer with its countdown; it goes when the offer
// runs out.
class LayerMazeLimitBuyItem : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "Image/UIxianshi/UIxianshiIcon.ExportJson";
    static constexpr const char* kCountdownKey = "LayerMazeLimitBuyItem::updateCountDown";

    static LayerMazeLimitBuyItem* create();
    bool init() override;
    ~LayerMazeLimitBuyItem() override;

    void setObserver(IMazeLimitBuyItemObserver* observer) { mObserver = observer; }
    void updateInfo(const int& itemId, const int& countdownSeconds, const int& count);
    int getLastCountDown() const { return mCountdown.secondsLeft(); }
    // Where the offer pop-up's picture flies from: the middle of the hero panel.
    engine::Vec2 getHeroPostion() const;
    void startCountDown(long seconds);
    void updateCountDown(float dt);
    void stopCountDown();
    void onClickPass();

    engine::ui::Text* timeLabel() const { return mLabTime; }
    engine::ui::Layout* heroPanel() const { return mPnlHero; }

private:
    LayerMazeLimitBuyItem() = default;

    engine::ui::Layout* mRoot = nullptr;
    engine::ui::Layout* mPnlHero = nullptr;
    engine::ui::ImageView* mImgXianshi = nullptr;
    engine::ui::Text* mLabTime = nullptr;
    MazeCountdown mCountdown;
    IMazeLimitBuyItemObserver* mObserver = nullptr;
};
