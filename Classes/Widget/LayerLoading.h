#pragma once

#include "engine/Layer.h"

#include <string>
#include <vector>

namespace engine {
class Node;
namespace ui {
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// The full-screen picture over a loading scene: a random background, a random tip from
// the loading-tips table and a blinking loading sign. It swallows every touch.
class LayerLoading : public engine::Layer {
public:
    static LayerLoading* create();
    bool init() override;
    void onExit() override;

    // The backgrounds "Image/Bg/img_bg<n>_loading.jpg" of the unbroken run from 1; in a
    // submission build only kSubmissionBackground, when it exists.
    void calculateBgImagePath();
    void setBgImage();
    void setTips();
    void doLoadingAction();

    const std::vector<std::string>& getBgImagePaths() const { return mBgImagePaths; }
    engine::ui::Layout* getRoot() const { return mRoot; }
    engine::ui::Text* getTipText() const { return mTipText; }
    engine::Node* getLoadingSign() const { return mLoadingSign; }

    static constexpr const char* kLayoutFile = "Image/UILoading/UILoading.ExportJson";
    static constexpr const char* kSubmissionBackground = "Image/Bg/img_check_loading.jpg";
    static constexpr int kTipCount = 20;

protected:
    LayerLoading();

private:
    std::vector<std::string> mBgImagePaths;
    engine::ui::Layout* mRoot = nullptr;
    engine::Node* mLoadingSign = nullptr;
    engine::ui::Text* mTipText = nullptr;
};
