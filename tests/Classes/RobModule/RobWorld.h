/*
 * Sets up the tables for the plunder tests, then registers the inherited observer with the plunder
 * store. The tables are written and the cached ones reset before the fixture first asks for
 * RobModel, so the model works from these rows. The destructor drops both singletons, so no
 * plunder state reaches the next test.
 */
#pragma once

#include "Classes/ArenaModule/ArenaWorld.h"
#include "RobModule/RobController.h"
#include "RobModule/RobModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"

#include <string>

// The plunder tables: tools 9001 (both lists, fragments 9101 and 9102), 9002 (always
// listed only) and 9003 (plunderable only, fragment 9103); one rob costs 6 energy and a
// shield 35 gold.
class RobWorld : public ArenaWorld {
protected:
    // Row 10038 is the energy for one rob and 10099 the shield's gold price. Row 10095 lists the
    // tools that are always shown, 10104 those that can be plundered.
    explicit RobWorld(const std::string& toolSystem = "id,value\n10038,6\n10095,9001|9002\n10099,35\n10104,9001|9003\n") {
        folder.writePackageTable(DATA_TOOL_SYSTEM, toolSystem);
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,itemInfo,resId,itemTyp,locat,maxSta,itemQua,transNeed\n"
                                 "9001,Crown,A crown,901,2,2,1,5,9101|9102\n9002,Ring,A ring,902,2,2,1,4,-1\n"
                                 "9003,Staff,A staff,903,2,2,1,4,9103\n9101,Crown piece 1,,911,6,6,99,5,-1\n"
                                 "9102,Crown piece 2,,912,6,6,99,5,-1\n9103,Staff piece,,913,6,6,99,4,-1\n"
                                 "10006,Peace token,,106,5,5,99,3,-1\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10064,Lord\n20211,Peace shield\n");
        DataManager::getInstance()->resetAll();
        RobModel::getInstance()->addObserver(&heard);
    }
    ~RobWorld() override {
        RobController::destroyInstance();
        RobModel::destroyInstance();
    }

    static RobModel* model() { return RobModel::getInstance(); }
    static RobController* controller() { return RobController::getInstance(); }
};
