#pragma once

#include "engine/Node.h"

namespace engine {
class Layer;
}
namespace engine::ui {
class ImageView;
class TextAtlas;
}  // namespace engine::ui

struct tagUI_ChapterNode {
    engine::ui::ImageView* imgBuilding = nullptr;
    engine::ui::ImageView* imgTitle = nullptr;
    engine::ui::ImageView* imgStar = nullptr;
    engine::ui::ImageView* imgReward = nullptr;  // null while hidden
    engine::ui::ImageView* imgStarBack = nullptr;
    engine::ui::TextAtlas* atlasStarCount = nullptr;
    engine::ui::ImageView* imgSlash = nullptr;
    engine::ui::TextAtlas* atlasStarTotal = nullptr;
};

// One chapter on the campaign map: its building, title, star plaque and star-reward mark.
// Only draws and animates; the map decides where it stands and what a touch does.
class ChapterNode : public engine::Node {
public:
    static ChapterNode* create(int chapterId);
    using engine::Node::init;
    virtual bool init(int chapterId);

    // Shows got / total, got no more than total.
    void updateStarCount(int got, int total);
    void setEnabled(bool enabled);
    void updateStarReward(bool show);
    void onChapterClicked(bool pressed);

    void setLogicParent(engine::Layer* parent) { m_pLogicParent = parent; }
    engine::Layer* getLogicParent() const { return m_pLogicParent; }
    bool IsEnabled() const { return m_bEnabled; }
    int getChapterId() const { return m_nChapterId; }
    engine::ui::ImageView* getBuilding() const { return m_ui.imgBuilding; }
    engine::ui::ImageView* getChapterTitle() const { return m_ui.imgTitle; }
    const tagUI_ChapterNode& getUi() const { return m_ui; }

protected:
    ChapterNode() = default;
    ~ChapterNode() override = default;

private:
    void initUI();

    tagUI_ChapterNode m_ui;
    int m_nChapterId = -1;
    engine::Layer* m_pLogicParent = nullptr;
    bool m_bEnabled = false;
};
