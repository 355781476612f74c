/*
 * Drives the QH panel of the smithy layer, where a tool is raised either for coins or, for horse
 * and book types, by feeding materials into slots. initUIQH binds the widgets, then updateQHInfo
 * loads m_QHParam, draws it and builds the slots kept in m_vcMaterialHeader. A click on a slot
 * reaches modifyMaterialCallback, which opens the picker or a hint on where to get materials. The
 * picker answers through addMaterialPageCallback, which fills the slots one frame later and calls
 * updateQHExp to preview the gained experience. The QH entry of m_mapOpPanelWithId must be -1 for
 * a refill to happen.
 */
#include "SmithyModule/Screens/LayerSmithy.h"

#include "MainModule/MainModel.h"
#include "SmithyModule/Screens/LayerAddMaterial.h"
#include "SmithyModule/Screens/LayerEquipSource.h"
#include "SmithyModule/Screens/MaterialHeader.h"
#include "SmithyModule/Screens/SmithyAttrText.h"
#include "SmithyModule/SmithyModel.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/Easing.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

// Node names given to the icon and the max-level picture so that a later refresh can find them
// again and remove or reuse them.
constexpr const char* kEquIconName = "tag_QH_Equ_Icon";
constexpr const char* kFinalName = "img_qh_final";
constexpr const char* kFillKey = "LayerSmithy::addMaterialPageCallback";
constexpr int kTextMaxLevel = 20174;
// Rows of the tool system table whose "value" column lists the material ids for a horse or a book;
// showMaterialSource reads them.
constexpr int kHorseMaterialRow = 10109;
constexpr int kBookMaterialRow = 10110;

// Sets the font and blanks the label, so no placeholder text shows before updateQHInfo writes the
// real value. The label must not be null.
void emptyText(engine::ui::Text* label) {
    useUiFont(label);
    label->setString("");
}

// Returns 0 when the item row is missing, after logging it. The sort in showMaterialSource relies
// on that 0 to recognise ids without a row.
int itemQuality(int templateId) {
    const RowData* row =
        rowOrLog(DataManager::getInstance()->searchToolById(templateId), "LayerSmithy", DATA_TOOL, templateId);
    return row != nullptr ? row->getIntData("itemQua") : 0;
}

// A full bar when nothing is needed, rather than a division by zero.
float expPercent(int exp, int maxExp) {
    if (maxExp <= 0) return 100.0f;
    // The casts keep the fraction that integer division would lose: 30 of 120 gives 25, not 0.
    // Experience beyond the maximum, such as 150 of 120, is capped at 100.
    return std::min(1.0f, static_cast<float>(exp) / static_cast<float>(maxExp)) * 100.0f;
}

}  // namespace

void LayerSmithy::initUIQH() {
    UI_Smithy_QH& qh = m_ui.qh;
    bindWidgets(m_ui.pRoot, {{"Pnl_QH", &qh.pPnlQH}});
    if (qh.pPnlQH == nullptr) return;
    // Builds a touch handler that forwards to onBtnClicked with a fixed tag. The tag is captured
    // by value because the handler is used long after this function has returned.
    auto button = [this](int tag) {
        return WidgetTouch([this, tag](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onBtnClicked(sender, type, tag);
        });
    };
    bindChildWidgets(qh.pPnlQH, {
                                    {"Lab_Equ_Name", &qh.pLabEquName, emptyText},
                                    {"Lab_Lv_Desc", &qh.pLabLvDesc, useUiFont},
                                    {"Lab_Lv_Pre", &qh.pLabLvPre, emptyText},
                                    {"Img_Arrow", &qh.pImgArrow},
                                    {"Lab_Lv_Dst", &qh.pLabLvDst, emptyText},
                                    {"Lab_MAXLV", &qh.pLabMaxLv, emptyText},
                                    {"Lab_Attr_1", &qh.pLabAttr[0], emptyText},
                                    {"Lab_Attr_2", &qh.pLabAttr[1], emptyText},
                                    {"Lab_Attr_Value_1", &qh.pLabAttrValue[0], emptyText},
                                    {"Lab_Attr_Value_2", &qh.pLabAttrValue[1], emptyText},
                                    {"Lab_Attr_Add_1", &qh.pLabAttrAdd[0], emptyText},
                                    {"Lab_Attr_Add_2", &qh.pLabAttrAdd[1], emptyText},
                                    {"Pnl_QH_Cost_Normal", &qh.pPnlQHCostNormal},
                                    {"Pnl_QH_Cost_HorseBook", &qh.pPnlQHCostHorseBook},
                                });
    bindWidgets(qh.pPnlQH, {
                               {"Lab_X1_Cost", &qh.pLabX1Cost, emptyText},
                               {"Btn_QH_1", &qh.pBtnQH1, nullptr, button(BTN_QH_1)},
                               {"Btn_QH_N", &qh.pBtnQHN, nullptr, button(BTN_QH_N)},
                           });
    // Coin upgrades work without this panel, so only the experience and material widgets are
    // skipped. updateQHInfo tests each of them for null.
    if (qh.pPnlQHCostHorseBook == nullptr) return;
    bindWidgets(qh.pPnlQHCostHorseBook,
                {
                    {"ProgressBar_Exp", &qh.pProgressBarExp},
                    {"ProgressBar_Exp_0", &qh.pProgressBarExpPreview},
                    {"Lab_Exp", &qh.pLabExp, emptyText},
                    {"Pnl_QH_Material", &qh.pPnlQHMaterial},
                    {"Btn_QH_Auto_Add", &qh.pBtnQHAutoAdd, nullptr, button(BTN_QH_AUTO_ADD)},
                    {"Btn_QH_HorseBook", &qh.pBtnQHHorseBook, nullptr, button(BTN_QH_HORSEBOOK)},
                });
}

// Redraws the whole panel from fresh model data, but only while the QH entry is -1. Old slots are
// taken down before m_QHParam is reloaded, and the tool id is stored at the very end.
void LayerSmithy::updateQHInfo() {
    UI_Smithy_QH& qh = m_ui.qh;
    if (m_mapOpPanelWithId[SMITHY_OP_TYPE_QH] != -1 || qh.pPnlQH == nullptr) return;
    // Out of the list first: each removal reports back, and the report reads the list.
    std::vector<MaterialHeader*> old;
    old.swap(m_vcMaterialHeader);
    for (MaterialHeader* slot : old) {
        slot->removeMaterial();
        slot->removeFromParent();
    }
    m_QHParam.clear();
    SmithyModel::getInstance()->getQHParam(m_nToolId, m_QHParam);

    if (engine::Node* old = qh.pPnlQH->getChildByName(kEquIconName)) old->removeFromParent();
    if (UIToolHeader* icon = UIToolHeader::create(ResourceUtils::getSmallIconPath(m_QHParam.nIcon), -1)) {
        const tagTOOL_INFO* item = ToolModel::getInstance()->GetToolInfo(m_QHParam.nId);
        // An unknown tool gives -1, for which no equipment row is expected; the miss is logged and
        // the icon is drawn with 0 stars.
        const int templateId = item != nullptr ? item->templateId : -1;
        const RowData* equipment = DataManager::getInstance()->searchEquipmentById(templateId);
        if (equipment == nullptr) logMissingRow("LayerSmithy", DATA_EQUIPMENT, templateId);
        icon->setIconQua(m_QHParam.nQua);
        icon->setToolId(templateId);
        icon->setLvlWithoutBg(m_QHParam.nLevel);
        icon->setJJLvl(m_QHParam.nQua, equipment != nullptr ? equipment->getIntData("stars") : 0);
        icon->setPosition(engine::Vec2(113, 535));
        icon->setName(kEquIconName);
        qh.pPnlQH->addChild(icon);
    }
    if (qh.pLabEquName != nullptr) {
        qh.pLabEquName->setString(m_QHParam.strName);
        qh.pLabEquName->setColor(getEquipQuaColor(m_QHParam.nQua));
    }
    // The arrow and the target level appear only for a real increase: 12 to 13 shows both, 12 to
    // 12 hides them.
    const bool rises = m_QHParam.nNextLevel > m_QHParam.nLevel;
    if (qh.pLabLvPre != nullptr) qh.pLabLvPre->setString(std::to_string(m_QHParam.nLevel));
    if (qh.pLabLvDst != nullptr) {
        qh.pLabLvDst->setString(std::to_string(m_QHParam.nNextLevel));
        qh.pLabLvDst->setVisible(rises);
    }
    if (qh.pImgArrow != nullptr) qh.pImgArrow->setVisible(rises);
    if (qh.pLabMaxLv != nullptr) {
        qh.pLabMaxLv->setString("(" + DataManager::getInstance()->searchCommonTexdtById(kTextMaxLevel) +
                                std::to_string(m_QHParam.nMaxLevel) + ")");
    }
    updateQHAttrRows();

    if (qh.pPnlQHCostNormal != nullptr) qh.pPnlQHCostNormal->setVisible(m_eEquipType < EQUIP_ITEM_TYPE_HORSE);
    if (qh.pLabX1Cost != nullptr) {
        qh.pLabX1Cost->setString(std::to_string(m_QHParam.nCost));
        // Strictly greater, so a price equal to the coins held is still affordable and stays
        // white.
        const bool short_ = m_QHParam.nCost > MainModel::getInstance()->getMainParam()->coin;
        qh.pLabX1Cost->setColor(short_ ? engine::Color3B(245, 32, 32) : engine::Color3B(255, 255, 255));
    }
    if (qh.pPnlQHCostHorseBook != nullptr) qh.pPnlQHCostHorseBook->setVisible(m_eEquipType > EQUIP_ITEM_TYPE_EARRINGS);
    if (qh.pLabExp != nullptr) {
        qh.pLabExp->setString(std::to_string(m_QHParam.nExp) + "/" + std::to_string(m_QHParam.nMaxExp));
        qh.pLabExp->setVisible(true);
    }
    const float percent = expPercent(m_QHParam.nExp, m_QHParam.nMaxExp);
    if (qh.pProgressBarExp != nullptr) qh.pProgressBarExp->setPercent(percent);
    if (qh.pProgressBarExpPreview != nullptr) {
        // Ends a pulse left running by an earlier material selection. Both bars then start at the
        // same length, since the new slots are empty.
        qh.pProgressBarExpPreview->stopAllActions();
        qh.pProgressBarExpPreview->setPercent(percent);
        qh.pProgressBarExpPreview->setVisible(true);
    }
    if (qh.pPnlQHMaterial != nullptr) {
        qh.pPnlQHMaterial->removeAllChildren();
        // Slots stand 110 units apart, at x = 70, 180, 290 and so on. The panel holds them as
        // children while m_vcMaterialHeader keeps plain pointers, so both must be emptied
        // together. A slot that fails to be created is skipped, which can leave the list shorter
        // than kSlotCount.
        for (int i = 0; i < kSlotCount; ++i) {
            MaterialHeader* slot = MaterialHeader::create(
                [this](MaterialClickEvent event) { modifyMaterialCallback(event); }, tagSelectedMaterialParam());
            if (slot == nullptr) continue;
            slot->setPosition(engine::Vec2(70.0f + 110.0f * static_cast<float>(i), 60.0f));
            qh.pPnlQHMaterial->addChild(slot);
            m_vcMaterialHeader.push_back(slot);
        }
    }
    if (qh.pBtnQHHorseBook != nullptr) qh.pBtnQHHorseBook->setEnabled(true);
    // Has to follow the setVisible(true) calls above: at the maximum level it hides children of
    // the cost panel, and showing widgets afterwards could undo that.
    updateQHLimit();
    m_mapOpPanelWithId[SMITHY_OP_TYPE_QH] = m_nToolId;
}

void LayerSmithy::updateQHAttrRows() {
    UI_Smithy_QH& qh = m_ui.qh;
    for (size_t i = 0; i < 2; ++i) {
        const tagAttrParam* line = i < m_QHParam.vecAttr.size() ? &m_QHParam.vecAttr[i] : nullptr;
        // The gain column is shown only when the gain exceeds kAttrEpsilon, so a zero or
        // rounding-sized gain is not displayed.
        showAttrLine(qh.pLabAttr[i], qh.pLabAttrValue[i], qh.pLabAttrAdd[i], line,
                     line != nullptr && line->dAdd > kAttrEpsilon);
    }
}

// Switches the cost area between its normal content and the max-level picture. It works in both
// directions, because the same panel is reused for tools at different levels. pPnlQH must not be
// null; updateQHInfo has checked that before calling.
void LayerSmithy::updateQHLimit() {
    UI_Smithy_QH& qh = m_ui.qh;
    engine::ui::Layout* price = m_eEquipType < EQUIP_ITEM_TYPE_HORSE ? qh.pPnlQHCostNormal : qh.pPnlQHCostHorseBook;
    engine::Node* final_ = qh.pPnlQH->getChildByName(kFinalName);
    if (!m_QHParam.bMax) {
        if (price != nullptr) {
            for (engine::Node* child : price->getChildren()) child->setVisible(true);
        }
        if (final_ != nullptr) final_->removeFromParent();
        return;
    }
    if (price != nullptr) {
        for (engine::Node* child : price->getChildren()) {
            const std::string& name = child->getName();
            // At the maximum level these two children stay visible and the rest of the cost panel
            // is hidden.
            child->setVisible(name == "Image_qianghuaxiaohao" || name == "Image_xian2");
        }
    }
    // An existing picture is reused, so refreshing a maxed tool twice does not stack a second one.
    if (final_ == nullptr) {
        final_ = engine::ui::ImageView::create("Image/UIEquip/icon/img_yiqianghuadaozuigaoji.png");
        final_->setName(kFinalName);
        final_->setPosition(engine::Vec2(375, 135));
        qh.pPnlQH->addChild(final_);
    }
    final_->setVisible(true);
}

// Recomputes the preview from the stored experience plus the value of each filled slot, without
// changing m_QHParam. With 30 stored, slots worth 40 and 60, and a maximum of 120, the label reads
// "130/120" while the bar stops at 100 percent.
void LayerSmithy::updateQHExp() {
    UI_Smithy_QH& qh = m_ui.qh;
    int added = 0;
    for (const MaterialHeader* slot : m_vcMaterialHeader) {
        if (!slot->isEmpty()) added += slot->getParam()->nValue;
    }
    const int total = m_QHParam.nExp + added;
    if (qh.pProgressBarExpPreview != nullptr && qh.pProgressBarExp != nullptr) {
        engine::ui::LoadingBar* preview = qh.pProgressBarExpPreview;
        preview->setPercent(expPercent(total, m_QHParam.nMaxExp));
        // The preview pulses only when it is longer than the solid bar. With no added value both
        // are equal, so the pulse stops and the lengths are matched.
        if (preview->getPercent() > qh.pProgressBarExp->getPercent()) {
            preview->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::EaseSineIn::create(engine::FadeIn::create(0.5f)),
                                         engine::EaseSineOut::create(engine::FadeOut::create(0.5f)), nullptr)));
        } else {
            preview->stopAllActions();
            preview->setPercent(qh.pProgressBarExp->getPercent());
        }
    }
    if (qh.pLabExp != nullptr) qh.pLabExp->setString(std::to_string(total) + "/" + std::to_string(m_QHParam.nMaxExp));
    m_nQHExpPreview = total;
}

// Handles slot clicks. A removal only needs the preview recomputed, an add opens a page, and other
// events are ignored.
void LayerSmithy::modifyMaterialCallback(MaterialClickEvent event) {
    if (event == MATERIAL_CLICK_EVENT_REMOVE) {
        updateQHExp();
        return;
    }
    if (event != MATERIAL_CLICK_EVENT_ADD) return;
    // Only the emptiness of the result matters here: with no usable material there is nothing to
    // pick, so the player is shown a source instead.
    if (SmithyModel::getInstance()->getQHMaterial_HorseBook(m_nToolId, 99, nullptr).empty()) {
        showMaterialSource();
        return;
    }
    // The present contents are copied out of the slots and handed over, so the picker can start
    // from what is already chosen.
    std::vector<tagSelectedMaterialParam> current;
    for (const MaterialHeader* slot : m_vcMaterialHeader) {
        if (!slot->isEmpty()) current.push_back(*slot->getParam());
    }
    openMaterialPicker(current);
}

void LayerSmithy::openMaterialPicker(const std::vector<tagSelectedMaterialParam>& current) {
    LayerAddMaterial* picker = LayerAddMaterial::create(
        m_nToolId,
        [this](const std::vector<tagSelectedMaterialParam>& chosen, bool replace) {
            addMaterialPageCallback(chosen, replace);
        },
        current);
    if (picker != nullptr) addChild(picker, 10);
}

void LayerSmithy::showMaterialSource() {
    int rowId = 0;
    if (m_eEquipType == EQUIP_ITEM_TYPE_HORSE) rowId = kHorseMaterialRow;
    if (m_eEquipType == EQUIP_ITEM_TYPE_BOOK) rowId = kBookMaterialRow;
    // Types other than horse and book have no material row, so nothing is opened for them.
    if (rowId == 0) return;
    const RowData* row = DataManager::getInstance()->searchToolSystemById(rowId);
    if (row == nullptr) {
        logMissingRow("LayerSmithy", DATA_TOOL_SYSTEM, rowId);
        return;
    }
    std::vector<int> ids;
    StringFormat::parseCsvStringVec(row->getStringData("value"), ids);
    // Ids without an item row go last, in their listed order.
    std::stable_sort(ids.begin(), ids.end(), [](int a, int b) {
        const int qa = itemQuality(a);
        const int qb = itemQuality(b);
        // A quality of 0 would otherwise sort to the front and an id without an item row would be
        // shown. Qualities 3, 0, 2 become 2, 3, 0, so the source page opens for the lowest known
        // quality.
        if ((qa == 0) != (qb == 0)) return qb == 0;
        return qa < qb;
    });
    if (ids.empty()) return;
    if (LayerEquipSource* source = LayerEquipSource::create()) {
        source->showSrc(ids.front());
        addChild(source, 10);
    }
}

void LayerSmithy::addMaterialPageCallback(const std::vector<tagSelectedMaterialParam>& chosen, bool replace) {
    // An empty choice leaves the slots as they are, even when replace is set.
    if (chosen.empty()) return;
    if (replace) {
        for (MaterialHeader* slot : m_vcMaterialHeader) {
            if (!slot->isEmpty()) slot->removeMaterial();
        }
    }
    // A private copy is needed twice: the input is const and cannot be sorted, and the scheduled
    // lambda runs after the caller's vector may be gone.
    std::vector<tagSelectedMaterialParam> sorted = chosen;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const tagSelectedMaterialParam& a, const tagSelectedMaterialParam& b) {
                         // Lowest quality goes first, and picks without tool info count as 0. If
                         // only two slots are free for qualities 4, 2 and 3, the 2 and 3 are
                         // placed and the 4 is left out.
                         const int qa = a.pToolInfo != nullptr ? a.pToolInfo->itemQua : 0;
                         const int qb = b.pToolInfo != nullptr ? b.pToolInfo->itemQua : 0;
                         return qa < qb;
                     });
    // After the emptied slots' close buttons are gone: both run on the next frame, those first.
    schedule(
        [this, sorted](float) {
            // Gives the key back as soon as the job runs, so the next confirmed choice can
            // schedule under the same name.
            unschedule(kFillKey);
            const size_t count = std::min<size_t>(kSlotCount, sorted.size());
            for (size_t i = 0; i < count; ++i) {
                // The search is repeated for each pick because updateMaterial has just filled the
                // slot found before. Slots are read from the member list at run time, so a rebuild
                // during the wait does not leave old pointers in use.
                auto slot = std::find_if(m_vcMaterialHeader.begin(), m_vcMaterialHeader.end(),
                                         [](const MaterialHeader* one) { return one->isEmpty(); });
                // With replace off, earlier materials keep their slots; once no slot is empty the
                // remaining picks are dropped.
                if (slot == m_vcMaterialHeader.end()) break;
                (*slot)->updateMaterial(sorted[i]);
            }
            // One update after the loop covers the whole batch.
            updateQHExp();
        },
        0.0f, 0, 0.0f, kFillKey);
}
