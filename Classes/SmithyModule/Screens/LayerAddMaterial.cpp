/*
 * Lets the player choose materials for one item from a two-column table and hands the choice back
 * through a callback. init copies the current selection, and initUI collects the candidates and
 * builds the table, which then asks this layer for its cells. The nodes in the cells report
 * selecting and deselecting to onMaterialSelected, which keeps the list, its count and the
 * experience total in step. Cells are recycled while scrolling, so the selection lives in the
 * layer and cellParam derives each node's state from it. Leaving passes on a copy of the selection
 * and removes the layer a tick later.
 */
#include "SmithyModule/Screens/LayerAddMaterial.h"

#include "SmithyModule/Screens/SmithyTips.h"
#include "SmithyModule/SmithyModel.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Log.h"
#include "engine/ext/TableView.h"
#include "engine/ext/TableViewCell.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kTextFull = 20170;
// The panel and the two nodes of a cell carry these names so that tableCellAtIndex can find them
// again in a recycled cell.
constexpr const char* kPanelName = "pnl_fixed_name";
constexpr const char* kNodeName = "material_fixed_idex_";

// Reads the experience an item gives from the "value" column of its table row. A null item or a
// missing row counts as 0, so it adds nothing to the total.
int experienceOf(const tagTOOL_INFO* item) {
    const RowData* row = item != nullptr ? rowOrLog(DataManager::getInstance()->searchToolById(item->templateId),
                                                    "LayerAddMaterial", DATA_TOOL, item->templateId)
                                         : nullptr;
    return row != nullptr ? row->getIntData("value") : 0;
}

}  // namespace

LayerAddMaterial* LayerAddMaterial::create(int nToolId, Callback callback,
                                           const std::vector<tagSelectedMaterialParam>& current) {
    return engine::createInitialised(new LayerAddMaterial(), nToolId, std::move(callback), current);
}

// The table goes with the children, after this body: it must not call back into it.
LayerAddMaterial::~LayerAddMaterial() {
    if (m_ui.pTableView != nullptr) {
        m_ui.pTableView->setDataSource(nullptr);
        m_ui.pTableView->setDelegate(nullptr);
    }
}

bool LayerAddMaterial::init(int nToolId, Callback callback, const std::vector<tagSelectedMaterialParam>& current) {
    if (!engine::Layer::init()) return false;
    m_nToolId = nToolId;
    m_callback = std::move(callback);
    m_vcSelectedMaterials = current;
    // The count mirrors the size of the selection from here on, and onMaterialSelected must change
    // both together.
    m_nSelectedCount = static_cast<int>(current.size());
    initUI();
    return true;
}

void LayerAddMaterial::initUI() {
    m_ui.pRoot = ScreenFrame("LayerAddMaterial", kLayoutFile).addTo(this);
    if (m_ui.pRoot == nullptr) return;
    bindWidgets(m_ui.pRoot, {
                                {"Img_Res_Bg", &m_ui.pImgResBg},
                                {"Lab_Exp", &m_ui.pLabExp, useUiFont},
                                {"Label_68", &m_ui.pLabNeedExp, useUiFont},
                            });
    SmithyModel* model = SmithyModel::getInstance();
    const std::vector<const tagTOOL_INFO*> candidates = model->getQHMaterial_HorseBook(m_nToolId, 99, nullptr);
    // Each candidate keeps its place in the list as its index, next to its experience value.
    for (size_t i = 0; i < candidates.size(); ++i) {
        m_vcAllMaterials.push_back({candidates[i], experienceOf(candidates[i]), static_cast<int>(i)});
    }
    tagQH_Param preview;
    model->getQHParam(m_nToolId, preview);
    // Shows what is still missing, not the full amount: with nMaxExp 500 and nExp 120 it reads
    // 380.
    if (m_ui.pLabNeedExp != nullptr) m_ui.pLabNeedExp->setString(std::to_string(preview.nMaxExp - preview.nExp));
    updateGetExp();
    // This node is loaded only to be measured. A cell is two nodes wide, so a 340 by 130 node
    // gives cells of 680 by 130. The size must be known before reloadData, which asks for it.
    if (engine::ui::Widget* sample = ScreenFrame::load("LayerAddMaterial", MaterialNode::kLayoutFile)) {
        m_cellSize = engine::Size(sample->getContentSize().width * 2, sample->getContentSize().height);
    }
    // Bound before the table is built, because cellParam passes this frame to the nodes made
    // during reloadData.
    bindWidgets(m_ui.pRoot, {{"Img_Res_Bg_1", &m_pClipFrame}});
    if (m_ui.pImgResBg != nullptr) {
        m_ui.pTableView = engine::ext::TableView::create(this, engine::Size(710, 435));
        m_ui.pTableView->setAnchorPoint(engine::Vec2::ZERO);
        m_ui.pTableView->setDirection(engine::ext::TableView::Direction::VERTICAL);
        m_ui.pTableView->setVerticalFillOrder(engine::ext::TableView::VerticalFillOrder::TOP_DOWN);
        m_ui.pTableView->reloadData();
        m_ui.pTableView->setDelegate(this);
        m_ui.pTableView->setPosition(engine::Vec2(60, 125));
        m_ui.pImgResBg->addChild(m_ui.pTableView);
    }
    // Close and confirm share this handler, so both ways out deliver the selection.
    auto leaveOn = [this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
        if (type == engine::ui::Widget::TouchEventType::ENDED) leave();
    };
    bindWidgets(m_ui.pRoot, {
                                {"Btn_Close", &m_ui.pBtnClose, nullptr, leaveOn},
                                {"Btn_Confirm", &m_ui.pBtnConfirm, nullptr, leaveOn},
                            });
    // One step up puts the confirm button above siblings that share its former order.
    if (m_ui.pBtnConfirm != nullptr) m_ui.pBtnConfirm->setLocalZOrder(m_ui.pBtnConfirm->getLocalZOrder() + 1);
}

// The callback runs at once, but the removal waits for the scheduler's next tick. leave is called
// from a button's touch handler, and removing the layer there could destroy the button while it is
// still handling the touch.
void LayerAddMaterial::leave() {
    if (m_callback) m_callback(std::vector<tagSelectedMaterialParam>(m_vcSelectedMaterials), true);
    schedule(
        [this](float) {
            unschedule(kCloseKey);
            // Comes last because it may destroy the layer; nothing after it may use a member.
            removeFromParent();
        },
        0.0f, 0, 0.0f, kCloseKey);
}

// Adds up the whole selection afresh instead of keeping a running total, so the label cannot drift
// from the list. Values of 100 and 250 show 350, and an empty selection shows 0.
void LayerAddMaterial::updateGetExp() {
    int sum = 0;
    for (const tagSelectedMaterialParam& one : m_vcSelectedMaterials) sum += one.nValue;
    if (m_ui.pLabExp != nullptr) m_ui.pLabExp->setString(std::to_string(sum));
}

// The return value tells the node whether its change is accepted. Only selecting beyond
// kMaxSelected is refused, with a tip and nothing changed; deselecting returns true on every path.
bool LayerAddMaterial::onMaterialSelected(const tagSelectedMaterialParam& param, MaterialNodeSelectEvent event) {
    if (event == MATERIAL_NODE_SELECT_EVENT_SELECT) {
        if (m_nSelectedCount >= kMaxSelected) {
            showSmithyTip(kTextFull);
            return false;
        }
        m_vcSelectedMaterials.push_back(param);
        ++m_nSelectedCount;
        updateGetExp();
        return true;
    }
    ENGINE_ASSERT(m_nSelectedCount == static_cast<int>(m_vcSelectedMaterials.size()), "count != size");
    if (m_vcSelectedMaterials.empty()) return true;
    // The entry is found by comparing params, not by position, since the selection is in the order
    // of choosing and not in table order.
    const auto it = std::find(m_vcSelectedMaterials.begin(), m_vcSelectedMaterials.end(), param);
    ENGINE_ASSERT(it != m_vcSelectedMaterials.end(), "it != m_vcSelectedMaterials.end()");
    if (it == m_vcSelectedMaterials.end()) return true;
    m_vcSelectedMaterials.erase(it);
    --m_nSelectedCount;
    updateGetExp();
    return true;
}

void LayerAddMaterial::tableCellTouched(engine::ext::TableView*, engine::ext::TableViewCell*) {}

ssize_t LayerAddMaterial::numberOfCellsInTableView(engine::ext::TableView*) {
    // Two materials share a row, rounded up: 5 give 3 rows, 6 also give 3, and none gives 0.
    return static_cast<ssize_t>((m_vcAllMaterials.size() + 1) / 2);
}

engine::Size LayerAddMaterial::cellSizeForTable(engine::ext::TableView*) { return m_cellSize; }

// Builds what a node shows for one candidate. An index past the end yields a default param with
// only the clip frame set, which is what the empty half of an odd last row receives.
tagMaterialNodeParam LayerAddMaterial::cellParam(int index) const {
    tagMaterialNodeParam param;
    param.pClipFrame = m_pClipFrame;
    if (index < 0 || static_cast<size_t>(index) >= m_vcAllMaterials.size()) return param;
    param.materialParam = m_vcAllMaterials[static_cast<size_t>(index)];
    param.materialParam.nValue = experienceOf(param.materialParam.pToolInfo);
    param.nValue = param.materialParam.nValue;
    param.strName = param.materialParam.pToolInfo != nullptr ? param.materialParam.pToolInfo->itemName : "";
    // Selection is looked up afresh each time, so a node scrolled out of view and back shows its
    // true state, as do materials already chosen when the layer opened.
    param.bSelected = std::find(m_vcSelectedMaterials.begin(), m_vcSelectedMaterials.end(), param.materialParam) !=
                      m_vcSelectedMaterials.end();
    return param;
}

// Fills a row in one of two ways: with no spare cell it builds a panel holding two nodes,
// otherwise it gives the old nodes new params. Row 2 shows candidates 4 and 5.
engine::ext::TableViewCell* LayerAddMaterial::tableCellAtIndex(engine::ext::TableView* table, ssize_t idx) {
    const int row = static_cast<int>(idx);
    const int count = static_cast<int>(m_vcAllMaterials.size());
    engine::ext::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        ENGINE_LOG_DEBUG("++++++++++++++++ create cell at idx = %d", row);
        cell = engine::ext::TableViewCell::create();
        engine::ui::Layout* panel = engine::ui::Layout::create();
        panel->setContentSize(m_cellSize);
        panel->setAnchorPoint(engine::Vec2::ZERO);
        for (int j = 0; j < 2; ++j) {
            const int index = 2 * row + j;
            MaterialNode* node = MaterialNode::create(
                cellParam(index), [this](const tagSelectedMaterialParam& param, MaterialNodeSelectEvent event) {
                    return onMaterialSelected(param, event);
                });
            if (node == nullptr) continue;
            node->setPosition(engine::Vec2(static_cast<float>(j) * node->getContentSize().width, 0));
            node->setName(kNodeName + std::to_string(j));
            // With 5 candidates, the second node of row 2 has index 5 and is hidden. It is still
            // created, because the cell may later be reused for a full row.
            node->setVisible(index < count);
            panel->addChild(node);
        }
        panel->setName(kPanelName);
        cell->addChild(panel);
        return cell;
    }
    ENGINE_LOG_DEBUG("++++++++++++++++ reload cell at idx = %d", row);
    engine::Node* panel = cell->getChildByName(kPanelName);
    if (panel == nullptr) return cell;
    for (int j = 0; j < 2; ++j) {
        const int index = 2 * row + j;
        auto* node = dynamic_cast<MaterialNode*>(panel->getChildByName(kNodeName + std::to_string(j)));
        if (node == nullptr) continue;
        if (index < count) {
            ENGINE_LOG_DEBUG("++++++++++++++++++++ oriIndex = %d", index);
            node->updateParam(cellParam(index));
            // The node may have been hidden when its cell last served an odd final row, so it has
            // to be shown again explicitly.
            node->setVisible(true);
        } else {
            node->setVisible(false);
        }
    }
    return cell;
}
