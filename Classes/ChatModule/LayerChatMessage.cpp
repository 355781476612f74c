/*
 * Builds the notice banner from its layout file and leaves it idle. init fails when the layout
 * cannot be loaded, but a layout without the frame widget is accepted.
 */
#include "ChatModule/LayerChatMessage.h"

#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ui/LayoutReader.h"

LayerChatMessage* LayerChatMessage::create() { return engine::createInitialised(new LayerChatMessage()); }

LayerChatMessage::~LayerChatMessage() { engine::log("LayerChatMessage destroy"); }

bool LayerChatMessage::init() { return Layer::init() && initUI(); }

bool LayerChatMessage::initUI() {
    mRoot = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayoutFile);
    if (!mRoot) return false;
    engine::Director* director = engine::Director::getInstance();
    mRoot->setContentSize(director->getVisibleSize());
    mRoot->setPosition(engine::Vec2(0, director->getVisibleOrigin().y));
    // The banner lies over the whole city and has nothing to touch.
    mRoot->setTouchEnabled(false);
    addChild(mRoot);
    // The frame stays null when the layout has no such widget, so users of getBackground must
    // check it.
    bindWidgets(mRoot, {{"img", &mBackground}});
    if (mBackground) mBackground->setVisible(false);
    return true;
}
