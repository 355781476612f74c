/*
 * Reads layout files into widget trees and stretches a root over the visible screen. readPanel
 * builds on read and adds the check for the root's type, so callers get either a usable panel or
 * null.
 */
#include "Widget/LayoutFile.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"

namespace layoutfile {

engine::ui::Widget* read(const char* reader, const char* file) {
    engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(file);
    if (root == nullptr) engine::log("%s: no layout %s", reader, file);
    return root;
}

engine::ui::Layout* readPanel(const char* reader, const char* file) {
    engine::ui::Widget* root = read(reader, file);
    auto* panel = dynamic_cast<engine::ui::Layout*>(root);
    // The cast of a null root is null too; testing root as well keeps a file that read has already
    // logged from being logged twice.
    if (root != nullptr && panel == nullptr) engine::log("%s: %s has no panel at its root", reader, file);
    return panel;
}

// The root is used unchecked, so callers test the result of read or readPanel first.
void fitToScreen(engine::ui::Widget* root) {
    engine::Director* director = engine::Director::getInstance();
    root->setContentSize(director->getVisibleSize());
    root->setPosition(director->getVisibleOrigin());
}

}  // namespace layoutfile
