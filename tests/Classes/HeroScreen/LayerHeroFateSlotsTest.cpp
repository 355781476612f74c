/*
 * These tests drive the hero screen through its fate row: icon choice, sort order, slot layout,
 * the relation popup and the screens a slot touch pushes. The fixture writes small tables to the
 * package root, fills the hero store, opens the screen on one hero and then reads the panel's
 * children or calls the touch handlers directly. Screen changes are deferred, so a test runs
 * frames between an action and its check. The tables and the store must be in place before the
 * screen opens.
 */
#include "HeroFate/Screens/LayerHeroFate.h"
#include "HeroModule/Screens/LayerHeroGrowResult.h"
#include "HeroRelation/HeroRelationModel.h"
#include "HeroRelation/Screens/HeroRelationScene.h"
#include "HeroScreenWorld.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Widget/HeroShow/LayerHeroRelation.h"
#include "engine/ui/Layout.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kEmptySlot = "Image/Icon/global/btn_yuanfen_1_1.png";

// A plain attribute and its Coe form share one icon, so hp and hpCoe both give 10004. The empty
// name and a name with no icon give 0.
TEST(LayerHeroFateSlotIcons, IconIdByAttributeName) {
    const struct {
        const char* name;
        int icon;
    } cases[] = {{"hp", 10004},     {"hpCoe", 10004}, {"atk", 10001},    {"atkCoe", 10001}, {"pdd", 10002},
                 {"pddCoe", 10002}, {"mdd", 10003},   {"mddCoe", 10003}, {"", 0},           {"speed", 0}};
    for (const auto& c : cases) EXPECT_EQ(LayerHero::getHeroFateIconId(c.name), c.icon) << c.name;
}

// relationId holds the input index, so the result shows where each entry went. Active entries come
// first by ascending partner: index 4 (partner 1), then 2 (partner 5). The inactive ones follow as
// 1 and 3 (both partner 3) and 0 (partner 9). Indices 1 and 3 tie and must keep their input order,
// which an unstable sort would not guarantee.
TEST(LayerHeroFateSlotIcons, ActiveFirstThenPartnerKeepingEqualKeys) {
    std::vector<fateAttri> fates(5);
    const int partners[] = {9, 3, 5, 3, 1};
    const bool active[] = {false, false, true, false, true};
    for (int i = 0; i < 5; ++i) {
        fates[i].relationId = i;
        fates[i].fateHero = partners[i];
        fates[i].isActive = active[i];
    }
    LayerHero::sortFates(fates);
    std::vector<int> order;
    for (const fateAttri& fate : fates) order.push_back(fate.relationId);
    EXPECT_EQ(order, (std::vector<int>{4, 2, 1, 3, 0}));
}

// Hero 2001 has the partners 2002 (attack) and 3003 (hit points); its relations take
// effect at advance levels 1 and 3.
class LayerHeroFateSlotsTest : public HeroScreenWorld {
protected:
    static constexpr int kHero = 2;

    LayerHeroFateSlotsTest() {
        tables.writePackageTable(DATA_CHARACTER,
                                 "id,tagTyp,atkTyp,jobType,sexTyp,apt,fateHero2,fateHero\n1001,1,1,1,0,9,-1,-1\n"
                                 "2001,2,1,3,1,7,2002|3003,2002\n2002,2,2,2,0,5,-1,-1\n41017,1,1,4,0,6,-1,-1\n");
        tables.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10113,40\n10114,45\n10138,1|3\n");
        // The row for partner 3003 is written before the one for 2002, so the expected slot order,
        // attack icon first, does not follow the order of this table.
        tables.writePackageTable(DATA_HERO_RELATION,
                                 "id,type,level,fateHero,hero,dec,dec2,nextDec,name,value,skill,hpCoe,atkCoe,pddCoe\n"
                                 "2001101,1,1,3003,2001,d,e,n,Oath,0,-1,0.1,0,0\n"
                                 "2001201,1,1,2002,2001,d,e,n,Bond,0,-1,0,0.1,0\n");
        // This is EXPECT and not ASSERT because gtest's fatal assertions return from the enclosing
        // function, which does not compile in a constructor.
        EXPECT_TRUE(
            support::writeLayout(tables.packageRoot() + LayerHeroRelation::kLayoutFile, support::fateUpLayout()));
    }
    // The relation model is a singleton, so it is destroyed here to keep one test's relations from
    // reaching the next.
    ~LayerHeroFateSlotsTest() override { HeroRelationModel::destroyInstance(); }

    // The advance level goes to hero 2 only. The partner is instance 3 of template kArcher; tests
    // that look it up must keep the instance id and the template id apart.
    static void ownBlade(int advance, bool withPartner) {
        Json::Value heroes = list({mainHero(kMain, 30), hero(kHero, kBlade, 10, 3, advance)});
        if (withPartner) heroes.append(hero(3, kArcher));
        store()->initData(heroes);
    }
    // Gives one entry for each child of the panel, in child order, with an empty string where
    // there is no main icon. The length of the result therefore checks the number of slots too.
    static std::vector<std::string> slotIcons(const LayerHero* layer) {
        std::vector<std::string> icons;
        for (engine::Node* child : layer->getUi().mainFatePanel->getChildren()) {
            auto* slot = dynamic_cast<UIToolHeader*>(child);
            icons.push_back(slot != nullptr && slot->getMainIcon() != nullptr ? slot->getMainIcon()->getTextureName()
                                                                              : "");
        }
        return icons;
    }
    // Counts direct children only, so a popup on the scene is not counted for the layer inside it,
    // and the other way round.
    static int relationPopups(const engine::Node* parent) {
        int found = 0;
        for (engine::Node* child : parent->getChildren()) found += dynamic_cast<LayerHeroRelation*>(child) != nullptr;
        return found;
    }
};

TEST_F(LayerHeroFateSlotsTest, MainHeroShowsItsFateListAndEmptySlots) {
    own(1);
    store()->searchHeroById(kMain)->fateList = {7, 9};
    LayerHero* layer = open(kMain);
    ASSERT_NE(layer, nullptr);
    // Opening the screen already makes five slots, as the next test shows. Five are still expected
    // after this second update, so it has to replace the row, not add to it.
    layer->updateFateUI();
    EXPECT_EQ(slotIcons(layer),
              (std::vector<std::string>{ResourceUtils::getFateIconPath(7), ResourceUtils::getFateIconPath(9),
                                        kEmptySlot, kEmptySlot, kEmptySlot}));
    EXPECT_TRUE(layer->getUi().mainHeroBtnBar->isVisible());
    EXPECT_FALSE(layer->getUi().heroBtnBar->isVisible());
    EXPECT_EQ(layer->getUi().mainFateImage->getTextureName(), "Image/UIArray/Image/img_zhujueyuanfen.png");
}

TEST_F(LayerHeroFateSlotsTest, SlotsSitCentredInThePanel) {
    own(1);
    LayerHero* layer = open(kMain);
    ASSERT_NE(layer, nullptr);
    const auto& slots = layer->getUi().mainFatePanel->getChildren();
    // The size is asserted first because the loop below indexes five slots.
    ASSERT_EQ(slots.size(), 5u);
    const engine::Size panel = layer->getUi().mainFatePanel->getContentSize();
    const int width = static_cast<int>(slots[0]->getBoundingBox().size.width);
    // Five slots with four gaps of 2 are centred and the margin is cut to a whole number. With a
    // panel 401 wide and slots of 60, (401 - 300 - 8) / 2 is 46.5, so left is 46 and the slots
    // start at 46, 108, 170, 232 and 294.
    const int left = static_cast<int>((panel.width - 5 * width - 4 * 2) / 2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(slots[i]->getPositionX(), static_cast<float>(i * (width + 2) + left)) << i;
        EXPECT_FLOAT_EQ(slots[i]->getPositionY(), static_cast<float>(static_cast<int>(panel.height / 2)));
        EXPECT_FLOAT_EQ(slots[i]->getScale(), 0.8f);
    }
}

// Relations fill the first slots and the rest stay without an icon. The quench row decides the
// length of the row: six slots with no row or with fate 1, five with fate 0. Owning partner 2002
// at advance level 1 changes the attack icon from its _1 picture to the plain fate icon, while
// partner 3003 is not owned and keeps the _1 picture.
TEST_F(LayerHeroFateSlotsTest, HeroSlotsBySortedRelations) {
    const struct {
        const char* quench;
        bool partner;
        std::vector<std::string> icons;
    } cases[] = {
        {"id,fate\n", false, {"Image/Icon/Fate/10001_1.png", "Image/Icon/Fate/10004_1.png", "", "", "", ""}},
        {"id,fate\n200130,0\n", false, {"Image/Icon/Fate/10001_1.png", "Image/Icon/Fate/10004_1.png", "", "", ""}},
        {"id,fate\n200130,1\n",
         true,
         {ResourceUtils::getFateIconPath(10001), "Image/Icon/Fate/10004_1.png", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        tables.writePackageTable(DATA_QUENCH, c.quench);
        // Dropping the manager after the rewrite makes the next use build a new one, so quench
        // rows from the previous case cannot carry over.
        DataManager::destroyInstance();
        ownBlade(1, c.partner);
        LayerHero* layer = open(kHero);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(slotIcons(layer), c.icons) << c.quench;
        EXPECT_FALSE(layer->getUi().mainHeroBtnBar->isVisible());
        EXPECT_TRUE(layer->getUi().heroBtnBar->isVisible());
    }
}

// Both conditions are needed: level 3 without the partner and level 2 with it each give no popup.
// Here the check is called directly and the popup lands on the layer itself.
TEST_F(LayerHeroFateSlotsTest, AdvanceToAnActivationLevelWithAnOwnedPartnerOpensThePopup) {
    const struct {
        int advance;
        bool partner;
        int popups;
    } cases[] = {{3, true, 1}, {3, false, 0}, {2, true, 0}};
    for (const auto& c : cases) {
        ownBlade(c.advance, c.partner);
        LayerHero* layer = open(kHero);
        ASSERT_NE(layer, nullptr);
        layer->checkHeroFate();
        EXPECT_EQ(relationPopups(layer), c.popups) << c.advance << " " << c.partner;
        // The static query must agree with the popup in each case, so the two cannot drift apart.
        EXPECT_EQ(LayerHero::isFateActivatedAt(*store()->searchHeroById(kHero)), c.popups == 1);
    }
}

TEST_F(LayerHeroFateSlotsTest, ClosingTheAdvanceWindowOpensThePopupOnTheRunningScene) {
    const struct {
        int heroId;
        int advance;
        bool partner;
        // In the last case the advance level 1 still belongs to hero 2, but the window is opened
        // for the main hero, who must get no popup even though the partner is owned.
        int popups;
    } cases[] = {{kHero, 3, true, 1}, {kHero, 2, true, 0}, {kHero, 3, false, 0}, {kMain, 1, true, 0}};
    for (const auto& c : cases) {
        ownBlade(c.advance, c.partner);
        LayerHero* layer = open(c.heroId);
        ASSERT_NE(layer, nullptr);
        LayerHeroAdvance* window = LayerHeroAdvance::create(c.heroId);
        ASSERT_NE(window, nullptr);
        window->show(layer, 0);
        window->onMaskTouched(engine::ui::Widget::TouchEventType::ENDED);
        frame();
        EXPECT_EQ(relationPopups(running()), c.popups) << c.heroId << " " << c.advance << " " << c.partner;
        // The popup belongs to the running scene on this path, so finding one under the layer
        // would mean it was attached to the wrong parent.
        EXPECT_EQ(relationPopups(layer), 0);
    }
}

// A touch on a fate slot pushes, on the next frame, the fate screen for the main hero
// (when fates are open at its level) and the relation screen for another hero.
TEST_F(LayerHeroFateSlotsTest, ASlotTouchPushesTheFateOrTheRelationScreen) {
    const struct {
        int heroId;
        int mainLevel;
        const char* pushed;
    } cases[] = {{kMain, 30, "fate"}, {kMain, 10, "none"}, {kHero, 10, "relation"}};
    for (const auto& c : cases) {
        // The limit of 20 lies between the main hero levels 30 and 10 used in the cases. The third
        // case has level 10 as well and still pushes the relation screen, so the limit does not
        // hold for other heroes.
        tables.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10028,20\n");
        DataManager::destroyInstance();
        store()->initData(list({mainHero(kMain, c.mainLevel), hero(kHero, kBlade, 10, 3, 1)}));
        LayerHero* layer = open(c.heroId);
        ASSERT_NE(layer, nullptr);
        engine::Scene* heroScene = running();
        const auto& slots = layer->getUi().mainFatePanel->getChildren();
        ASSERT_FALSE(slots.empty());
        layer->onBtnFateClicked(slots[0], engine::ui::Widget::TouchEventType::BEGAN, 0);
        layer->onBtnFateClicked(slots[0], engine::ui::Widget::TouchEventType::ENDED, 0);
        // The handler must not change scenes while the touch is being handled; the push only shows
        // after the frames below.
        EXPECT_EQ(running(), heroScene);
        frame();
        frame();
        const std::string pushed = dynamic_cast<SceneHeroFate*>(running()) != nullptr       ? "fate"
                                   : dynamic_cast<HeroRelationScene*>(running()) != nullptr ? "relation"
                                   : running() == heroScene                                 ? "none"
                                                                                            : "other";
        EXPECT_EQ(pushed, c.pushed) << c.heroId << " " << c.mainLevel;
        // A refused touch has to leave a tip, so the player is not left without an answer.
        if (pushed == "none") {
            EXPECT_FALSE(takeTip().empty());
        }
        if (auto* relations = dynamic_cast<HeroRelationScene*>(running())) {
            ASSERT_NE(relations->getLayer(), nullptr);
        }
        // Popping only after a push brings the hero scene back for the next case. Without the
        // condition, the refused case would pop the hero scene itself.
        if (running() != heroScene) engine::Director::getInstance()->popScene();
        frame();
    }
}

// The relation screen pushed from here hands an owned partner back: this screen shows it
// once the relation screen has popped.
TEST_F(LayerHeroFateSlotsTest, AnOwnedPartnerTappedOnTheRelationScreenIsShownHere) {
    ownBlade(1, true);
    LayerHero* layer = open(kHero);
    ASSERT_NE(layer, nullptr);
    engine::Scene* heroScene = running();
    layer->onBtnFateClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, 0);
    frame();
    frame();
    auto* relations = dynamic_cast<HeroRelationScene*>(running());
    ASSERT_NE(relations, nullptr);
    ASSERT_NE(relations->getLayer(), nullptr);
    // The relation screen is given the partner's template id, while the hero screen must end up on
    // instance 3, the one ownBlade created from that template.
    relations->getLayer()->onBtnClick(nullptr, engine::ui::Widget::TouchEventType::ENDED, RELATION_BTN_HERO, kArcher);
    EXPECT_EQ(layer->getCurHeroId(), kHero) << "not before the next frame";
    frame();
    frame();
    EXPECT_EQ(running(), heroScene);
    EXPECT_EQ(layer->getCurHeroId(), 3);
}

}  // namespace
