#pragma once

#include <vector>

#include "TowerModule/IMazeLimitView.h"
#include "TowerModule/Screens/MazeCountdown.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/Geometry.h"

class IMazeLimitBuyObserver;
class UICardHead;
class UICardPrize;

namespace engine {
namespace ui {
class Button;
class Layout;
class Text;
class Widget;
}  // namespace ui
}  // namespace engine

struct UI_Maze_Limit {
    engine::ui::Layout* root = nullptr;
    engine::ui::Button* buy = nullptr;
    engine::ui::Button* wait = nullptr;
    engine::ui::Text* time = nullptr;
    engine::ui::Text* price = nullptr;
    engine::Vec2 target;
};

// The offer pop-up: the offered hero or item flies in, counts down, and is bought for
// gold or put off for later.
class LayerMazeLimitBuy : public ModalLayer, public IMazeLimitView {
public:
    static constexpr const char* kLayoutFile = "Image/UIxianshi/UIxianshi.ExportJson";
    static constexpr const char* kCountdownKey = "LayerMazeLimitBuy::updateCountDown";
    static constexpr float kFly = 0.5f;

    static LayerMazeLimitBuy* create();
    bool init() override;
    ~LayerMazeLimitBuy() override;

    void setLimitBuyObserver(IMazeLimitBuyObserver* observer) { mObserver = observer; }
    // `parent` holds the flying picture (the board's offer panel).
    void updateInfo(const int& itemId, const int& countdownSeconds, const int& price, engine::Vec2 startPos,
                    engine::ui::Widget* parent, int count);
    void onLimitBuyResult(const int& result, const std::vector<tagTOOL_New_INFO>& items) override;
    void onBtnBuy();
    void onBtnWait();
    void startCountDown(long seconds);
    void updateCountDown(float dt);
    void stopCountDown();
    void animationHeroMove(int flyIn, engine::Vec2 pos);
    void animationHeroMoveCallFunND(int flyIn);

    const UI_Maze_Limit& ui() const { return mUi; }
    // The flying picture: a hero head or an item card; null before `updateInfo`.
    engine::Node* picture() const;

private:
    LayerMazeLimitBuy() = default;

    bool initUI();
    void close();

    UI_Maze_Limit mUi;
    MazeCountdown mCountdown;
    int mPrice = 0;
    engine::Vec2 mStartPos;
    IMazeLimitBuyObserver* mObserver = nullptr;
    UICardHead* mHeroHead = nullptr;
    UICardPrize* mItemCard = nullptr;
};
