#pragma once

#include "engine/Layer.h"

#include <functional>
#include <memory>
#include <vector>

class PopRewardItem;

namespace engine {
class Ref;
namespace ui {
class ImageView;
class Layout;
}  // namespace ui
}  // namespace engine

enum PopRewardEventType { POP_REWARD_CLOSE = 1 };

// The full-screen pop-up that shows what the player has just received: a banner, then the
// rewards popping in one after another, four a page, each with its count and name; a touch
// shows the next page or closes it. It attaches itself to the running scene and owns the
// entries handed to it: it frees them when it closes, or when it goes without closing.
class PopReward : public engine::LayerColor {
public:
    using Callback = std::function<void(engine::Ref* sender, PopRewardEventType type)>;

    static constexpr int kZOrder = 98;
    static constexpr int kPerPage = 4;
    static constexpr float kSpacing = 146.0f;

    static void show(const std::vector<PopRewardItem*>& items, Callback callback);
    static PopReward* create(const std::vector<PopRewardItem*>& items, Callback callback);
    ~PopReward() override;

    using engine::LayerColor::init;
    virtual bool init(const std::vector<PopRewardItem*>& items, Callback callback);
    void onEnter() override;
    void update(float dt) override;

    engine::ui::Layout* getItemPanel() const { return mItemPanel; }
    engine::ui::Layout* getRoot() const { return mRoot; }
    engine::ui::ImageView* getTouchHint() const { return mTouchHint; }
    size_t getEntryCount() const { return mItems.size(); }

protected:
    PopReward() = default;

private:
    void initUI();
    void popIn();
    void showItemAnimation(engine::Node* node, int index, bool chain);
    void addName(PopRewardItem& item, const engine::Vec2& iconPosition);
    void showTouchContinue();
    void onTouch(engine::Ref* sender, int type);
    void close();

    engine::ui::Layout* mRoot = nullptr;
    engine::ui::ImageView* mBackdrop = nullptr;
    engine::ui::Layout* mItemPanel = nullptr;
    engine::ui::ImageView* mTouchHint = nullptr;
    std::vector<std::unique_ptr<PopRewardItem>> mItems;
    int mCurIndex = 0;
    int mPageCount = kPerPage;
    bool mWaiting = false;
    Callback mCallback;
};
