/*
 * Finds the widgets of one recharge cell and fills them from a product. bindPayButton runs first
 * and returns the Parts that draw then works on; draw picks the layout by the product's mark, and
 * drawMonthCardDays handles the remaining days. Widgets are checked for null before use here, so a
 * layout that lacks one simply shows less.
 */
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

void show(engine::ui::Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

void setText(engine::ui::Text* text, const std::string& value) {
    if (text) text->setString(value);
}

// A resId of 3 loads "Image/UIVip/rechargeIcon/3.png".
void loadIcon(engine::ui::ImageView* image, int resId) {
    if (image) image->loadTexture(kIconFolder + std::to_string(resId) + ".png");
}

}  // namespace

Parts bindPayButton(engine::ui::Widget* cell, int tag, const engine::ui::Widget::TouchCallback& onTouch) {
    Parts parts;
    parts.button = find<engine::ui::Button>(cell, "Button_rmb");
    engine::ui::Button* button = parts.button;
    // The other widgets are searched for inside the button, so without it there is nothing more to
    // bind.
    if (!button) return parts;
    button->setTag(tag);
    button->addTouchEventListener(onTouch);
    parts.goldBack = find<engine::ui::ImageView>(button, "Image_gold_bg");
    parts.price = find<engine::ui::TextAtlas>(button, "AtlasLabel_rmb");
    parts.discountBack = find<engine::ui::ImageView>(button, "Image_discount_bg");
    parts.discount = find<engine::ui::Text>(button, "Label_discount");
    parts.annotation = find<engine::ui::Text>(button, "Label_annotation");
    parts.flag = find<engine::ui::ImageView>(button, "Image_flag");
    parts.twice = find<engine::ui::ImageView>(button, "Image_double");
    parts.days = find<engine::ui::Text>(button, "Label_days");
    parts.goldPanel = find<engine::ui::Widget>(button, "Pnl_goldNum");
    parts.gold = find<engine::ui::Text>(button, "Label_gold_num");
    const std::string font = SystemUtils::getFontFileName();
    for (engine::ui::Text* text : {parts.discount, parts.annotation, parts.days, parts.gold}) {
        if (text) text->setFontName(font);
    }
    return parts;
}

// The sign of days picks one of three states: a negative count hides flag and number, 0 shows the
// flag alone with its own picture, and a positive count such as 5 shows the other picture with
// "5".
void drawMonthCardDays(const Parts& cell, int days) {
    show(cell.flag, days >= 0);
    show(cell.days, days > 0);
    if (days > 0) {
        setText(cell.days, std::to_string(days));
        if (cell.flag) cell.flag->loadTexture(std::string(kIconFolder) + "img_shengyu.png");
    } else if (days == 0) {
        if (cell.flag) cell.flag->loadTexture(std::string(kIconFolder) + "img_jinridaoqi.png");
    }
}

void draw(const Parts& cell, const rechargeData& product, int monthCardDays, int channel) {
    engine::log("渠道号 = %d", product.channel);
    // A product of another channel leaves the cell exactly as it was, so the caller must not count
    // on draw to clear it.
    if (product.channel != channel) return;
    show(cell.discountBack, product.mark != 0);
    // The marks start hidden, because a cell drawn before may still show those of its last
    // product; the branches below turn on what this one needs.
    show(cell.days, false);
    show(cell.annotation, false);
    show(cell.flag, false);
    show(cell.twice, false);
    if (product.mark == kMarkMonthCard || product.mark == kMarkPermanentCard) {
        loadIcon(cell.goldBack, product.resId);
        if (product.mark == kMarkMonthCard) {
            drawMonthCardDays(cell, monthCardDays);
            // Comes after drawMonthCardDays, so the outline is applied once the number is set.
            outlineIfChanged(cell.days, kDaysStroke, 2);
        } else if (product.bought && cell.flag) {
            // The flag was hidden above, so a permanent card shows it only once bought.
            cell.flag->setVisible(true);
            cell.flag->loadTexture(std::string(kIconFolder) + "img_yongjiu.png");
        }
        show(cell.annotation, true);
        setText(cell.annotation, product.des);
        outlineIfChanged(cell.annotation, kTextStroke, 2);
        show(cell.goldPanel, false);
    } else {
        show(cell.flag, false);
        // Takes back the background shown above for a non-zero mark; in this branch it returns
        // only together with the double mark, while that product has not been bought.
        show(cell.discountBack, false);
        if (product.mark == kMarkDoubleGold && !product.bought) {
            show(cell.twice, true);
            show(cell.discountBack, true);
        }
        loadIcon(cell.goldBack, product.resId);
        setText(cell.gold, std::to_string(product.payGold));
        outlineIfChanged(cell.gold, kTextStroke, 3);
    }
    setText(cell.discount, product.markDes);
    outlineIfChanged(cell.discount, kDiscountStroke, 2);
    // For kMilliChannel the amount is divided by 1000 in whole numbers, so 6000 shows as "6" and a
    // remainder is dropped; other channels show money as it is.
    if (cell.price)
        cell.price->setString(std::to_string(channel == kMilliChannel ? product.money / 1000 : product.money));
}

}  // namespace RechargeCell
