#pragma once

#include "engine/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {
class Button;
class Layout;
class ListView;
}  // namespace ui
}  // namespace engine

struct tagUI_AllPvp {
    engine::ui::Layout* root = nullptr;
    engine::ui::ListView* list = nullptr;
    engine::ui::Button* entryTemplate = nullptr;
};

// The hub of the player-versus-player modes: one entry per mode of the show table, open
// from its function level on. Open entries lead to the ranked arena and to plunder.
class AllPvpLayer : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "Image/UIJingjichang/UIArena_di.ExportJson";
    static constexpr int kArenaMode = 1;
    static constexpr int kPlunderMode = 2;

    static AllPvpLayer* create();
    bool init() override;
    void onExit() override;

    // Whether the main hero has reached the function level's "avlLv", kept in `openLevel`;
    // without the row nothing opens and `openLevel` stays.
    static bool openLv(int functionLevelId, int& openLevel);
    void onEntry(engine::Ref* sender, engine::ui::Widget::TouchEventType type, bool open, int id, int openLevel);

    const tagUI_AllPvp& ui() const { return mUi; }

private:
    AllPvpLayer() = default;

    void initUI();
    void setListView();

    tagUI_AllPvp mUi;
};
