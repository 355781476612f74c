#include "widgets/OperateActWidgets.h"

#include "OperateActivity/OperateActModel.h"
#include "OperateActivity/Screens/OperateActLayer.h"
#include "Utils/Text/JsonReader.h"

engine::Node* operateActWidget() {
    OperateActLayer* layer = OperateActLayer::create();
    if (layer == nullptr) return nullptr;
    Json::Value supplement;
    reply::parse(R"({"ActiveTimeList":[{"id":901,"tips":"Daily deeds","actTyp":9,"tag":1,"timeTyp":3,)"
                 R"("openTime":0,"endTime":1767416400,"res":509,"disappear":0,"tips2":"Finish the day's deeds."}],)"
                 R"("ActiveInfoList":[{"id":9011,"actTyp":901,"refTyp":4,"amount1":"5","actInfo":"Win 5 battles",)"
                 R"("reward":"11002;500|1001;2"},{"id":9012,"actTyp":901,"refTyp":4,"amount1":"50",)"
                 R"("actInfo":"Win 50 battles","reward":"11001;20"},{"id":9013,"actTyp":901,"refTyp":4,)"
                 R"("amount1":"1","actInfo":"Win a battle","reward":"11002;100"}]})",
                 supplement);
    Json::Value progress;
    reply::parse(R"({"commontyp9":[{"actTyp":901,"actTyp9":[9013],"condition":10}]})", progress);
    // The layer observes the model from its making: the lists draw its tabs and panel.
    OperateActModel* model = OperateActModel::getInstance();
    model->parseOprateSuppleMentTable(supplement);
    model->parseOprateActInfo(progress);
    return layer;
}
