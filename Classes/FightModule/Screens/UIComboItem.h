#pragma once

#include "engine/Node.h"

namespace engine {
class Armature;
namespace ui {
class TextAtlas;
}  // namespace ui
}  // namespace engine

// One side's hit counter: a number inside an animation that replays with every hit.
class UIComboItem : public engine::Node {
public:
    static constexpr const char* kArmatureFile = "Image/AniCombo/AniCombo.ExportJson";
    static constexpr const char* kArmature = "AniCombo";

    static UIComboItem* create(bool isLeft);
    using Node::init;
    virtual bool init(bool isLeft);

    // Below 1 hides the item.
    void setComboCount(int count);
    void addComboCount();
    const char* getAnimationName() const;

    int getComboCount() const { return mCount; }
    engine::ui::TextAtlas* getNumber() const { return mNumber; }
    engine::Armature* getAnimation() const { return mAnimation; }

private:
    UIComboItem() = default;

    int mCount = 0;
    engine::ui::TextAtlas* mNumber = nullptr;
    engine::Armature* mAnimation = nullptr;
    bool mIsLeft = false;
};
