/*
 * Loads a layout into a new scene and wires two of its widgets by name; after that, the listeners
 * do the work as input arrives. A tap rewrites the message text, while the end of typing schedules
 * greet on the scene, which makes or reuses one text.
 */
#include "SampleScreen.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

#include <string>

using namespace engine;

Scene* SampleScreen::createScene() {
    Scene* scene = Scene::create();
    ui::Widget* root = ui::LayoutReader::getInstance()->widgetFromJsonFile("ui/sample/SampleScreen.ExportJson");
    // Without the layout the caller still gets a scene, an empty one, not null.
    if (!root) {
        engine::log("host: the sample screen layout is missing");
        return scene;
    }
    scene->addChild(root);
    ui::Text* message = ui::Helper::seekWidgetByName<ui::Text>(root, "Lab_message");
    if (ui::Button* button = ui::Helper::seekWidgetByName<ui::Button>(root, "Btn_tap")) {
        // Held by the listener, the count outlives this function; raised before it is printed, it
        // starts at "Tapped 1".
        auto taps = std::make_shared<int>(0);
        button->addTouchEventListener([message, taps](Ref*, ui::Widget::TouchEventType type) {
            if (type != ui::Widget::TouchEventType::ENDED || !message) return;
            message->setString("Tapped " + std::to_string(++*taps));
        });
    }
    if (ui::TextField* field = ui::Helper::seekWidgetByName<ui::TextField>(root, "Txt_name")) {
        field->addEventListener([scene, field](Ref*, ui::TextField::EventType type) {
            if (type != ui::TextField::EventType::DETACH_WITH_IME) return;
            // Copied now, so typing during the half second's wait does not change the greeting.
            const std::string name = field->getString();
            scene->scheduleOnce([scene, name](float) { greet(scene, name); }, 0.5f, "greet");
        });
    }
    return scene;
}

void SampleScreen::greet(Scene* scene, const std::string& name) {
    // Looked up by name, so a second greeting rewrites the first one's text.
    ui::Text* greeting = dynamic_cast<ui::Text*>(scene->getChildByName("Lab_greeting"));
    if (!greeting) {
        greeting = ui::Text::create();
        greeting->setName("Lab_greeting");
        greeting->setPosition(Vec2(640, 200));
        scene->addChild(greeting, 1);
    }
    greeting->setString("Hello " + name);
}
