// The player record and the hero lists arrive from the server: any JSON text, read as the
// role login's record and a currency update, as the login's hero list and a merge of
// changes, and as every hero command's reply, keeps the stores consistent, without a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "HeroModule/HeroController.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroRecruitController.h"
#include "LevelUp/LevelUpController.h"
#include "MainModule/MainModel.h"
#include "Talent/TalentModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

namespace {

// A member of the text's object, or null; any shape reaches the stores as it came.
const Json::Value& member(const Json::Value& root, const char* key) {
    static const Json::Value none;
    return root.isObject() ? root[key] : none;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Json::Value root;
    if (!reply::parse(text, root)) return 0;

    MainModel* player = MainModel::getInstance();
    player->initData(member(root, "data"));
    std::vector<CHABGE_PRIZE_ITEM> gains;
    player->updateData(member(root, "update"), &gains);
    player->updateDataTwo(member(root, "update"), &gains);

    HeroModel* heroes = HeroModel::getInstance();
    heroes->initData(member(root, "heroList"));
    const size_t loaded = heroes->getHeroList().size();
    heroes->initData(member(root, "heroList"));
    // A second full list replaces the first.
    if (heroes->getHeroList().size() != loaded) std::abort();

    // The store's ids, before the merge: a merge is only checked on a list of distinct ids.
    std::map<int, int> held;
    for (const HeroParam* hero : heroes->getHeroList()) ++held[hero->id];
    bool distinct = true;
    for (const auto& entry : held) distinct = distinct && entry.second == 1;

    const Json::Value& changes = member(root, "heroChanges");
    heroes->updateData(changes);
    if (distinct && changes.isArray()) {
        // The last change of an id decides: a removal ("D") leaves none, anything else one.
        std::map<int, bool> removed;
        for (const Json::Value& change : changes) {
            if (!change.isObject()) continue;
            removed[reply::toInt(change, "id")] = change["stat"].isString() && change["stat"].asString() == "D";
        }
        for (const auto& [id, gone] : removed) {
            if ((heroes->searchHeroById(id) == nullptr) != gone) std::abort();
        }
    }
    heroes->getTotalFighting();
    heroes->getMainHeroLevel();

    for (int command : {10007, 10008, 10009, 10016, 12006}) {
        HeroController::getInstance()->onRecvMessage(command, text.c_str());
    }
    HeroRecruitController::getInstance()->onRecvMessage(12009, text.c_str());

    HeroController::destroyInstance();
    HeroRecruitController::destroyInstance();
    HeroModel::destroyInstance();
    // The heroes are autoreleased: draining the pool frees them as the end of a frame would.
    engine::PoolManager::getInstance()->drain();
    MainModel::destroyInstance();
    LevelUpController::destroyInstance();
    TalentModel::destroyInstance();
    ToolModel::destroyInstance();
    return 0;
}
