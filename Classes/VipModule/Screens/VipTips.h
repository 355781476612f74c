/*
 * Shows one-line notices in a fixed style, either from given text or from a text id looked up in
 * the tables.
 */
#pragma once

#include "ToolModule/CustomTips.h"
#include "Utils/Tables/DataManager.h"

#include <string>

// The VIP screen's floating refusals.
namespace VipTips {

inline void showText(const std::string& text) {
    CustomTips::showUtf8(text, "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

inline void show(int textId) { showText(DataManager::getInstance()->searchCommonTexdtById(textId)); }

}  // namespace VipTips
