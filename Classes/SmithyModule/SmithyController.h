#pragma once

#include "Communication/ICommListener.h"
#include "SmithyModule/SmithyTypes.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

#include <vector>

// The workshop's requests: strengthen, advance, refine and refine-degrade. It listens for
// the whole login (made by the first request), so a reply that comes after the smithy
// closed still reaches the stores the server changed.
class SmithyController : public ICommListener, public SingleInstance<SmithyController> {
public:
    static constexpr int kStrengthen = 12002;
    static constexpr int kStrengthenHorseBook = 12003;
    static constexpr int kRefine = 12004;
    static constexpr int kAdvance = 12005;
    static constexpr int kRefineDegrade = 12013;
    // The rules model's notice of a refused or unreadable reply to one of these; its data
    // is the command (an int). No command and no other notice uses this id.
    static constexpr int kCommandRefused = 19999;

    // 0 when sent, else the strengthen test's code; `times` 1 is one step, any other all.
    int handleQH(int id, int times);
    // One template id per material unit, in the order given; sent untested.
    void handleQH_HorseBook(int id, const std::vector<int>* templates);
    // 0 when sent, else the advance test's code; a non-zero `skip` (the gold paid for
    // what is missing) sends untested.
    int handleJJ(int id, int skip);
    bool handleCL(int id);
    // False, and nothing sent, when the player's gold is below `gold`.
    bool handleCLDegrade(int id, int gold);

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<SmithyController>;
    SmithyController();
    ~SmithyController() override;

    static void send(int command, const Json::Value& body);
    static Json::Value itemBody(int id);
    // acceptReply, telling the rules model's observers when the reply is not applied.
    bool acceptOrTell(int command, const char* json, Json::Value& root);
    void parseStrengthenMsg(int command, const char* json);
    void parseAdvanceMsg(const char* json);
    void parseRefineMsg(int command, const char* json);

    // The kind a refine reply is told with: that of the last refine or degrade request.
    OBS_PARAM_TYPE_SM m_eCLType = OBS_PARAM_TYPE_SM_CL;
};
