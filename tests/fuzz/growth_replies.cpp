// The hero growth replies on outside data. The input is text in sections split by lines
// "%%": a hero list (with or without a main hero), then the texts of a 10018, 18001 and
// 18002 reply, each fed twice. Whatever comes, the main hero's skills change only by an
// accepted 10018, the reset preview holds what its last accepted reply listed, and nothing
// escapes or leaks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DataCollection.h"
#include "FuzzSections.h"
#include "HeroModule/HeroModel.h"
#include "HeroReset/HeroResetController.h"
#include "HeroReset/HeroResetModel.h"
#include "Talent/TalentController.h"
#include "Utils/Text/JsonReader.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

namespace {

// Read as the link delivers it: the text ends at its first NUL.
bool accepted(const std::string& text) {
    Json::Value root;
    return reply::parse(text.c_str(), root) && root.isObject() && reply::toInt(root, "result") == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), 4);
    engine::LogCapture quiet;
    Json::Value heroes;
    reply::parse(parts[0], heroes);
    HeroModel::getInstance()->initData(heroes);
    {
        TalentController talents;
        for (int pass = 0; pass < 2; ++pass) {
            const HeroParam* main = HeroModel::getInstance()->getMainHero();
            const int before = main != nullptr ? main->a_sklID : 0;
            talents.onRecvMessage(TalentController::kReplaceSkill, parts[1].c_str());
            main = HeroModel::getInstance()->getMainHero();
            if (main != nullptr && !accepted(parts[1]) && main->a_sklID != before) __builtin_trap();
        }
    }
    HeroResetController* reset = HeroResetController::getInstance();
    HeroResetModel* preview = HeroResetModel::getInstance();
    for (int pass = 0; pass < 2; ++pass) {
        reset->onRecvMessage(HeroResetController::kResetPreview, parts[2].c_str());
        if (accepted(parts[2])) {
            Json::Value root;
            reply::parse(parts[2].c_str(), root);
            const Json::Value& items = reply::array(reply::object(root, "data"), "materialList");
            if (preview->getRewardItemVec().size() != items.size()) __builtin_trap();
        }
        reset->onRecvMessage(HeroResetController::kResetConfirm, parts[3].c_str());
    }
    DataCollection::clearData();
    engine::PoolManager::getInstance()->drain();
    return 0;
}
