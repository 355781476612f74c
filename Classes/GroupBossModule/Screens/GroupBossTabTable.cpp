/*
 * Supplies the building steps of a tabbed table window and keeps no state of its own: the caller
 * owns the tab array, the template and the table pointer. A window binds its tabs, adds a table
 * with itself as source and delegate, takes cells from rowCell when the table asks for them, and
 * calls detachTable as it is destroyed.
 */
#include "GroupBossModule/Screens/GroupBossTabTable.h"

#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "engine/ext/TableView.h"
#include "engine/ext/TableViewCell.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <string>

namespace groupboss {
namespace {

const engine::Color3B kTabColour(234, 193, 113);
const engine::Color3B kTabStroke(119, 0, 0);
const engine::Color3B kChosenTabColour(240, 245, 100);
const engine::Color3B kChosenTabStroke(154, 9, 9);

}  // namespace

void bindTabs(engine::ui::ScrollView* scroll, engine::ui::Button** tabs, int count, const TabTouch& onTouch) {
    for (int tab = 1; tab <= count; ++tab) {
        // A reference into the caller's array, which needs room for `count` entries; tab 1 goes to
        // index 0, and a tab that is not found leaves null there.
        engine::ui::Button*& button = tabs[tab - 1];
        button = engine::ui::Helper::seekChildByName<engine::ui::Button>(scroll, "Btn_RankTop" + std::to_string(tab));
        // The listener outlives this call, so it captures copies of the callback and the number.
        if (button)
            button->addTouchEventListener([onTouch, tab](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onTouch(sender, type, tab);
            });
    }
}

// The tab must not be null; a tab without a text named "Text_Name" is left unpainted.
void paintTabName(engine::ui::Button* tab, bool chosen) {
    auto* name = dynamic_cast<engine::ui::Text*>(tab->getChildByName("Text_Name"));
    if (name == nullptr) return;
    name->setColor(chosen ? kChosenTabColour : kTabColour);
    name->setFontName(SystemUtils::getFontFileName());
    setTextAddStroke(name, chosen ? kChosenTabStroke : kTabStroke, 2);
}

engine::ext::TableView* addTable(engine::ui::Layout* panel, engine::ext::TableViewDataSource* source,
                                 engine::ext::TableViewDelegate* delegate) {
    engine::ext::TableView* table = engine::ext::TableView::create(source, panel->getContentSize());
    table->setDirection(engine::ext::TableView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::ext::TableView::VerticalFillOrder::TOP_DOWN);
    table->setDelegate(delegate);
    // The source can be asked for rows here, before the caller has received the table pointer, so
    // its data must be ready beforehand.
    table->reloadData();
    table->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    panel->addChild(table);
    return table;
}

engine::ext::TableViewCell* rowCell(engine::ext::TableView* table, engine::ui::Widget* rowTemplate, int rowTag) {
    engine::ext::TableViewCell* cell = table->dequeueCell();
    // A reused cell still carries the content of its former row, so the caller must set every part
    // again.
    if (cell != nullptr) return cell;
    cell = engine::ext::TableViewCell::create();
    if (rowTemplate) {
        engine::ui::Widget* row = rowTemplate->clone();
        // The template is hidden and its clone copies that state.
        row->setVisible(true);
        row->setAnchorPoint(engine::Vec2::ZERO);
        row->setPosition(engine::Vec2(cell->getContentSize().width / 2, cell->getContentSize().height / 2));
        cell->addChild(row, 1, rowTag);
    }
    return cell;
}

ScreenFrame windowFrame(const char* screen, const char* file, int headKind, engine::Node* window) {
    return ScreenFrame(screen, file)
        .background("Image/Bg/img_bg_quanping.jpg")
        .unfitted()
        .headBar(
            headKind, [window] { window->scheduleUpdate(); }, ScreenFrame::Click::onRelease);
}

void detachTable(engine::ext::TableView* table) {
    if (table == nullptr) return;
    table->setDataSource(nullptr);
    table->setDelegate(nullptr);
}

}  // namespace groupboss
