/*
 * Declares a card node that keeps pointers to the widgets it builds, so that later calls can show,
 * hide or disable them without searching the tree. The widgets are built once, during init, from a
 * record that is not kept; only the difficulty, the flip angle and the shown resource id remain. A
 * flip runs through onCardClicked, orbitCallBack and showForamtion in that order, while
 * onBtnClicked goes to the owner.
 */
#pragma once

#include "TowerModule/TowerRecords.h"
#include "engine/Node.h"
#include "engine/ui/Widget.h"

class LayerOp;
class UIToolHeader;
namespace engine::ui {
class Button;
class ImageView;
class Layout;
class Text;
class Widget;
}  // namespace engine::ui

// The pointers are null until init has run. pHeroBg and single heads can stay null after it, so
// test those before use.
struct tagUI_Trail_Op_Node {
    engine::ui::ImageView* pImgTitle = nullptr;
    engine::ui::Widget* pHeroBg = nullptr;
    engine::ui::ImageView* pImgFrame = nullptr;
    engine::ui::ImageView* pImgHolder = nullptr;
    engine::ui::ImageView* pImgCard = nullptr;
    engine::ui::Text* pLabCaption = nullptr;
    engine::ui::Text* pLabScore = nullptr;
    engine::ui::ImageView* pImgStar = nullptr;
    engine::ui::Text* pLabStar = nullptr;
    engine::ui::ImageView* pImgLowerShade = nullptr;
    engine::ui::Text* pLabName = nullptr;
    engine::ui::Text* pLabLevel = nullptr;
    engine::ui::ImageView* pImgPower = nullptr;
    engine::ui::Text* pLabPower = nullptr;
    engine::ui::Button* pBtnChallenge = nullptr;
    engine::ui::ImageView* pImgFullShade = nullptr;
    // Indexed like the record's formation: entry j belongs to place j.
    UIToolHeader* pHeads[9] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
};

// One trial opponent card: the difficulty's title, the leading hero's card, what a win
// pays, the opponent's level, name and power and the challenge button; touching the card
// flips it to the nine-place line-up and back.
class OpNode : public engine::Node {
public:
    static constexpr const char* kHeroBgLayout = "Image/UINewtower/UINewtower_OpHeroBg.ExportJson";
    // Length of one half of the flip, not of the whole.
    static constexpr float kFlipSeconds = 0.3f;

    static OpNode* create(const tagUI_TOWER_OP_PARAM& record, LayerOp* owner);
    using engine::Node::init;
    // The using declaration above keeps the base's init overloads visible, which this one would
    // otherwise hide.
    virtual bool init(const tagUI_TOWER_OP_PARAM& record, LayerOp* owner);
    void onCardClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Runs at the halfway point, when the faces are swapped.
    void orbitCallBack();
    void showForamtion(bool show);
    void updateState(bool active);

    const tagUI_Trail_Op_Node& getUi() const { return m_ui; }
    int getHardLevel() const { return m_nHardLevel; }
    float getFlipAngle() const { return m_fFlipAngle; }
    // The resource id of the hero the card shows.
    int getShownResId() const { return m_nShownResId; }

protected:
    OpNode() = default;

private:
    void initUI(const tagUI_TOWER_OP_PARAM& record);
    void addRewardFace(const tagUI_TOWER_OP_PARAM& record);
    void addOpponentLines(engine::ui::Layout* layout, const tagUI_TOWER_OP_PARAM& record);
    void addHeads(const tagUI_TOWER_OP_PARAM& record);
    void addHeroCard(int resId);

    tagUI_Trail_Op_Node m_ui;
    int m_nHardLevel = 0;
    // May be null, in which case a challenge touch does nothing but play its sound.
    LayerOp* m_pParent = nullptr;
    float m_fFlipAngle = 0;
    // -1 when the line-up is empty or the monster's row is missing.
    int m_nShownResId = 0;
};
