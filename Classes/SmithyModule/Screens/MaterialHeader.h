#pragma once

#include "SmithyModule/Screens/SelectedMaterialParam.h"
#include "engine/Node.h"

#include <functional>

class UIToolHeader;
namespace engine::ui {
class Button;
class ImageView;
}  // namespace engine::ui

enum MaterialClickEvent : int {
    MATERIAL_CLICK_EVENT_ADD = 0,
    MATERIAL_CLICK_EVENT_REMOVE = 1,
};

// One material slot of the strengthen page: a framed "+" that asks the owner for
// materials, or the chosen unit's icon with a close button that empties the slot.
class MaterialHeader : public engine::Node {
public:
    using Callback = std::function<void(MaterialClickEvent)>;
    static constexpr const char* kRemoveKey = "MaterialHeader::removeMaterial";

    static MaterialHeader* create(Callback callback, const tagSelectedMaterialParam& param);
    using engine::Node::init;
    virtual bool init(Callback callback, const tagSelectedMaterialParam& param);

    void updateMaterial(const tagSelectedMaterialParam& param);
    // Tells the owner every time, the slot already empty when it hears.
    void removeMaterial();
    void lock(bool locked);
    bool isEmpty() const { return m_param.empty(); }
    const tagSelectedMaterialParam* getParam() const { return &m_param; }
    void customFadeIn();
    void customFadeOut();

    engine::ui::Button* getAddButton() const { return m_pBtnAdd; }
    engine::ui::ImageView* getFrame() const { return m_pImgFrame; }
    UIToolHeader* getToolHeader() const { return m_pToolHeader; }
    engine::ui::Button* getCloseButton() const { return m_pBtnClose; }

private:
    MaterialHeader() = default;

    void initUI();
    UIToolHeader* addIcon(float scale);

    tagSelectedMaterialParam m_param;
    Callback m_callback;
    engine::ui::ImageView* m_pImgFrame = nullptr;
    engine::ui::Button* m_pBtnAdd = nullptr;
    UIToolHeader* m_pToolHeader = nullptr;
    engine::ui::Button* m_pBtnClose = nullptr;
};
