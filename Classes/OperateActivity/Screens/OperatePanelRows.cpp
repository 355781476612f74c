/*
 * Fills a row's reward slots with icons and brings a rebuilt list back to its top with a matching
 * scroll bar.
 */
#include "OperateActivity/Screens/OperatePanelRows.h"

#include "ToolModule/UIToolHeader.h"
#include "Widget/CustomScrollBar.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"

void fillRewardSlots(engine::ui::Widget* row, const std::string& prefix,
                     const std::vector<OPERATEA_PRIZE_ITEM>& rewards, float scale, bool light) {
    for (size_t k = 0; k < rewards.size(); ++k) {
        auto* slot = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(row, prefix + std::to_string(k + 1));
        // Slots are numbered from 1 without gaps, so the first missing one ends the row. A missing
        // icon only leaves its own slot empty.
        if (slot == nullptr) return;
        UIToolHeader* icon = UIToolHeader::create(rewards[k].first);
        if (icon == nullptr) continue;
        icon->setNumEx(rewards[k].second, engine::Color3B(255, 255, 255));
        icon->setAnchorPoint(engine::Vec2::ZERO);
        icon->setScale(scale);
        icon->setToolId(rewards[k].first);
        if (light) icon->showLightEff();
        icon->setTipsEnabled(true);
        slot->addChild(icon);
    }
}

void showRowsFromTop(engine::ui::ListView* list, CustomScrollBar* bar) {
    if (list == nullptr) return;
    // The layout is refreshed first so that the inner height read below counts the new rows.
    list->refreshView();
    list->scrollToTop(0.01f, false);
    const float inner = list->getInnerContainerSize().height;
    if (bar == nullptr || inner <= 0) return;
    // A list 300 high over 600 of rows gives 0.5; the test above keeps an inner height of 0 out of
    // the division.
    bar->setScrollBarLengthPercent(list->getContentSize().height / inner);
    bar->setScrollBarPercentY(0);
}
