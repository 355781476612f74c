#pragma once

#include "Tactics/TacticsParams.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/ext/TableViewDataSource.h"
#include "engine/ext/TableViewDelegate.h"
#include "engine/ui/Widget.h"

#include <vector>

class CustomScrollBar;

namespace engine {
class Ref;
namespace ui {
class Button;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// One ticked unit: its table cell and its side (0 left, 1 right), so reused cells redraw
// their check marks.
struct seledProp {
    int cellIdx = -1;
    int slot = -1;

    bool operator==(const seledProp& other) const { return cellIdx == other.cellIdx && slot == other.slot; }
};

struct tagUI_AddMaterial {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::Text* pLabGetExp = nullptr;
    engine::ui::Text* pLabNextExp = nullptr;
    engine::ui::Button* pBtnSure = nullptr;
    engine::ui::Button* pBtnClose = nullptr;
    engine::ui::Layout* pPnlTbView = nullptr;
    engine::ui::Button* pBtnTempProp = nullptr;
};

// The pop-up in which the player ticks up to four owned units of row materials for one
// row. It edits the caller's list of selected item ids in place; closing it by either
// button keeps the edits and has the tactics screen redraw its slots.
class LayerAddMat : public ModalLayer, public engine::ext::TableViewDataSource, public engine::ext::TableViewDelegate {
public:
    static constexpr const char* kLayoutFile = "Image/UiZhenFa/UiSelectProp.ExportJson";
    static constexpr float kCellWidth = 710.0f;
    static constexpr float kCellHeight = 142.0f;
    static constexpr int kMaxSelected = 4;
    static constexpr float kMoveThreshold = 10.0f;
    static constexpr const char* kButtonNormal = "Image/UiZhenFa/icon/btn_kuang1.png";
    static constexpr const char* kButtonPressed = "Image/UiZhenFa/icon/btn_kuang2.png";

    // Null when the list is null or the pop-up cannot be built.
    static LayerAddMat* create(std::vector<int>* selected, eRowType row);
    using ModalLayer::init;
    virtual bool init(std::vector<int>* selected, eRowType row);
    ~LayerAddMat() override;

    void onEnter() override;

    void tableCellTouched(engine::ext::TableView* table, engine::ext::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::ext::TableView* table) override;
    engine::ext::TableViewCell* tableCellAtIndex(engine::ext::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ext::TableView* table) override;
    void scrollViewDidScroll(engine::ext::TableView* table) override;

    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onBtnTouchEvent(engine::ui::Button* button);
    void onBtnSelExpProp(engine::ui::Button* button, int itemId);
    void setCellContent(engine::ext::TableViewCell* cell, long idx);

    const tagUI_AddMaterial& ui() const { return m_ui; }
    engine::ext::TableView* tableView() const { return m_pTableView; }
    CustomScrollBar* scrollBar() const { return m_pScrollBar; }
    int totalCount() const { return m_totalCount; }
    const std::vector<seledProp>& seledProps() const { return m_seledProps; }

private:
    LayerAddMat() = default;

    void initPropNum();
    void initSeledProp();
    void initUI(eRowType row);
    // The owned material of grid unit `unit`, or null past the last unit.
    const rowUpMaterial* materialOfUnit(int unit) const;

    tagUI_AddMaterial m_ui;
    engine::ext::TableView* m_pTableView = nullptr;
    CustomScrollBar* m_pScrollBar = nullptr;
    std::vector<rowUpMaterial> m_ownedMaterials;
    int m_totalCount = 0;
    std::vector<int>* m_pSelected = nullptr;
    bool m_isMoved = false;
    std::vector<seledProp> m_seledProps;
};
