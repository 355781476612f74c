#pragma once

#include <string>

#include "engine/Sprite.h"
#include "engine/armature/ArmatureData.h"

namespace engine {

// A picture a bone shows, with the name it was made from.
class Skin : public Sprite {
public:
    // A local picture found through the search paths; null (logged) when it is missing
    // or not a picture, as Sprite::create.
    static Skin* create(const std::string& pictureFile);
    // A display of the export's own sheets: named and sized by the file, no picture read.
    static Skin* createWithDisplayData(const DisplayData& display);

    // The picture file as given to create, or the display's name in the export.
    const std::string& getDisplayName() const { return displayName_; }

protected:
    Skin() = default;

private:
    std::string displayName_;
};

}  // namespace engine
