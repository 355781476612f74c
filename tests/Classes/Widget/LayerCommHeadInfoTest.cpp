/*
 * Checks the resource bar at the top of a page: the title and slots each type gets, how values are
 * formatted and refreshed, and what the add buttons open. The fixture fills the player record with
 * fixed amounts, and bars are built from that record and added to the scene. Later changes to the
 * record reach a built bar only when an observed model notifies, so tests either notify or build
 * another bar. Time is driven by hand in steps of 0.02 s, which lets a test stop in the middle of
 * the slide or the pulse. Taps need the bar to have slid in first.
 */
#include "Widget/HeadInfo/LayerCommHeadInfo.h"

#include "Artifact/ArtifactModel.h"
#include "Classes/CommonBuy/BuyTables.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "HeroFate/FateModel.h"
#include "SmithyModule/Screens/LayerEquipSource.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "VipModule/Screens/VipScene.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/FreshEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class LayerCommHeadInfoTest : public ::testing::Test {
protected:
    // The amounts come back in the checks: gold as "500", 40 of 100 power as "40/100", and a
    // million coins as "100W".
    LayerCommHeadInfoTest() {
        scene = support::freshEngine();
        writeBuyTables(folder);
        MainParam* record = MainModel::getInstance()->getMainParam();
        record->gold = 500;
        record->coin = 1000000;
        record->power = 40;
        record->maxPower = 100;
        record->energy = 5;
        record->maxEnergy = 10;
    }
    // The engine is renewed before the models are dropped, and both happen after each test so that
    // amounts and items set here do not reach the next one.
    ~LayerCommHeadInfoTest() override {
        support::freshEngine();
        MainModel::destroyInstance();
        VipModel::destroyInstance();
        ToolModel::destroyInstance();
    }

    // Takes a plain int so that tests can loop over type numbers. Without a callback the bar hides
    // its back button.
    LayerCommHeadInfo* bar(int type, LayerCommHeadInfo::BackCallback back = nullptr) {
        LayerCommHeadInfo* made = LayerCommHeadInfo::create(back, static_cast<HEAD_INFO_TYPE>(type));
        scene->addChild(made);
        return made;
    }
    // 50 frames make a second; the usual frames(15) is 0.3 s.
    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(0.02f);
    }
    // Cuts the folder, a leading "img_" and the ".png": "Image/Icon/global/img_yuanbao.png" gives
    // "yuanbao", while "icon_rongyu" keeps its prefix. A path without a slash is used from its
    // start.
    static std::string shortName(const std::string& path) {
        const size_t slash = path.rfind('/');
        std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
        if (name.rfind("img_", 0) == 0) name = name.substr(4);
        return name.substr(0, name.find(".png"));
    }
    // "-" a hidden slot, "=" one left as the layout has it, else its icon and "+" when
    // its add button shows.
    static std::string slotText(const HeadInfoSlot& slot) {
        // Visibility is tested first, as the icon of a hidden slot does not matter. A texture path
        // that starts in the bar's own layout folder means that no icon was set for the slot.
        if (!slot.group->isVisible()) return "-";
        if (slot.icon->getTextureName().rfind("Image/UICommHeadInfo/", 0) == 0) return "=";
        return shortName(slot.icon->getTextureName()) + (slot.add->isVisible() ? "+" : "");
    }
    // Joins the title and the three slots with spaces, as in "vip tili+ yuanbao yinbi+", where the
    // gold slot has no add button.
    std::string dressed(int type) {
        LayerCommHeadInfo* made = bar(type);
        std::string text = shortName(made->getTitle()->getTextureName());
        for (int slot = 0; slot < 3; ++slot) text += " " + slotText(made->getSlot(slot));
        return text;
    }
    // The aim is taken at the moment of the call, so the bar must already stand still; callers run
    // 15 frames first. The closing frame lets whatever the touch opened appear.
    static void tapAdd(const HeadInfoSlot& slot, bool cancel = false) {
        const engine::Vec2 point = support::aimAt(slot.add);
        engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
        input->injectTouchBegan(0, point);
        if (cancel) {
            input->injectTouchCancelled(0, point);
        } else {
            input->injectTouchEnded(0, point);
        }
        frames(1);
    }
    // Returns the first dialog among the scene's children, or null when none is open.
    LayerCommonBuy* openDialog() const {
        for (engine::Node* child : scene->getChildren()) {
            if (auto* dialog = dynamic_cast<LayerCommonBuy*>(child)) return dialog;
        }
        return nullptr;
    }

    TableFolder folder;
    engine::Scene* scene = nullptr;
};

TEST_F(LayerCommHeadInfoTest, EveryTypeDressesItsTitleAndSlots) {
    // A row's position is its type number, so the rows must keep the order of the enum. A type
    // added without a row would leave a null pointer at the end, and the comparison below cannot
    // work with that.
    const char* expected[HEAD_INFO_TYPE_COUNT] = {
        "jingjichang - icon_rongyu yuanbao+",
        "jingji tili+ yuanbao+ yinbi+",
        "qingyuan - - -",
        "shangcheng tili+ yuanbao+ yinbi+",
        "zhuangbei tili+ yuanbao+ yinbi+",
        "xingpan - yuanbao+ yinbi+",
        "xingxiu star_1 yuanbao+ yinbi+",
        "yuanfen jieyuandan+ yuanbao+ yinbi+",
        "yuanfen - - -",
        "lveduo jingli+ yuanbao+ yinbi+",
        "huodongguanqia tili+ yuanbao+ yinbi+",
        "shilianta - - -",
        "qiancengta - - -",
        "didishilian - - -",
        "beibao tili+ jingli+ yinbi+",
        "zhenfa jingli+ yuanbao+ yinbi+",
        "zhenxing - - -",
        "huanjing xingdongli+ yuanbao+ yinbi+",
        "lianhualu huntiandan1 jiuzhuandan1 yuanbao+",
        "bangpai shengwaihuobi yuanbao+ yinbi+",
        "maoxian - - -",
        "vip tili+ yuanbao yinbi+",
        "jingcaihuodong - - -",
        "juedifanji jingli+ yuanbao+ yinbi+",
        "kaifukuanghuan jingli+ yuanbao+ yinbi+",
        "paihangbang - - -",
        "fulidating - yuanbao+ yinbi+",
        "tianfu - - -",
        "shanggushenqi xilianshi yuanbao+ yinbi+",
        "xingshi - yuanbao+ yinbi+",
        "xingshijiachi - yuanbao+ yinbi+",
        "jishi - yuanbao+ yinbi+",
        "xianshishenjiang - yuanbao+ yinbi+",
        "yunhaixunlong shengwaihuobi yuanbao+ yinbi+",
        "tianjiangjinbi - - -",
        "tiaozhanpaihang - - -",
        "jiangliduihuan - - icon_jinlang",
        "shengmishangdian - yuanbao+ yinbi+",
        "bangpaitiaozhan tili+ yuanbao yinbi+",
        "xunlian = yuanbao yinbi+",
        "libaoshangcheng - yuanbao+ yinbi+",
        "cuilian - yuanbao+ yinbi+",
    };
    for (int type = 0; type < HEAD_INFO_TYPE_COUNT; ++type) {
        // Names the type number in a failure, since the text alone does not tell the two "yuanfen"
        // rows apart.
        SCOPED_TRACE(type);
        EXPECT_EQ(dressed(type), expected[type]);
    }
}

TEST_F(LayerCommHeadInfoTest, ValuesAtBuildInTheirFormats) {
    // Written before the first bar is built. The two rows differ in move, so "7/20" and "7/30"
    // tell which maze was read.
    folder.writePackageTable(DATA_MAZE_MAZE, "id,move\n10001,20\n10002,30\n");
    LayerCommHeadInfo* made = bar(HEAD_INFO_TYPE_ALL_PVP);
    EXPECT_EQ(made->getSlot(0).label->getString(), "40/100");
    EXPECT_EQ(made->getSlot(1).label->getString(), "500");
    EXPECT_EQ(made->getSlot(2).label->getString(), "100W");  // 1,000,000 in ten-thousands
    EXPECT_EQ(bar(36)->getSlot(2).label->getString(), "0");  // no JinNang owned
    // A maze without a base row reads the first maze's.
    MainParam* record = MainModel::getInstance()->getMainParam();
    record->movePower = 7;
    record->mazeId = 10009;
    // A new bar for each maze id, because changing the record without a notification does not
    // touch a bar already built.
    EXPECT_EQ(bar(17)->getSlot(0).label->getString(), "7/20");
    record->mazeId = 10002;
    EXPECT_EQ(bar(17)->getSlot(0).label->getString(), "7/30");
}

TEST_F(LayerCommHeadInfoTest, BackButtonOnlyWithACallback) {
    EXPECT_FALSE(bar(1)->getBackButton()->isVisible());
    int touches = 0;
    LayerCommHeadInfo* made = bar(1, [&](engine::Ref*, engine::ui::Widget::TouchEventType) { ++touches; });
    EXPECT_TRUE(made->getBackButton()->isVisible());
}

// The root starts at 720 and has come down 80 to 640 after 15 frames. This is the wait the tap
// tests use before aiming at an add button.
TEST_F(LayerCommHeadInfoTest, BarSlidesDownIntoView) {
    LayerCommHeadInfo* made = bar(1);
    engine::Node* root = made->getTitle()->getParent();
    EXPECT_FLOAT_EQ(root->getPositionY(), 720.0f);
    frames(15);
    EXPECT_FLOAT_EQ(root->getPositionY(), 640.0f);
    EXPECT_FLOAT_EQ(root->getContentSize().width, 1280.0f);
}

// Gold goes 500, 700, 900, with a notification only at 700. The label must end at 900, which shows
// that the text is read when the pulse reaches its text step and not when the change was
// announced.
TEST_F(LayerCommHeadInfoTest, ChangedValuePulsesAndShowsTheValueOfThatMoment) {
    LayerCommHeadInfo* made = bar(HEAD_INFO_TYPE_ALL_PVP);
    engine::ui::Text* gold = made->getSlot(1).label;
    engine::ui::Text* power = made->getSlot(0).label;
    MainModel::getInstance()->getMainParam()->gold = 700;
    MainModel::getInstance()->getMainParam()->maxPower = 120;  // the maximum alone is not looked at
    MainModel::getInstance()->notifyObservers(nullptr);
    frames(3);
    MainModel::getInstance()->getMainParam()->gold = 900;  // before the text step
    // Seven frames make 0.14 s, just before the top of the pulse, so the old text must still
    // stand.
    frames(4);
    EXPECT_EQ(gold->getString(), "500");
    // A shorter step, because 0.02 would jump from 0.14 s to 0.16 s and miss the peak.
    engine::Director::getInstance()->mainLoop(0.01f);
    EXPECT_NEAR(gold->getScale(), 1.6f, 1e-3f);  // the top of the pulse at 0.15 s
    frames(1);  // the text of this moment
    EXPECT_EQ(gold->getString(), "900");
    frames(5);
    EXPECT_FLOAT_EQ(gold->getScale(), 1.0f);
    // The new maximum of 120 is not shown and no pulse runs, as the current power is still 40.
    EXPECT_EQ(power->getString(), "40/100");
    EXPECT_EQ(power->getNumberOfRunningActions(), 0);
}

// Gold is changed without telling MainModel, so the label moves only if the model under test is
// observed. VipModel is the counterexample and leaves "500" in place.
TEST_F(LayerCommHeadInfoTest, OnlyTheThreeObservedModelsRefreshIt) {
    LayerCommHeadInfo* made = bar(HEAD_INFO_TYPE_ALL_PVP);
    MainModel::getInstance()->getMainParam()->gold = 800;
    VipModel::getInstance()->notifyObservers(nullptr);
    // 0.4 s, longer than a whole pulse, so a refresh would have ended by now.
    frames(20);
    EXPECT_EQ(made->getSlot(1).label->getString(), "500");
    ArtifactModel::getInstance()->notifyObservers(nullptr);
    frames(20);
    EXPECT_EQ(made->getSlot(1).label->getString(), "800");
    // The bar is still in the scene when this model goes; the next notification must reach it all
    // the same.
    ArtifactModel::destroyInstance();
    MainModel::getInstance()->getMainParam()->gold = 900;
    FateModel::getInstance()->notifyObservers(nullptr);
    frames(20);
    EXPECT_EQ(made->getSlot(1).label->getString(), "900");
}

TEST_F(LayerCommHeadInfoTest, AnUnchangedItemCountIsRewrittenAtOnce) {
    tagTOOL_INFO stone;
    stone.id = 1;
    stone.templateId = LayerCommHeadInfo::kKechienDanId;
    stone.stack = 1000000;
    ToolModel::getInstance()->addToolInfo(stone.id, stone, 1);
    LayerCommHeadInfo* made = bar(HEAD_INFO_TYPE_HERO_FATE);
    engine::ui::Text* count = made->getSlot(0).label;
    EXPECT_EQ(count->getString(), "100W");
    // No frame is run before the checks, so the new text has to be written inside the notification
    // itself.
    MainModel::getInstance()->notifyObservers(nullptr);
    EXPECT_EQ(count->getString(), "1000000");  // in full, without the pulse
    EXPECT_EQ(count->getNumberOfRunningActions(), 0);
}

TEST_F(LayerCommHeadInfoTest, AddButtonsOpenTheBuyDialogOfTheirSlot) {
    struct Case {
        int type;
        int slot;
        COMMON_BUY_TYPE kind;
    };
    // The slots follow the table of types above: type 1 has silver in slot 2 and power in slot 0,
    // type 14 has energy in slot 1, and type 17 has move power in slot 0.
    for (const Case& c : {Case{1, 2, COMMON_BUY_COIN}, Case{1, 0, COMMON_BUY_POWER}, Case{14, 1, COMMON_BUY_ENERGY},
                          Case{17, 0, COMMON_BUY_MOVE_POWER}}) {
        SCOPED_TRACE(c.type * 10 + c.slot);
        // Removes the previous round's bar and dialog; otherwise openDialog() would find the old
        // dialog after the cancelled touch.
        scene->removeAllChildren();
        LayerCommHeadInfo* made = bar(c.type);
        frames(15);
        // The cancelled touch comes first, while there is no dialog that could be mistaken for its
        // result.
        tapAdd(made->getSlot(c.slot), true);
        EXPECT_EQ(openDialog(), nullptr) << "a cancelled touch opens nothing";
        tapAdd(made->getSlot(c.slot));
        ASSERT_NE(openDialog(), nullptr);
        EXPECT_EQ(openDialog()->getBuyData().type, c.kind);
    }
}

TEST_F(LayerCommHeadInfoTest, GoldAddButtonPushesTheRechargePage) {
    struct Case {
        int type;
        int slot;
    };
    // Type 0 carries gold in its silver slot.
    for (const Case& c : {Case{1, 1}, Case{0, 2}}) {
        SCOPED_TRACE(c.type * 10 + c.slot);
        scene->removeAllChildren();
        LayerCommHeadInfo* made = bar(c.type);
        frames(15);
        tapAdd(made->getSlot(c.slot), true);
        // One more frame, so that a pushed scene would have become the running one before the
        // check.
        frames(1);
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene) << "a cancelled touch opens nothing";
        tapAdd(made->getSlot(c.slot));
        frames(1);
        auto* vip = dynamic_cast<VipScene*>(engine::Director::getInstance()->getRunningScene());
        ASSERT_NE(vip, nullptr);
        EXPECT_EQ(vip->getPanel(), Panel_Type_Recharge);
        EXPECT_EQ(vip->getVipLevel(), -1);
        // Goes back to the test's own scene, which the next round builds its bar in and compares
        // with.
        engine::Director::getInstance()->popScene();
        frames(2);
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    }
}

TEST_F(LayerCommHeadInfoTest, KechienDanAddButtonTellsWhereToGetIt) {
    // Two rows with different names, so the name shown at the end proves that the right item was
    // looked up.
    folder.writePackageTable(DATA_TOOL, "id,itemName\n10008,XiLianShi\n10015,KechienDan\n");
    LayerCommHeadInfo* made = bar(HEAD_INFO_TYPE_HERO_FATE);
    frames(15);
    tapAdd(made->getSlot(0), true);
    // The last child is still the bar after a cancelled touch, so the cast gives null; after a
    // completed one it is the new layer.
    EXPECT_EQ(dynamic_cast<LayerEquipSource*>(scene->getChildren().back()), nullptr);
    tapAdd(made->getSlot(0));
    auto* source = dynamic_cast<LayerEquipSource*>(scene->getChildren().back());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->getLocalZOrder(), 0);
    EXPECT_EQ(source->getUi().pLabEquName->getString(), "KechienDan");
    // The layer opens over the current page, unlike the gold button, which pushes a scene.
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
}

}  // namespace
