#include "VipModule/Screens/RechargeCell.h"

#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <string>

namespace RechargeCell {

namespace {

const char* const kIconFolder = "Image/UIVip/rechargeIcon/";
const engine::Color3B kDiscountStroke(32, 18, 119);
const engine::Color3B kTextStroke(91, 8, 8);
const engine::Color3B kDaysStroke(20, 1, 1);

template <class T>
T* find(engine::ui::Widget* parent, const char* name) {
    return parent ? engine::ui::Helper::seekWidgetByName<T>(parent, name) : nullptr;
}

engine::ui::Button* payButton(engine::ui::Widget* cell) { return find<engine::ui::Button>(cell, "Button_rmb"); }

void show(engine::ui::Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

void stroke(engine::ui::Text* text, const engine::Color3B& colour, float width) {
    if (text) setTextAddStroke(text, colour, width);
}

void setText(engine::ui::Text* text, const std::string& value) {
    if (text) text->setString(value);
}

void loadIcon(engine::ui::ImageView* image, int resId) {
    if (image) image->loadTexture(kIconFolder + std::to_string(resId) + ".png");
}

}  // namespace

void bindPayButton(engine::ui::Widget* cell, int tag, const engine::ui::Widget::TouchCallback& onTouch) {
    engine::ui::Button* button = payButton(cell);
    if (!button) return;
    button->setTag(tag);
    button->addTouchEventListener(onTouch);
    const std::string font = SystemUtils::getFontFileName();
    for (const char* name : {"Label_discount", "Label_annotation", "Label_days", "Label_gold_num"}) {
        if (auto* text = find<engine::ui::Text>(button, name)) text->setFontName(font);
    }
}

void drawMonthCardDays(engine::ui::Widget* cell, int days) {
    engine::ui::Button* button = payButton(cell);
    auto* flag = find<engine::ui::ImageView>(button, "Image_flag");
    auto* label = find<engine::ui::Text>(button, "Label_days");
    show(flag, days >= 0);
    show(label, days > 0);
    if (days > 0) {
        setText(label, std::to_string(days));
        if (flag) flag->loadTexture(std::string(kIconFolder) + "img_shengyu.png");
    } else if (days == 0 && flag) {
        flag->loadTexture(std::string(kIconFolder) + "img_jinridaoqi.png");
    }
}

void draw(engine::ui::Widget* cell, const rechargeData& product, int monthCardDays) {
    engine::log("渠道号 = %d", product.channel);
    const int channel = SystemUtils::getChannelId();
    if (product.channel != channel) return;
    engine::ui::Button* button = payButton(cell);
    auto* goldBack = find<engine::ui::ImageView>(button, "Image_gold_bg");
    auto* price = find<engine::ui::TextAtlas>(button, "AtlasLabel_rmb");
    auto* discountBack = find<engine::ui::ImageView>(button, "Image_discount_bg");
    auto* discount = find<engine::ui::Text>(button, "Label_discount");
    auto* annotation = find<engine::ui::Text>(button, "Label_annotation");
    auto* flag = find<engine::ui::ImageView>(button, "Image_flag");
    auto* twice = find<engine::ui::ImageView>(button, "Image_double");
    auto* days = find<engine::ui::Text>(button, "Label_days");
    auto* goldPanel = find<engine::ui::Widget>(button, "Pnl_goldNum");
    auto* gold = find<engine::ui::Text>(button, "Label_gold_num");

    show(discountBack, product.mark != 0);
    show(days, false);
    show(annotation, false);
    show(flag, false);
    show(twice, false);
    if (product.mark == kMarkMonthCard || product.mark == kMarkPermanentCard) {
        loadIcon(goldBack, product.resId);
        if (product.mark == kMarkMonthCard) {
            drawMonthCardDays(cell, monthCardDays);
            stroke(days, kDaysStroke, 2);
        } else if (product.bought && flag) {
            flag->setVisible(true);
            flag->loadTexture(std::string(kIconFolder) + "img_yongjiu.png");
        }
        show(annotation, true);
        setText(annotation, product.des);
        stroke(annotation, kTextStroke, 2);
        show(goldPanel, false);
    } else {
        show(flag, false);
        show(discountBack, false);
        if (product.mark == kMarkDoubleGold && !product.bought) {
            show(twice, true);
            show(discountBack, true);
        }
        loadIcon(goldBack, product.resId);
        setText(gold, std::to_string(product.payGold));
        stroke(gold, kTextStroke, 3);
    }
    setText(discount, product.markDes);
    stroke(discount, kDiscountStroke, 2);
    if (price) price->setString(std::to_string(channel == kMilliChannel ? product.money / 1000 : product.money));
}

}  // namespace RechargeCell
