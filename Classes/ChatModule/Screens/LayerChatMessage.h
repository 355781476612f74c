#pragma once

#include "ChatModule/ChatController.h"
#include "engine/Layer.h"

#include <string>

class SuperRichText;
struct SysNotice;
namespace engine {
namespace ui {
class Widget;
}  // namespace ui
}  // namespace engine

// The banner across the main city that rolls the system notices, one at a time from the
// friend model's queue, from the right edge of its strip to beyond the left; idle, its
// frame hidden, while none is queued. While it lives it is the chat controller's notice view.
class LayerChatMessage : public engine::Layer, public INoticeView {
public:
    static constexpr const char* kLayoutFile = "Image/UILiaotian/UIChatRoll.ExportJson";
    static constexpr const char* kRollKey = "LayerChatMessage::callBackRollNotice";
    static constexpr float kRollSeconds = 0.01f;
    static constexpr float kPauseSeconds = 1.0f;
    static constexpr int kFontSize = 22;

    // Null when the layer or its layout cannot be made.
    static LayerChatMessage* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void onRecvNoticeMessage() override;
    // Starts a roll when none is under way.
    void showNotice();
    void callBackRollNotice(float dt);

    engine::ui::Widget* getBackground() const { return mBackground; }
    // The notice rolling now.
    const std::string& getContent() const { return mContent; }
    int getX() const { return mX; }

private:
    LayerChatMessage();
    ~LayerChatMessage() override;
    bool initUI();
    // The strip's text becomes the current notice's, at the strip's right edge.
    void placeNotice();

    engine::ui::Widget* mRoot = nullptr;
    engine::ui::Widget* mBackground = nullptr;
    engine::ui::Widget* mStrip = nullptr;
    SuperRichText* mText = nullptr;
    std::string mContent;
    int mX = 0;
    bool mCounted = false;
    SysNotice* mNotice = nullptr;
};
