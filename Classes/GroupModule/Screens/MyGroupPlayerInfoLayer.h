#pragma once

#include "GroupModule/MyGroupTypes.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/Widget.h"

class MyGroupModel;

namespace engine {
namespace ui {
class Button;
class ImageView;
class Text;
}  // namespace ui
}  // namespace engine

struct tagUI_GroupPlayerInfo {
    engine::ui::Widget* root = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::Button* btnPromote = nullptr;
    engine::ui::Button* btnReduce = nullptr;
    engine::ui::Button* btnOut = nullptr;
    engine::ui::Button* btnForm = nullptr;
    engine::ui::Button* btnZhuanrang = nullptr;
    engine::ui::Text* labPower = nullptr;
    engine::ui::Text* labContribution = nullptr;
    engine::ui::Text* labJob = nullptr;
    engine::ui::Text* labPlayerName = nullptr;
    engine::ui::Text* labLogin = nullptr;
    engine::ui::ImageView* imgVip = nullptr;
};

enum GROUP_INFOLAYER_CALLBACK : int {
    GROUP_INFOLAYER_CLOSE = 0,
    GROUP_INFOLAYER_REDUCE = 1,
    GROUP_INFOLAYER_PROMOTE = 2,
    GROUP_INFOLAYER_OUT = 3,
    GROUP_INFOLAYER_ZHUANRANG = 4,
    GROUP_INFOLAYER_FORM = 5,
};

// One guild member: head, line-up and figures, and the actions the viewer's post allows
// on that member. It closes after every action the server accepts.
class MyGroupPlayerInfoLayer : public ModalLayer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIGang/UIGang_information.ExportJson";
    static constexpr int kLineupPanels = 6;

    // Null for a uid that is not in the member list (logged) or a layout that is missing.
    static MyGroupPlayerInfoLayer* create(int uid);
    void updateSelf(void* param) override;

    const tagUI_GroupPlayerInfo& getUi() const { return mUi; }

protected:
    MyGroupPlayerInfoLayer();
    ~MyGroupPlayerInfoLayer() override;

private:
    using ModalLayer::init;
    bool init(int uid);
    bool initUI();
    void initTextUI();
    void initToolUI();
    void intAutyUI();
    void setPowerType();
    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type, GROUP_INFOLAYER_CALLBACK tag);
    void confirm(int textId, void (*send)(int uid));

    tagUI_GroupPlayerInfo mUi;
    // A copy: a guild reply or push may rebuild the model's list while the pop-up is open.
    PlayerInfo mInfo;
    int mUid = 0;

    ScopedObservation<MyGroupModel> mObservation;
};
