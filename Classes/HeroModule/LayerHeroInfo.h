#pragma once

#include "Utils/Screen/ModalLayer.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The pop-up that describes a hero by its template id, owned or not; it closes through its
// close button.
class LayerHeroInfo : public ModalLayer {
public:
    static constexpr const char* kLayout = "Image/UINewhero/UINewhero_info.ExportJson";

    // Null when the layout cannot be loaded.
    static LayerHeroInfo* create(int templateId);
    using ModalLayer::init;
    bool init(int templateId);

    int getTemplateId() const { return mTemplateId; }

protected:
    LayerHeroInfo() = default;

private:
    int mTemplateId = -1;
    engine::ui::Text* mDescription = nullptr;
    engine::ui::Button* mClose = nullptr;
};
