#pragma once

#include "TowerModule/TowerRecords.h"
#include "engine/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
class Layer;
}
namespace engine::ui {
class ImageView;
class Text;
}  // namespace engine::ui

struct tagUI_Rank_Node {
    engine::ui::ImageView* imgRank = nullptr;
    engine::ui::Text* txtRank = nullptr;
    engine::ui::Text* txtName = nullptr;
    engine::ui::Text* txtFloor = nullptr;
    engine::ui::ImageView* imgLine = nullptr;
};

// One row of the tower and trial rankings: the place (a medal for the first three), the
// player's figure as a touchable icon, the nickname and the best floor. A tap on the icon
// asks the ranking window for that player's line-up.
class RankNode : public engine::Node {
public:
    static RankNode* create(engine::Layer* owner, tagRankingData* data);
    using engine::Node::init;
    virtual bool init(engine::Layer* owner, tagRankingData* data);
    void onPlayerClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType event, int index);
    void onBtnClicked(engine::Ref*, engine::ui::Widget::TouchEventType, int) {}

    const tagUI_Rank_Node& getUi() const { return m_ui; }

protected:
    RankNode() = default;

private:
    void initUI(const tagRankingData& data);

    tagUI_Rank_Node m_ui;
    engine::Layer* m_pParent = nullptr;
};
