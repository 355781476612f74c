#pragma once

#include "SmithyModule/SmithyTypes.h"
#include "engine/Scene.h"

class LayerSmithy;

// The equipment workshop's scene on one hero's piece, opened on a page (none: the page
// the piece is due for). The caller pushes it.
class SceneSmithy : public engine::Scene {
public:
    static SceneSmithy* create(int heroId, int toolId, EQUIP_ITEM_TYPE equipType, SMITHY_OP_TYPE opType);
    using engine::Scene::init;
    bool init(int heroId, int toolId, EQUIP_ITEM_TYPE equipType, SMITHY_OP_TYPE opType);

    int getHeroId() const { return mHeroId; }
    int getToolId() const { return mToolId; }
    EQUIP_ITEM_TYPE getEquipType() const { return mEquipType; }
    SMITHY_OP_TYPE getOpType() const { return mOpType; }
    LayerSmithy* getLayer() const { return m_pLayer; }

private:
    SceneSmithy() = default;

    LayerSmithy* m_pLayer = nullptr;
    int mHeroId = -1;
    int mToolId = -1;
    EQUIP_ITEM_TYPE mEquipType = static_cast<EQUIP_ITEM_TYPE>(0);
    SMITHY_OP_TYPE mOpType = SMITHY_OP_TYPE_NONE;
};
