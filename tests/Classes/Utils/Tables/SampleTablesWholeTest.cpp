/*
 * Checks that the sample tables agree with each other and with the picture files. Lists of table
 * and column names drive three of the tests: for each entry every row is read, and the ids,
 * pictures or texts in its cells must exist. Another test works out the star and relation ids each
 * hero needs and looks them up, and the last checks a formatted date. Gaps are reported with
 * EXPECT, so one run lists them all, while ASSERT stops a test whose premise fails.
 */
#include "Utils/Crypto/TEACrypt.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Storage/GameSettings.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "engine/DeviceClock.h"
#include "engine/FileUtils.h"
#include "support/SampleWorld.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A cell that names rows of another table: its '|'-separated pieces (a ','-form also splits
// on ';', between rounds), of which each names the row its first field holds.
struct RowReference {
    // Table names here are file names without ".d", which the fixture's table() appends.
    const char* table;
    const char* column;
    const char* target;
    // Parts the fields inside one piece, and also decides whether ';' may separate pieces, so it
    // has to match the way the column's cells are written.
    char field;
};

// A new entry needs a table with rows and a column its header really has; otherwise the test stops
// there.
const RowReference kRowReferences[] = {
    // Items a box, reward, shop, drop or cost names.
    {"ACTIVITY", "reward", "ALLITEM", ';'},
    {"ACTIVITY_SHOW", "rewardShow", "ALLITEM", ','},
    {"ARENA_REWARD", "itemList", "ALLITEM", ','},
    {"BARRIER", "reward", "ALLITEM", ','},
    {"BARRIER", "rewardShow", "ALLITEM", ','},
    {"BARRIER", "rewardFirst", "ALLITEM", ','},
    {"BOSS_REWARD", "item", "ALLITEM", ','},
    {"CHAPTER", "reward1", "ALLITEM", ','},
    {"CHAPTER", "reward2", "ALLITEM", ','},
    {"CHAPTER", "reward3", "ALLITEM", ','},
    {"CHAPTER", "roll_reward", "ALLITEM", ','},
    {"DRILL_BASIS", "itemA", "ALLITEM", ';'},
    {"DRILL_BASIS", "itemB", "ALLITEM", ';'},
    {"DRILL_CHILD", "itemA", "ALLITEM", ';'},
    {"DRILL_CHILD", "itemB", "ALLITEM", ';'},
    {"EQUIP_ADVANCED", "newItemId", "ALLITEM", ','},
    {"EQUIP_ADVANCED", "mat1Id", "ALLITEM", ','},
    {"EQUIP_ADVANCED", "mat2Id", "ALLITEM", ','},
    {"EQUIP_ADVANCED", "mat3Id", "ALLITEM", ','},
    {"EQUIP_QUENCH", "mat1Id", "ALLITEM", ','},
    {"EQUIP_QUENCH", "mat2Id", "ALLITEM", ','},
    {"EQUIP_QUENCH", "mat3Id", "ALLITEM", ','},
    {"GROUP_ACTSHOW", "itemShow", "ALLITEM", ','},
    {"GROUP_ACTSHOW", "itemBox", "ALLITEM", ','},
    {"GROUP_ACTSHOW", "specialitem", "ALLITEM", ','},
    {"GROUP_BOSS", "item", "ALLITEM", ','},
    {"HERO_ADVANCED", "mat1Id", "ALLITEM", ','},
    {"HERO_ADVANCED", "mat2Id", "ALLITEM", ','},
    {"HERO_ADVANCED", "mat3Id", "ALLITEM", ','},
    {"HERO_STAR", "matId", "ALLITEM", ','},
    {"LOVE_FINGER", "reward", "ALLITEM", ','},
    {"LOVE_HERO", "goodGift", "ALLITEM", ','},
    {"LOVE_HERO", "ordinaryGift", "ALLITEM", ','},
    {"LOVE_HERO", "badGift", "ALLITEM", ','},
    {"LOVE_TREASURE", "treasureId", "ALLITEM", ','},
    {"LOVE_TREASURE", "rewardItem", "ALLITEM", ','},
    {"MATRIX", "mat1Id", "ALLITEM", ','},
    {"MAZ_BOX", "boxItem", "ALLITEM", ','},
    {"MAZ_THING", "goldItem", "ALLITEM", ','},
    {"NEWAREA_ACTIVITY", "item", "ALLITEM", ';'},
    {"SHOP", "itemList", "ALLITEM", ','},
    {"SHOP_PREVIEW", "itemID", "ALLITEM", ','},
    {"TASK", "item", "ALLITEM", ','},
    {"TREASURE", "itemBox", "ALLITEM", ','},
    {"VIP", "box", "ALLITEM", ','},
    {"ALLITEM", "transNeed", "ALLITEM", ','},
    {"ALLITEM", "transItem", "ALLITEM", ','},
    // Heroes, and the item row every hero has.
    {"PET_BASE", "id", "ALLITEM", ','},
    {"PET_BASE", "fateHero", "PET_BASE", ','},
    {"PET_BASE", "fateHero2", "PET_BASE", ','},
    {"HERO_RELATION", "hero", "PET_BASE", ','},
    {"HERO_RELATION", "fateHero", "PET_BASE", ','},
    {"STAR_HERO", "hero1", "PET_BASE", ','},
    {"STAR_HERO", "hero2", "PET_BASE", ','},
    {"STAR_HERO", "hero3", "PET_BASE", ','},
    {"STAR_HERO", "hero4", "PET_BASE", ','},
    {"STAR_HERO", "hero5", "PET_BASE", ','},
    // Skills.
    {"PET_BASE", "atkID", "SKILL", ','},
    {"PET_BASE", "a_sklID", "SKILL", ','},
    {"PET_BASE", "p1_sklID", "SKILL", ','},
    {"MONSTER", "atkID", "SKILL", ','},
    {"MONSTER", "a_sklID", "SKILL", ','},
    {"SKILL_LEAD", "skillId", "SKILL", ','},
    // Texts: what a hero says, a rule's lines, a guide's chat.
    {"LOVE_HERO", "opening", "LOVE_TALK", ','},
    {"LOVE_HERO", "unlockAnswer", "LOVE_TALK", ','},
    {"LOVE_HERO", "playAnswer", "LOVE_TALK", ','},
    {"LOVE_HERO", "taskAnswer", "LOVE_TALK", ','},
    {"LOVE_HERO", "giftAnswer1", "LOVE_TALK", ','},
    {"LOVE_HERO", "giftAnswer2", "LOVE_TALK", ','},
    {"LOVE_HERO", "giftAnswer3", "LOVE_TALK", ','},
    {"LOVE_FINGER", "begainAnswer", "LOVE_TALK", ','},
    {"LOVE_FINGER", "winAnswer", "LOVE_TALK", ','},
    {"LOVE_FINGER", "loseAnswer", "LOVE_TALK", ','},
    {"LOVE_FINGER", "dogFallAnswer", "LOVE_TALK", ','},
    {"LOVE_TREASURE", "mapAnswer", "LOVE_TALK", ','},
    {"LOVE_TREASURE", "findAnswer", "LOVE_TALK", ','},
    {"LOVE_TREASURE", "failAnswer", "LOVE_TALK", ','},
    {"RULE", "ruleId", "RULE_DES", ','},
};

// A cell that names a picture: "{}" in the path stands for the cell.
struct PictureReference {
    const char* table;
    const char* column;
    // Must contain "{}": the test replaces its first occurrence, and std::string::replace throws
    // when given the position of a failed find.
    const char* path;
};

// A cell shown in several places has one entry for each path, as each picture is a separate file.
const PictureReference kPictureReferences[] = {
    {"ALLITEM", "resId", "Image/Icon/Small/{}.png"},
    {"ALLITEM", "resId", "Image/Icon/halfcard/{}.png"},
    {"SKILL", "resId", "Image/Icon/Small/{}.png"},
    {"MONSTER", "resID", "Image/Icon/Small/{}.png"},
    {"EQUIP_QUENCH", "icon", "Image/Icon/Small/{}.png"},
    {"STAR_STONE", "icon", "Image/Icon/xingpan/{}.png"},
    // A hero's pictures go by its item row's picture id, which is its template id.
    {"PET_BASE", "id", "Image/Icon/nickname/{}.png"},
    {"PET_BASE", "id", "Image/Icon/halfcard/{}.png"},
    {"PET_BASE", "id", "Image/Icon/integrityCard/{}.png"},
    // Every VIP level's badges and titles.
    {"VIP", "id", "Image/UIVip/VipLv/btn_VIP{}.png"},
    {"VIP", "id", "Image/Icon/vip/btn_VIP{}.png"},
    {"VIP", "id", "Image/UIVip/VipLv/img_vip{}.png"},
    {"VIP", "id", "Image/UIVip/VipLv/img_vip_{}.png"},
    {"VIP", "id", "Image/UIVip/VipLv/img_viptequan{}.png"},
    {"VIP", "id", "Image/Icon/sign/img_sign_v{}.png"},
    {"Emblem", "resId", "Image/Icon/Flag/{}.png"},
    {"OPEN_FUNCTION", "icon", "Image/Icon/Func/{}_1.png"},
    {"TASK", "resId", "Image/Icon/task/{}.png"},
    {"SHOW", "icon", "Image/UIJingjichang/icon/{}.png"},
    {"MAZ_MAP", "resId", "Image/Icon/maze/{}.png"},
    {"MAZ_MAP", "id", "Image/Icon/Small/cangbao{}.png"},
    {"RECHARGE", "resId", "Image/UIVip/rechargeIcon/{}.png"},
    {"ACTIVITY_SHOW", "resId", "Image/UIActivity/Img/{}.png"},
    {"ARENA_REWARD", "bot", "Image/Icon/global/img_icon_leiji_{}.png"},
};

// Columns of texts a screen shows as they are.
struct TextColumn {
    const char* table;
    const char* column;
};

const TextColumn kTextColumns[] = {
    {"LOVE_TALK", "answer"}, {"RULE_DES", "rule"}, {"Tips", "info"}, {"CHAT", "info"}, {"Description", "description"},
};

// The hero screen's star rows, from a hero's first star to the last it can reach.
constexpr int kMaxStars = 6;
// The relation tables' fixed slots (mount, book, weapon), each with the refine row that names
// its stage for a hero, and the partners' advance tiers.
struct FixedSlot {
    // Takes the hundreds place of a HERO_RELATION id.
    int slot;
    // Added to hero * 100 to give the EQUIP_QUENCH id.
    int refineRow;
};
// For a hero 101, slot 4 gives relation 101401 and refine row 10151. Partners take places 1 to 3,
// so slots from 4 up cannot clash with them.
constexpr FixedSlot kFixedRelationSlots[] = {{4, 51}, {5, 61}, {6, 31}};
// Partners listed after the third have no relation rows looked for.
constexpr int kMaxPartners = 3;
// The SYSTEM row whose "value" cell lists the tiers.
constexpr int kRelationTiersRow = 10138;

// Compares text, not numbers: "0" is skipped, but "00" would count as an id.
bool namesNothing(const std::string& piece) { return piece.empty() || piece == "-1" || piece == "0"; }

// Splits at any one character of separators and keeps empty pieces: "a||b" gives "a", "" and "b".
std::vector<std::string> split(const std::string& text, const std::string& separators) {
    // Starting with one piece means even an empty text returns one, which lets namedIds call
    // front() on the result.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (separators.find(c) != std::string::npos) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

// The ids a cell names, one per piece, in the form of `field`.
std::vector<std::string> namedIds(const std::string& cell, char field) {
    std::vector<std::string> ids;
    // With ',' the cell "101,5|102,3;103,1" names 101, 102 and 103. With ';' the cell
    // "101;5|102;3" names 101 and 102; splitting that one on ';' here as well would turn the 5 and
    // the 3 into ids.
    for (const std::string& piece : split(cell, field == ',' ? "|;" : "|")) {
        const std::string id = split(piece, std::string(1, field)).front();
        if (!namesNothing(id)) ids.push_back(id);
    }
    return ids;
}

// Reads the first field of each piece, so "1|3|5" gives 1, 3 and 5 but "1,3,5" gives only 1.
// Empty, "0" and "-1" pieces are left out.
std::vector<int> numbers(const std::string& cell) {
    std::vector<int> out;
    for (const std::string& piece : namedIds(cell, ',')) out.push_back(std::atoi(piece.c_str()));
    return out;
}

// The sample tables as the game reads them: enciphered by the build, deciphered by its reader.
class SampleTablesWholeTest : public ::testing::Test {
protected:
    SampleTablesWholeTest() {
        // Comes first because the key asked for next is dereferenced at once, so the settings must
        // hold one by then.
        support::useSampleWorld(folder.packageRoot());
        const GameSettings::Key key = *GameSettings::getInstance()->tableKey();
        unsigned int words[4] = {key[0], key[1], key[2], key[3]};
        cipher.setKey(words);
    }
    // Drops the singleton while the folder still exists, so a later test does not meet a manager
    // holding sample tables.
    ~SampleTablesWholeTest() override { DataManager::destroyInstance(); }

    // Makes each table on its first ask and keeps it for the rest of the test, so a file that many
    // references point to is not read again for each of them. The returned reference stays valid
    // while other tables are added, since each table has its own allocation.
    DataTable& table(const std::string& name) {
        std::unique_ptr<DataTable>& slot = tables[name];
        if (!slot) {
            slot = std::make_unique<DataTable>();
            slot->init((name + ".d").c_str(), &cipher);
        }
        return *slot;
    }

    // A target table whose file is missing also answers false, so its absence shows as missing
    // rows.
    bool hasRow(const std::string& name, int id) { return table(name).searchDataById(id) != nullptr; }

    TableFolder folder;
    TEACrypt cipher;
    // Declared after the cipher, whose address every table is given, so the tables are destroyed
    // before it.
    std::map<std::string, std::unique_ptr<DataTable>> tables;
};

TEST_F(SampleTablesWholeTest, EveryRowACellNamesIsThere) {
    for (const RowReference& reference : kRowReferences) {
        const TableRows& rows = table(reference.table).getTableData();
        // Without rows the loop below would have nothing to check and the entry would pass
        // unnoticed.
        ASSERT_FALSE(rows.empty()) << reference.table;
        // A misspelt column would read as empty in every row and so name nothing; the index tells
        // that apart from cells that are truly blank.
        ASSERT_NE(table(reference.table).getFieldIndex(reference.column), -1)
            << reference.table << " has no column " << reference.column;
        for (const auto& [id, row] : rows) {
            for (const std::string& named : namedIds(row.getStringData(reference.column), reference.field)) {
                EXPECT_TRUE(hasRow(reference.target, std::atoi(named.c_str())))
                    << reference.table << " " << id << " " << reference.column << " names " << named << ", which "
                    << reference.target << " lacks";
            }
        }
    }
}

TEST_F(SampleTablesWholeTest, EveryPictureACellNamesIsThere) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (const PictureReference& reference : kPictureReferences) {
        const TableRows& rows = table(reference.table).getTableData();
        ASSERT_FALSE(rows.empty()) << reference.table;
        for (const auto& [id, row] : rows) {
            const std::string cell = row.getStringData(reference.column);
            // This also passes over a row whose id is 0 when the picture goes by the "id" column.
            if (namesNothing(cell)) continue;
            std::string path = reference.path;
            // The cell goes in as written, with no trimming, so a stray space in the table makes
            // the path miss.
            path.replace(path.find("{}"), 2, cell);
            EXPECT_TRUE(files->isFileExist(path))
                << reference.table << " " << id << " " << reference.column << " shows " << path << ", which is missing";
        }
    }
}

TEST_F(SampleTablesWholeTest, EveryTextAScreenShowsHasWords) {
    for (const TextColumn& text : kTextColumns) {
        for (const auto& [id, row] : table(text.table).getTableData()) {
            // A column the header lacks reads as empty too, so a wrong name in the list fails here
            // for every row.
            EXPECT_FALSE(row.getStringData(text.column).empty()) << text.table << " " << id << " is empty";
        }
    }
}

// Each hero's star rows and its relations: one a partner and tier, and the fixed slots.
TEST_F(SampleTablesWholeTest, EveryHeroHasItsStarsAndRelations) {
    const RowData* tiersRow = table("SYSTEM").searchDataById(kRelationTiersRow);
    ASSERT_NE(tiersRow, nullptr);
    const std::vector<int> tiers = numbers(tiersRow->getStringData("value"));
    // With no tiers no partner relation would be built below, and their absence would go
    // unreported.
    ASSERT_FALSE(tiers.empty());
    for (const auto& [hero, row] : table("PET_BASE").getTableData()) {
        // Starts at the hero's own first star: a hero 101 that begins with 5 stars needs rows
        // 10105 and 10106.
        for (int star = row.getIntData("stars"); star <= kMaxStars; ++star) {
            EXPECT_TRUE(hasRow("HERO_STAR", hero * 100 + star)) << "HERO_STAR lacks hero " << hero << "'s star " << star;
        }
        std::vector<int> relations;
        const std::vector<int> partners = numbers(row.getStringData("fateHero2"));
        // The order is the partner's place in the cell, counted from 1, not its id. For a hero
        // 101, the second partner at tier 3 is relation 101203.
        for (int order = 1; order <= static_cast<int>(partners.size()) && order <= kMaxPartners; ++order) {
            for (const int tier : tiers) relations.push_back(hero * 1000 + order * 100 + tier);
        }
        for (const FixedSlot& fixed : kFixedRelationSlots) {
            // A fixed slot has a single row, numbered as tier 1.
            const int relation = hero * 1000 + fixed.slot * 100 + 1;
            relations.push_back(relation);
            // A weapon of value -1 is no relation, and names no refine row.
            const RowData* slotRow = table("HERO_RELATION").searchDataById(relation);
            // A missing slot row is passed over here because the relation is already in the list,
            // and the loop below reports it.
            if (slotRow == nullptr || slotRow->getIntData("value") == -1) continue;
            EXPECT_TRUE(hasRow("EQUIP_QUENCH", hero * 100 + fixed.refineRow))
                << "EQUIP_QUENCH lacks " << hero * 100 + fixed.refineRow << ", the relation " << relation << "'s stage";
        }
        for (const int relation : relations) {
            EXPECT_TRUE(hasRow("HERO_RELATION", relation)) << "HERO_RELATION lacks " << relation << " of hero " << hero;
        }
    }
}

// The date words join month, day and time: "12/30 00:00", never "12/3000:00".
TEST_F(SampleTablesWholeTest, ADateReadsMonthDayThenTime) {
    const char* tz = std::getenv("TZ");
    // Copied because setenv may overwrite or free the text getenv pointed to; afterwards the
    // pointer serves only to tell whether TZ was set.
    const std::string savedTz = tz != nullptr ? tz : "";
    setenv("TZ", "UTC", 1);
    // The C library takes up the new zone here, so the expected text does not depend on the
    // machine's own zone.
    tzset();
    const long december30 = 1798588800L;  // 2026-12-30 00:00 UTC
    // EXPECT lets the test go on after a mismatch, so the zone below is restored either way.
    EXPECT_EQ(convertCurrDateBycSec(december30), "12/30 00:00");
    if (tz != nullptr) {
        setenv("TZ", savedTz.c_str(), 1);
    } else {
        // An unset TZ means the system's zone while an empty one means UTC, so the variable is
        // removed, not set to an empty text.
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
