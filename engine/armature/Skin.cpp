#include "engine/armature/Skin.h"

#include "engine/CreateHelper.h"

namespace engine {

Skin* Skin::create(const std::string& pictureFile) {
    Skin* skin = createInitialisedWith(new Skin(), [&](Skin& fresh) { return fresh.initWithFile(pictureFile); });
    if (skin == nullptr) return nullptr;
    skin->displayName_ = pictureFile;
    return skin;
}

Skin* Skin::createWithDisplayData(const DisplayData& display) {
    Skin* skin = createInitialised(new Skin());
    if (skin == nullptr) return nullptr;
    skin->displayName_ = display.name;
    skin->setContentSize(display.size);
    return skin;
}

}  // namespace engine
