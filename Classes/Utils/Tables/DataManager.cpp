/*
 * Owns the game's data tables and answers lookups of rows by id. Construction fetches the table
 * key, sets up the shared cipher and then binds every table to its file name, in that order, since
 * binding hands the cipher on. The search methods pass the id to one table and return its row,
 * which can be null; the getters return the table itself for callers that go through it whole. A
 * reset runs over the list built during binding and takes a new generation number, by which a
 * holder of older data can tell that the tables were reset.
 */
#include "Utils/Tables/DataManager.h"

#include "Utils/Storage/GameSettings.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/MissingRow.h"

#include <atomic>

namespace {

// Process-wide, so that a manager made after a teardown never repeats an old one's.
uint64_t nextLoadGeneration() {
    // Counting starts at 1, so 0 is never handed out. The increment is atomic, so managers made or
    // reset on different threads still get different numbers.
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace

DataManager::DataManager() : mLoadGeneration(nextLoadGeneration()) {
    // Without a key nobody set, tables read as missing rather than as deciphered garbage.
    if (const std::optional<GameSettings::Key> key = GameSettings::getInstance()->tableKey()) {
        // The key is read once, here. Settings merged into GameSettings later do not reach a
        // manager that already exists, so they have to be in place before the first one is made.
        unsigned int words[4] = {(*key)[0], (*key)[1], (*key)[2], (*key)[3]};
        mCipher.setKey(words);
        mKeyed = true;
    }
    // Has to come after the key block: bindTable looks at mKeyed to decide whether a table gets
    // the cipher, and binding earlier would leave the tables without it.
    initData();
}

// Pairs each table member with its file-name constant. A new table needs a line here, or it has no
// file name and resetAll passes it by.
void DataManager::initData() {
    bindTable(mTableCharacter, DATA_CHARACTER);
    bindTable(mTableStarUp, DATA_STAR_UP);
    bindTable(mTableSkill, DATA_SKILL);
    bindTable(mTableSkillEffect, DATA_SKILL_EFFECT);
    bindTable(mTableBuff, DATA_BUFF);
    bindTable(mTableMonster, DATA_MONSTER);
    bindTable(mTableChapter, DATA_CHAPTER);
    bindTable(mTableBarrier, DATA_BARRIER);
    bindTable(mTableTool, DATA_TOOL);
    bindTable(mTableEquipmentTref, DATA_EQUIPMENT_TREF);
    bindTable(mTableEquipment, DATA_EQUIPMENT);
    bindTable(mTableEquipmenAdvanced, DATA_EQUIPMEN_ADVANCED);
    bindTable(mTableToolSystem, DATA_TOOL_SYSTEM);
    bindTable(mTableHeroAdvanced, DATA_HERO_ADVANCED);
    bindTable(mTableHeroFate, DATA_HERO_FATE);
    bindTable(mTableRefineFurnace, DATA_REFINE_FURNACE);
    bindTable(mTableRefineFurnaceSell, DATA_REFINE_FURNACE_SELL);
    bindTable(mTableExperience, DATA_EXPERIENCE);
    bindTable(mTableHorsebookexp, DATA_HORSEBOOKEXP);
    bindTable(mTableTasknewserver, DATA_TASKNEWSERVER);
    bindTable(mTableArenaStore, DATA_ARENA_STORE);
    bindTable(mTableLoveTalk, DATA_LOVE_TALK);
    bindTable(mTableLovePlay, DATA_LOVE_PLAY);
    bindTable(mTableLoveLevel, DATA_LOVE_LEVEL);
    bindTable(mTableLoveFinger, DATA_LOVE_FINGER);
    bindTable(mTableLoveHero, DATA_LOVE_HERO);
    bindTable(mTableLoveQue, DATA_LOVE_QUE);
    bindTable(mTableLoveTreasure, DATA_LOVE_TREASURE);
    bindTable(mTableLoveAttribute, DATA_LOVE_ATTRIBUTE);
    bindTable(mTableStarAttri, DATA_STAR_ATTRI);
    bindTable(mTableStarSkill, DATA_STAR_SKILL);
    bindTable(mTableMazeMaze, DATA_MAZE_MAZE);
    bindTable(mTableMazBaotu, DATA_MAZ_BAOTU);
    bindTable(mTableMazThing, DATA_MAZ_THING);
    bindTable(mTableMazBox, DATA_MAZ_BOX);
    bindTable(mTableShopVip, DATA_SHOP_VIP);
    bindTable(mTableTraining, DATA_TRAINING);
    bindTable(mTableHeroExp, DATA_HERO_EXP);
    bindTable(mTableGuide, DATA_GUIDE);
    bindTable(mTableGuideChat, DATA_GUIDE_CHAT);
    bindTable(mTableFunctionLevel, DATA_FUNCTION_LEVEL);
    bindTable(mTableSkillLead, DATA_SKILL_LEAD);
    bindTable(mTableLevelupGuide, DATA_LEVELUP_GUIDE);
    bindTable(mTableTrail, DATA_TRAIL);
    bindTable(mTableTrailTreasure, DATA_TRAIL_TREASURE);
    bindTable(mTableTask, DATA_TASK);
    bindTable(mTableBestAct, DATA_BEST_ACT);
    bindTable(mTableBgColor, DATA_BG_COLOR);
    bindTable(mTableChapterPos, DATA_CHAPTER_POS);
    bindTable(mTableStarBase, DATA_STAR_BASE);
    bindTable(mTableStar, DATA_STAR);
    bindTable(mTableArenaReward, DATA_ARENA_REWARD);
    bindTable(mTableVip, DATA_VIP);
    bindTable(mTableRules, DATA_RULES);
    bindTable(mTableRulesDes, DATA_RULES_DES);
    bindTable(mTableTactics, DATA_TACTICS);
    bindTable(mTablePay, DATA_PAY);
    bindTable(mTableBossReward, DATA_BOSS_REWARD);
    bindTable(mTableSmelter, DATA_SMELTER);
    bindTable(mTableNewareaActivity, DATA_NEWAREA_ACTIVITY);
    bindTable(mTableLoadingTips, DATA_LOADING_TIPS);
    // The one constant here without the DATA_ prefix, so a text search for that prefix does not
    // find this table.
    bindTable(mTableCardAcpoint, CARD_ACPOINT);
    bindTable(mTableActivityShow, DATA_ACTIVITY_SHOW);
    bindTable(mTableActivity, DATA_ACTIVITY);
    bindTable(mTableActivitySort, DATA_ACTIVITY_SORT);
    bindTable(mTableEmblem, DATA_EMBLEM);
    bindTable(mTableBuilding, DATA_BUILDING);
    bindTable(mTableDonate, DATA_DONATE);
    bindTable(mTableEvent, DATA_EVENT);
    bindTable(mTableGroupActivity, DATA_GROUP_ACTIVITY);
    bindTable(mTableGroupActshow, DATA_GROUP_ACTSHOW);
    bindTable(mTableStoneBuff, DATA_STONE_BUFF);
    bindTable(mTableStarStone, DATA_STAR_STONE);
    bindTable(mTableLineup, DATA_LINEUP);
    bindTable(mTableArtifact, DATA_ARTIFACT);
    bindTable(mTableQuench, DATA_QUENCH);
    bindTable(mTableEquipmentExp, DATA_EQUIPMENT_EXP);
    bindTable(mTableShop, DATA_SHOP);
    bindTable(mTableOpenFunc, DATA_OPEN_FUNC);
    bindTable(mTableGroupBoss, DATA_GROUP_BOSS);
    bindTable(mTableShopCardView, DATA_SHOP_CARD_VIEW);
    bindTable(mTablePvpAllShow, DATA_PVP_ALL_SHOW);
    bindTable(mTableHeroRelation, DATA_HERO_RELATION);
    bindTable(mTableCommonText, DATA_COMMON_TEXT);
    bindTable(mTableBaseDrill, DATA_BASE_DRILL);
    bindTable(mTableChildDrill, DATA_CHILD_DRILL);
}

// The only place where a table is given its file and cipher and entered in the list for resetAll,
// so the two cannot drift apart. Binding the same table twice would list it twice and reset it
// twice.
void DataManager::bindTable(DataTable& table, const char* fileName) {
    // All tables share the one cipher member by address. A null pointer stands for no key, which
    // is the case the constructor's comment describes.
    table.init(fileName, mKeyed ? &mCipher : nullptr);
    // The list holds addresses of this object's own members, so it is valid only while the manager
    // stays where it is; a copied manager would list the tables of the one it was copied from.
    mBoundTables.push_back(&table);
}

// The tables keep their binding to file and cipher as far as this method is concerned: it calls
// reset on them and does not run initData again, which would add every table to the list a second
// time.
void DataManager::resetAll() {
    for (DataTable* table : mBoundTables) table->reset();
    // Changed after the tables are reset, so code that sees the new number finds the reset already
    // done. The number comes from the process-wide counter, not from adding one to the old value,
    // which could equal a number another manager was given.
    mLoadGeneration = nextLoadGeneration();
}

// Gives the "context" column of the row. A missing row gives an empty string, so callers can show
// the result without a null check, unlike with the searches that return a row.
std::string DataManager::searchCommonTexdtById(int id) {
    const RowData* row = mTableCommonText.searchDataById(id);
    // A text asked for is a text a player should read: its absence from a table that was
    // read leaves a blank (a table that was not is named by its reader).
    if (row == nullptr && !mTableCommonText.getTableData().empty()) logMissingRow("DataManager", DATA_COMMON_TEXT, id);
    return row != nullptr ? row->getStringData("context") : std::string();
}

// Null when the table has no such row, and nothing is logged here. The same holds for the other
// one-line searches below, so their callers check the pointer before reading from it.
RowData* DataManager::searchCharacterById(int id) { return mTableCharacter.searchDataById(id); }

// Points at a member of this manager, as do the other table getters, so the caller must not delete
// it or keep it beyond the manager's life.
DataTable* DataManager::getDTCharacter() { return &mTableCharacter; }

// Folds hero and star into the single id the table is keyed by: hero 1203 with star 5 is row
// 120305. The star must stay within 0 to 99, since star 100 of hero 1203 would give 120400, the
// row for star 0 of hero 1204.
RowData* DataManager::searchStarUpById(int heroId, int star) {
    return mTableStarUp.searchDataById(heroId * 100 + star);
}

// Takes the id already combined, such as 120305. Passing a bare hero id here compiles just as well
// but looks up a different row.
RowData* DataManager::searchStarUpById(int id) { return mTableStarUp.searchDataById(id); }

RowData* DataManager::searchSkillById(int id) { return mTableSkill.searchDataById(id); }

RowData* DataManager::searchSkillEffectById(int id) { return mTableSkillEffect.searchDataById(id); }

RowData* DataManager::searchBuffById(int id) { return mTableBuff.searchDataById(id); }

RowData* DataManager::searchMonsterById(int id) { return mTableMonster.searchDataById(id); }

DataTable* DataManager::getDTChapter() { return &mTableChapter; }

RowData* DataManager::searchChapterById(int id) { return mTableChapter.searchDataById(id); }

DataTable* DataManager::getDTBarrier() { return &mTableBarrier; }

RowData* DataManager::searchBarrierById(int id) { return mTableBarrier.searchDataById(id); }

RowData* DataManager::searchToolById(int id) { return mTableTool.searchDataById(id); }

DataTable* DataManager::getDTTool() { return &mTableTool; }

// Reads mTableEquipmentTref, not the table behind searchEquipmentById, so a row found under an id
// here says nothing about that id there.
RowData* DataManager::searchEquipmentReflById(int id) { return mTableEquipmentTref.searchDataById(id); }

RowData* DataManager::searchEquipmentById(int id) { return mTableEquipment.searchDataById(id); }

DataTable* DataManager::getDTEquipment() { return &mTableEquipment; }

RowData* DataManager::searchEquipmentAdvancedById(int id) { return mTableEquipmenAdvanced.searchDataById(id); }

DataTable* DataManager::getDTToolSystem() { return &mTableToolSystem; }

RowData* DataManager::searchToolSystemById(int id) { return mTableToolSystem.searchDataById(id); }

// Uses the same packing as searchStarUpById: hero 1203 at advance 7 is row 120307. The advance has
// to stay below 100 here too, and a hero id above 21474836 would overflow a 32-bit int in the
// multiplication.
RowData* DataManager::searchHeroAdvanceById(int heroId, int advance) {
    return mTableHeroAdvanced.searchDataById(heroId * 100 + advance);
}

// Expects the packed id that the overload above computes, not a hero id.
RowData* DataManager::searchHeroAdvanceById(int id) { return mTableHeroAdvanced.searchDataById(id); }

RowData* DataManager::searchHeroFateById(int id) { return mTableHeroFate.searchDataById(id); }

RowData* DataManager::searchRefineFurnaceById(int id) { return mTableRefineFurnace.searchDataById(id); }

RowData* DataManager::searchRefineFurnaceSellById(int id) { return mTableRefineFurnaceSell.searchDataById(id); }

RowData* DataManager::searchExperienceById(int id) { return mTableExperience.searchDataById(id); }

RowData* DataManager::searchHorseBookExpById(int id) { return mTableHorsebookexp.searchDataById(id); }

RowData* DataManager::searchTaskNewServerById(int id) { return mTableTasknewserver.searchDataById(id); }

RowData* DataManager::searchArenaStoreById(int id) { return mTableArenaStore.searchDataById(id); }

RowData* DataManager::searchLoveTalkById(int id) { return mTableLoveTalk.searchDataById(id); }

RowData* DataManager::searchLovePlayById(int id) { return mTableLovePlay.searchDataById(id); }

RowData* DataManager::searchLoveLevelById(int id) { return mTableLoveLevel.searchDataById(id); }

RowData* DataManager::searchLoveFingerById(int id) { return mTableLoveFinger.searchDataById(id); }

RowData* DataManager::searchLoveHeroById(int id) { return mTableLoveHero.searchDataById(id); }

RowData* DataManager::searchLoveQueById(int id) { return mTableLoveQue.searchDataById(id); }

RowData* DataManager::searchLoveTreasureByid(int id) { return mTableLoveTreasure.searchDataById(id); }

RowData* DataManager::searchLoveAtrributeById(int id) { return mTableLoveAttribute.searchDataById(id); }

// Served from mTableStarAttri, and the skill search below from mTableStarSkill; the tables named
// mTableStar and mTableStarBase belong to searchStarById and searchStarBaseById.
RowData* DataManager::searchStarSpriteAttriById(int id) { return mTableStarAttri.searchDataById(id); }

RowData* DataManager::searchStarSpriteSkillById(int id) { return mTableStarSkill.searchDataById(id); }

// The maze searches use four separate tables, so the same id can stand for unrelated rows in them.
RowData* DataManager::searchMazeBaseById(int id) { return mTableMazeMaze.searchDataById(id); }

RowData* DataManager::searchMazeBaotuById(int id) { return mTableMazBaotu.searchDataById(id); }

RowData* DataManager::searchMazeThingById(int id) { return mTableMazThing.searchDataById(id); }

RowData* DataManager::searchMazeBoxById(int id) { return mTableMazBox.searchDataById(id); }

RowData* DataManager::searchShopVipById(int id) { return mTableShopVip.searchDataById(id); }

RowData* DataManager::searchTrainingById(int id) { return mTableTraining.searchDataById(id); }

// The row id is the level, as searchHeroExpRequired passes its level straight through.
RowData* DataManager::searchHeroExp(int id) { return mTableHeroExp.searchDataById(id); }

// The column to read depends on the loaded table: "expRequired" if the table has such a field,
// otherwise "heroExp". Callers should come through here rather than read a column from the
// searchHeroExp row, so that both layouts work.
int DataManager::searchHeroExpRequired(int level, const char* reader) {
    // The reader's name is passed on with the table and level, so that a report of a missing row
    // can say who asked for it.
    RowData* row = rowOrLog(searchHeroExp(level), reader, DATA_HERO_EXP, level);
    // A missing level gives 0, which a caller cannot tell from a row that holds 0; code that
    // divides by the result has to allow for it.
    if (!row) return 0;
    // The field is looked for in the table, not in the row, so the choice is the same for all
    // levels: a table with both columns is read from "expRequired" throughout.
    return row->getIntData(mTableHeroExp.getFieldIndex("expRequired") >= 0 ? "expRequired" : "heroExp");
}

RowData* DataManager::searchGuideById(int id) { return mTableGuide.searchDataById(id); }

DataTable* DataManager::getDTGuide() { return &mTableGuide; }

RowData* DataManager::searchGuideChatById(int id) { return mTableGuideChat.searchDataById(id); }

RowData* DataManager::searchFunctionLevelById(int id) { return mTableFunctionLevel.searchDataById(id); }

DataTable* DataManager::getDTFunctionLevel() { return &mTableFunctionLevel; }

// The rows come from mTableSkillLead; searchSkillById and searchSkillEffectById use tables of
// their own, so ids are not interchangeable between the three.
RowData* DataManager::searchTalentSkillById(int id) { return mTableSkillLead.searchDataById(id); }

RowData* DataManager::searchLevelUpGuide(int id) { return mTableLevelupGuide.searchDataById(id); }

DataTable* DataManager::getDTLevelUpGuide() { return &mTableLevelupGuide; }

RowData* DataManager::searchTrailById(int id) { return mTableTrail.searchDataById(id); }

DataTable* DataManager::getDTTrail() { return &mTableTrail; }

RowData* DataManager::searchTrailTreasureById(int id) { return mTableTrailTreasure.searchDataById(id); }

RowData* DataManager::searchTaskById(int id) { return mTableTask.searchDataById(id); }

DataTable* DataManager::getDTTask() { return &mTableTask; }

RowData* DataManager::searchBestActById(int id) { return mTableBestAct.searchDataById(id); }

// Looks in mTableBgColor, bound to DATA_BG_COLOR. The picture folders come from
// ResourceUtils::getFightBgPath instead, which does not consult this table.
RowData* DataManager::searchFightBg(int id) { return mTableBgColor.searchDataById(id); }

DataTable* DataManager::getDTChapterPos() { return &mTableChapterPos; }

RowData* DataManager::searchChapterPosById(int id) { return mTableChapterPos.searchDataById(id); }

RowData* DataManager::searchStarBaseById(int id) { return mTableStarBase.searchDataById(id); }

RowData* DataManager::searchStarById(int id) { return mTableStar.searchDataById(id); }

RowData* DataManager::searchArenaRewordById(int id) { return mTableArenaReward.searchDataById(id); }

DataTable* DataManager::getDTVip() { return &mTableVip; }

// Returns the whole row of the table getDTVip gives out, not just a text, so the caller picks the
// column itself.
RowData* DataManager::searchVipDescriptionById(int id) { return mTableVip.searchDataById(id); }

// Labels and texts of the rules are in two tables, this one and the one searchRulesTextById reads,
// and each is asked separately; a row in one does not promise a row in the other.
RowData* DataManager::searchRulesLabelById(int id) { return mTableRules.searchDataById(id); }

RowData* DataManager::searchRulesTextById(int id) { return mTableRulesDes.searchDataById(id); }

DataTable* DataManager::getDTTactics() { return &mTableTactics; }

RowData* DataManager::searchTacticsById(int id) { return mTableTactics.searchDataById(id); }

DataTable* DataManager::getDTPay() { return &mTablePay; }

RowData* DataManager::searchPayById(int id) { return mTablePay.searchDataById(id); }

RowData* DataManager::searchBossRewardById(int id) { return mTableBossReward.searchDataById(id); }

// This table has no search by id in this class, so callers look through it themselves. The tables
// behind getDTOperateActivitySort, getDTShopCardView and getTablePvpAllShow are reached in the
// same way only.
DataTable* DataManager::getSmelter() { return &mTableSmelter; }

DataTable* DataManager::getDTNewAreaActivity() { return &mTableNewareaActivity; }

RowData* DataManager::searchNewAreaActivityById(int id) { return mTableNewareaActivity.searchDataById(id); }

RowData* DataManager::searchLoadingTipsById(int id) { return mTableLoadingTips.searchDataById(id); }

RowData* DataManager::searchCardAcPointById(int id) { return mTableCardAcpoint.searchDataById(id); }

RowData* DataManager::searchActivityShowById(int id) { return mTableActivityShow.searchDataById(id); }

DataTable* DataManager::getDTOperateActivity() { return &mTableActivity; }

// Reads mTableActivity. The show table of searchActivityShowById and the sort table below are
// separate, so an activity's data may have to be gathered from three lookups.
RowData* DataManager::searchOperateActivityById(int id) { return mTableActivity.searchDataById(id); }

DataTable* DataManager::getDTOperateActivitySort() { return &mTableActivitySort; }

DataTable* DataManager::getTableEmblem() { return &mTableEmblem; }

RowData* DataManager::searchEmblemById(int id) { return mTableEmblem.searchDataById(id); }

DataTable* DataManager::getTableBuilding() { return &mTableBuilding; }

RowData* DataManager::searchBuildingById(int id) { return mTableBuilding.searchDataById(id); }

DataTable* DataManager::getTableDonate() { return &mTableDonate; }

RowData* DataManager::searchDonateById(int id) { return mTableDonate.searchDataById(id); }

DataTable* DataManager::getTableEvent() { return &mTableEvent; }

RowData* DataManager::searchEventById(int id) { return mTableEvent.searchDataById(id); }

DataTable* DataManager::getGroupActivityInfo() { return &mTableGroupActivity; }

// The group activities have their own pair of tables, this one and mTableGroupActshow, apart from
// the tables of the operate activities above.
RowData* DataManager::searchGroupActivityInfoById(int id) { return mTableGroupActivity.searchDataById(id); }

RowData* DataManager::searchGroupActivityshowInfoById(int id) { return mTableGroupActshow.searchDataById(id); }

DataTable* DataManager::getGroupActivityShowInfo() { return &mTableGroupActshow; }

// Hands out mTableStoneBuff, the table searchHeroStoneById reads. The similarly named
// mTableStarStone is behind the getter and search that follow.
DataTable* DataManager::getTableHeroStone() { return &mTableStoneBuff; }

RowData* DataManager::searchHeroStoneById(int id) { return mTableStoneBuff.searchDataById(id); }

DataTable* DataManager::getTableAttbitureIntroduce() { return &mTableStarStone; }

RowData* DataManager::searchAttbitureIntroduceById(int id) { return mTableStarStone.searchDataById(id); }

DataTable* DataManager::getTableStarCampLinup() { return &mTableLineup; }

RowData* DataManager::searchStarCampLinupById(int id) { return mTableLineup.searchDataById(id); }

DataTable* DataManager::getDTArtifact() { return &mTableArtifact; }

RowData* DataManager::searchArtifactAttriById(int id) { return mTableArtifact.searchDataById(id); }

RowData* DataManager::searchEquipmentQuenchById(int id) { return mTableQuench.searchDataById(id); }

// Reads mTableEquipmentExp, not mTableExperience or mTableHeroExp, which searchExperienceById and
// searchHeroExp use.
RowData* DataManager::searchEquipmentExp(int id) { return mTableEquipmentExp.searchDataById(id); }

DataTable* DataManager::getDTShop() { return &mTableShop; }

RowData* DataManager::searchShopById(int id) { return mTableShop.searchDataById(id); }

DataTable* DataManager::getDTOpenFunction() { return &mTableOpenFunc; }

RowData* DataManager::searchOpenFunctionById(int id) { return mTableOpenFunc.searchDataById(id); }

DataTable* DataManager::getDTGroupBoss() { return &mTableGroupBoss; }

RowData* DataManager::searchGroupBossById(int id) { return mTableGroupBoss.searchDataById(id); }

DataTable* DataManager::getDTShopCardView() { return &mTableShopCardView; }

DataTable* DataManager::getTablePvpAllShow() { return &mTablePvpAllShow; }

DataTable* DataManager::getDTHeroRelation() { return &mTableHeroRelation; }

RowData* DataManager::searchHeroRelationById(int id) { return mTableHeroRelation.searchDataById(id); }

// Gives the whole text table. Going through it directly skips the log line that
// searchCommonTexdtById writes for a missing id.
DataTable* DataManager::getDTCommonTexdt() { return &mTableCommonText; }

DataTable* DataManager::getDTBaseDrill() { return &mTableBaseDrill; }

RowData* DataManager::searchBaseDrillById(int id) { return mTableBaseDrill.searchDataById(id); }

DataTable* DataManager::getDTChildDrill() { return &mTableChildDrill; }

// The base and child drill tables are looked up independently; nothing here checks that a child
// row has a base row to go with it.
RowData* DataManager::searchChildDrillById(int id) { return mTableChildDrill.searchDataById(id); }
