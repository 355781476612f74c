/*
 * Hands out the rows of the game's tables, one at a time by id or as a whole table, from a single
 * shared object. A table reads nothing until its first lookup; DataTable then takes its file from
 * the Data folder, deciphers it, checks the header line, splits the text into cells where it lies
 * and indexes the rows by id. Rows stay in their table and callers only borrow them. A lookup
 * gives null when the file can't be read or holds no such id, so results need a check before use.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Utils/Crypto/TEACrypt.h"
#include "Utils/Model/SingleInstance.h"
#include "Utils/Tables/DataTable.h"

// The one owner of every data table. Tables are bound to their files at construction
// and read on first use; the cipher is keyed from the table key of the game settings.
class DataManager : public SingleInstance<DataManager> {
public:
    // Every table reads its file again on its next use (after a resource update).
    void resetAll();
    // Changes with every reset and with every new manager, never repeating within the
    // process: a row pointer kept under one generation may be freed under the next.
    uint64_t loadGeneration() const { return mLoadGeneration; }

    // DataTable files a row under the integer read from its id cell and drops one whose id is
    // empty, missing or negative: id 0 can be found, id -1 can't. After a failed read, further
    // lookups return null without going back to the disk until the file lookup generation or the
    // cipher's key version changes.
    RowData* searchCharacterById(int id);
    // Column names are known only once the table is read: DataTable::getFieldIndex doesn't load
    // and answers -1 before that, while searchDataById and getTableData load first. Ask for a row
    // or the table data before asking for a column.
    DataTable* getDTCharacter();
    // Both arguments are plain ints, so swapping them still compiles.
    RowData* searchStarUpById(int heroId, int star);
    RowData* searchStarUpById(int id);
    RowData* searchSkillById(int id);
    RowData* searchSkillEffectById(int id);
    RowData* searchBuffById(int id);
    RowData* searchMonsterById(int id);
    DataTable* getDTChapter();
    RowData* searchChapterById(int id);
    DataTable* getDTBarrier();
    RowData* searchBarrierById(int id);
    RowData* searchToolById(int id);
    DataTable* getDTTool();
    RowData* searchEquipmentReflById(int id);
    RowData* searchEquipmentById(int id);
    DataTable* getDTEquipment();
    RowData* searchEquipmentAdvancedById(int id);
    DataTable* getDTToolSystem();
    RowData* searchToolSystemById(int id);
    RowData* searchHeroAdvanceById(int heroId, int advance);
    RowData* searchHeroAdvanceById(int id);
    RowData* searchHeroFateById(int id);
    RowData* searchRefineFurnaceById(int id);
    RowData* searchRefineFurnaceSellById(int id);
    RowData* searchExperienceById(int id);
    RowData* searchHorseBookExpById(int id);
    RowData* searchTaskNewServerById(int id);
    RowData* searchArenaStoreById(int id);
    RowData* searchLoveTalkById(int id);
    RowData* searchLovePlayById(int id);
    RowData* searchLoveLevelById(int id);
    RowData* searchLoveFingerById(int id);
    RowData* searchLoveHeroById(int id);
    RowData* searchLoveQueById(int id);
    RowData* searchLoveTreasureByid(int id);
    RowData* searchLoveAtrributeById(int id);
    RowData* searchStarSpriteAttriById(int id);
    RowData* searchStarSpriteSkillById(int id);
    RowData* searchMazeBaseById(int id);
    RowData* searchMazeBaotuById(int id);
    RowData* searchMazeThingById(int id);
    RowData* searchMazeBoxById(int id);
    RowData* searchShopVipById(int id);
    RowData* searchTrainingById(int id);
    RowData* searchHeroExp(int id);
    // The experience a hero of this level needs for the next, from whichever of the two
    // column names the table has ("expRequired", then "heroExp"); 0 without a row, which
    // `reader` names in its missing-row line.
    int searchHeroExpRequired(int level, const char* reader);
    RowData* searchGuideById(int id);
    DataTable* getDTGuide();
    RowData* searchGuideChatById(int id);
    RowData* searchFunctionLevelById(int id);
    DataTable* getDTFunctionLevel();
    RowData* searchTalentSkillById(int id);
    RowData* searchLevelUpGuide(int id);
    DataTable* getDTLevelUpGuide();
    RowData* searchTrailById(int id);
    DataTable* getDTTrail();
    RowData* searchTrailTreasureById(int id);
    RowData* searchTaskById(int id);
    DataTable* getDTTask();
    RowData* searchBestActById(int id);
    RowData* searchFightBg(int id);
    DataTable* getDTChapterPos();
    RowData* searchChapterPosById(int id);
    RowData* searchStarBaseById(int id);
    RowData* searchStarById(int id);
    RowData* searchArenaRewordById(int id);
    DataTable* getDTVip();
    RowData* searchVipDescriptionById(int id);
    RowData* searchRulesLabelById(int id);
    RowData* searchRulesTextById(int id);
    DataTable* getDTTactics();
    RowData* searchTacticsById(int id);
    DataTable* getDTPay();
    RowData* searchPayById(int id);
    RowData* searchBossRewardById(int id);
    // No search by id is declared for this table, so callers work on the DataTable itself:
    // searchDataById for one row, getTableData for all of them.
    DataTable* getSmelter();
    DataTable* getDTNewAreaActivity();
    RowData* searchNewAreaActivityById(int id);
    RowData* searchLoadingTipsById(int id);
    RowData* searchCardAcPointById(int id);
    RowData* searchActivityShowById(int id);
    DataTable* getDTOperateActivity();
    RowData* searchOperateActivityById(int id);
    DataTable* getDTOperateActivitySort();
    DataTable* getTableEmblem();
    RowData* searchEmblemById(int id);
    DataTable* getTableBuilding();
    RowData* searchBuildingById(int id);
    DataTable* getTableDonate();
    RowData* searchDonateById(int id);
    DataTable* getTableEvent();
    RowData* searchEventById(int id);
    DataTable* getGroupActivityInfo();
    RowData* searchGroupActivityInfoById(int id);
    RowData* searchGroupActivityshowInfoById(int id);
    DataTable* getGroupActivityShowInfo();
    DataTable* getTableHeroStone();
    RowData* searchHeroStoneById(int id);
    DataTable* getTableAttbitureIntroduce();
    RowData* searchAttbitureIntroduceById(int id);
    DataTable* getTableStarCampLinup();
    RowData* searchStarCampLinupById(int id);
    DataTable* getDTArtifact();
    RowData* searchArtifactAttriById(int id);
    RowData* searchEquipmentQuenchById(int id);
    RowData* searchEquipmentExp(int id);
    DataTable* getDTShop();
    RowData* searchShopById(int id);
    DataTable* getDTOpenFunction();
    RowData* searchOpenFunctionById(int id);
    DataTable* getDTGroupBoss();
    RowData* searchGroupBossById(int id);
    DataTable* getDTShopCardView();
    DataTable* getTablePvpAllShow();
    DataTable* getDTHeroRelation();
    RowData* searchHeroRelationById(int id);
    DataTable* getDTCommonTexdt();
    // Returns a string by value, unlike the row searches, so the caller owns the text and may keep
    // it across a reset.
    std::string searchCommonTexdtById(int id);
    DataTable* getDTBaseDrill();
    RowData* searchBaseDrillById(int id);
    DataTable* getDTChildDrill();
    RowData* searchChildDrillById(int id);

private:
    // The constructor is private, so the base template needs this to build the instance.
    friend class SingleInstance<DataManager>;
    DataManager();
    ~DataManager() = default;
    // Rows are built with the address of their table, and tables keep a raw pointer to their
    // cipher, so copied tables would still lean on the original object.
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    void initData();
    // DataTable::init keeps its own copy of the name and puts "Data/" before it when reading. It
    // doesn't drop rows already loaded, so a loaded table given another name shows the old rows
    // until it is reset.
    void bindTable(DataTable& table, const char* fileName);

    // Declared ahead of the tables so that it is destroyed after them. A read leaves its plain
    // text in the cipher's buffer until the table takes or clears it, so tables sharing a cipher
    // must load one at a time. A wrong key can still decipher without an error; the header check
    // then rejects the result.
    TEACrypt mCipher;
    bool mKeyed = false;
    // Has no default here, so the constructor has to set it.
    uint64_t mLoadGeneration;
    // Plain pointers that own nothing; they stay valid because the tables are members and never
    // move.
    std::vector<DataTable*> mBoundTables;
    // Splitting needs no extra text storage: the line "7,Sword" with its line feed takes 8 bytes,
    // and so do its cells "7" and "Sword" with their closing zero bytes.
    DataTable mTableCharacter;
    DataTable mTableStarUp;
    DataTable mTableSkill;
    DataTable mTableSkillEffect;
    DataTable mTableBuff;
    DataTable mTableMonster;
    DataTable mTableChapter;
    DataTable mTableBarrier;
    DataTable mTableTool;
    DataTable mTableEquipmentTref;
    DataTable mTableEquipment;
    DataTable mTableEquipmenAdvanced;
    DataTable mTableToolSystem;
    DataTable mTableHeroAdvanced;
    DataTable mTableHeroFate;
    DataTable mTableRefineFurnace;
    DataTable mTableRefineFurnaceSell;
    DataTable mTableExperience;
    DataTable mTableHorsebookexp;
    DataTable mTableTasknewserver;
    DataTable mTableArenaStore;
    DataTable mTableLoveTalk;
    DataTable mTableLovePlay;
    DataTable mTableLoveLevel;
    DataTable mTableLoveFinger;
    DataTable mTableLoveHero;
    DataTable mTableLoveQue;
    DataTable mTableLoveTreasure;
    DataTable mTableLoveAttribute;
    DataTable mTableStarAttri;
    DataTable mTableStarSkill;
    DataTable mTableMazeMaze;
    DataTable mTableMazBaotu;
    DataTable mTableMazThing;
    DataTable mTableMazBox;
    DataTable mTableShopVip;
    DataTable mTableTraining;
    // The last line of a table needs its line feed. If a file ends in "60,900" without one, that
    // line is logged and skipped, and id 60 isn't found.
    DataTable mTableHeroExp;
    DataTable mTableGuide;
    DataTable mTableGuideChat;
    DataTable mTableFunctionLevel;
    DataTable mTableSkillLead;
    DataTable mTableLevelupGuide;
    DataTable mTableTrail;
    DataTable mTableTrailTreasure;
    DataTable mTableTask;
    DataTable mTableBestAct;
    DataTable mTableBgColor;
    DataTable mTableChapterPos;
    DataTable mTableStarBase;
    DataTable mTableStar;
    DataTable mTableArenaReward;
    DataTable mTableVip;
    DataTable mTableRules;
    DataTable mTableRulesDes;
    DataTable mTableTactics;
    DataTable mTablePay;
    DataTable mTableBossReward;
    DataTable mTableSmelter;
    DataTable mTableNewareaActivity;
    DataTable mTableLoadingTips;
    DataTable mTableCardAcpoint;
    DataTable mTableActivityShow;
    DataTable mTableActivity;
    DataTable mTableActivitySort;
    DataTable mTableEmblem;
    DataTable mTableBuilding;
    DataTable mTableDonate;
    DataTable mTableEvent;
    DataTable mTableGroupActivity;
    DataTable mTableGroupActshow;
    DataTable mTableStoneBuff;
    DataTable mTableStarStone;
    DataTable mTableLineup;
    DataTable mTableArtifact;
    DataTable mTableQuench;
    DataTable mTableEquipmentExp;
    DataTable mTableShop;
    DataTable mTableOpenFunc;
    DataTable mTableGroupBoss;
    DataTable mTableShopCardView;
    DataTable mTablePvpAllShow;
    DataTable mTableHeroRelation;
    // In an unquoted cell a backslash followed by n becomes a line feed and other backslashes are
    // dropped; a quoted cell keeps them. A real line feed ends the row even inside quotes, so text
    // of several lines needs the unquoted escape.
    DataTable mTableCommonText;
    DataTable mTableBaseDrill;
    // A table added here needs binding too: it starts with a null cipher, and with that its reads
    // fail and its lookups give null.
    DataTable mTableChildDrill;
};
