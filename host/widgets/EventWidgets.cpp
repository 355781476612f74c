#include "widgets/EventWidgets.h"

#include "GoldActivity/GoldActivityModel.h"
#include "GoldActivity/Screens/GoldActivityLayer.h"
#include "NewAreaActivity/NewAreaActivityController.h"
#include "NewAreaActivity/NewAreaActivityModel.h"
#include "NewAreaActivity/Screens/NewAreaActivityLayer.h"
#include "Utils/Text/JsonReader.h"

#include <json/value.h>

engine::Node* goldActivityWidget() {
    GoldActivityLayer* layer = GoldActivityLayer::create();
    if (layer == nullptr) return nullptr;
    Json::Value table;
    reply::parse(R"({"remaining_time":7200,"opentime":0,"drawcount":0,"changgold":0,"vip":"0|1|2",)"
                 R"("cost":"10|20|50","show":"50|100|200","tips":"Draw for gold while it lasts.",)"
                 R"("info":"@ won @ gold","historylist":[{"name":"Rowan","gold":80},{"name":"Blade","gold":45}]})",
                 table);
    // As the table reply would.
    GoldActivityModel::getInstance()->parseTableInfo(table);
    return layer;
}

engine::Node* newServerWidget() {
    NewAreaActivityLayer* layer = NewAreaActivityLayer::create();
    if (layer == nullptr) return nullptr;
    Json::Value state;
    reply::parse(R"({"countdown":345600,"curday":3,"closeDate":1767484800,"doinList":[{"id":12,"amount":2}],)"
                 R"("active3List":[1,10],"finish3List":[3,13],"buycount":[{"id":15,"count":1}]})",
                 state);
    // As the state reply would: merged, then told to the screen.
    NewAreaActivityModel* model = NewAreaActivityModel::getInstance();
    model->initFromSvr(state);
    model->notifyChange(NewAreaActivityController::kMainInfo);
    return layer;
}
