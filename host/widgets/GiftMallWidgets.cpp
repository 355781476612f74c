#include "widgets/GiftMallWidgets.h"

#include "GiftMall/GiftMallModel.h"
#include "GiftMall/Screens/GiftMallLayer.h"
#include "GiftMall/Screens/GiftPopLayer.h"
#include "Utils/Text/JsonReader.h"

engine::Node* giftMallWidget() {
    GiftMallLayer* layer = GiftMallLayer::create();
    if (layer == nullptr) return nullptr;
    Json::Value data;
    reply::parse(R"({"PackageList":[{"id":2,"tips":"Hero packs","actInfo":"A hero in every pack"},)"
                 R"({"id":1,"tips":"Daily packs","actInfo":"New packs every day"}],"PackageInfoList":[)"
                 R"({"id":101,"actTyp":1,"tips":"Potion pack","reward":"Five potions and a scroll","price":"30",)"
                 R"("shengyuTime":86400,"limitNum":3,"buyCount":1,"actInfo":"1001;5|1002;1"},)"
                 R"({"id":102,"actTyp":1,"tips":"Scroll pack","reward":"Three scrolls","price":"20",)"
                 R"("shengyuTime":3600,"limitNum":1,"buyCount":0,"actInfo":"1002;3"},)"
                 R"({"id":201,"actTyp":2,"tips":"Warrior pack","reward":"A warrior","price":"35",)"
                 R"("shengyuTime":7200,"limitNum":1,"buyCount":0,"actInfo":"41001;1"}]})",
                 data);
    // The layer observes the model from its making: the lists draw its tabs and cards.
    GiftMallModel::getInstance()->parseGiftMallList(data);
    return layer;
}

engine::Node* giftPopWidget() {
    GiftPopLayer* popup = GiftPopLayer::create();
    if (popup == nullptr) return nullptr;
    Json::Value entry;
    reply::parse(R"({"id":301,"refTyp":-1,"amount":0,"limitNum":1,"buyCount":0,"packageCloseStatu":0,)"
                 R"("packageTit":"Welcome back","tips":"Starter chest","price":"60","shengyuTime":7200,)"
                 R"("actInfo":"1001;5|1002;2","reward":"Five scrolls and two ores"})",
                 entry);
    popup->setData(GIFTMALL_INFO_ITEM::fromStatus(entry));
    return popup;
}
