#pragma once

#include "SmithyModule/SmithyTypes.h"
#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The equipment workshop's scene on one hero's piece, opened on a page (none: the page
// the piece is due for). The caller pushes it.
class SceneSmithy : public engine::Scene {
public:
    static SceneSmithy* create(int heroId, int toolId, EQUIP_ITEM_TYPE equipType, SMITHY_OP_TYPE opType) {
        return engine::createInitialised(new SceneSmithy(heroId, toolId, equipType, opType));
    }

    int getHeroId() const { return mHeroId; }
    int getToolId() const { return mToolId; }
    EQUIP_ITEM_TYPE getEquipType() const { return mEquipType; }
    SMITHY_OP_TYPE getOpType() const { return mOpType; }

private:
    SceneSmithy(int heroId, int toolId, EQUIP_ITEM_TYPE equipType, SMITHY_OP_TYPE opType)
        : mHeroId(heroId), mToolId(toolId), mEquipType(equipType), mOpType(opType) {}

    int mHeroId;
    int mToolId;
    EQUIP_ITEM_TYPE mEquipType;
    SMITHY_OP_TYPE mOpType;
};
