#include "widgets/SmithyWidgets.h"

#include "HeroModule/HeroModel.h"
#include "SmithyModule/Screens/LayerAdvanced.h"
#include "SmithyModule/Screens/LayerSmithy.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"

namespace {

// The role's Blade wearing the six sample pieces, the war-horse strengthened to that level.
void sampleSmithy(int horseLevel) {
    Json::Value heroes;
    reply::parse(R"([{"id":2,"templateId":41001,"name":"Blade","level":10,"exp":0,"maxExp":150,"stars":2,)"
                 R"("advLvl":1,"type":2,)"
                 R"("battlePower":900,"hp":800,"atk":120,"head":9202,"body":9203,"weapon":9201,"earring":9204,)"
                 R"("warhorse":9205,"warbook":9206}])",
                 heroes);
    HeroModel::getInstance()->updateData(heroes);
    Json::Value items;
    reply::parse(R"([{"id":9201,"templateId":7001,"stack":1,"warePetId":2,"advLvl":5},)"
                 R"({"id":9202,"templateId":7002,"stack":1,"warePetId":2,"advLvl":3},)"
                 R"({"id":9203,"templateId":7003,"stack":1,"warePetId":2,"advLvl":2},)"
                 R"({"id":9204,"templateId":7004,"stack":1,"warePetId":2,"advLvl":1},)"
                 R"({"id":9205,"templateId":7005,"stack":1,"warePetId":2,"advLvl":1},)"
                 R"({"id":9206,"templateId":7006,"stack":1,"warePetId":2,"advLvl":1},)"
                 R"({"id":9301,"templateId":7101,"stack":3},{"id":9302,"templateId":7102,"stack":2},)"
                 R"({"id":9303,"templateId":1002,"stack":20}])",
                 items);
    items[4]["advLvl"] = horseLevel;
    ToolModel::getInstance()->processToolJsonData(items);
}

}  // namespace

engine::Node* smithyWidget() {
    sampleSmithy(1);
    LayerSmithy* smithy = LayerSmithy::create();
    if (smithy != nullptr) smithy->initSmithyData(2, 9205, EQUIP_ITEM_TYPE_HORSE, SMITHY_OP_TYPE_NONE);
    return smithy;
}

engine::Node* smithyGoldAdvanceWidget() {
    // At its strengthen cap, as the dev world's veteran rides it, the war-horse shows its advance.
    sampleSmithy(10);
    LayerSmithy* smithy = LayerSmithy::create();
    if (smithy == nullptr) return nullptr;
    smithy->initSmithyData(2, 9205, EQUIP_ITEM_TYPE_HORSE, SMITHY_OP_TYPE_JJ);
    if (LayerAdvanced* gold = LayerAdvanced::create(smithy)) smithy->addChild(gold, 10);
    return smithy;
}
