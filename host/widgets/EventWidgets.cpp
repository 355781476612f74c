#include "widgets/EventWidgets.h"

#include "GoldActivity/GoldActivityModel.h"
#include "GoldActivity/Screens/GoldActivityLayer.h"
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
