#include "ArenaModule/Screens/RobCellLayout.h"

#include "engine/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"

engine::ui::Layout* loadRobCellLayout(engine::ui::Layout* cell, const char* file) {
    auto* root = dynamic_cast<engine::ui::Layout*>(engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(file));
    if (root == nullptr) {
        engine::log("plunder row: no layout %s", file);
        return nullptr;
    }
    cell->setContentSize(root->getContentSize());
    cell->addChild(root);
    return root;
}
