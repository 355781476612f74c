#pragma once

#include "ItemTables.h"
#include "ToolModule/UIToolHeader.h"
#include "support/Aim.h"
#include "support/WidgetTestScreen.h"
#include "support/fixtures/FileWriter.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"

// The item widgets' world: a running scene over the item tables, the icon pictures at
// their sizes (frames 100 x 100, stars 40 wide, the count badge 30 x 24) and touches that
// begin, move and end where a test says.
class ItemScreen : public WidgetTestScreen {
protected:
    ItemScreen() {
        for (const char* frame : {"bg_tongyong", "bg_green", "bg_blue", "bg_purple", "bg_yellow",
                                  "btn_kuang_zhuangbei_1", "btn_kuang_zhuangbei_2", "btn_kuang_juese_4"}) {
            picture(std::string("Image/Icon/global/") + frame + ".png", 100, 100);
        }
        picture("Image/Icon/global/img_star1.png", 40, 40);
        picture("Image/Icon/global/img_icon_jieshu.png", 17, 17);
        picture("Image/Icon/global/img_shuliang_di.png", 30, 24);
        picture("Image/Icon/global/img_dengji_di.png", 30, 30);
        picture("Image/Icon/global/img_lock.png", 40, 40);
        picture("Image/Icon/global/img_Tips_di3.png", 320, 160);
        picture("Image/Icon/Small/801.png", 80, 80);
    }

    // The strings dictionary, a plain dictionary of strings.
    void strings(std::initializer_list<std::pair<const char*, const char*>> entries) const {
        std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
        for (const auto& [key, text] : entries) {
            body += std::string("<key>") + key + "</key><string>" + text + "</string>";
        }
        ASSERT_TRUE(support::writeFile(folder.packageRoot() + "String/CHN_Strings.xml", body + "</dict></plist>"));
    }

    static void press(const engine::Vec2& at) { dispatcher()->injectTouchBegan(0, at); }
    static void moveTo(const engine::Vec2& at) { dispatcher()->injectTouchMoved(0, at); }
    static void lift(const engine::Vec2& at) {
        dispatcher()->injectTouchEnded(0, at);
        frame();
    }
    // A touch that begins at the node's centre and ends `distance` points to the right.
    static void drag(const engine::Node* node, float distance) {
        const engine::Vec2 start = support::aimAt(node);
        press(start);
        frame();
        if (distance > 0) moveTo(start + engine::Vec2(distance, 0));
        lift(start + engine::Vec2(distance, 0));
    }
    int tipsShown() const {
        int count = 0;
        for (const engine::Node* child : scene->getChildren()) {
            if (child->getName() == UIToolHeader::kTipsName) ++count;
        }
        return count;
    }

    ItemTables tables{folder};

private:
    static engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
};
