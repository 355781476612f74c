#include "widgets/TakeCardWidgets.h"

#include "TakeCardModule/Screens/LayerTakeCard.h"
#include "TakeCardModule/Screens/LayerTakeCardView.h"
#include "TakeCardModule/TakeCardModel.h"
#include "Utils/Text/JsonReader.h"

#include <json/value.h>

engine::Node* cardDrawWidget() {
    LayerTakeCard* layer = LayerTakeCard::create(false);
    if (layer == nullptr) return nullptr;
    Json::Value info;
    reply::parse(R"({"coindraw":{"seconds":0,"onecost":100,"tencost":900,"times":3,"freecount":1},)"
                 R"("golddraw":{"seconds":7200,"onecost":50,"tencost":450,"times":5},)"
                 R"("secretdraw":{"flag":1,"seconds":86400,"onecost":300,"vipLimit":1,)"
                 R"("heroShow":"41001|41003|41006|41017","hot":"1|0|0|1"}})",
                 info);
    // As the first reply would.
    TakeCardModel::getInstance()->parseGetTakeCardInfoData(info);
    return layer;
}

engine::Node* cardPreviewWidget() { return LayerTakeCardView::create(CARD_VIEW_GOLD); }
