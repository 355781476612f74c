#pragma once

#include "GiftMall/GiftMallModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "Utils/Time/TimeLocalListener.h"

#include <optional>

class GiftPopModel;

namespace engine {
namespace ui {
class Button;
class CheckBox;
class Layout;
class Text;
class Widget;
}  // namespace ui
}  // namespace engine

struct tagUI_GIFTPOP {
    engine::ui::Widget* root = nullptr;
    engine::ui::Button* btnPay = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::Text* labTanchulibao = nullptr;
    engine::ui::Text* labLibao = nullptr;
    engine::ui::Text* labJiage = nullptr;
    engine::ui::Text* labXianshi = nullptr;
    engine::ui::Text* labBuzaitanchu = nullptr;
    engine::ui::CheckBox* checkBoxGouxuan = nullptr;
    engine::ui::Layout* pnlRecharge = nullptr;
    // "Pnl_Item1" to "Pnl_Item4".
    engine::ui::Layout* prizeSlots[4] = {};
};

// The timed gift pop-up: one package's title, name, price, time left and first four
// prizes; it closes on its close button, and its ticked box asks the server not to offer
// the package again. Its pay button buys the package when the player has the gold; the
// window of the package bought shows the prizes and closes once the purchase is applied.
class GiftPopLayer : public ModalLayer, public TimeLocalListener, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIGiftPop/UIGiftPop.ExportJson";
    static constexpr uint8_t kDimOpacity = 30;

    // Null when the base or its layout cannot be made.
    static GiftPopLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateSelf(void* param) override;
    // Takes the package by value and fills the window; the caller adds it to the running scene.
    void setData(GIFTMALL_INFO_ITEM item);
    // The client clock's tick: at the end of the time left the server hears that the offer
    // ran out; the window stays.
    void timeTick(int elapsed) override;

    const tagUI_GIFTPOP& getUi() const { return mUi; }
    const GIFTMALL_INFO_ITEM& getItem() const { return mItem; }

protected:
    GiftPopLayer() = default;
    ~GiftPopLayer() override;

private:
    void onPay();
    void showPrizes() const;

    tagUI_GIFTPOP mUi;
    GIFTMALL_INFO_ITEM mItem;

    std::optional<ScopedObservation<GiftPopModel>> mObservation;
};
