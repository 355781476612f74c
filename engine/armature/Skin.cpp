#include "engine/armature/Skin.h"

namespace engine {

Skin* Skin::create(const std::string& pictureFile) {
    Skin* skin = new Skin();
    if (!skin->initWithFile(pictureFile)) {
        delete skin;
        return nullptr;
    }
    skin->displayName_ = pictureFile;
    skin->autorelease();
    return skin;
}

Skin* Skin::createWithDisplayData(const DisplayData& display) {
    Skin* skin = new Skin();
    if (!skin->init()) {
        delete skin;
        return nullptr;
    }
    skin->displayName_ = display.name;
    skin->setContentSize(display.size);
    skin->autorelease();
    return skin;
}

}  // namespace engine
