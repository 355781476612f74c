#pragma once

#include "SmithyModule/EquipSourceItem.h"
#include "SmithyModule/SmithyTypes.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <vector>

struct tagTOOL_Change_INFO;
struct tagTOOL_INFO;

// The rules of the equipment workshop: previews of strengthen (QH), advance (JJ) and refine
// (CL) from the tables and the stores, whether each operation may be asked for now, and
// where an item is obtained. The server decides every outcome; these only preview and
// refuse. Observers hear an OBS_PARAM_TYPE_SM with the changed piece's tagTOOL_Change_INFO.
class SmithyModel : public Observable, public SingleInstance<SmithyModel> {
public:
    static constexpr int kTopRefineLevel = 5;

    // The previews append to the record: give a cleared one.
    void getQHParam(int id, tagQH_Param& param);
    void getJJParam(int id, tagJJ_Param& param);
    void getCLParam(int id, EQUIP_ITEM_TYPE slot, tagCL_Param& param);

    void getEquAttrType(int id, std::vector<SMITHY_EQU_ATTR_TYPE>& kinds);
    static std::string getUINameByAttrType(SMITHY_EQU_ATTR_TYPE kind);
    float calcBaseAttrValue(int id, SMITHY_EQU_ATTR_TYPE kind, int level);
    float calcBaseAttrValue_CL(int id, SMITHY_EQU_ATTR_TYPE kind, int refineLevel);
    static float calcBaseAttrValue_JJDstEqu(int templateId, SMITHY_EQU_ATTR_TYPE kind, int level, int refineRow);
    static float calcBaseAttrValueByFormula(float base, float growth, float refineBase, float refineGrowth, int level);
    void getBase_Add(int id, SMITHY_OP_TYPE op, SMITHY_EQU_ATTR_TYPE kind, float& base, float& growth);
    static void getBase_Add_ByTemplateId(int rowId, SMITHY_OP_TYPE op, SMITHY_EQU_ATTR_TYPE kind, float& base,
                                         float& growth);
    int getQH_X1_Cost(int id);
    // The strengthen level after advancing; the current one without an advance row.
    int calcJJLevel(int id);
    // The refine row: wearer's template id x 100 + part type x 10 + refine level; -1 for
    // an item not owned.
    int calcCLId(int id);
    int calcCLId(const tagTOOL_INFO* item, int refineLevel);
    // The Equipment row's part type; 0 without the item or its row.
    int getEquType(int id);

    SMITHY_OP_TYPE checkOpType(int id);
    // 0 when the operation may be asked for now, else the first refusal's negative code.
    int isEquQHValid(int id);
    int isEquJJValid(int id);
    int isEquCLValid(int id);
    // Whether any of the three may be asked for now (the red dots).
    bool checkEquState(int id);
    // Units (one entry per unit held) that can strengthen a war-horse or war-book, cheapest
    // quality first; `chosen` are already placed and left out.
    std::vector<const tagTOOL_INFO*> getQHMaterial_HorseBook(int id, int count,
                                                             const std::vector<const tagTOOL_INFO*>* chosen);

    void setEquipChangeParam(const SmithyChangeParam& param) { m_changeParam = param; }
    const SmithyChangeParam& getEquipChangeParam() const { return m_changeParam; }
    void clearEquipChangeParam() { m_changeParam = SmithyChangeParam(); }

    // The reply handlers tell the screens which piece changed; `change` lives only during
    // the call.
    void onEquQHResult(const tagTOOL_Change_INFO* change) { updateUI(OBS_PARAM_TYPE_SM_QH, change); }
    void onEquJJResult(const tagTOOL_Change_INFO* change) { updateUI(OBS_PARAM_TYPE_SM_JJ, change); }
    void onEquCLResult(const tagTOOL_Change_INFO* change, OBS_PARAM_TYPE_SM kind) { updateUI(kind, change); }
    void updateUI(OBS_PARAM_TYPE_SM kind, const void* data) { notifyChange(kind, const_cast<void*>(data)); }

    // The where-to-get list of an item template, kept until asked for another template.
    void loadItemSource(int templateId);
    const std::vector<EquipSourceItem>& getEquipSourceItems() const { return m_vecEquipSource; }
    // The template stays: the next load of it builds the list again.
    void clearEquipSourceItems() { m_vecEquipSource.clear(); }
    // The barriers that drop the item, each once, in ascending id.
    std::vector<int> getBarrierListByTemplateId(int templateId);
    // Whether the player has won stars in a barrier that drops the item.
    bool isBarrierPassedWithTemplateId(int templateId);

private:
    friend class SingleInstance<SmithyModel>;
    SmithyModel() = default;

    void loadGuanqiaItems(int templateId);
    // The refine preview but its attribute lines.
    void getCLLevels(int id, tagCL_Param& param);

    SmithyChangeParam m_changeParam;
    int m_nSourceTemplateId = -1;
    std::vector<EquipSourceItem> m_vecEquipSource;
};
