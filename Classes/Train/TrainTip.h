#pragma once

#include "ToolModule/CustomTips.h"

#include <string>

namespace train {

// The training screen's floating refusals and confirmations.
inline void tip(const std::string& text) {
    CustomTips::show(text, "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

}  // namespace train
