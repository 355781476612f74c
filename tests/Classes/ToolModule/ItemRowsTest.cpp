#include "ItemScreen.h"

#include "ToolModule/PopRewardItem.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UICardPrize.h"
#include "ToolModule/UIToolHeader.h"
#include "support/fixtures/CommonWidgetLayouts.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using ItemRowsTest = ItemScreen;

// An icon of an item id its own picture was given for.
UIToolHeader* iconOf(int id) { return UIToolHeader::create("Image/Icon/Small/801.png", id); }

// An item the tables lack shows a blank or no icon: each reader names the row it missed,
// and an id that names no item (0, -1) is no fault.
TEST_F(ItemRowsTest, AReaderThatMissesAnItemNamesTheTableAndId) {
    support::writeCommonWidgetLayouts(folder.packageRoot());
    struct Case {
        const char* name;
        std::function<void(int)> read;
        const char* reader;
    };
    const Case cases[] = {
        {"icon", [](int id) { UIToolHeader::create(id); }, "UIToolHeader"},
        {"reward name", [](int id) { PopRewardItem_Tool(id, 1).getName(); }, "PopRewardItem_Tool"},
        {"picture id", [](int id) { ToolModel::getInstance()->getToolResidByTemplateId(id); }, "ToolModel"},
        {"hero chips", [](int id) { ToolModel::getInstance()->searchHeroDebrisNum(id); }, "ToolModel"},
        {"light sweep", [](int id) { iconOf(id)->showLightEff(); }, "UIToolHeader"},
        {"hero stars", [](int id) { iconOf(id)->showPetBaseHeroStars(); }, "UIToolHeader"},
        {"prize card", [](int id) { UICardPrize::create(id); }, "UICardPrize"},
        {"tip",
         [this](int id) {
             UIToolHeader* icon = iconOf(id);
             icon->setTipsEnabled(true);
             icon->showTips(true);
             scene->removeChildByName(UIToolHeader::kTipsName);
         },
         "UIToolHeader"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture logs;
        c.read(ItemTables::kUnlisted);
        c.read(ItemTables::kPotion);
        c.read(0);
        c.read(-1);
        EXPECT_EQ(logs.count("missing table row"), 1u);
        EXPECT_TRUE(logs.contains(std::string(c.reader) + ": missing table row 9999 in ALLITEM"));
    }
}

}  // namespace
