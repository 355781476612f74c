#include "DataCollection.h"

#include <gtest/gtest.h>

#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"

TEST(DataCollection, LogoutDropsTheFightModelAndController) {
    FightModel::getInstance()->setRoundCount(7);
    FightController::getInstance();
    DataCollection::clearData();
    EXPECT_EQ(FightModel::existingInstance(), nullptr);
    EXPECT_EQ(FightController::existingInstance(), nullptr);
    EXPECT_EQ(FightModel::getInstance()->getRoundCount(), 0);
    FightModel::destroyInstance();
}
