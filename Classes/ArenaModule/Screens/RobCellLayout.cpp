/*
 * Loads a layout file and hangs it in a row; a root that is not a Layout is refused like a missing
 * file, leaving the row untouched.
 */
#include "ArenaModule/Screens/RobCellLayout.h"

#include "Widget/HeadInfo/ScreenFrame.h"
#include "engine/ui/Layout.h"

engine::ui::Layout* loadRobCellLayout(engine::ui::Layout* cell, const char* file) {
    auto* root = dynamic_cast<engine::ui::Layout*>(ScreenFrame::load("plunder row", file));
    if (root == nullptr) return nullptr;
    cell->setContentSize(root->getContentSize());
    cell->addChild(root);
    return root;
}
