#pragma once

#include "ToolModule/ToolTypes.h"

#include <map>
#include <string>
#include <vector>

// The workshop's operation, and the smithy's page.
enum SMITHY_OP_TYPE {
    SMITHY_OP_TYPE_QH = 1,
    SMITHY_OP_TYPE_JJ = 2,
    SMITHY_OP_TYPE_CL = 3,
    SMITHY_OP_TYPE_NONE = 99,
};

// The kind of a workshop notice: which operation's reply changed a piece.
enum OBS_PARAM_TYPE_SM {
    OBS_PARAM_TYPE_SM_QH = 1,
    OBS_PARAM_TYPE_SM_JJ = 2,
    OBS_PARAM_TYPE_SM_CL = 3,
    OBS_PARAM_TYPE_SM_CL_DEGRADE = 4,
};

// An equipment attribute; 4 to 7 are fractions of the hero's own, shown as percentages.
enum SMITHY_EQU_ATTR_TYPE {
    SMITHY_EQU_ATTR_TYPE_HP = 0,
    SMITHY_EQU_ATTR_TYPE_ATK,
    SMITHY_EQU_ATTR_TYPE_PDD,
    SMITHY_EQU_ATTR_TYPE_MDD,
    SMITHY_EQU_ATTR_TYPE_HP_COE,
    SMITHY_EQU_ATTR_TYPE_ATK_COE,
    SMITHY_EQU_ATTR_TYPE_PDD_COE,
    SMITHY_EQU_ATTR_TYPE_MDD_COE,
    SMITHY_EQU_ATTR_TYPE_CRI_PRB,
    SMITHY_EQU_ATTR_TYPE_CRI_RES,
    SMITHY_EQU_ATTR_TYPE_HIT,
    SMITHY_EQU_ATTR_TYPE_MISS,
    SMITHY_EQU_ATTR_TYPE_COUNT,
};

// One line of a preview's attributes.
struct tagAttrParam {
    SMITHY_EQU_ATTR_TYPE eType = SMITHY_EQU_ATTR_TYPE_HP;
    std::string strName;
    double dValue = 0.0;
    double dAdd = 0.0;  // never below 0
};

// The strengthen preview of one piece; filling appends, so clear it before each fill.
struct tagQH_Param {
    int nId;
    std::string strName;
    int nQua;
    int nLevel;
    int nNextLevel;
    int nMaxLevel;
    int nCLId;
    int nIcon;
    std::vector<tagAttrParam> vecAttr;
    int nCost;
    int nExp;
    int nMaxExp;
    bool bCanAdv;
    bool bMax;

    tagQH_Param() { clear(); }
    void clear() {
        nId = -1;
        strName.clear();
        nQua = 0;
        nLevel = nNextLevel = nMaxLevel = 1;
        nCLId = nIcon = -1;
        vecAttr.clear();
        nCost = nExp = nMaxExp = 0;
        bCanAdv = true;
        bMax = false;
    }
};
using QH_Param = tagQH_Param;

// The advance preview of one piece; the Dst fields describe it after advancing.
struct tagJJ_Param {
    int nId;
    int nLevel;
    int nQua;
    std::string strName;
    int nCLId;
    int nIcon;
    int nDstId;
    int nDstTemplateId;
    int nDstLevel;
    int nDstQua;
    std::string strDstName;
    int nDstIcon;
    std::vector<tagAttrParam> vecAttr;
    // Material template id to [owned, needed].
    std::map<int, std::vector<int>> mapMaterial;
    int nPvp;
    int nTrials;
    int nCostCoin;
    bool bMax;
    int nNeedLevel;
    // The gold that buys what is missing.
    int nGold;

    tagJJ_Param() { clear(); }
    void clear() {
        nId = -1;
        nLevel = 1;
        nQua = 0;
        strName.clear();
        nCLId = nIcon = -1;
        nDstId = nDstTemplateId = -1;
        nDstLevel = 1;
        nDstQua = 0;
        strDstName.clear();
        nDstIcon = -1;
        vecAttr.clear();
        mapMaterial.clear();
        nPvp = nTrials = nCostCoin = 0;
        bMax = false;
        nNeedLevel = 1;
        nGold = 0;
    }
};
using JJ_Param = tagJJ_Param;

// The refine preview of one piece; the Dst fields are one refine level on.
struct tagCL_Param {
    int nId;
    int nTemplateId;
    int nQua;
    int nIcon;
    std::string strName;
    int nCLLevel;
    int nCLId;
    bool bFate;
    std::string strSkillDes;
    int nLevel;
    int nDstId;
    int nDstQua;
    int nDstIcon;
    std::string strDstName;
    int nDstCLLevel;
    int nDstCLId;
    bool bDstFate;
    std::vector<tagAttrParam> vecAttr;
    // Material template id to [owned, needed].
    std::map<int, std::vector<int>> mapMaterial;
    int nGold;
    bool bMax;

    tagCL_Param() { clear(); }
    void clear() {
        nId = nTemplateId = -1;
        nQua = 0;
        nIcon = -1;
        strName.clear();
        nCLLevel = 0;
        nCLId = -1;
        bFate = false;
        strSkillDes.clear();
        nLevel = nDstId = -1;
        nDstQua = 0;
        nDstIcon = -1;
        strDstName.clear();
        nDstCLLevel = 0;
        nDstCLId = -1;
        bDstFate = false;
        vecAttr.clear();
        mapMaterial.clear();
        nGold = 0;
        bMax = false;
    }
};
using CL_Param = tagCL_Param;

// The last equipment change the workshop made, for the hero screen when the smithy closes.
struct SmithyChangeParam {
    int nReserved = 0;
    int nToolId = 0;
    int nHeroId = 0;
    int eEquipType = 0;  // EQUIP_ITEM_TYPE
};
