// The hero growth replies on outside data. The input is text in sections split by lines
// "%%": a hero list (with or without a main hero), then the texts of a 10018, 18001 and
// 18002 reply, each fed twice, then of a 13002 to 13006 reply, fed twice to a lone fate
// controller and then to the fate screen (its layout written with the real writer).
// Whatever comes, the main hero's skills change only by an accepted 10018, the reset
// preview holds what its last accepted reply listed, a second fate list adds no record,
// and nothing escapes or leaks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DataCollection.h"
#include "FuzzReply.h"
#include "FuzzSections.h"
#include "HeroFate/FateModel.h"
#include "HeroFate/HeroFateController.h"
#include "HeroFate/Screens/LayerHeroFate.h"
#include "HeroModule/HeroModel.h"
#include "HeroReset/HeroResetController.h"
#include "HeroReset/HeroResetModel.h"
#include "Talent/TalentController.h"
#include "Utils/Text/JsonReader.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/peers/TableFolder.h"

namespace {

// The five fate replies in command order, twice; a second fate list must add nothing.
void feedFates(HeroFateController& controller, const std::vector<std::string>& parts) {
    for (int pass = 0; pass < 2; ++pass) {
        const size_t before = FateModel::getInstance()->getFateInfos().size();
        const bool inited = FateModel::getInstance()->isInited();
        for (int i = 0; i < 5; ++i) {
            controller.onRecvMessage(HeroFateController::kGetFates + i, parts[4 + static_cast<size_t>(i)].c_str());
        }
        if (inited && FateModel::getInstance()->getFateInfos().size() > before) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    // The folder and the fate screen's layout are the same for every input; the layout
    // reader keeps the parsed layout, so each input builds its screen without a parse.
    static const TableFolder* folder = [] {
        auto* made = new TableFolder();
        support::writeLayout(made->packageRoot() + LayerHeroFate::kLayoutFile, support::heroFateLayout());
        return made;
    }();
    (void)folder;
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), 9);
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
            if (main != nullptr && !fuzzAccepted(parts[1]) && main->a_sklID != before) __builtin_trap();
        }
    }
    HeroResetController* reset = HeroResetController::getInstance();
    HeroResetModel* preview = HeroResetModel::getInstance();
    for (int pass = 0; pass < 2; ++pass) {
        reset->onRecvMessage(HeroResetController::kResetPreview, parts[2].c_str());
        if (fuzzAccepted(parts[2])) {
            Json::Value root;
            reply::parse(parts[2].c_str(), root);
            const Json::Value& items = reply::array(reply::object(root, "data"), "materialList");
            if (preview->getRewardItemVec().size() != items.size()) __builtin_trap();
        }
        reset->onRecvMessage(HeroResetController::kResetConfirm, parts[3].c_str());
    }
    {
        HeroFateController fates;
        feedFates(fates, parts);
    }
    FateModel::destroyInstance();
    {
        LayerHeroFate* screen = LayerHeroFate::create();
        if (screen == nullptr) __builtin_trap();
        screen->retain();
        HeroFateController fates;
        feedFates(fates, parts);
        screen->onBtnHeroClicked(2);
        screen->onBtnFateClicked(0, 2);
        screen->checkNeedReplaceFate();
        // As leaving the scene would: its button actions hold the buttons otherwise, and
        // every input would keep some alive.
        screen->cleanup();
        screen->release();
    }
    // The screens go before the stores they observe, or their destructors make the stores
    // anew.
    engine::PoolManager::getInstance()->drain();
    DataCollection::clearData();
    engine::PoolManager::getInstance()->drain();
    return 0;
}
