/*
 * Follows an item from its drop methods to the scene where it can be got. The smithy model turns
 * the item's table cell and the barrier rewards into a list of sources, the pop-up draws a row for
 * each, and a tapped row closes the pop-up and opens its destination if the player may go there.
 * The fixture writes the tables and sets a main hero and a fight record, which decide what is
 * open. The model keeps the list of the last item, so rewritten tables show for the same item
 * after both that list and the data manager's tables are dropped.
 */
#include "ArenaModule/Screens/SceneRob.h"
#include "ChapterModule/ChapterModel.h"
#include "ChapterModule/Screens/SceneActivity.h"
#include "ChapterModule/Screens/SceneChapterLoading.h"
#include "HeroModule/HeroModel.h"
#include "LoveModule/Screens/LoveScene.h"
#include "MainModule/MainModel.h"
#include "Refinery/Screens/RefineryScene.h"
#include "ShopModule/Screens/ShopScene.h"
#include "SmithyModule/Screens/LayerEquipSource.h"
#include "SmithyModule/SmithyModel.h"
#include "SmithyModule/Screens/UIEquipSrcItem.h"
#include "TakeCardModule/Screens/SceneTakeCard.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/UIToolHeader.h"
#include "TowerModule/Screens/SceneMaze.h"
#include "TowerModule/Screens/SceneTower.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/CustomScrollBar.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/FreshEngine.h"
#include "support/Popups.h"
#include "support/fixtures/FileWriter.h"
#include "support/fixtures/LayerEquipSourceLayout.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Touch = engine::ui::Widget::TouchEventType;

// Items: 6001 from the activity barriers and two barriers, 6002 from nowhere, 6003 dropped
// twice by barrier 101002, which two chapters list, 6004 from barrier 103001, which no
// chapter lists, 6005 twice from the barriers, 31017 named in the strings file. The main
// hero is level 30; every function opens at 10 but the guild (40).
class EquipSourceWorld : public ::testing::Test {
protected:
    EquipSourceWorld() {
        support::freshEngine();
        tables.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,itemQua,dropMethod\n"
                                 "6001,Ore,601,5,3,3|7\n6002,Rust,602,5,1,-1\n6003,Gem,603,5,4,7\n"
                                 "6004,Horn,604,5,2,7\n6005,Scale,605,5,2,7|-2|7\n"
                                 "31017,Table name,606,5,2,19\n");
        tables.writePackageTable(DATA_BARRIER,
                                 "id,name,rewardShow\n101001,Camp,6001|6005\n"
                                 "101002,Bridge,6003|6001|6003\n103001,Cave,6004\n");
        tables.writePackageTable(DATA_CHAPTER,
                                 "id,name,raids\n10001,Road,101001|101002\n"
                                 "10003,Ford,101002\n");
        tables.writePackageTable(DATA_FUNCTION_LEVEL,
                                 "id,avlLv\n10003,10\n10004,10\n10005,10\n10006,10\n10007,10\n"
                                 "10008,10\n10010,10\n10016,40\n10017,10\n10025,10\n"
                                 "10033,10\n10039,10\n");
        tables.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n20172,Barrier closed\n20173,No guild\n"
                                 "10218,Opens at \n10001, level\n");
        // Id 31017 has a different name here than in the item table, so a test can tell which of
        // the two was used.
        EXPECT_TRUE(support::writeFile(tables.packageRoot() + "String/CHN_Strings.xml",
                                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                       "<key>31017</key><string>Strings name</string></dict></plist>"));
        // The hero of type 1 gives the level that the function table is checked against.
        Json::Value lord;
        lord["id"] = 1;
        lord["templateId"] = 1001;
        lord["type"] = 1;
        lord["level"] = 30;
        Json::Value heroes(Json::arrayValue);
        heroes.append(lord);
        HeroModel::getInstance()->initData(heroes);
        // The player has reached chapter 10001 up to barrier 101001.
        tagFightRecordChapterStory record;
        record.nCurChapterId = 10001;
        record.nCurBarrierId = 101001;
        // The record holds 101001 and has no entry for 101002, so one barrier of the same chapter
        // is open and the other is closed.
        record.mapPrevBarrier[10001][101001].nBarrierId = 101001;
        ChapterModel::getInstance()->updateFightRecord(record);
    }
    ~EquipSourceWorld() override {
        SmithyModel::destroyInstance();
        ChapterModel::destroyInstance();
        HeroModel::destroyInstance();
        MainModel::destroyInstance();
    }

    LayerEquipSource* open(int item, float listHeight = 400) {
        // The layout is written again for each pop-up, before it is created, so a test can choose
        // the height of the list.
        EXPECT_TRUE(support::writeLayout(tables.packageRoot() + LayerEquipSource::kLayoutFile,
                                         support::equipSourceLayout(listHeight)));
        LayerEquipSource* popup = support::present(LayerEquipSource::create(), "LayerEquipSource");
        // Numbered, so that its going is told by its number, not by its freed address.
        popup->setTag(++opened);
        running()->addChild(popup);
        // Shown after the pop-up is in the scene; this call loads the sources and makes the rows.
        popup->showSrc(item);
        return popup;
    }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    // One short frame, in which a removed pop-up goes and a pushed scene becomes the running one.
    static void frame() { engine::Director::getInstance()->mainLoop(0.02f); }
    static std::vector<UIEquipSrcItem*> rows(const LayerEquipSource* popup) {
        std::vector<UIEquipSrcItem*> found;
        // The scroll view's children are filtered by type. Rows come out in the order they were
        // added, which tap relies on to match a row with a source of the same index.
        for (engine::Node* child : popup->getUi().pScrollView->getChildren()) {
            if (auto* row = dynamic_cast<UIEquipSrcItem*>(child)) found.push_back(row);
        }
        return found;
    }
    static void tap(LayerEquipSource* popup, size_t row) {
        UIEquipSrcItem* item = rows(popup).at(row);
        item->retain();  // the pop-up goes with its rows
        // Copied and not referenced, so the values stay good for both calls whatever the pop-up
        // does to the model's list. An index past the end throws here and does not tap a wrong
        // row.
        const EquipSourceItem source = SmithyModel::getInstance()->getEquipSourceItems().at(row);
        // A press and a release, as a real tap would send them.
        popup->onBtnSrcItem(item, Touch::BEGAN, source.nSrcType, source.nChapterId, source.nBarrierId);
        popup->onBtnSrcItem(item, Touch::ENDED, source.nSrcType, source.nChapterId, source.nBarrierId);
        item->release();
        frame();
    }
    static std::string takeTip() { return support::takeTip(); }
    static bool inScene(int popupNumber) { return running()->getChildByTag(popupNumber) != nullptr; }

    TableFolder tables;
    int opened = 1000;
};

// Reduces each source to kind, chapter and barrier, so a whole list compares in one check and a
// mismatch prints as plain numbers.
std::vector<std::vector<int>> kindsAndBarriers(const std::vector<EquipSourceItem>& sources) {
    std::vector<std::vector<int>> out;
    for (const EquipSourceItem& source : sources)
        out.push_back({source.nSrcType, source.nChapterId, source.nBarrierId});
    return out;
}

TEST_F(EquipSourceWorld, TheListFollowsTheDropMethodAndTheBarriersThatDropTheItem) {
    struct Case {
        int item;
        std::vector<std::vector<int>> sources;  // kind, chapter, barrier
    };
    // A kind other than 7 gives one source with -1 for both chapter and barrier, while 7 is
    // replaced by a source for each time a barrier lists the item. So 3|7 for item 6001 gives
    // three sources: one for the 3 and two for the barriers. A barrier outside all chapters gets
    // chapter 0.
    const Case cases[] = {
        {6002, {}},
        {6001, {{3, -1, -1}, {7, 10001, 101001}, {7, 10001, 101002}}},
        // Listed twice by one barrier; the lower of the two chapters that list it.
        {6003, {{7, 10001, 101002}, {7, 10001, 101002}}},
        {6004, {{7, 0, 103001}}},
        // Each 7 of the cell appends the barriers again; negative kinds are skipped.
        {6005, {{7, 10001, 101001}, {7, 10001, 101001}}},
    };
    SmithyModel* model = SmithyModel::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        model->loadItemSource(c.item);
        EXPECT_EQ(kindsAndBarriers(model->getEquipSourceItems()), c.sources);
    }
    model->loadItemSource(6004);
    EXPECT_EQ(model->getEquipSourceItems().at(0).strBarrierName, "Cave");
    // An item the table lacks leaves the list as it was.
    model->loadItemSource(9999);
    // The one entry is still that of item 6004.
    EXPECT_EQ(model->getEquipSourceItems().size(), 1u);
}

TEST_F(EquipSourceWorld, AskingAgainForTheSameItemKeepsTheListUntilItIsCleared) {
    SmithyModel* model = SmithyModel::getInstance();
    model->loadItemSource(6001);
    // A table read afresh would give another list: the kept one does not change.
    tables.writePackageTable(DATA_TOOL, "id,itemName,dropMethod\n6001,Ore,19\n");
    // The tables are dropped as well, so a new reading would find kind 19 alone. The three sources
    // below can therefore only come from the model's own list.
    DataManager::getInstance()->resetAll();
    model->loadItemSource(6001);
    EXPECT_EQ(model->getEquipSourceItems().size(), 3u);
    model->clearEquipSourceItems();
    model->loadItemSource(6001);
    EXPECT_EQ(kindsAndBarriers(model->getEquipSourceItems()), (std::vector<std::vector<int>>{{19, -1, -1}}));
}

TEST_F(EquipSourceWorld, RowsStackDownFromTheTopOfTheContent) {
    LayerEquipSource* popup = open(6001, 300);
    const engine::ui::ScrollView* list = popup->getUi().pScrollView;
    // Three rows of 134 make 402, which is more than the 300 of the view, so the content takes the
    // height of its rows.
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 3 * 134.0f);
    const std::vector<UIEquipSrcItem*> made = rows(popup);
    ASSERT_EQ(made.size(), 3u);
    // Distances from the top of the content to the middle of each row: half a row is 67, and each
    // further row adds 134. As y grows upwards, the rows stand at 335, 201 and 67.
    const float below[] = {67, 201, 335};
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(made[i]->getPosition().y, 3 * 134.0f - below[i]);
        EXPECT_FLOAT_EQ(made[i]->getPosition().x, made[i]->getContentSize().width / 2 + 20);
    }
    EXPECT_EQ(made[0]->getNormalTextureName(), "Image/UIEquip/icon/img_putongqianwang_huodongguanqia.png");
    EXPECT_EQ(made[0]->getNormalImage()->getTextureName(), "Image/UIEquip/icon/btn_putongqianwang_1.png");
    // The thumb takes the same share of the bar as the view takes of the content, 300 of 402 or
    // about 0.75.
    EXPECT_FLOAT_EQ(popup->getUi().pScrollBar->getThumbLength() / 300.0f, 300.0f / 402.0f);
    EXPECT_EQ(popup->getUi().pLabEquName->getString(), "Ore");
}

TEST_F(EquipSourceWorld, AnItemWithoutSourcesShowsItselfOverAnEmptyList) {
    LayerEquipSource* popup = open(6002);
    EXPECT_TRUE(rows(popup).empty());
    // With no rows the content is as high as the view and does not shrink to 0, so the thumb fills
    // the whole bar.
    EXPECT_FLOAT_EQ(popup->getUi().pScrollView->getInnerContainerSize().height, 400.0f);
    EXPECT_FLOAT_EQ(popup->getUi().pScrollBar->getThumbLength(), 400.0f);
    EXPECT_EQ(popup->getUi().pLabEquName->getString(), "Rust");
    bool icon = false;
    for (engine::Node* child : popup->getUi().pPnlEquipSource->getChildren()) {
        // The item's own icon lies on the panel and not in the list, so it is shown even when
        // there are no sources.
        if (auto* header = dynamic_cast<UIToolHeader*>(child)) {
            icon = header->getToolId() == 6002 && header->getPosition() == engine::Vec2(460, 545);
        }
    }
    EXPECT_TRUE(icon);
    // Scrolling a list that fits moves nothing.
    popup->onScrollViewEvent(popup->getUi().pScrollView,
                             static_cast<int>(engine::ui::ScrollView::EventType::SCROLLING));
    EXPECT_FLOAT_EQ(popup->getUi().pScrollBar->getThumbLength(), 400.0f);
}

TEST_F(EquipSourceWorld, AnItemTheTableLacksLeavesThePopUpEmptyButClosable) {
    LayerEquipSource* popup = open(9999);
    const int number = popup->getTag();
    EXPECT_TRUE(rows(popup).empty());
    EXPECT_EQ(popup->getUi().pLabEquName->getString(), "");
    // The handler is called with no sender, so closing must not depend on that argument, nor on
    // the item having been found.
    popup->onBtnClose(nullptr, Touch::ENDED);
    frame();
    EXPECT_FALSE(inScene(number));
}

TEST_F(EquipSourceWorld, SomeNamesComeFromTheStringsFile) {
    // The item table calls it "Table name", so for this id the strings file goes first.
    EXPECT_EQ(open(31017)->getUi().pLabEquName->getString(), "Strings name");
}

TEST_F(EquipSourceWorld, BarrierRowsShowTheirChapterAndWhetherTheyAreOpen) {
    struct Case {
        int item;
        std::string chapterPicture;  // empty: none
        bool open;
    };
    // The first row of each item is looked at: 6005 leads to the reached barrier 101001, 6003 to
    // 101002 and 6004 to 103001.
    const Case cases[] = {
        {6005, "Image/UIEquip/icon/img_zhuangjie_1.png", true},
        // Reached chapter, barrier not yet.
        {6003, "Image/UIEquip/icon/img_zhuangjie_1.png", false},
        // No chapter lists it.
        {6004, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        LayerEquipSource* popup = open(c.item);
        UIEquipSrcItem* row = rows(popup).at(0);
        // The barrier's name is shown even where there is no chapter to show a picture for.
        EXPECT_EQ(row->getBarrierNameLabel() != nullptr, true);
        // A missing picture counts as an empty name here, so one comparison covers both cases.
        EXPECT_EQ(row->getChapterImage() ? row->getChapterImage()->getTextureName() : "", c.chapterPicture);
        EXPECT_EQ(row->isBarrierOpen(), c.open);
        // An open row may lack the mark or merely hide it; a closed row must have it and show it.
        EXPECT_EQ(row->getNotOpenImage() != nullptr && row->getNotOpenImage()->isVisible(), !c.open);
        popup->removeFromParent();
    }
    // The picture's number comes from the end of the chapter id: 10003 gives 3, and 0 has no
    // picture and gives an empty name.
    EXPECT_EQ(UIEquipSrcItem::getChapterImgName(10003), "Image/UIEquip/icon/img_zhuangjie_3.png");
    EXPECT_EQ(UIEquipSrcItem::getChapterImgName(0), "");
}

TEST_F(EquipSourceWorld, ATappedRowClosesThePopUpAndPushesItsSource) {
    struct Case {
        int kind;
        std::function<bool(engine::Scene*)> opened;
    };
    // Makes a check for one shop page. The kind is captured by value, because the check is used
    // after this call has returned.
    auto shop = [](int kind) {
        return [kind](engine::Scene* s) {
            auto* scene = dynamic_cast<ShopScene*>(s);
            return scene != nullptr && scene->getKind() == kind && scene->isPushed();
        };
    };
    // The kind of a source is not the kind of the shop page it opens: 11 opens page 4, 15 opens
    // page 0 and 19 opens page 3, while 5 happens to open page 5.
    const Case cases[] = {
        {1, [](engine::Scene* s) { return dynamic_cast<SceneTakeCard*>(s) != nullptr; }},
        {12, [](engine::Scene* s) { return dynamic_cast<SceneTakeCard*>(s) != nullptr; }},
        {2, [](engine::Scene* s) { return dynamic_cast<SceneRob*>(s) != nullptr; }},
        {3, [](engine::Scene* s) { return dynamic_cast<SceneActivity*>(s) != nullptr; }},
        {4,
         [](engine::Scene* s) {
             auto* tower = dynamic_cast<SceneTower*>(s);
             return tower != nullptr && tower->getTab() == 0;
         }},
        {5, shop(5)},
        {6,
         [](engine::Scene* s) {
             auto* loading = dynamic_cast<SceneChapterLoading*>(s);
             // A chapter of -1 means that no chapter is named, unlike a barrier row, which passes
             // its own chapter and barrier.
             return loading != nullptr && loading->getChapter() == -1 && !loading->isFromFight();
         }},
        {8, [](engine::Scene* s) { return dynamic_cast<LoveScene*>(s) != nullptr; }},
        {10, [](engine::Scene* s) { return dynamic_cast<SceneMaze*>(s) != nullptr; }},
        {11, shop(4)},
        {13, [](engine::Scene* s) { return dynamic_cast<RefineryScene*>(s) != nullptr; }},
        {15, shop(0)},
        {19, shop(3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The same item id is used in each pass with another kind in its cell.
        tables.writePackageTable(DATA_TOOL, "id,itemName,dropMethod\n6100,Box," + std::to_string(c.kind) + "\n");
        DataManager::getInstance()->resetAll();
        // The id does not change, so a kept list would show the kind of the pass before. A new
        // model has no list to keep.
        SmithyModel::destroyInstance();
        engine::Scene* before = running();
        LayerEquipSource* popup = open(6100);
        const int number = popup->getTag();
        const std::vector<UIEquipSrcItem*> made = rows(popup);
        ASSERT_EQ(made.size(), 1u);
        // Kinds 1 and 12 lead to card taking and have a go button of their own; the other kinds
        // listed share the common one.
        const bool shopStyle = c.kind == 1 || c.kind == 12;
        EXPECT_EQ(made[0]->getPressedImage()->getTextureName(), shopStyle
                                                                    ? "Image/UIEquip/icon/btn_qianwangshangcheng_2.png"
                                                                    : "Image/UIEquip/icon/btn_putongqianwang_2.png");
        tap(popup, 0);
        EXPECT_TRUE(c.opened(running()));
        // Popping has to bring back the very scene the pop-up stood in, which shows that the
        // destination was pushed on top and did not replace it.
        engine::Director::getInstance()->popScene();
        frame();
        EXPECT_EQ(running(), before);
        EXPECT_FALSE(inScene(number));
    }
}

TEST_F(EquipSourceWorld, ABarrierRowOpensItsBarrierOnlyOnceReached) {
    engine::Scene* before = running();
    // The first source of item 6005 is barrier 101001, which the fight record has reached.
    tap(open(6005), 0);
    auto* loading = dynamic_cast<SceneChapterLoading*>(running());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getChapter(), 10001);
    EXPECT_EQ(loading->getBarrier(), 101001);
    EXPECT_TRUE(loading->isPushed());
    // True for a barrier row, where a source of kind 6 passes false to the same scene.
    EXPECT_TRUE(loading->isFromFight());
    // The chapter model is told that the jump came from an item source, besides the values the
    // scene itself receives.
    EXPECT_EQ(ChapterModel::getInstance()->getJumpType(), CHAPTER_JUMP_TYPE_ITEM_SOURCE);
    engine::Director::getInstance()->popScene();
    frame();

    // Item 6003 leads to barrier 101002, which is not reached yet. The pop-up closes all the same,
    // and a tip takes the place of the scene.
    LayerEquipSource* popup = open(6003);
    const int number = popup->getTag();
    tap(popup, 0);
    EXPECT_EQ(running(), before);
    EXPECT_FALSE(inScene(number));
    EXPECT_EQ(takeTip(), "Barrier closed");
}

TEST_F(EquipSourceWorld, AClosedFunctionOrAMissingGuildOpensNothing) {
    // The guild shop opens at 40, then needs a guild.
    tables.writePackageTable(DATA_TOOL, "id,itemName,dropMethod\n6100,Box,14|9\n");
    DataManager::getInstance()->resetAll();
    engine::Scene* before = running();
    tap(open(6100), 0);
    EXPECT_EQ(running(), before);
    // The tip is text 10218, the level 40 from the function table and text 10001. At level 30 the
    // level check stops the tap before the guild is looked at.
    EXPECT_EQ(takeTip(), "Opens at 40 level");
    Json::Value lord;
    lord["id"] = 1;
    lord["templateId"] = 1001;
    lord["type"] = 1;
    // Level 45 passes the 40 asked for, so the next tap gets as far as the guild check.
    lord["level"] = 45;
    Json::Value heroes(Json::arrayValue);
    heroes.append(lord);
    HeroModel::getInstance()->initData(heroes);
    tap(open(6100), 0);
    EXPECT_EQ(running(), before);
    EXPECT_EQ(takeTip(), "No guild");
    // With a guild id set, both checks pass and the same row opens shop page 6.
    MainModel::getInstance()->getMainParam()->bangpaiId = 3;
    tap(open(6100), 0);
    auto* guildShop = dynamic_cast<ShopScene*>(running());
    ASSERT_NE(guildShop, nullptr);
    EXPECT_EQ(guildShop->getKind(), 6);
    engine::Director::getInstance()->popScene();
    frame();
    // A kind without a destination only closes.
    LayerEquipSource* popup = open(6100);
    const int number = popup->getTag();
    tap(popup, 1);
    EXPECT_EQ(running(), before);
    // An empty tip shows that nothing was refused: the row simply has no place to go to.
    EXPECT_EQ(takeTip(), "");
    EXPECT_FALSE(inScene(number));
}

TEST_F(EquipSourceWorld, APressedRowShowsItsPressedPictureAndASelectedOneKeepsIt) {
    UIEquipSrcItem* row = UIEquipSrcItem::create("row.png", "go1.png", "go2.png");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->getNormalImage()->isVisible());
    EXPECT_FALSE(row->getPressedImage()->isVisible());
    row->setHighlighted(true);
    EXPECT_TRUE(row->getPressedImage()->isVisible());
    EXPECT_FALSE(row->getNormalImage()->isVisible());
    row->setSelected(true);
    // The selection alone has to hold the pressed picture once the highlight ends. The two states
    // are separate, and either one is enough to show it.
    row->setHighlighted(false);
    EXPECT_TRUE(row->getPressedImage()->isVisible());
    // With both states off the normal picture returns.
    row->setSelected(false);
    EXPECT_TRUE(row->getNormalImage()->isVisible());
    EXPECT_FALSE(row->isSelected());
}

}  // namespace
