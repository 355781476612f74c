#pragma once

namespace engine {
namespace ui {
class Button;
class LoadingBar;
class Text;
class Widget;
}  // namespace ui
}  // namespace engine

// The widgets of the update screen's layout, not owned; any of them may be missing.
struct tagUI_Upgrade {
    engine::ui::Widget* pRoot = nullptr;
    engine::ui::Widget* pPnlNpc = nullptr;  // download prompt
    engine::ui::Text* pLabContent = nullptr;
    engine::ui::Text* pLabContent0 = nullptr;
    engine::ui::Text* pLabContent1 = nullptr;
    engine::ui::Text* pLabSize = nullptr;
    engine::ui::Button* pBtnOk = nullptr;
    engine::ui::Button* pBtnCancel = nullptr;
    engine::ui::Widget* pPnlDisconnected = nullptr;  // a step failed: retry or quit
    engine::ui::Button* pBtnRetry = nullptr;
    engine::ui::Button* pBtnNo = nullptr;
    engine::ui::Widget* pPnlNpc2 = nullptr;  // unfinished download
    engine::ui::Text* pLabUnfinished = nullptr;
    engine::ui::Button* pBtnContinue = nullptr;
    engine::ui::Button* pBtnExit2 = nullptr;
    engine::ui::Widget* pPnlNpc1 = nullptr;  // version check failed
    engine::ui::Button* pBtnExit = nullptr;
    engine::ui::Button* pBtnWait = nullptr;
    engine::ui::Widget* pPnlProgress = nullptr;
    engine::ui::Widget* pImgProgressBg = nullptr;
    engine::ui::LoadingBar* pProgressBar = nullptr;
    engine::ui::Text* pLabState = nullptr;
    engine::ui::Text* pLabSpeed = nullptr;
    engine::ui::Widget* pImgPopProgressBg = nullptr;  // marker above the bar
    engine::ui::Text* pLabPercent = nullptr;
    engine::ui::Text* pLabChecking = nullptr;
};
