#pragma once

#include "engine/ui/Button.h"

#include <string>

namespace engine::ui {
class ImageView;
class Layout;
class Text;
}  // namespace engine::ui

// One row of the task list: a button whose pictures are the row's background (the row
// itself does nothing when touched) holding the row layout.
class MainTaskNode : public engine::ui::Button {
public:
    static constexpr const char* kLayoutFile = "Image/UITask/UITask_info.ExportJson";

    // Null when the row layout cannot be read.
    static MainTaskNode* create(const std::string& normalPicture, const std::string& pressedPicture);

    int taskId = -1;
    engine::ui::Text* nameText = nullptr;
    engine::ui::Text* progressText = nullptr;
    engine::ui::Text* descText = nullptr;
    engine::ui::ImageView* powerImage = nullptr;
    engine::ui::Button* powerButton = nullptr;
    engine::ui::ImageView* rewardImage = nullptr;
    engine::ui::Button* rewardButton = nullptr;
    engine::ui::ImageView* notYetImage = nullptr;
    engine::ui::Button* gotoButton = nullptr;
    engine::ui::Layout* iconPanel = nullptr;
    engine::ui::Layout* rewardPanel = nullptr;

protected:
    MainTaskNode() = default;

private:
    bool initUI();
};
