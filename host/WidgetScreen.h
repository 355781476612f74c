#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {
class Scene;
}


// The common widgets and screens one at a time on a scene of their own, so the host can
// show each without the game's flow, over the role of a world; `list`
// names them all with a line on what each shows (`vardel --list-widgets`).
class WidgetScreen {
public:
    static constexpr const char* kMainCity = "main-city";
    static constexpr const char* kLineUp = "line-up";
    static constexpr const char* kTactics = "tactics";
    static constexpr const char* kActivity = "activity";
    static constexpr const char* kTacticsMaterials = "tactics-materials";

    // A stage that makes the widget once it runs (a widget that is a scene replaces it in
    // that frame), over the role and what else the widget shows, as the game takes them from
    // a world's answers (their texts under their commands). Null for a name it does not
    // know, and, with a line naming the command and why, for an answer the world does not
    // give or one the game does not take.
    static engine::Scene* createScene(const std::string& name, const std::map<int, std::string>& answers);
    static bool has(const std::string& name);
    struct Listed {
        std::string name;
        std::string about;  // one line on what it shows
    };
    // Every name, in name order.
    static std::vector<Listed> list();
};
