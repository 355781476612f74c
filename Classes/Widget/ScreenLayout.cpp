/*
 * Turns a layout file into a widget tree under the layer; the root is added only after a
 * successful read, so a failed one leaves the layer untouched.
 */
#include "Widget/ScreenLayout.h"

#include "engine/Director.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"

engine::ui::Widget* addScreenLayout(engine::Node* layer, const char* file) {
    engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(file);
    if (root == nullptr) return nullptr;
    engine::Director* director = engine::Director::getInstance();
    layer->addChild(root);
    root->setContentSize(director->getVisibleSize());
    root->setPosition(director->getVisibleOrigin());
    return root;
}
