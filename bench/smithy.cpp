// The red dots of the hero list: checkEquState for every worn piece of 50 heroes with six
// pieces each (a head, body, weapon and earring mid-way to their top level with coin short,
// a war-horse and a war-book fed from materials held in stacks of 999), against a baseline
// that only looks up each piece's item, Equipment, EquipmentAdvanced, EquipmentExp and
// refine rows. Before timing, every war-horse and war-book must pass on its materials.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchmarkRatio.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroParam.h"
#include "MainModule/MainModel.h"
#include "SmithyModule/SmithyModel.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "support/peers/TableFolder.h"

namespace {

// One World writes small tables, fills the hero, item and player models from JSON, and keeps the
// ids of the worn pieces; both benchmarks walk that same list. The order inside it matters: tables
// first, then a fresh DataManager, then the models, then the feeding check. main builds the World
// before any run, so its cost stays out of the timings, and removes the singletons at the end.
constexpr int kHeroes = 50;
constexpr int kParts = 6;
constexpr int kFirstHeroTemplate = 2001;
constexpr int kFirstMaterial = 6001;
constexpr int kMaterials = 8;
const char* const kSlots[kParts] = {"head", "body", "weapon", "earring", "warhorse", "warbook"};

// Puts the part, 1 to 6, in the last digit, so id % 10 gives it back: hero 3, part 5 is 100035.
// The highest id is 100496, well below the materials' ids from 900000.
int pieceId(int hero, int part) { return 100000 + hero * 10 + part; }

struct World {
    World() {
        // Every column the rules read, as the shipped tables have them.
        const std::string values =
            "iniHp,groHp,iniAtk,groAtk,iniPdd,groPdd,iniMdd,groMdd,iniHpCoe,groHpCoe,iniAtkCoe,"
            "groAtkCoe,iniPddCoe,groPddCoe,iniMddCoe,groMddCoe";
        // One number for each name in `values`, in the same order; both strings are spliced into
        // the equipment and the quench tables, so a column added to one must be added to the
        // other.
        const std::string someValues = "100,10,20,2,0,0,0,0,0,0,0,0,0,0,0,0";
        std::string equipment =
            "id,partTyp,stars,maxLevel,quaCoe,aCoe,bCoe," + values + ",iniCriPrb,iniCriRes,iniHit,iniMiss\n";
        std::string advanced =
            "id,level,costCoin,newItemId,factor,mat1Id,amount1,gold1,mat2Id,amount2,gold2,mat3Id,amount3,gold3,"
            "trials,trialsGold,pvp,pvpGold\n";
        std::string tools = "id,itemName,resId,itemTyp,locat,maxSta,itemQua\n";
        // Templates 7001 to 7006 stand for one part each and are shared by all heroes, so 300
        // pieces read the same six rows.
        for (int part = 1; part <= kParts; ++part) {
            const int templateId = 7000 + part;
            equipment += std::to_string(templateId) + "," + std::to_string(part) + ",1,40,0.5,2,10," + someValues +
                         ",0.05,0,0,0\n";
            advanced += std::to_string(templateId) + ",20,500,7100,0.8,6001,5,10,6002,5,10,6003,5,10,100,50,100,50\n";
            tools += std::to_string(templateId) + ",Piece,1,2,2,1,3\n";
        }
        for (int m = 0; m < kMaterials; ++m) {
            // The last column runs from 1 to 4 and starts again, so each of the two four-id lists
            // written under 10109 and 10110 below holds each of these values once.
            tools += std::to_string(kFirstMaterial + m) + ",Ore,1,5,5,999," + std::to_string(1 + m % 4) + "\n";
        }
        std::string quench =
            "id,icon,name,gold,fate,skillDes,mat1Id,amount1,mat2Id,amount2,mat3Id,amount3," + values + "\n";
        for (int h = 0; h < kHeroes; ++h) {
            for (int part = 1; part <= kParts; ++part) {
                for (int level = 0; level <= 2; ++level) {
                    // The row id packs hero template, part and level: 2003, part 5, level 1 is
                    // 200351. RowLookups builds the same key, so the two must change together. The
                    // 9999 of material 6001 is beyond the 3 * 999 = 2997 in store.
                    quench += std::to_string((kFirstHeroTemplate + h) * 100 + part * 10 + level) +
                              ",1,Name,50,0,x,6001,9999,-1,0,-1,0," + someValues + "\n";
                }
            }
        }
        std::string exp = "id,exp\n";
        for (int level = 1; level <= 40; ++level)
            exp += std::to_string(level) + "," + std::to_string(level * 10) + "\n";
        folder.writePackageTable(DATA_EQUIPMENT, equipment);
        folder.writePackageTable(DATA_EQUIPMEN_ADVANCED, advanced);
        folder.writePackageTable(DATA_QUENCH, quench);
        folder.writePackageTable(DATA_EQUIPMENT_EXP, exp);
        folder.writePackageTable(DATA_TOOL, tools);
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10109,6001|6002|6003|6004\n10110,6005|6006|6007|6008\n");
        folder.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10011,10\n10012,10\n10039,10\n10041,10\n");
        // Drops any instance made earlier, so the next getInstance starts anew. It has to come
        // after the last table is written and before the models are filled.
        DataManager::destroyInstance();

        Json::Value heroes(Json::arrayValue);
        Json::Value main;
        main["id"] = 1;
        main["templateId"] = 1001;
        main["level"] = 60;
        main["type"] = 1;
        heroes.append(main);
        Json::Value items(Json::arrayValue);
        for (int h = 0; h < kHeroes; ++h) {
            Json::Value hero;
            // Ids start at 10, clear of the main hero's id 1.
            hero["id"] = 10 + h;
            hero["templateId"] = kFirstHeroTemplate + h;
            hero["level"] = 40;
            hero["type"] = 2;
            for (int part = 1; part <= kParts; ++part) {
                // Parts count from 1 but kSlots from 0. The link is written both ways, the piece's
                // id in the hero's slot here and the hero's id in the piece's warePetId below, and
                // the two must agree.
                hero[kSlots[part - 1]] = pieceId(h, part);
                Json::Value piece;
                piece["id"] = pieceId(h, part);
                piece["templateId"] = 7000 + part;
                piece["stack"] = 1;
                piece["warePetId"] = 10 + h;
                piece["advLvl"] = 15;
                piece["level"] = 1;
                items.append(piece);
                ids.push_back(pieceId(h, part));
            }
            heroes.append(hero);
        }
        for (int m = 0; m < kMaterials; ++m) {
            for (int stack = 0; stack < 3; ++stack) {
                Json::Value material;
                // Leaves room for ten stacks per material: the third stack of the second one is
                // 900012.
                material["id"] = 900000 + m * 10 + stack;
                material["templateId"] = kFirstMaterial + m;
                material["stack"] = 999;
                items.append(material);
            }
        }
        HeroModel::getInstance()->initData(heroes);
        ToolModel::getInstance()->processToolJsonData(items);
        MainModel::getInstance()->getMainParam()->coin = 0;
        for (int h = 0; h < kHeroes; ++h) {
            for (int part = 5; part <= kParts; ++part) {
                // Zero means the piece can be fed. Any other answer ends the program before
                // timing, as the benchmark would then measure a different case from the one it
                // reports; abort, unlike assert, also acts in builds with NDEBUG.
                if (SmithyModel::getInstance()->isEquQHValid(pieceId(h, part)) != 0) {
                    std::fprintf(stderr, "the war-horse or war-book %d cannot be fed\n", pieceId(h, part));
                    std::abort();
                }
            }
        }
    }

    TableFolder folder;
    std::vector<int> ids;
};

// Built on the first call and kept until the program exits, so both benchmarks share one set of
// data.
World& world() {
    static World w;
    return w;
}

void RedDots(benchmark::State& state) {
    World& w = world();
    SmithyModel* smithy = SmithyModel::getInstance();
    for (auto _ : state) {
        // One iteration covers all 300 pieces, so the time is that of a whole list and not of one
        // piece. RowLookups does the same, which makes the ratio fair.
        for (const int id : w.ids) benchmark::DoNotOptimize(smithy->checkEquState(id));
    }
}

void RowLookups(benchmark::State& state) {
    World& w = world();
    DataManager* data = DataManager::getInstance();
    ToolModel* store = ToolModel::getInstance();
    HeroModel* heroes = HeroModel::getInstance();
    for (auto _ : state) {
        for (const int id : w.ids) {
            // Neither `item` nor `wearer` is checked for null: this relies on `ids` holding only
            // pieces given to the model, and on each warePetId naming a loaded hero.
            const tagTOOL_INFO* item = store->GetToolInfo(id);
            const HeroParam* wearer = heroes->searchHeroById(item->warePetId);
            benchmark::DoNotOptimize(data->searchEquipmentById(item->templateId));
            benchmark::DoNotOptimize(data->searchEquipmentAdvancedById(item->templateId));
            benchmark::DoNotOptimize(data->searchEquipmentExp(item->advLvl));
            // For piece 100035, worn by the hero of template 2004, the key is 200400 + 50 + 1 =
            // 200451.
            benchmark::DoNotOptimize(
                data->searchEquipmentQuenchById(wearer->templateId * 100 + (id % 10) * 10 + item->level));
        }
    }
}

BENCHMARK(RedDots)->Unit(benchmark::kMicrosecond);
BENCHMARK(RowLookups)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    initializeRepeated(&argc, argv);
    world();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("red dots of 50 heroes x 6 pieces, checkEquState vs row lookups", "RedDots", "RowLookups",
                        "within 5x");
    benchmark::Shutdown();
    // These go before main returns, while the static World and its table folder still exist.
    SmithyModel::destroyInstance();
    ToolModel::destroyInstance();
    HeroModel::destroyInstance();
    MainModel::destroyInstance();
    DataManager::destroyInstance();
    return 0;
}
