// The line-up on outside data. The input is text in sections split by lines "%%": the
// owned heroes and a line-up (JSON: "heroes", "matrix"), then the texts of a 10002 push,
// a 14032 trial reply and an upload reply, then CSV rows (no header: the skill columns the
// combo reads are put above them) of the skill table, written with the real cipher. Every
// load, edit and reckoning must keep to the nine slots and to what the line-up holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FormationModule/FormationController.h"
#include "FormationModule/FormationModel.h"
#include "FuzzSections.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"
#include "support/peers/TableFolder.h"

namespace {

constexpr const char* kSkillHeader = "id,sklTyp,resId,name,capTxt,staTyp,addTpy,preTyp,pstTyp,mRngTyp,triTyp,triAmn\n";

// A chain has one member per hero on the field, plus the starter's first entry.
void checkCombo(FormationModel* model) {
    std::vector<int> onField;
    model->getFormationWithoutEmptyPos(onField);
    tagCombo_Skill_Param best;
    const int count = model->calcMaxCombo(best);
    if (count < 0 || count > static_cast<int>(onField.size()) + 1) __builtin_trap();
    if (best.states.size() != best.heroIds.size()) __builtin_trap();
}

void checkSlots(FormationModel* model) {
    if (model->getHeroOnFieldCount() > 6) __builtin_trap();
    const HERO_POS empty = model->getFirstEmptyPos();
    if (empty < 0 || empty > kNoPos) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    static TableFolder folder;
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), 5);
    engine::LogCapture quiet;
    folder.writePackageTable(DATA_SKILL, kSkillHeader + parts[4] + "\n");
    DataManager::getInstance()->resetAll();

    Json::Value root;
    reply::parse(parts[0], root);
    HeroModel::getInstance()->initData(reply::array(root, "heroes"));
    std::vector<int> lineUp;
    for (const Json::Value& heroId : reply::array(root, "matrix")) lineUp.push_back(reply::asInt(heroId, -1));

    FormationModel* model = FormationModel::getInstance();
    FormationController* controller = FormationController::getInstance();
    model->setFormation(lineUp);
    model->setMaxHeroCount(6);
    checkCombo(model);
    controller->onRecvMessage(FormationController::kPushFormation, parts[1].c_str());
    checkSlots(model);
    checkCombo(model);

    // The player's actions over every slot and hero.
    for (HERO_POS pos = 0; pos <= kNoPos; ++pos) {
        controller->selectHeroByPos(pos);
        controller->handleSwapFormation(pos, (pos + 4) % (kNoPos + 1));
        checkSlots(model);
    }
    for (const HeroParam* hero : HeroModel::getInstance()->getHeroList()) {
        controller->selectHero(hero->id);
        controller->handleHeroField();
        checkSlots(model);
    }
    controller->onRecvMessage(FormationController::kUploadFormation, parts[3].c_str());

    model->setFormationMode(FORMATION_MODE_TRAIL);
    controller->onRecvMessage(FormationController::kTrailFormation, parts[2].c_str());
    checkSlots(model);
    checkCombo(model);
    FormationController::checkTrailFormation();
    model->getFcTeam();
    controller->onRecvMessage(FormationController::kUploadTrailFormation, parts[3].c_str());
    model->setFormationMode(FORMATION_MODE_NORMAL);
    checkCombo(model);

    FormationController::releaseInstance();
    FormationModel::destroyInstance();
    HeroModel::destroyInstance();
    ToolModel::destroyInstance();
    MainModel::destroyInstance();
    engine::PoolManager::getInstance()->drain();
    return 0;
}
