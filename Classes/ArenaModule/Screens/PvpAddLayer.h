#pragma once

#include <vector>

#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// The arena's challenge purchase: how many to buy and the gold it costs today. The k-th
// purchase of the day costs the k-th price of the table, every later one the last price.
class PvpAddLayer : public ModalLayer {
public:
    static constexpr const char* kLayoutFile = "Image/UIPvp/UIPvp_buy.ExportJson";
    static constexpr int kPriceRow = 10127;

    static PvpAddLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void initUi();
    void updataSpend();
    void onBtnNotify(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    int buyNum() const { return m_buyNum; }
    int spend() const { return m_spend; }
    engine::ui::Text* spendLabel() const { return mSpendLabel; }
    engine::ui::Text* countLabel() const { return mCountLabel; }

private:
    PvpAddLayer();

    void confirm();

    int m_buyNum = 1;
    int m_spend = 0;
    std::vector<int> m_prices;
    engine::ui::ImageView* mFrame = nullptr;
    engine::ui::Text* mSpendLabel = nullptr;
    engine::ui::Text* mCountLabel = nullptr;
    engine::ui::Button* mFewer = nullptr;
    engine::ui::Button* mMore = nullptr;
    engine::ui::Button* mCancel = nullptr;
    engine::ui::Button* mConfirm = nullptr;
};
