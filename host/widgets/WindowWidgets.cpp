/*
 * Builds the table that maps widget names to functions making one window each. Nothing is created
 * while the table is built: a window comes into being when its entry's function is called. Most
 * entries just call a layer's create, while others first prepare what the window stands on: a
 * hand-made task, a chest set put in the shared TowerModel, or a smithy screen to hang the picker
 * on. Entries that depend on world answers carry their commands or a needs function beside the
 * maker.
 */
#include "widgets/WindowWidgets.h"

#include "ArenaModule/Screens/PvpAddLayer.h"
#include "FightModule/Screens/BlinkEffect.h"
#include "FriendModule/Screens/SceneFriend.h"
#include "GiftMall/Screens/GiftMallItemTipInfo.h"
#include "GroupModule/MyGroupController.h"
#include "GroupModule/Screens/MyGroupActivityHistory.h"
#include "GuideModule/Screens/AnimationLayer.h"
#include "HeroModule/HeroModel.h"
#include "MysteryShop/Screens/MysteryInterLayer.h"
#include "OperateActivity/OperateActModel.h"
#include "OperateActivity/Screens/OperateChooseLayer.h"
#include "SmithyModule/Screens/LayerAddMaterial.h"
#include "TowerModule/Screens/LayerTrailHero.h"
#include "TowerModule/Screens/LayerTrailReward.h"
#include "TowerModule/Screens/LayerTreasure.h"
#include "TowerModule/TowerModel.h"
#include "widgets/SmithyWidgets.h"

namespace {

// The history window as the guild activity opens it, once the world's history came.
engine::Node* guildActivityHistory() { return MyGroupActivityHistory::create(); }

// A task whose reward is one of three, as the operations screen's choice window shows it.
engine::Node* operationsChoice() {
    // The task is filled in by hand, so its table entry names no world command.
    OPERATE_ACT_INFO_ITEM task;
    task.id = 7011;
    task.tips = "Pick one reward";
    task.check = 1;
    task.rewards = {{1001, 2}, {1002, 1}, {3001, 3}};
    return OperateChooseLayer::create(task);
}

// The smithy on the Blade's war-horse with its material picker open.
engine::Node* smithyMaterials() {
    engine::Node* smithy = smithyWidget();
    // Without a smithy there is nothing to hang the picker on, so the null goes back to the caller
    // before addChild could be reached through it.
    if (smithy == nullptr) return nullptr;
    const HeroParam* blade = HeroModel::getInstance()->searchHeroById(2);
    // Hero 2 comes from the shared HeroModel, so the role's heroes must be loaded first; when the
    // hero is absent the picker is asked for with -1.
    const int horse = blade != nullptr ? blade->warhorse : -1;
    // The callback is empty, so confirming a choice changes nothing here. If no picker is made,
    // the bare smithy is still returned.
    if (engine::Node* picker =
            LayerAddMaterial::create(horse, [](const std::vector<tagSelectedMaterialParam>&, bool) {}, {})) {
        // As a child of the smithy the picker travels with it, and the single node returned shows
        // both.
        smithy->addChild(picker, 10);
    }
    return smithy;
}

}  // namespace

std::vector<NamedWidget> windowWidgets() {
    // Each row gives name, description and maker, then optionally the world commands and a needs
    // function. The empty braces in smithy-materials hold the commands' place so that smithyNeeds
    // lands in the next one. The casts make each lambda return engine::Node* itself rather than
    // its layer's own pointer type.
    return {
        {"arena-purchase", "the arena's challenge purchase pop-up",
         [] { return static_cast<engine::Node*>(PvpAddLayer::create()); }},
        {"gift-mall-tip", "the gift mall's package tip over a sample package",
         [] {
             return static_cast<engine::Node*>(
                 GiftMallItemTipInfo::create("Starter chest", "Five scrolls and two ores"));
         }},
        {"guild-activity-history", "the guild activity's history window over the world's history",
         guildActivityHistory, {MyGroupController::kHistory}},
        {"operations-choice", "the operations task's choice of rewards", operationsChoice},
        {"trial-hero-picker", "the trial's hero picker over the role's heroes",
         [] { return static_cast<engine::Node*>(LayerTrailHero::create()); }},
        {"trial-chest", "the trial's chest floor reward window",
         [] { return static_cast<engine::Node*>(LayerTrailReward::create()); }},
        {"trial-treasure", "the trial treasure's chests, the sample table's first set",
         [] {
             // The chest set the trial's chest floor leaves waiting: the sample table's first.
             TowerModel::getInstance()->setTreasureTriggered(1);
             // Created only after the set is stored in the model, which keeps the value once the
             // window is made.
             return static_cast<engine::Node*>(LayerTreasure::create());
         }},
        {"skill-flash", "a fight skill's flash over the screen",
         [] { return static_cast<engine::Node*>(BlinkEffect::create()); }},
        {"smithy-materials", "the smithy with its material picker open (chosen)", smithyMaterials, {}, smithyNeeds},
        {"mystery-shop-entrance", "the mystery shop's entrance pop-up",
         [] { return static_cast<engine::Node*>(MysteryInterLayer::create()); }},
        {"friends-scene", "the friends scene", [] { return static_cast<engine::Node*>(SceneFriend::create()); }},
        // A tutorial step's story animation, on the sample one; it closes itself at its end.
        {"tutorial-animation", "a tutorial step's story animation, on the sample one",
         [] { return static_cast<engine::Node*>(AnimationLayer::create("AniStorySample", "play")); }},
    };
}
