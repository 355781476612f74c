/*
 * Wraps one LayerSmithy in a scene, keeping the hero, item, type and page for its getters and
 * handing the same four to the layer.
 */
#include "SmithyModule/Screens/SceneSmithy.h"

#include "SmithyModule/Screens/LayerSmithy.h"
#include "engine/CreateHelper.h"

SceneSmithy* SceneSmithy::create(int heroId, int toolId, EQUIP_ITEM_TYPE equipType, SMITHY_OP_TYPE opType) {
    return engine::createInitialised(new SceneSmithy(), heroId, toolId, equipType, opType);
}

bool SceneSmithy::init(int heroId, int toolId, EQUIP_ITEM_TYPE equipType, SMITHY_OP_TYPE opType) {
    if (!engine::Scene::init()) return false;
    mHeroId = heroId;
    mToolId = toolId;
    mEquipType = equipType;
    mOpType = opType;
    m_pLayer = LayerSmithy::create();
    if (m_pLayer == nullptr) return false;
    // Done before the layer is added, so it joins the scene with its data set.
    m_pLayer->initSmithyData(heroId, toolId, equipType, opType);
    addChild(m_pLayer);
    return true;
}
