#include "widgets/MailWidgets.h"

#include "Mail/MailModel.h"
#include "Mail/Screens/LayerMail.h"
#include "Utils/Text/JsonReader.h"

engine::Node* sampleMailbox() {
    MailModel::destroyInstance();
    Json::Value data;
    reply::parse(std::string(R"({"mailCountMax":50,"mailList":[)"
                             R"({"id":3,"stat":2,"sender":"Guild","title":"Old prize","date":"2025-12-28 09:00",)"
                             R"("content":"Taken.","itemList":[{"id":11002,"amount":500}]},)"
                             R"({"id":2,"stat":1,"sender":"System","title":"Welcome","date":"2025-12-29 09:00",)"
                             R"("content":"Good luck.","itemList":[]},)"
                             R"({"id":1,"stat":0,"sender":"System","title":"A gift","date":"2025-12-30 09:00",)"
                             R"("content":"For you.","itemList":[{"id":11001,"amount":100},{"id":1001,"amount":2}]}]})"),
                 data);
    MailModel::getInstance()->parseGetMailsData(data);
    return LayerMail::create();
}
