#include "widgets/SampleRole.h"

#include "LoginModule/LoginController.h"

namespace {

// The dev world's answer to the role login as the game holds it a second later: the
// login's countdowns of 0 have brought a point of stamina and of energy each, and the next
// ones are a whole interval away.
constexpr const char* kRoleLogin =
    R"({"result":1,"hasRole":true,"data":{"id":9001,"name":"Ann","sex":0,"gold":50,"coin":1200,"vipLevel":1,)"
    R"("vipexp":30,"totalPay":30,"power":61,"maxPower":120,"powerTime":300000,"energy":21,"maxEnergy":40,)"
    R"("energyTime":300000,"score":60,"matrix":[1,2,-1,-1,-1,-1,-1,-1,-1]}})";
// Its answer to the hero list.
constexpr const char* kHeroList =
    R"({"result":1,"data":[)"
    R"({"id":1,"templateId":41099,"type":1,"name":"Ann","level":12,"exp":30,"maxExp":200,"stars":1,"advLvl":0,)"
    R"("atk":180,"hp":1500,"pdd":60,"mdd":50,"battlePower":2400,"battleflag":1},)"
    R"({"id":2,"templateId":41001,"type":0,"name":"Blade","level":10,"exp":0,"maxExp":150,"stars":2,"advLvl":1,)"
    R"("atk":150,"hp":1200,"pdd":48,"mdd":40,"battlePower":1900,"battleflag":2},)"
    R"({"id":3,"templateId":41002,"type":0,"name":"Archer","level":8,"exp":0,"maxExp":120,"stars":1,"advLvl":0,)"
    R"("atk":120,"hp":900,"pdd":35,"mdd":30,"battlePower":1300,"battleflag":0}]})";

using Taker = std::string (LoginController::*)(const char*);

struct RoleReply {
    int command;
    const char* what;
    Taker take;
    const char* builtIn;  // null: without the world's answer the store stays empty
};

// In the order the game takes them: the login, then what the main city's loading asks.
const RoleReply kRoleReplies[] = {
    {11000, "the role login", &LoginController::takeRoleLogin, kRoleLogin},
    {10005, "the hero list", &LoginController::takeHeroList, kHeroList},
    {12001, "the bag", &LoginController::takeItemList, nullptr},
};

}  // namespace

std::string takeSampleRole(const std::map<int, std::string>& answers) {
    LoginController* login = LoginController::getInstance();
    for (const RoleReply& role : kRoleReplies) {
        const auto answer = answers.find(role.command);
        const bool fromWorld = answer != answers.end();
        if (!fromWorld && role.builtIn == nullptr) continue;
        const std::string why = (login->*role.take)(fromWorld ? answer->second.c_str() : role.builtIn);
        if (!why.empty()) {
            return "the world's answer to " + std::to_string(role.command) + " (" + role.what +
                   ") is no reply the game takes: " + why;
        }
    }
    return "";
}
