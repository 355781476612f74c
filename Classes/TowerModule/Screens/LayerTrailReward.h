#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <map>
#include <vector>

class LayerTrail;
class TowerModel;
class UIToolHeader;
namespace engine {
class Armature;
}
namespace engine::ui {
class Layout;
}

// The trial chest floor's reward: a darkened screen with a congratulation animation and a
// blinking hint; when the reply comes the items won line up in the middle and pop in one
// after another. A touch anywhere closes it and hands back to the trial screen.
class LayerTrailReward : public engine::LayerColor, public Observer {
public:
    static constexpr const char* kAnimationFile = "Image/Anitupo1/Anitupo1.ExportJson";
    static constexpr const char* kCloseKey = "LayerTrailReward::update";
    static constexpr float kSlotWidth = 127.0f;

    static LayerTrailReward* create();
    bool init() override;
    void setParent(LayerTrail* owner) { m_pParent = owner; }
    void onLayerTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void updateSelf(void* param) override;
    void playItemAnimation(engine::Node* node, int index);

    engine::ui::Layout* getTouchPanel() const { return m_pTouchPanel; }
    engine::Armature* getAnimation() const { return m_pAnimation; }
    const std::vector<UIToolHeader*>& getItems() const { return m_vcItems; }

protected:
    LayerTrailReward();
    ~LayerTrailReward() override;

private:
    void initUI();
    void showTouchContinue();
    void showItems(const std::map<int, int>& items);

    engine::ui::Layout* m_pTouchPanel = nullptr;
    engine::Armature* m_pAnimation = nullptr;
    LayerTrail* m_pParent = nullptr;
    std::vector<UIToolHeader*> m_vcItems;

    ScopedObservation<TowerModel> mObservation;
};
