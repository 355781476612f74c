/*
 * Shows the owned row materials as a two-column grid of single units and lets the player tick the
 * ones to feed to a row. initPropNum lines the stacks up as units numbered from 0, and unit n sits
 * in cell n / 2, slot n % 2; the table callbacks, the button tags and m_seledProps all rely on
 * that. The chosen ids go straight into the caller's vector, which must therefore outlive this
 * layer. m_seledProps remembers the ticked places, because cells are reused while scrolling.
 * Closing has the parent LayerTactics refresh its view.
 */
#include "Tactics/Screens/LayerAddMat.h"

#include "GuideModule/GuideManager.h"
#include "Tactics/ModelTactics.h"
#include "Tactics/Screens/LayerTactics.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/LeadingNumber.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Touch.h"
#include "engine/ext/TableView.h"
#include "engine/ext/TableViewCell.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The grid buttons are found again by these names when a cell is reused. MAT_ID names a hidden
// text in each button that carries the material's id to the touch handler.
constexpr const char* kLeftName = "LEFT_BTN";
constexpr const char* kRightName = "RIGHT_BTN";
constexpr const char* kMaterialIdName = "MAT_ID";
constexpr int kTextExperience = 20119;
constexpr int kTextTopLevel = 20126;
constexpr int kTipFull = 20127;
constexpr int kGuideStep = 10052;

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// The Tool table's experience of an item; 0 for an item the table lacks.
int experienceOf(int itemId) {
    const RowData* tool =
        rowOrLog(DataManager::getInstance()->searchToolById(itemId), "LayerAddMat", DATA_TOOL, itemId);
    return tool != nullptr ? tool->getIntData("value") : 0;
}

template <class W>
W* child(engine::Node* parent, const char* name) {
    // A null parent gives null, so lookups can be chained and only the result needs a test.
    return parent != nullptr ? engine::ui::Helper::seekWidgetByName<W>(parent, name) : nullptr;
}

bool inside(const engine::Node* node, const engine::Touch* touch) {
    const engine::Size size = node->getContentSize();
    // The touch is converted into the node's own space, where its rectangle starts at 0,0. The
    // test thus holds wherever the table has scrolled the node.
    return engine::Rect(0, 0, size.width, size.height).containsPoint(node->convertTouchToNodeSpace(touch));
}

bool shownWithAncestors(const engine::Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        // A node's own flag says nothing about a hidden parent, so the whole chain up to the root
        // is checked.
        if (!node->isVisible()) return false;
    }
    return true;
}

}  // namespace

LayerAddMat* LayerAddMat::create(std::vector<int>* selected, eRowType row) {
    return engine::createInitialised(new LayerAddMat(), selected, row);
}

// The table outlives this body (it goes with the children): it must not call back into it.
LayerAddMat::~LayerAddMat() {
    if (m_pTableView != nullptr) {
        m_pTableView->setDataSource(nullptr);
        m_pTableView->setDelegate(nullptr);
    }
}

bool LayerAddMat::init(std::vector<int>* selected, eRowType row) {
    // Later code uses m_pSelected without testing it, so a missing list has to stop the layer
    // here.
    if (selected == nullptr || !ModalLayer::init()) return false;
    m_pSelected = selected;
    // Must come before initUI, whose reloadData asks at once for the number of cells and their
    // content.
    initPropNum();
    initUI(row);
    return true;
}

// Collects the materials the player holds, in price list order, and counts their units. Stacks of
// 3 and 2 give a total of 5. Materials without stock are left out, so each entry of
// m_ownedMaterials covers at least one unit.
void LayerAddMat::initPropNum() {
    m_totalCount = 0;
    m_ownedMaterials.clear();
    for (const rowUpMaterialPrice& material : ModelTactics::getInstance()->getRowUpMaterialPrices()) {
        const tagTOOL_INFO* owned = ToolModel::getInstance()->GetToolInfoBytemplateId(material.id);
        if (owned == nullptr || owned->stack <= 0) continue;
        m_totalCount += owned->stack;
        m_ownedMaterials.push_back({owned->stack, material.id});
    }
    initSeledProp();
}

// The caller keeps its list in ascending id order, so equal ids come in runs. A run starts
// at its material's first unit in the grid, which follows the price list (not the ids).
void LayerAddMat::initSeledProp() {
    // Say the grid holds 3 of item 7, then 2 of item 9, and the list is {7, 9, 9}. The first is
    // unit 0; item 9 starts at unit 3, so its two are units 3 and 4. Their places are {0, 0}, {1,
    // 1} and {2, 0}. Reopening the picker thus ticks the first units of each material, not
    // necessarily those tapped before.
    m_seledProps.clear();
    int run = 0;
    for (size_t i = 0; i < m_pSelected->size(); ++i) {
        const int id = (*m_pSelected)[i];
        // A new id starts its count again; otherwise the second material's ticks would be shifted
        // by the number of the first.
        if (i > 0 && (*m_pSelected)[i - 1] != id) run = 0;
        int base = 0;
        for (const rowUpMaterial& material : m_ownedMaterials) {
            if (material.id == id) break;
            base += material.amount;
        }
        const int position = base + run;
        m_seledProps.push_back({position / 2, position % 2});
        ++run;
    }
}

void LayerAddMat::initUI(eRowType row) {
    m_ui.pRoot = ScreenFrame("material picker", kLayoutFile).unfitted().addTo(this);
    if (m_ui.pRoot == nullptr) return;
    auto click = [this](engine::Ref* sender, TouchType type) { onBtnClick(sender, type); };
    // Btn_temp_prop is only a pattern: it is hidden here and cloned for each grid button in
    // tableCellAtIndex.
    bindWidgets(m_ui.pRoot,
                {{"Lab_getExp", &m_ui.pLabGetExp, useUiFont},
                 {"Lab_nextExp", &m_ui.pLabNextExp, useUiFont},
                 {"Btn_Close", &m_ui.pBtnClose, nullptr, click},
                 {"Btn_Sure", &m_ui.pBtnSure, nullptr, click},
                 {"Pnl_tbView", &m_ui.pPnlTbView},
                 {"Btn_temp_prop", &m_ui.pBtnTempProp, [](engine::ui::Button* button) { button->setVisible(false); }}});

    // A row without a positive need is at its top: nothing more to gain.
    const curRowData& rowData = ModelTactics::getInstance()->getCurRowData(row);
    const bool top = rowData.expNeed <= 0;
    // The total starts from what the row already has: 40 plus two items of 25 shows 90. A row at
    // its top counts only the selected items.
    int gained = top ? 0 : rowData.exp;
    for (int id : *m_pSelected) gained += experienceOf(id);
    if (m_ui.pLabNextExp != nullptr) {
        m_ui.pLabNextExp->setString(top ? commonText(kTextTopLevel) : std::to_string(rowData.expNeed));
    }
    if (m_ui.pLabGetExp != nullptr) m_ui.pLabGetExp->setString(std::to_string(gained));

    // Cells are clones of the template in a table sized to the panel, so without either one no
    // grid is built. The labels above are already filled by then.
    if (m_ui.pPnlTbView == nullptr || m_ui.pBtnTempProp == nullptr) return;
    m_pTableView = engine::ext::TableView::create(this, m_ui.pPnlTbView->getContentSize());
    m_pTableView->setDirection(engine::ext::TableView::Direction::VERTICAL);
    m_pTableView->setVerticalFillOrder(engine::ext::TableView::VerticalFillOrder::TOP_DOWN);
    // The load uses the direction and fill order set above. The scroll bar does not exist yet,
    // which is why scrollViewDidScroll tests for it.
    m_pTableView->reloadData();
    m_pTableView->setDelegate(this);
    m_pTableView->setBounceable(true);
    m_pTableView->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pTableView->setPosition(engine::Vec2(10, 0));
    m_ui.pPnlTbView->addChild(m_pTableView);

    engine::ui::Widget* track = child<engine::ui::Widget>(m_ui.pRoot, "Img_scrollBg");
    // Without a track there is no bar, but the grid still scrolls.
    if (track == nullptr) return;
    m_pScrollBar = CustomScrollBar::create();
    const float viewHeight = m_pTableView->getViewSize().height;
    m_pScrollBar->initScrollBar(viewHeight);
    m_pScrollBar->setPosition(m_pTableView->getPosition() + engine::Vec2(26, 30));
    m_pScrollBar->setScrollBarLengthPercent(1);
    m_pScrollBar->setScrollBarPercentY(0);
    track->addChild(m_pScrollBar);
    // The content height is known only after reloadData. A view of 300 over content of 1200 gives
    // a thumb of 0.25; this length is a fraction, whereas scrollViewDidScroll passes its position
    // on a scale to 100.
    const float contentHeight = m_pTableView->getContentSize().height;
    // Content that fits the view shows a full thumb.
    m_pScrollBar->setScrollBarLengthPercent(contentHeight > viewHeight ? viewHeight / contentHeight : 1.0f);
    m_pScrollBar->setScrollBarPercentY(0);
}

void LayerAddMat::onEnter() {
    ModalLayer::onEnter();
    GuideManager::getInstance()->startGuideNextFrame(kGuideStep);
}

// Left empty because a cell holds two units and its touch would not tell which was meant; the
// listeners from onBtnTouchEvent handle selection per button.
void LayerAddMat::tableCellTouched(engine::ext::TableView*, engine::ext::TableViewCell*) {}

engine::Size LayerAddMat::cellSizeForTable(engine::ext::TableView*) { return engine::Size(kCellWidth, kCellHeight); }

// Rounds up, so an odd last unit gets a cell of its own: 5 units need 3 cells, 0 need none.
ssize_t LayerAddMat::numberOfCellsInTableView(engine::ext::TableView*) { return (m_totalCount + 1) / 2; }

engine::ext::TableViewCell* LayerAddMat::tableCellAtIndex(engine::ext::TableView* table, ssize_t idx) {
    // A reused cell already has its two buttons with their listeners. Only a new one is furnished;
    // adding them again would stack buttons and handle a tap twice.
    engine::ext::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = engine::ext::TableViewCell::create();
        const float y = cell->getContentSize().height / 2;
        const struct {
            const char* name;
            float x;
        } sides[] = {{kLeftName, 2}, {kRightName, kCellWidth / 2}};
        for (const auto& side : sides) {
            auto* button =
                m_ui.pBtnTempProp != nullptr ? dynamic_cast<engine::ui::Button*>(m_ui.pBtnTempProp->clone()) : nullptr;
            if (button == nullptr) continue;
            button->setName(side.name);
            button->setAnchorPoint(engine::Vec2(0, 0));
            button->setPosition(engine::Vec2(side.x, y));
            // The button's tag is taken by the unit number, so the material id travels in this
            // invisible text.
            engine::ui::Text* materialId = engine::ui::Text::create();
            materialId->setName(kMaterialIdName);
            materialId->setString("");
            materialId->setVisible(false);
            button->addChild(materialId);
            useUiFont(child<engine::ui::Text>(button, "Lab_name"));
            useUiFont(child<engine::ui::Text>(button, "Lab_exp"));
            // A clone copies no callbacks: each grid button gets its own touch handling.
            onBtnTouchEvent(button);
            cell->addChild(button);
        }
    }
    // Runs for new and reused cells alike, since a reused one still shows the units of its former
    // index.
    setCellContent(cell, static_cast<long>(idx));
    return cell;
}

// Adds up the stacks until they cover the unit. With stacks of 3 and 2, units 0 to 2 fall to the
// first, 3 and 4 to the second, and unit 5 gives null, meaning an empty slot.
const rowUpMaterial* LayerAddMat::materialOfUnit(int unit) const {
    int sum = 0;
    for (const rowUpMaterial& material : m_ownedMaterials) {
        sum += material.amount;
        if (sum >= unit + 1) return &material;
    }
    return nullptr;
}

void LayerAddMat::setCellContent(engine::ext::TableViewCell* cell, long idx) {
    const char* names[] = {kLeftName, kRightName};
    for (int slot = 0; slot < 2; ++slot) {
        auto* button = engine::ui::Helper::seekChildByName<engine::ui::Button>(cell, names[slot]);
        // Cell 2 shows units 4 and 5; with 5 units in all, its right slot has no material and is
        // hidden.
        const int unit = static_cast<int>(2 * idx + slot);
        const rowUpMaterial* material = materialOfUnit(unit);
        if (material == nullptr) {
            if (button != nullptr) button->setVisible(false);
            // Units fill the grid without gaps, so an empty left slot means the right one is empty
            // too: both are hidden and the cell is done.
            if (slot == 0) {
                if (auto* right = engine::ui::Helper::seekChildByName<engine::ui::Button>(cell, kRightName)) {
                    right->setVisible(false);
                }
                return;
            }
            continue;
        }
        if (button == nullptr) continue;
        // Needed for reuse: the button may have been hidden when its cell stood at the end of the
        // grid.
        button->setVisible(true);
        // onBtnSelExpProp works out the cell and slot from this tag, so it has to be renewed
        // whenever the cell shows other units.
        button->setTag(unit);
        const RowData* tool =
            rowOrLog(DataManager::getInstance()->searchToolById(material->id), "LayerAddMat", DATA_TOOL, material->id);
        const std::string name = tool != nullptr ? tool->getStringData("itemName") : "";
        const int value = tool != nullptr ? tool->getIntData("value") : 0;
        if (auto* label = child<engine::ui::Text>(button, "Lab_name")) label->setString(name);
        if (auto* label = child<engine::ui::Text>(button, "Lab_exp")) {
            label->setString(commonText(kTextExperience) + ": " + std::to_string(value));
        }
        if (auto* label = child<engine::ui::Text>(button, kMaterialIdName))
            label->setString(std::to_string(material->id));
        if (auto* icon = child<engine::ui::Widget>(button, "Pnl_icon")) {
            // Drops the header of the material shown before; otherwise icons would pile up in a
            // reused cell.
            icon->removeAllChildren();
            if (UIToolHeader* header = UIToolHeader::create(material->id)) {
                header->setAnchorPoint(engine::Vec2(0, 0));
                header->setPosition(engine::Vec2(6, 6));
                icon->addChild(header);
            }
        }
        if (auto* box = child<engine::ui::CheckBox>(button, "CheckBox")) {
            // The box may still hold the tick of another unit, so it is cleared and then set from
            // m_seledProps. It takes no touches itself: a tap goes to the button, where the limit
            // and the lists are looked after.
            box->setSelected(false);
            box->setTouchEnabled(false);
            const seledProp here{static_cast<int>(idx), slot};
            if (std::find(m_seledProps.begin(), m_seledProps.end(), here) != m_seledProps.end()) {
                box->setSelected(true);
            }
        }
    }
}

void LayerAddMat::scrollViewDidScroll(engine::ext::TableView* table) {
    if (m_pScrollBar == nullptr || table == nullptr) return;
    const float range = table->getContentSize().height - table->getViewSize().height;
    // A grid no taller than its view does not scroll: the thumb stays at the top.
    if (range <= 0.0f) return;
    const float y = table->getContentOffset().y;
    // The offset runs from -range at the top to 0 at the bottom. With a range of 300, an offset of
    // -300 gives 0, -75 gives 75 and 0 gives 100.
    m_pScrollBar->setScrollBarPercentY(100.0f * (1.0f - (-y) / range));
}

void LayerAddMat::onBtnTouchEvent(engine::ui::Button* button) {
    // The button's own touch handling is switched off in favour of a listener that does not
    // swallow touches, so a drag that begins on a button can still scroll the table.
    button->setTouchEnabled(false);
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this, button](engine::Touch* touch, engine::Event*) {
        // A hidden button holds no unit (or a stale one from a reused cell).
        if (!shownWithAncestors(button) || m_ui.pRoot == nullptr || !m_ui.pRoot->isVisible()) return false;
        // The panel is tested as well, because a button scrolled partly out of it still has its
        // full rectangle and would react outside the visible grid.
        if (!inside(button, touch) || m_ui.pPnlTbView == nullptr || !inside(m_ui.pPnlTbView, touch)) return false;
        SoundUtils::playSoundEffect("dianji");
        button->loadTextureNormal(kButtonPressed);
        // The flag is shared by all buttons, so each accepted touch starts it afresh.
        m_isMoved = false;
        return true;
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        const engine::Vec2 step = touch->getDelta();
        // The delta is the movement since the previous event, so the threshold applies to one
        // step. Once it is passed, the touch counts as a drag until it ends and selects nothing.
        if (std::fabs(step.x) > kMoveThreshold || std::fabs(step.y) > kMoveThreshold) m_isMoved = true;
    };
    listener->onTouchEnded = [this, button](engine::Touch*, engine::Event*) {
        // The normal picture is restored before the drag test, so a button does not stay pressed
        // after scrolling.
        button->loadTextureNormal(kButtonNormal);
        if (m_isMoved) return;
        const engine::ui::Text* materialId = child<engine::ui::Text>(button, kMaterialIdName);
        if (materialId != nullptr) onBtnSelExpProp(button, leading::toInt(materialId->getString().c_str()));
    };
    listener->onTouchCancelled = [button](engine::Touch*, engine::Event*) { button->loadTextureNormal(kButtonNormal); };
    button->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
}

// Toggles one unit. The tick, the caller's list, m_seledProps and the experience label change
// together; if one were left out, reused cells or the total would disagree with the selection.
void LayerAddMat::onBtnSelExpProp(engine::ui::Button* button, int itemId) {
    auto* box = child<engine::ui::CheckBox>(button, "CheckBox");
    if (box == nullptr) return;
    const bool ticked = box->isSelected();
    // The limit holds only for adding: with a full list a ticked unit can still be taken off.
    if (!ticked && static_cast<int>(m_pSelected->size()) >= kMaxSelected) {
        CustomTips::showUtf8(commonText(kTipFull), "Image/Icon/global/img_tishi_di.png", 35,
                             engine::Color3B(249, 238, 130));
        return;
    }
    const int value = experienceOf(itemId);
    // Reverses the numbering of setCellContent: tag 3 is cell 1, slot 1.
    const seledProp place{button->getTag() / 2, button->getTag() % 2};
    // The label itself keeps the running total, first set in initUI. With 90 shown, unticking an
    // item worth 25 writes 65.
    const int shown = m_ui.pLabGetExp != nullptr ? leading::toInt(m_ui.pLabGetExp->getString().c_str()) : 0;
    if (ticked) {
        // The caller's list holds ids without places, so any of several equal ids may go. Which
        // box loses its tick is settled by the place erased below.
        const auto found = std::find(m_pSelected->begin(), m_pSelected->end(), itemId);
        if (found != m_pSelected->end()) {
            m_pSelected->erase(found);
            box->setSelected(false);
            if (m_ui.pLabGetExp != nullptr) m_ui.pLabGetExp->setString(std::to_string(shown - value));
        }
        const auto at = std::find(m_seledProps.begin(), m_seledProps.end(), place);
        if (at != m_seledProps.end()) m_seledProps.erase(at);
    } else {
        box->setSelected(true);
        if (m_ui.pLabGetExp != nullptr) m_ui.pLabGetExp->setString(std::to_string(shown + value));
        m_pSelected->push_back(itemId);
        m_seledProps.push_back(place);
    }
}

// Serves both Btn_Close and Btn_Sure. The selection is already in the caller's list, so both keep
// it. The parent is updated before dispose, while the layer is still attached to it.
void LayerAddMat::onBtnClick(engine::Ref*, TouchType type) {
    if (type != TouchType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    if (auto* screen = dynamic_cast<LayerTactics*>(getParent())) screen->updateSelExpPropView();
    dispose();
}
