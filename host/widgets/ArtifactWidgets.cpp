#include "widgets/ArtifactWidgets.h"

#include "Artifact/ArtifactModel.h"
#include "Artifact/Screens/ArtifactLayer.h"
#include "Utils/Text/JsonReader.h"

engine::Node* artifactsWidget() {
    ArtifactLayer* layer = ArtifactLayer::create();
    Json::Value data;
    reply::parse(R"({"artList":[{"itemId":11,"hp":1200,"atk":150,"pdd":60,"mdd":40,"criPrb":0.02}],"starLvl":4})",
                 data);
    ArtifactModel::getInstance()->updateDataFromSvr(data);
    return layer;
}
