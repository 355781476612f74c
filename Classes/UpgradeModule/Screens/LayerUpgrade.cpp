#include "UpgradeModule/Screens/LayerUpgrade.h"

#include "ToolModule/CustomPop.h"
#include "UpgradeModule/IUpgradeOwner.h"
#include "UpgradeModule/Package/UpgradeManager.h"
#include "UpgradeModule/UpgradeController.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <sstream>

using engine::ui::Text;
using engine::ui::Widget;

namespace {

const char* const kRecheckAfterUpdateKey = "LayerUpgrade::onUpgradeDone";
const char* const kRecheckAfterWaitKey = "LayerUpgrade::onBtnClicked";
const float kNoProgress = 0.000001f;

const int kTextChecking = 10274;
const int kTextStateReady = 20033;
const int kTextDownloading = 20045;
const int kTextFullPackage = 20047;

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// The status line of a code; codes without one clear the line.
int statusTextOf(ErrorCode code) {
    switch (code) {
        case FILE_CREATE_FAILED: return 20036;
        case VERSION_CHECK_FAILED: return 20037;
        case ALREADY_LATEST: return 20038;
        case UNZIP_FAILED: return 20042;
        case CHECKING_PACKAGE: return 20039;
        case PACKAGE_DIGEST_WRONG: return 20040;
        case UNZIP_STARTED: return 20041;
        case PATCH_READY: return 20043;
        case RESOURCES_UPDATED: return 20044;
        default: return 0;
    }
}

void show(engine::Node* node, bool visible) {
    if (node != nullptr) node->setVisible(visible);
}

void setText(Text* label, const std::string& text) {
    if (label != nullptr) label->setString(text);
}

void useUiFont(Text* label) {
    if (label != nullptr) label->setFontName(SystemUtils::getFontFileName());
}

void dressText(Text* label, const engine::Color3B& colour, const engine::Color3B& outline) {
    if (label == nullptr) return;
    useUiFont(label);
    label->setTextColor(engine::Color4B(colour, 255));
    setTextAddStroke(label, outline, 2.0f);
}

}  // namespace

LayerUpgrade* LayerUpgrade::create() { return engine::createInitialised(new LayerUpgrade()); }

LayerUpgrade::LayerUpgrade() : mLastProgressTime(engine::DeviceClock::now()) {
    UpgradeController::getInstance()->setUpgradeView(this);
}

LayerUpgrade::~LayerUpgrade() { UpgradeController::detachUpgradeView(this); }

bool LayerUpgrade::init() {
    if (!Layer::init()) return false;
    initUI();
    return true;
}

void LayerUpgrade::initUI() {
    mUI.pRoot = ScreenFrame("LayerUpgrade", kLayoutFile).unfitted().addTo(this);
    // Without its layout the screen has nothing to show.
    if (mUI.pRoot == nullptr) return;
    Widget* root = mUI.pRoot;
    const auto hide = [](Widget* panel) { panel->setVisible(false); };
    const auto onTouch = [this](UI_Upgrade_Widget id) {
        return [this, id](engine::Ref* sender, Widget::TouchEventType type) { onBtnClicked(sender, type, id); };
    };
    const engine::Color3B white(255, 255, 255);
    const engine::Color3B darkRed(129, 0, 0);
    const auto promptText = [white, darkRed](Text* label) { dressText(label, white, darkRed); };

    bindChildWidgets(root, {
                               {"Pnl_Npc", &mUI.pPnlNpc, hide},
                               {"Pnl_Disconnected", &mUI.pPnlDisconnected, hide},
                               {"Pnl_Npc_2", &mUI.pPnlNpc2, hide},
                               {"Pnl_Npc_1", &mUI.pPnlNpc1, hide},
                               {"Pnl_Progress", &mUI.pPnlProgress, hide},
                               {"Lab_Checking", &mUI.pLabChecking,
                                [](Text* label) {
                                    useUiFont(label);
                                    label->setString(commonText(kTextChecking));
                                    label->setVisible(true);
                                }},
                           });
    bindWidgets(root,
                {
                    {"Lab_Content", &mUI.pLabContent, promptText},
                    {"Lab_Content_0", &mUI.pLabContent0, promptText},
                    // The retry prompt's text: the outline of the others, a colour of its own.
                    {"Lab_Content_1", &mUI.pLabContent1,
                     [promptText](Text* label) {
                         promptText(label);
                         label->setTextColor(engine::Color4B(232, 222, 181, 255));
                     }},
                    {"Lab_Size", &mUI.pLabSize,
                     [](Text* label) { dressText(label, engine::Color3B(142, 239, 63), engine::Color3B(0, 47, 45)); }},
                    {"Btn_Npc_OK", &mUI.pBtnOk, nullptr, onTouch(BTN_NPC_OK)},
                    {"Btn_Npc_Cancel", &mUI.pBtnCancel, nullptr, onTouch(BTN_NPC_CANCEL)},
                    {"Btn_Npc_Retry", &mUI.pBtnRetry, nullptr, onTouch(BTN_NPC_RETRY)},
                    {"Btn_Npc_No", &mUI.pBtnNo, nullptr, onTouch(BTN_NPC_NO)},
                    {"Img_Progress_Bg", &mUI.pImgProgressBg},
                    {"ProgressBar_23", &mUI.pProgressBar, [](engine::ui::LoadingBar* bar) { bar->setPercent(0.0f); }},
                    {"Lab_State", &mUI.pLabState,
                     [](Text* label) {
                         useUiFont(label);
                         label->setString(commonText(kTextStateReady));
                     }},
                    {"Lab_Speed", &mUI.pLabSpeed,
                     [](Text* label) {
                         useUiFont(label);
                         label->setVisible(false);
                     }},
                    {"Img_Pop_Progress_Bg", &mUI.pImgPopProgressBg},
                    {"Lab_Percent", &mUI.pLabPercent, useUiFont},
                });
    bindChildWidgets(mUI.pPnlNpc2, {
                                       {"Lab_Content_1", &mUI.pLabUnfinished, useUiFont},
                                       {"Btn_Npc_Continue", &mUI.pBtnContinue, nullptr, onTouch(BTN_NPC_CONTINUE)},
                                       {"Btn_Npc_Exit_2", &mUI.pBtnExit2, nullptr, onTouch(BTN_NPC_EXIT_2)},
                                   });
    bindChildWidgets(mUI.pPnlNpc1, {
                                       {"Btn_Npc_Exit", &mUI.pBtnExit, nullptr, onTouch(BTN_NPC_EXIT)},
                                       {"Btn_Npc_Wait", &mUI.pBtnWait, nullptr, onTouch(BTN_NPC_WAIT)},
                                   });
}

void LayerUpgrade::checkUpgrade() {
    engine::log("++++++++++ [LayerUpgrade] checkUpgrade ++++++++++");
    show(mUI.pLabChecking, true);
    show(mUI.pPnlProgress, false);
    UpgradeController::getInstance()->checkUpgrade();
}

void LayerUpgrade::onBtnClicked(engine::Ref*, Widget::TouchEventType type, UI_Upgrade_Widget id) {
    if (type != Widget::TouchEventType::ENDED) return;
    switch (id) {
        case BTN_NPC_OK:
            UpgradeController::getInstance()->upgrade();
            show(mUI.pPnlNpc, false);
            break;
        case BTN_NPC_WAIT:
            show(mUI.pPnlNpc1, false);
            show(mUI.pLabChecking, true);
            show(mUI.pPnlProgress, false);
            recheckNextFrame(kRecheckAfterWaitKey);
            break;
        case BTN_NPC_RETRY:
            show(mUI.pPnlDisconnected, false);
            show(mUI.pPnlProgress, true);
            show(mUI.pLabChecking, false);
            UpgradeController::getInstance()->upgrade();
            break;
        case BTN_NPC_CONTINUE:
            show(mUI.pPnlNpc2, false);
            show(mUI.pPnlProgress, true);
            show(mUI.pLabChecking, false);
            UpgradeController::getInstance()->upgrade();
            break;
        case BTN_NPC_CANCEL:
        case BTN_NPC_EXIT:
        case BTN_NPC_NO:
        case BTN_NPC_EXIT_2: SystemUtils::quitGame(); break;
    }
}

void LayerUpgrade::recheckNextFrame(const std::string& key) {
    scheduleOnce(
        [this, key](float) {
            unschedule(key);
            checkUpgrade();
        },
        0.0f, key);
}

void LayerUpgrade::onError(ErrorCode code) {
    const int textId = statusTextOf(code);
    setText(mUI.pLabState, textId != 0 ? commonText(textId) : std::string());
    show(mUI.pLabSpeed, false);
    engine::log("++++++++++ [onError] errCode = %d ++++++++++", static_cast<int>(code));
    switch (code) {
        case VERSION_CHECK_FAILED:
            show(mUI.pPnlNpc1, true);
            show(mUI.pLabChecking, false);
            break;
        case DOWNLOAD_FAILED:
        case FILE_CREATE_FAILED:
        case UNZIP_FAILED:
        case PACKAGE_DIGEST_WRONG:
            // Every failed step offers Retry and Exit: the player is never left without a button.
            show(mUI.pLabChecking, false);
            show(mUI.pPnlDisconnected, true);
            break;
        case ALREADY_LATEST:
        case RESOURCES_UPDATED:
            m_nReserveCode = code;
            onUpgradeDone(code);
            break;
        default: break;
    }
}

void LayerUpgrade::onUpgradeDone(ErrorCode code) {
    if (code == ALREADY_LATEST) {
        setVisible(false);
        scheduleUpdate();
        return;
    }
    setVisible(true);
    onProgress(0.0f);
    recheckNextFrame(kRecheckAfterUpdateKey);
}

void LayerUpgrade::onSuccess() { onUpgradeDone(RESOURCES_UPDATED); }

void LayerUpgrade::update(float) {
    engine::log("++++++++++ [onUpgradeDone] m_nReserveCode = %d, msg = %s ++++++++++", static_cast<int>(m_nReserveCode),
                "");
    ENGINE_ASSERT(m_pParent != nullptr, "m_pParent != nullptr");
    // The login screen may remove this screen itself while it takes over.
    retain();
    if (m_pParent != nullptr) m_pParent->onUpgradeDone("");
    unscheduleUpdate();
    removeFromParentAndCleanup(true);
    release();
}

void LayerUpgrade::onForceUpgrade(long size) {
    show(mUI.pPnlNpc, true);
    mPackageSize = std::max(0L, size);
    setText(mUI.pLabSize, b2km(mPackageSize));
}

void LayerUpgrade::onDownloadUnfinished(long) {
    show(mUI.pPnlNpc2, true);
    // The percentages count the whole package, so the speed does too.
    mPackageSize = static_cast<long>(std::max(0LL, g_UpgradePkgSize.load()));
}

void LayerUpgrade::onFullUpgrade() {
    show(mUI.pLabChecking, false);
    CustomPop::showUtf8(
        commonText(kTextFullPackage),
        [](engine::Ref*, CustomRetType answer) {
            if (answer == CustomRetType::Ok) {
                UpgradeController::getInstance()->upgrade();
            } else if (answer == CustomRetType::Cancel) {
                SystemUtils::quitGame();
            }
        },
        CustomPopType::OkCancel);
}

void LayerUpgrade::onProgress(float percent) {
    engine::log("[onProgress]-1 percent = %f%%", percent);
    show(mUI.pPnlProgress, true);
    engine::ui::LoadingBar* bar = mUI.pProgressBar;
    if (bar != nullptr && percent <= 0.0f) bar->setPercent(0.0f);
    show(mUI.pLabSpeed, true);
    setText(mUI.pLabState, commonText(kTextDownloading));
    // The bar never moves back during a download.
    if (bar != nullptr) bar->setPercent(std::max(percent, bar->getPercent()));
    setText(mUI.pLabPercent, std::to_string(static_cast<int>(percent)));
    moveProgressMarker(percent);

    const engine::TimeValue now = engine::DeviceClock::now();
    if (percent < kNoProgress) {
        mLastProgressTime = now;
        return;
    }
    const long tick = std::max(1L, static_cast<long>((now.seconds - mLastProgressTime.seconds) * 1000 +
                                                     (now.microseconds - mLastProgressTime.microseconds) / 1000));
    engine::log("[onProgress]-2 now.sec = %ld, now.usec = %ld, tick = %ld", static_cast<long>(now.seconds),
                static_cast<long>(now.microseconds), tick);
    mLastProgressTime = now;
    const float step = percent - mLastPercent > kNoProgress ? percent - mLastPercent : 0.0f;
    const float bytes = static_cast<float>(static_cast<unsigned long>(mPackageSize)) * step / 100.0f;
    mLastPercent = percent;
    const long speed = static_cast<long>(bytes / (static_cast<float>(tick) / 1000.0f));
    engine::log("[onProgress]-3 speed = %s[%ld/ms], download = %f(B), tick = %ld(ms)", b2km(speed).c_str(), speed,
                bytes, tick);
    setText(mUI.pLabSpeed, b2km(speed) + "/s");
}

void LayerUpgrade::moveProgressMarker(float percent) {
    Widget* track = mUI.pImgProgressBg;
    Widget* marker = mUI.pImgPopProgressBg;
    if (track == nullptr || marker == nullptr) return;
    const float width = track->getContentSize().width;
    const float offset = (width - 100.0f) * percent / 100.0f + 50.0f;
    marker->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    marker->setPosition(engine::Vec2(track->getPositionX() - width / 2 + offset, marker->getPositionY()));
}

std::string LayerUpgrade::b2km(long bytes) {
    if (static_cast<float>(bytes) / 1024.0f < 1000.0f) return std::to_string(bytes / 1024) + "KB";
    const float megabytes = static_cast<float>(bytes) / 1048576.0f;
    const float truncated = static_cast<float>(static_cast<long long>(megabytes * 10.0f)) / 10.0f;
    std::ostringstream text;
    text << truncated << "M";
    return text.str();
}
