#pragma once

#include "HeroModule/Screens/LayerAllHero.h"
#include "HeroModule/Screens/SceneAllHero.h"
#include "HeroModule/Screens/UIHeroCard.h"
#include "HeroScreenWorld.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "support/Found.h"

#include <string>
#include <utility>
#include <vector>

// The roster over its own hero tables: the leaders 41099 (the main hero's template, job 1)
// and 41098, and the heroes 41001 to 41007 and the dictionary-named 41017, each with its
// chip 31xxx (ten recruit it; 41005's chip has no row; 41017's needs twenty). The main
// hero is id 1.
class HeroRosterWorld : public HeroScreenWorld {
protected:
    struct Template {
        int id;
        int job;
        int stars = 1;
    };

    HeroRosterWorld() {
        writeTemplates({{41099, 1, 1},
                        {41098, 2, 1},
                        {41001, 3, 2},
                        {41002, 2, 1},
                        {41003, 1, 3},
                        {41004, 3, 1},
                        {41005, 4, 0},
                        {41006, 4, 7},
                        {41007, 1, 1},
                        {41017, 4, 2}});
        tables.writePackageTable(DATA_HERO_ADVANCED,
                                 "id,qua,level,name,value\n4109900,2,1,Lord,1\n"
                                 "4100101,5,10,Blade+1,1\n4100301,3,10,Guard+1,1\n");
        tables.writePackageTable(DATA_STAR_UP, "id,matId,amount\n");
        writeStrings("<key>41017</key><string>Dictionary name</string>");
    }

    // Character and Tool rows for each template; the chips' rows but 31005's.
    void writeTemplates(const std::vector<Template>& templates) const {
        std::string characters = "id,name,tagTyp,atkTyp,jobType,sexTyp,apt,stars,qua\n";
        std::string tools = "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transNeed,amount,itemInfo\n";
        for (const Template& t : templates) {
            const std::string id = std::to_string(t.id);
            const std::string chip = std::to_string(t.id - 10000);
            const bool leader = t.id == 41098 || t.id == 41099;
            characters += id + ",Hero " + id + ",2,1," + std::to_string(t.job) + "," + (t.id == 41098 ? "1" : "0") +
                          ",6," + std::to_string(t.stars) + ",4\n";
            tools += id + ",Hero " + id + "," + std::to_string(t.id + 100) + ",4,1,1,4," + (leader ? "-1" : chip) +
                     ",-1,About " + id + "\n";
            if (leader || t.id == 41005) continue;
            tools += chip + ",Chip " + chip + ",5" + chip + ",3,4,999,4," + id + "," + (t.id == 41017 ? "20" : "10") +
                     ",Chip\n";
        }
        tables.writePackageTable(DATA_CHARACTER, characters);
        tables.writePackageTable(DATA_TOOL, tools);
    }

    // The main hero (template 41099 unless given) and the other owned heroes.
    static void ownHeroes(std::vector<Json::Value> others, int mainTemplate = 41099) {
        Json::Value heroes(Json::arrayValue);
        heroes.append(hero(kMain, mainTemplate, 30, 1, 0, 1, 900, 1));
        for (Json::Value& one : others) heroes.append(std::move(one));
        store()->initData(heroes);
    }

    // The roster's scene running, after one frame.
    LayerAllHero* openRoster() {
        SceneAllHero* scene = support::present(SceneAllHero::create(), "SceneAllHero");
        engine::Director::getInstance()->replaceScene(scene);
        frame();
        return roster(scene);
    }
    static LayerAllHero* roster(engine::Node* scene) {
        for (engine::Node* child : scene->getChildren()) {
            if (auto* layer = dynamic_cast<LayerAllHero*>(child)) return layer;
        }
        return nullptr;
    }
    static UIHeroCard* cardOrNull(const LayerAllHero* layer, int templateId) {
        for (UIHeroCard* card : layer->getCardList()) {
            if (card->getTemplateId() == templateId) return card;
        }
        return nullptr;
    }
    static UIHeroCard* cardOf(const LayerAllHero* layer, int templateId) {
        return support::present(cardOrNull(layer, templateId), "the card of hero " + std::to_string(templateId));
    }
    // The first fade ended and every card exists.
    void settle(LayerAllHero* layer) {
        advance(0.4f);
        ASSERT_TRUE(runUntil([&] { return layer->getCardList().size() == layer->getTemplateIdList().size(); }));
        frame();
    }
    static engine::Vec2 centreOf(const engine::Node* node) {
        return node->convertToWorldSpace(
            engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }
    // A finger put on a point, moved by (dx, dy) and lifted there; one frame each.
    void touch(engine::Vec2 at, float dx = 0, float dy = 0) {
        engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
        input->injectTouchBegan(0, at);
        frame();
        if (dx != 0 || dy != 0) {
            input->injectTouchMoved(0, at + engine::Vec2(dx, dy));
            frame();
        }
        input->injectTouchEnded(0, at + engine::Vec2(dx, dy));
        frame();
    }
    static engine::ui::Layout* cardLayout() {
        return dynamic_cast<engine::ui::Layout*>(
            engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(UIHeroCard::kLayout));
    }
};
