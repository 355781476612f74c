#include "widgets/RefineryWidgets.h"

#include "Refinery/Screens/RefineryLayer.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"

engine::Node* refineryWidget() {
    Json::Value items;
    reply::parse(R"([{"id":9101,"templateId":5101,"stack":12},{"id":9102,"templateId":5102,"stack":3},)"
                 R"({"id":9103,"templateId":5201,"stack":45}])",
                 items);
    ToolModel::getInstance()->processToolJsonData(items);
    return RefineryLayer::create(false);
}
