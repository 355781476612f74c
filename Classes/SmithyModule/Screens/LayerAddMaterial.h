/*
 * Declares a picker layer that is at once its table's data source and its delegate: the table asks
 * it for the row count, cell size and cells, and reports touches back to it. An item id, a
 * callback and the current choice go in through create and init. The choice lives in the layer as
 * a list and a count beside the list of all materials, so these three have to be kept in step.
 */
#pragma once

#include "SmithyModule/Screens/MaterialNode.h"
#include "engine/Layer.h"
#include "engine/ext/TableViewDataSource.h"
#include "engine/ext/TableViewDelegate.h"

#include <functional>
#include <vector>

namespace engine::ui {
class Button;
class ImageView;
class Layout;
class Text;
class Widget;
}  // namespace engine::ui

// The pointers start out null, so a null test tells whether a widget has been bound.
struct tagUI_Add_Material {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::ImageView* pImgResBg = nullptr;
    engine::ui::Text* pLabExp = nullptr;
    engine::ui::Text* pLabNeedExp = nullptr;
    engine::ui::Button* pBtnClose = nullptr;
    engine::ui::Button* pBtnConfirm = nullptr;
    engine::ext::TableView* pTableView = nullptr;
};

// The war-horse and war-book material picker: every owned unit in two columns, up to
// four ticked; either button hands the choice back and closes the picker next frame.
class LayerAddMaterial : public engine::Layer,
                         public engine::ext::TableViewDelegate,
                         public engine::ext::TableViewDataSource {
public:
    using Callback = std::function<void(const std::vector<tagSelectedMaterialParam>&, bool)>;
    static constexpr const char* kLayoutFile = "Image/UIEquip/UIAddMaterial.ExportJson";
    static constexpr int kMaxSelected = 4;
    static constexpr const char* kCloseKey = "LayerAddMaterial::initUI";

    static LayerAddMaterial* create(int nToolId, Callback callback,
                                    const std::vector<tagSelectedMaterialParam>& current);
    using engine::Layer::init;
    // An overload with its own parameters, not an override; the using line above keeps the init of
    // the base class visible, which a method of the same name would otherwise hide.
    virtual bool init(int nToolId, Callback callback, const std::vector<tagSelectedMaterialParam>& current);
    ~LayerAddMaterial() override;

    void tableCellTouched(engine::ext::TableView* table, engine::ext::TableViewCell* cell) override;
    engine::ext::TableViewCell* tableCellAtIndex(engine::ext::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ext::TableView* table) override;
    engine::Size cellSizeForTable(engine::ext::TableView* table) override;

    void updateGetExp();
    bool onMaterialSelected(const tagSelectedMaterialParam& param, MaterialNodeSelectEvent event);

    const tagUI_Add_Material& getUI() const { return m_ui; }
    // Hands out a reference into the layer: copy the list if it must outlast the layer or a later
    // change of the choice.
    const std::vector<tagSelectedMaterialParam>& getSelected() const { return m_vcSelectedMaterials; }

private:
    // Private, so that outside code gets its instances from create, which also takes what init
    // needs.
    LayerAddMaterial() = default;

    void initUI();
    tagMaterialNodeParam cellParam(int index) const;
    void leave();

    Callback m_callback;
    tagUI_Add_Material m_ui;
    int m_nToolId = -1;
    std::vector<tagSelectedMaterialParam> m_vcSelectedMaterials;
    std::vector<tagSelectedMaterialParam> m_vcAllMaterials;
    int m_nSelectedCount = 0;
    engine::Size m_cellSize;
    engine::ui::Widget* m_pClipFrame = nullptr;
};
