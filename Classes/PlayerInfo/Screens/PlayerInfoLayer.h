#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "Widget/WidgetBinder.h"
#include "engine/ext/Control.h"

#include <optional>
#include <string>
#include <vector>

class ButtonSwitch;
class EditBoxEx;
class PlayerInfoModel;
struct MainParam;

namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class LoadingBar;
class Text;
class TextField;
}  // namespace ui
}  // namespace engine

// The panel's buttons, by the id each reports.
enum UI_PlayerInfo_Widget {
    Btn_infoClose = 0,
    Btn_modifyClose = 1,
    Btn_settingClose = 2,
    Btn_vipLv = 3,
    Btn_Card = 4,
    Btn_Change = 5,
    Btn_BackLogin = 6,
    Btn_Set = 7,
    Btn_GM = 8,
    Btn_Dice = 9,
    Btn_Cancel = 10,
    Btn_Sure = 11,
    Btn_Exchange = 12,
};

struct tagUI_PlayerInfo {
    engine::ui::Layout* root = nullptr;
    engine::ui::Layout* pnlHead = nullptr;
    engine::ui::ImageView* imgPlayer = nullptr;
    engine::ui::ImageView* imgChange = nullptr;
    engine::ui::ImageView* imgSet = nullptr;
    engine::ui::Button* btnVipLv = nullptr;
    engine::ui::Text* labName = nullptr;
    engine::ui::Text* labGang = nullptr;
    engine::ui::Text* labUid = nullptr;
    engine::ui::Text* labExp = nullptr;
    engine::ui::Text* labPowerCount = nullptr;
    engine::ui::Text* labEnergyCount = nullptr;
    engine::ui::Text* labPowerTime = nullptr;
    engine::ui::Text* labEnergyTime = nullptr;
    engine::ui::Text* labPowerTips = nullptr;
    engine::ui::Text* labEnergyTips = nullptr;
    engine::ui::Text* labPowerFull = nullptr;
    engine::ui::Text* labEnergyFull = nullptr;
    engine::ui::LoadingBar* barExp = nullptr;
    engine::ui::TextField* tfName = nullptr;
    engine::ui::Text* labPrice = nullptr;
    EditBoxEx* nameBox = nullptr;
    engine::ui::TextField* tfInput = nullptr;
    EditBoxEx* codeBox = nullptr;
    engine::ui::Text* labVer1 = nullptr;
};

// The modal panel about the player's own role: the information view, the modify-name
// view over it and the system settings view, all of one layout. Replies reach it through
// PlayerInfoModel, heard only while the panel is on the stage.
class PlayerInfoLayer : public ModalLayer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIInformation/UIInformation.ExportJson";
    static constexpr const char* kTipBackground = "Image/Icon/global/img_tishi_di.png";
    static constexpr int kRenamePriceRow = 10090;
    static constexpr int kNameLimitRow = 10140;
    // The names of the two edit boxes made over "TF_Name" and "TF_Input".
    static constexpr const char* kNameBox = "Edit_Name";
    static constexpr const char* kCodeBox = "Edit_Code";
    static constexpr int kSwitchMusic = 1001;
    static constexpr int kSwitchSound = 1002;

    // On the information view; the caller adds it to the running scene. Null on failure.
    static PlayerInfoLayer* create();
    // On the settings view, closing as a whole when that view closes.
    static PlayerInfoLayer* createSysSetLayer();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateSelf(void* param) override;

    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int id);
    void updateResTime(int seconds, bool isStamina);
    void setRoleName();
    void valueChanged(engine::Ref* sender, engine::ext::Control::EventType event);

    const tagUI_PlayerInfo& getUi() const { return mUi; }
    const std::vector<ButtonSwitch*>& getSettingSwitches() const { return mSettingSwitches; }
    bool isOpenOnSettings() const { return mOpenOnSettings; }

protected:
    PlayerInfoLayer();

private:
    void initUI();
    void initPlayerInfoView();
    void initModifyNameView();
    void initSystemSetView();
    void showExChangeReward();
    void placeVipBadge();
    void showStaminaRow(int value, int cap, int leftTime, bool isStamina);
    void openModifyName();
    void closeModifyName();
    void confirmName();
    void renamed();
    void askLogout();
    void openSettings();
    void closeSettings();
    void exchange();
    void showSwitches(bool shown);
    WidgetTouch buttonTouch(int id);

    tagUI_PlayerInfo mUi;
    MainParam* mMainParam;
    std::vector<std::string> mRandomNames;
    unsigned int mRandomNameIndex = 0;
    bool mOpenOnSettings = false;
    std::vector<ButtonSwitch*> mSettingSwitches;

    std::optional<ScopedObservation<PlayerInfoModel>> mObservation;
};
