/*
 * Small hero and item tables for card tests, together with the cleanup of the singletons that such
 * tests fill. CardTables writes the files and resets the data manager when built, and destroys the
 * controller and the models when it goes, so one test's state does not reach the next. CardNotices
 * records what the card model tells its observers in the meantime.
 */
#pragma once

#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "TakeCardModule/TakeCardController.h"
#include "TakeCardModule/TakeCardModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "support/peers/TableFolder.h"

#include <algorithm>
#include <vector>

// The heroes 3001 (rush) and 3002 and the item 5001; the hero 3001 is also in the item
// table, with its fragments 6001.
struct CardTables {
    explicit CardTables(const TableFolder& folder) {
        // The two heroes differ in job type, 4 for 3001 and 1 for 3002, so lists split by job can
        // be told apart. The item 5001 has no row here, which is what makes it a plain item and
        // not a hero.
        folder.writePackageTable(DATA_CHARACTER,
                                 "id,tagTyp,atkTyp,jobType,apt,stars,qua,name\n"
                                 "3001,2,1,4,14,5,4,Lancer\n3002,1,2,1,12,4,3,Guard\n");
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,transNeed,itemInfo\n"
                                 "3001,Lancer,301,4,6001,A hero\n5001,Elixir,501,5,0,Heals\n"
                                 "6001,Lancer shard,601,6,0,Shards\n");
        // Comes after both writes, so that tables are read from these files and not kept from an
        // earlier test.
        DataManager::getInstance()->resetAll();
    }
    ~CardTables() {
        // Each later getInstance() then builds a fresh object, with no items, heroes or pool times
        // left from this test.
        TakeCardController::destroyInstance();
        TakeCardModel::destroyInstance();
        ToolModel::destroyInstance();
        HeroModel::destroyInstance();
        MainModel::destroyInstance();
    }
};

// The ids the card model told, in order.
struct CardNotices : Observer {
    CardNotices() { TakeCardModel::getInstance()->addObserver(this); }
    ~CardNotices() {
        // The model may have been destroyed before this observer, for instance by CardTables; then
        // there is nothing to leave, and getInstance() would only create it anew.
        if (TakeCardModel* model = TakeCardModel::existingInstance()) model->removeObserver(this);
    }
    // Keeps repeated ids, so count() can tell one notice from two.
    void updateSelf(void* param) override { ids.push_back(static_cast<ObserverParam*>(param)->id); }
    long count(int id) const { return std::count(ids.begin(), ids.end(), id); }
    std::vector<int> ids;
};
