#pragma once

#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <functional>

namespace engine::ui {
class Button;
class Layout;
class Text;
}  // namespace engine::ui

// The dialog in which the player chooses how many units of one priced good to buy: the
// purchases left, the count with its +1, +10, -1 and -10 buttons, and the total in gold.
// Confirm checks the player's gold and hands the count to the caller's callback, which
// sends the request. The caller adds it to its own node.
class GeneralBuy : public ModalLayer {
public:
    using Callback = std::function<void(int count)>;
    using TouchType = engine::ui::Widget::TouchEventType;

    static constexpr const char* kLayoutFile = "Image/UImall/UImall_buy.ExportJson";
    static constexpr int kNoLimit = -1;
    // Without a limit the count stops here, so a total can never run past what a player
    // could hold.
    static constexpr int kMaxCount = 999;

    // remaining: purchases left, -1 for no limit; price: gold for one unit.
    static GeneralBuy* create(int remaining, int price, Callback callback);
    bool init() override;
    void initUi(int remaining, int price, Callback callback);

    void showBuyNum(const int& count);
    void onBtnShopAdd1(engine::Ref* sender, TouchType type);
    void onBtnShopAdd10(engine::Ref* sender, TouchType type);
    void onBtnShopDec1(engine::Ref* sender, TouchType type);
    void onBtnShopDec10(engine::Ref* sender, TouchType type);
    void onBtnShopConfirm(engine::Ref* sender, TouchType type);
    void onBtnShopCancel(engine::Ref* sender, TouchType type);

    int getCount() const { return mCount; }
    int64_t getTotalPrice() const { return mTotalPrice; }
    engine::ui::Text* getRemainingLabel() const { return mLabRemaining; }
    engine::ui::Text* getCountLabel() const { return mLabCount; }
    engine::ui::Text* getTotalLabel() const { return mLabTotal; }

protected:
    GeneralBuy() = default;

private:
    engine::ui::Layout* mRoot = nullptr;
    engine::ui::Button* mBtnAdd1 = nullptr;
    engine::ui::Button* mBtnAdd10 = nullptr;
    engine::ui::Button* mBtnDec1 = nullptr;
    engine::ui::Button* mBtnDec10 = nullptr;
    engine::ui::Button* mBtnConfirm = nullptr;
    engine::ui::Button* mBtnCancel = nullptr;
    engine::ui::Text* mLabRemaining = nullptr;
    engine::ui::Text* mLabTip2 = nullptr;
    engine::ui::Text* mLabCount = nullptr;
    engine::ui::Text* mLabTotal = nullptr;
    int mRemaining = 0;
    int mPrice = 0;
    int mCount = 0;
    int64_t mTotalPrice = 0;
    Callback mCallback;
};
