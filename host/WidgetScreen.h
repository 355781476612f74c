#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

// The common widgets one at a time on a scene of their own, so the host can show each
// without the game's flow: "loading", "rules", "skill-tips", "buy-<kind>" (power, energy,
// move-power, coin), "head-bar-<type>" (0 to 41), "notice-board", "web-page", "formation",
// "hero-relation", "equip-fate" (the relation pop-up on a sword's first refine), "new-card"
// (a converted card), "rolling-numbers", "quantity-slider",
// "switch", "bag" (the bag screen over the player's item store), "buy-quantity" (5 left at
// 25 gold), "not-enough-gold", "card-head", "card-prize", "buff-node" (a trial buff card),
// "ani-button", the main city's "level-up" (the main hero's level celebrated) and "task"
// (the task screen, asking the game server for its list), the tutorial's "tutorial-line"
// (a dialogue line) and "tutorial-mask" (a mask step's layout), "hero" (the hero screen,
// over a sample roster when none came), "hero-list" (the hero list over the same roster),
// "line-up" (the line-up screen of the main city, over the same roster), "tactics" (the
// tactics screen as the main city opens it, asking the game server for its list),
// "tactics-materials" (that screen with its material picker open), "activity" (the activity
// screen as the main city opens it, asking for the activities) and "main-city", the main city
// scene itself over whatever the stores hold.
class WidgetScreen {
public:
    static constexpr const char* kMainCity = "main-city";
    static constexpr const char* kLineUp = "line-up";
    static constexpr const char* kTactics = "tactics";
    static constexpr const char* kActivity = "activity";
    static constexpr const char* kTacticsMaterials = "tactics-materials";

    // Null for a name it does not know.
    static engine::Scene* createScene(const std::string& name);
    static bool has(const std::string& name);
    static std::vector<std::string> names();
};
