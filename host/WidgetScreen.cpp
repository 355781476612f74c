#include "WidgetScreen.h"

#include "CommonBuy/LayerCommonBuy.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "Widget/LayerGameRules.h"
#include "Widget/LayerLoading.h"
#include "Widget/SkillTips.h"
#include "engine/Scene.h"

#include <functional>
#include <map>

namespace {

using Maker = std::function<engine::Node*()>;

const std::map<std::string, Maker>& makers() {
    static const std::map<std::string, Maker> kMakers = [] {
        std::map<std::string, Maker> made = {
            {"loading", [] { return static_cast<engine::Node*>(LayerLoading::create()); }},
            {"rules", [] { return static_cast<engine::Node*>(LayerGameRules::create(1)); }},
            {"skill-tips",
             [] {
                 SkillTips* tips = SkillTips::create();
                 tips->setPosition(engine::Vec2(640.0f, 360.0f));
                 return static_cast<engine::Node*>(tips);
             }},
        };
        const char* kinds[] = {"power", "energy", "move-power", "coin"};
        for (int kind = 0; kind < 4; ++kind) {
            made[std::string("buy-") + kinds[kind]] = [kind] {
                return static_cast<engine::Node*>(LayerCommonBuy::create(static_cast<COMMON_BUY_TYPE>(kind)));
            };
        }
        for (int type = 0; type < HEAD_INFO_TYPE_COUNT; ++type) {
            made["head-bar-" + std::to_string(type)] = [type] {
                return static_cast<engine::Node*>(LayerCommHeadInfo::create(
                    [](engine::Ref*, engine::ui::Widget::TouchEventType) {}, static_cast<HEAD_INFO_TYPE>(type)));
            };
        }
        return made;
    }();
    return kMakers;
}

}  // namespace

engine::Scene* WidgetScreen::createScene(const std::string& name) {
    const auto found = makers().find(name);
    if (found == makers().end()) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    if (engine::Node* widget = found->second()) scene->addChild(widget);
    return scene;
}

bool WidgetScreen::has(const std::string& name) { return makers().count(name) != 0; }

std::vector<std::string> WidgetScreen::names() {
    std::vector<std::string> list;
    for (const auto& [name, maker] : makers()) list.push_back(name);
    return list;
}
