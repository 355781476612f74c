#pragma once

#include "UpgradeModule/IUpgradeView.h"
#include "UpgradeModule/UpgradeTypes.h"
#include "UpgradeModule/tagUI_Upgrade.h"
#include "engine/DeviceClock.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <string>

class IUpgradeOwner;

// The hot update's screen: the checking text, the prompts the update controller asks
// for, download progress with percentage and speed, every status as a text line, and
// the hand-back to the login screen once there is nothing (more) to update. Every
// refusing button ends the game. It works without its layout, showing nothing.
class LayerUpgrade : public engine::Layer, public IUpgradeView {
public:
    enum UI_Upgrade_Widget {
        BTN_NPC_OK = 0,
        BTN_NPC_CANCEL = 1,
        BTN_NPC_WAIT = 2,
        BTN_NPC_EXIT = 3,
        BTN_NPC_RETRY = 4,
        BTN_NPC_NO = 5,
        BTN_NPC_CONTINUE = 6,
        BTN_NPC_EXIT_2 = 7,
    };

    static constexpr const char* kLayoutFile = "Image/UIUpgrade/UIUpgrade.ExportJson";

    static LayerUpgrade* create();
    ~LayerUpgrade() override;
    bool init() override;
    void update(float dt) override;

    void setParent(IUpgradeOwner* parent) { m_pParent = parent; }
    void checkUpgrade();
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, UI_Upgrade_Widget id);

    void onError(ErrorCode code) override;
    void onProgress(float percent) override;
    void onForceUpgrade(long size) override;
    void onDownloadUnfinished(long remaining) override;
    void onFullUpgrade() override;
    void onUpgradeDone(ErrorCode code);
    void onSuccess();

    // A byte count as a short size text: "999KB", "0.9M", "1.5M".
    static std::string b2km(long bytes);

protected:
    LayerUpgrade();

private:
    void initUI();
    void moveProgressMarker(float percent);
    void recheckNextFrame(const std::string& key);

    tagUI_Upgrade mUI;
    IUpgradeOwner* m_pParent = nullptr;
    ErrorCode m_nReserveCode = FILE_CREATE_FAILED;
    long mPackageSize = 0;
    engine::TimeValue mLastProgressTime;
    float mLastPercent = 0.0f;
};
