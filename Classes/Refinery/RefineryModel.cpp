#include "Refinery/RefineryModel.h"

#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"

void RefineryModel::parseRefineryData(const Json::Value& data) {
    ToolModel::getInstance()->updateToolJsonData(reply::array(data, "itemList"), nullptr, nullptr);
    MainModel* main = MainModel::getInstance();
    MainParam* player = main->getMainParam();
    // Totals, not increments; a reply without one leaves that count as it was.
    main->setHunTiandan(reply::toInt(data, "hunTiandan", player->hunTiandan));
    main->setJiuZhuandan(reply::toInt(data, "jiuZhuandan", player->jiuZhuandan));
    main->notifyObservers(nullptr);
    notify(REFINERY_EVENT_TYPE_REFINE, nullptr);
}
