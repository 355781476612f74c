// A whole fight on outside data. The input is text in sections split by lines "%%": the
// fight-start data (JSON: "petsInfo", "monstersInfo", "assitsInfo"), then CSV rows (no
// header: the battle's own columns are put above them) of the skill, skill-effect, buff and
// monster tables, written with the real cipher; the bytes after the last "%%" are the
// draws. The fight must run headless to its end in one step.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "FightModule/FightRandom.h"
#include "FightModule/FightStateMachine.h"
#include "FightModule/IFightUI.h"
#include "FuzzSections.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"
#include "support/peers/FightTables.h"
#include "support/peers/TableFolder.h"

namespace {

// The scene: it never waits, so the whole fight runs within one step.
class EndingFightUI : public IFightUI {
public:
    void onFightStart() override {}
    void onRoundStart(std::vector<AssistFighterInfo>&) override {}
    void onAttack(SkillResultParam*, tagSKILL_EFFECT*) override {}
    void onChangeSide(FightSide, bool) override {}
    void onRoundEnd(RoundParam) override {}
    void onFightEnd(bool, int) override { ++fightEnds; }

    int fightEnds = 0;
};

std::string headerOf(const std::string& csv) { return csv.substr(0, csv.find('\n') + 1); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    static TableFolder folder;
    static const std::map<std::string, std::string> plain = FightTables().csvFiles();
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size));
    const char* const files[] = {DATA_SKILL, DATA_SKILL_EFFECT, DATA_BUFF, DATA_MONSTER};

    engine::LogCapture quiet;
    for (size_t i = 0; i < 4; ++i) {
        const std::string rows = i + 1 < parts.size() ? parts[i + 1] : std::string();
        folder.writePackageTable(files[i], headerOf(plain.at(files[i])) + rows + "\n");
    }
    DataManager::getInstance()->resetAll();

    const std::string draws = parts.size() > 5 ? parts.back() : std::string();
    size_t next = 0;
    FightRandom::setSource([&draws, &next]() -> long {
        uint32_t raw = 0;
        for (int byte = 0; byte < 4 && !draws.empty(); ++byte) raw = (raw << 8) | uint8_t(draws[next++ % draws.size()]);
        return static_cast<long>(raw & 0x7FFFFFFFu);
    });

    Json::Value root;
    reply::parse(parts[0], root);
    FightModel::destroyInstance();
    FightController* controller = FightController::getInstance();
    controller->parseHeroList(reply::object(root, "petsInfo"));
    controller->praseMonsterList(reply::object(root, "monstersInfo"));
    controller->parseAssistList(reply::object(root, "assitsInfo"));

    EndingFightUI ui;
    FightStateMachine* machine = FightStateMachine::create();
    machine->retain();
    machine->setFightUI(&ui);
    machine->setPVP(reply::toInt(root, "pvp") == 1);
    machine->setAutoFight(true);
    machine->setCurrentState(FightStateMachine::FIGHT_START);
    machine->fightProcess();
    if (ui.fightEnds != 1 || machine->getCurrentState() != FightStateMachine::WAIT) __builtin_trap();
    machine->release();
    FightModel::destroyInstance();
    FightRandom::setSource({});
    engine::PoolManager::getInstance()->drain();
    return 0;
}
