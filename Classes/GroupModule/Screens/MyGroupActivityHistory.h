#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

class CustomScrollBar;
class MyGroupModel;

namespace engine {
namespace ui {
class Button;
class Layout;
}  // namespace ui
}  // namespace engine

struct tagUI_ActivityHistory {
    engine::ui::Widget* root = nullptr;
    engine::ui::ScrollView* scrollView = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::Layout* rowTemplate = nullptr;
    CustomScrollBar* scrollBar = nullptr;
};

// The prize hunt's past rounds, one row each with its number picture and its prizes. It
// reads what the guild model holds when it is first shown and sends nothing.
class MyGroupActivityHistory : public ModalLayer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIGang/UIGang_DragonList.ExportJson";
    static constexpr float kItemStep = 110.0f;

    static MyGroupActivityHistory* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Runs only once the close button is released: removes the window.
    void update(float dt) override;
    // Nothing here changes with the model.
    void updateSelf(void*) override {}

    const tagUI_ActivityHistory& getUi() const { return mUi; }

protected:
    MyGroupActivityHistory();
    ~MyGroupActivityHistory() override;

private:
    bool initUI();
    void updateUI();
    void updateNextFram(float dt);
    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);

    tagUI_ActivityHistory mUi;

    ScopedObservation<MyGroupModel> mObservation;
};
