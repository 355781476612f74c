/*
 * Creates the operations screen, then feeds the shared model two sample replies held as JSON text:
 * the activities with their reward entries, and the player's progress in them. The layer and the
 * data meet only through the model, so the layer has to exist before the parsing for its observers
 * to see it.
 */
#include "widgets/OperatePanelsLoginWidgets.h"

#include "OperateActivity/OperateActModel.h"
#include "OperateActivity/Screens/OperateActLayer.h"
#include "Utils/Text/JsonReader.h"

engine::Node* operatePanelsLoginWidget() {
    OperateActLayer* layer = OperateActLayer::create();
    // Leaving here keeps the sample data out of the shared model when there is no screen to show
    // it.
    if (layer == nullptr) return nullptr;
    // In ActiveInfoList, actTyp holds the id of an activity in ActiveTimeList, not its type:
    // entries 1011 to 1014 carry 101, the seven-day login, whose own actTyp is 1. A reward joins
    // its pairs with a bar, so "11001;50|1001;2" is 11001 with 50 and 1001 with 2.
    Json::Value supplement;
    reply::parse(
        R"({"ActiveTimeList":[)"
        R"({"id":101,"tips":"Seven-day login","actTyp":1,"tag":1,"timeTyp":3,"openTime":0,"endTime":1767744000,)"
        R"("disappear":0,"tips2":"Log in each day for a gift."},)"
        R"({"id":601,"tips":"Nation welfare","actTyp":6,"tag":2,"timeTyp":3,"openTime":0,"endTime":1767744000,)"
        R"("disappear":0,"tips2":"The more the nation buys, the more for all."},)"
        R"({"id":1201,"tips":"Double drop","actTyp":12,"tag":3,"timeTyp":3,"openTime":0,)"
        R"("endTime":1767744000,"res":512,"sign":13,"disappear":0,"tips2":"Campaign drops are doubled."},)"
        R"({"id":301,"tips":"Fight race","actTyp":3,"tag":4,"timeTyp":3,"openTime":0,"endTime":1767744000,)"
        R"("disappear":0,"tips2":"The strongest lords share the prizes."}],)"
        R"("ActiveInfoList":[)"
        R"({"id":1011,"actTyp":101,"amount1":"1","reward":"11001;50|1001;2"},)"
        R"({"id":1012,"actTyp":101,"amount1":"2","reward":"11002;200"},)"
        R"({"id":1013,"actTyp":101,"amount1":"3","reward":"11001;60|1001;3"},)"
        R"({"id":1014,"actTyp":101,"amount1":"4","reward":"11002;400"},)"
        R"({"id":6011,"actTyp":601,"amount1":"10","reward":"11002;1000"},)"
        R"({"id":6012,"actTyp":601,"amount1":"100","reward":"11001;100"},)"
        R"({"id":12011,"actTyp":1201,"refTyp":31,"amount1":"0","reward":""},)"
        R"({"id":3011,"actTyp":301,"amount1":"1","amount2":"1","reward":"11001;500"},)"
        R"({"id":3012,"actTyp":301,"amount1":"2","amount2":"2","reward":"11001;300"},)"
        R"({"id":3013,"actTyp":301,"amount1":"3","amount2":"3","reward":"11001;200"},)"
        R"({"id":3014,"actTyp":301,"amount1":"4","amount2":"10","reward":"11001;100"}]})",
        supplement);
    // The figures fit the entries above: three logins with only 1011 listed, 50 purchases between
    // the welfare amounts 10 and 100, and myTopId 2 with 2400 matching the second row of topInfo.
    // Change them together.
    Json::Value progress;
    reply::parse(R"({"loginTimes":3,"actTyp1":[1011],"allBuyCount":50,"myTopId":2,"myTotalAtk":2400,)"
                 R"("topInfo":[{"totalAtk":3100,"nickname":"Cora","vipLevel":2,"petResId":41002},)"
                 R"({"totalAtk":2400,"nickname":"Hale","vipLevel":0,"petResId":41001}]})",
                 progress);
    // The layer observes the model from its making: the lists draw its tabs and panel.
    OperateActModel* model = OperateActModel::getInstance();
    // The progress names ids that the tables define, such as 1011, so the tables go in first.
    model->parseOprateSuppleMentTable(supplement);
    model->parseOprateActInfo(progress);
    return layer;
}
