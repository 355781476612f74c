/*
 * Assembles a sample reply of six spending activities and their entries, and feeds it with a
 * progress reply to the shared model once the layer exists. The activity records come from one
 * helper because they differ in just four fields. The screen gets the sample through the model,
 * not as an argument.
 */
#include "widgets/OperatePanelsSpendWidgets.h"

#include "OperateActivity/OperateActModel.h"
#include "OperateActivity/Screens/OperateActLayer.h"
#include "Utils/Text/JsonReader.h"

#include <string>

namespace {

// Returns one ActiveTimeList object without a trailing comma, so the caller puts the commas
// between records. The tips text goes in unescaped and must hold no quote or backslash.
// activity(200, "Month card", 2, 1) starts {"id":200,"tips":"Month card","actTyp":2,"tag":1.
std::string activity(int id, const char* tips, int kind, int tag) {
    return R"({"id":)" + std::to_string(id) + R"(,"tips":")" + tips + R"(","actTyp":)" + std::to_string(kind) +
           R"(,"tag":)" + std::to_string(tag) +
           R"(,"timeTyp":3,"openTime":0,"endTime":1767744000,"res":500,"disappear":0,"tips2":"While it lasts."})";
}

}  // namespace

engine::Node* operatePanelsSpendWidget() {
    OperateActLayer* layer = OperateActLayer::create();
    if (layer == nullptr) return nullptr;
    // Each entry's actTyp repeats an activity's id: 4001 carries 400, the super friend. No entry
    // carries 200, the month card.
    const std::string supplement =
        R"({"ActiveTimeList":[)" + activity(200, "Month card", 2, 1) + "," + activity(400, "Super friend", 4, 2) + "," +
        activity(500, "Financial plan", 5, 3) + "," + activity(1400, "VIP packs", 14, 4) + "," +
        activity(1500, "Exchange", 15, 5) + "," + activity(1600, "Limited buy", 16, 6) +
        R"(],"ActiveInfoList":[{"id":4001,"actTyp":400,"amount1":"41004"},)"
        R"({"id":5001,"actTyp":500,"amount1":"1","reward":"11001;20"},)"
        R"({"id":5002,"actTyp":500,"amount1":"6","reward":"11001;30"},)"
        R"({"id":5003,"actTyp":500,"amount1":"11","reward":"11001;40"},)"
        R"({"id":5004,"actTyp":500,"amount1":"16","reward":"11001;50"},)"
        R"({"id":1401,"actTyp":1400,"amount1":"1","price":"60|20","actInfo":"VIP 1 pack","reward":"1001;5"},)"
        R"({"id":1402,"actTyp":1400,"amount1":"3","price":"180|90","actInfo":"VIP 3 pack","reward":"1001;10"},)"
        R"({"id":1501,"actTyp":1500,"amount1":"3","amount3":"11002;100","actInfo":"Trade 1","reward":"1001;1"},)"
        R"({"id":1502,"actTyp":1500,"amount1":"1","amount3":"1002;50","actInfo":"Trade 2","reward":"11001;10"},)"
        R"({"id":1601,"actTyp":1600,"amount1":"2","price":"30|10","actInfo":"Good 1","reward":"1001;1"},)"
        R"({"id":1602,"actTyp":1600,"amount1":"3","price":"40|15","actInfo":"Good 2","reward":"1001;2"}]})";
    Json::Value data;
    reply::parse(supplement, data);
    // Level 12 passes the financial plan's amounts 1, 6 and 11 but not 16, and 5001 alone is
    // listed in actTyp5. Exchange 1501 stands at 1 against an amount1 of 3, and limited buy 1601
    // at 2 against 2.
    Json::Value progress;
    reply::parse(R"({"remaday":3,"buyTyp5":true,"level":12,"actTyp5":[5001],)"
                 R"("commontyp15":[{"actTyp":1501,"condition":1}],"commontyp16":[{"actTyp":1601,"condition":2}]})",
                 progress);
    OperateActModel* model = OperateActModel::getInstance();
    // Entries first, then the progress that refers to them by id.
    model->parseOprateSuppleMentTable(data);
    model->parseOprateActInfo(progress);
    return layer;
}
