#include "widgets/SampleRole.h"

#include "FormationModule/FormationModel.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "Utils/Text/JsonReader.h"

#include <json/value.h>

namespace {

// The dev world's answer to the role login as the game holds it a second later: the
// login's countdowns of 0 have brought a point of stamina and of energy each, and the next
// ones are a whole interval away.
constexpr const char* kRoleLogin =
    R"({"id":9001,"name":"Ann","sex":0,"gold":50,"coin":1200,"vipLevel":1,"vipexp":30,"totalPay":30,"power":61,)"
    R"("maxPower":120,"powerTime":300000,"energy":21,"maxEnergy":40,"energyTime":300000,"score":60})";
// Its answer to the hero list.
constexpr const char* kHeroList =
    R"([{"id":1,"templateId":41099,"type":1,"name":"Ann","level":12,"exp":30,"maxExp":200,"stars":1,"advLvl":0,)"
    R"("atk":180,"hp":1500,"pdd":60,"mdd":50,"battlePower":2400,"battleflag":1},)"
    R"({"id":2,"templateId":41001,"type":0,"name":"Blade","level":10,"exp":0,"maxExp":150,"stars":2,"advLvl":1,)"
    R"("atk":150,"hp":1200,"pdd":48,"mdd":40,"battlePower":1900,"battleflag":2},)"
    R"({"id":3,"templateId":41002,"type":0,"name":"Archer","level":8,"exp":0,"maxExp":120,"stars":1,"advLvl":0,)"
    R"("atk":120,"hp":900,"pdd":35,"mdd":30,"battlePower":1300,"battleflag":0}])";

}  // namespace

void sampleRole(const Json::Value& login, const Json::Value& heroes) {
    Json::Value role;
    reply::parse(kRoleLogin, role);
    for (const char* key : {"id", "name", "sex", "gold", "coin", "vipLevel", "vipexp", "totalPay", "score",
                            "bangpaiId", "bangpaiName"}) {
        if (login.isObject() && login.isMember(key)) role[key] = login[key];
    }
    MainModel::getInstance()->initData(role);
    Json::Value list;
    if (heroes.isArray() && !heroes.empty()) {
        list = heroes;
    } else {
        reply::parse(kHeroList, list);
    }
    HeroModel::getInstance()->initData(list);
    FormationModel::getInstance()->setFormation({1, 2, -1, -1, -1, -1, -1, -1, -1});
}
