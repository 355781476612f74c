#pragma once

#include "engine/Layer.h"

#include <array>

namespace engine::ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace engine::ui

struct tagUI_JJ_Gold {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::ImageView* pImgBg1 = nullptr;
    engine::ui::ImageView* pImgBg2 = nullptr;
    engine::ui::Text* pLabEquip1 = nullptr;
    engine::ui::Text* pLabEquip2 = nullptr;
    std::array<engine::ui::Text*, 2> pLabAttr{};
    std::array<engine::ui::Text*, 2> pLabAttrValue{};
    std::array<engine::ui::Text*, 2> pLabAttrAdd{};
    engine::ui::Text* pLabNumber = nullptr;
    engine::ui::Button* pBtnClose = nullptr;
    engine::ui::Button* pBtnJJ = nullptr;
};

// Advance with gold in place of what is missing: the piece now and after, its first two
// attribute lines and the price, read from the smithy layer that owns it. A plain layer
// that its owner adds and that removes itself.
class LayerAdvanced : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "Image/UIEquip/UIJJGold.ExportJson";
    static constexpr const char* kCloseKey = "LayerAdvanced::initUI";

    static LayerAdvanced* create(engine::Node* owner);
    using engine::Layer::init;
    virtual bool init(engine::Node* owner);

    const tagUI_JJ_Gold& getUI() const { return m_ui; }

private:
    LayerAdvanced() = default;

    void initUI();
    void advanceWithGold();
    void close();

    tagUI_JJ_Gold m_ui;
    engine::Node* m_pOwner = nullptr;
};
