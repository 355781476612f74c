#pragma once

#include "MainModule/MainModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "VipModule/VipModel.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/VipLayouts.h"
#include "support/peers/TableFolder.h"

// The tables of the common buy: VIP levels 0 to 4 (coin maximum 5, 5, 5, 20, 20; power
// 2 up to level 3 and 4 at level 4), prices, amounts, the texts the dialog shows, and
// the dialogs' layouts.
inline void writeBuyTables(const TableFolder& folder) {
    folder.writePackageTable(DATA_VIP,
                             "id,power,energy,action,coinNum\n"
                             "0,2,3,1,5\n1,2,3,1,5\n2,2,3,1,5\n3,2,3,1,20\n4,4,3,1,20\n");
    folder.writePackageTable(DATA_TOOL_SYSTEM,
                             "id,value\n"
                             "10064,10|20|30\n10065,1000\n10066,50|100\n10068,120\n"
                             "10067,30\n10069,10\n10072,40\n10073,5\n");
    folder.writePackageTable(DATA_COMMON_TEXT,
                             "id,context\n10049, times\n10050,Nothing more today\n10079,Power tip\n"
                             "10082,Coin tip\n10083,Buy \n10084,VIP allows \n20013,W\n");
    support::writeCommonWidgetLayouts(folder.packageRoot());
    // Going to recharge pushes the VIP screen.
    support::writeVipLayouts(folder.packageRoot());
}

// The player at a VIP level with today's coin purchases and gold.
inline void setPlayer(int vipLevel, int coinBought, int gold) {
    MainModel::getInstance()->getMainParam()->vipLevel = vipLevel;
    MainModel::getInstance()->getMainParam()->gold = gold;
    MainModel::getInstance()->getTradingStatus()->coinNum = coinBought;
    VipModel::destroyInstance();  // it reads the level when made
}
