/*
 * Sets up the fate screen for tests and gives them ways to drive and read it. The constructor
 * writes tables and layouts and connects; a test then fills the hero store, opens the screen with
 * a fate list as the server's answer, and sends further commands through exchange(), which waits
 * for the reply. The remaining helpers turn what the screen shows into plain numbers and strings
 * that can be compared. The model and the tutorial manager are singletons and are destroyed with
 * the fixture.
 */
#pragma once

#include "Classes/Communication/LinkFixture.h"
#include "Classes/HeroModule/HeroWorld.h"
#include "GuideModule/GuideManager.h"
#include "HeroFate/FateModel.h"
#include "HeroFate/Screens/LayerHeroFate.h"
#include "MainModule/MainModel.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Tables/DataManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/SentBodies.h"
#include "support/fixtures/CommonWidgetLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The fate screen against the loopback game server. Level slots open at 10|20|30|40 (the
// main hero, id 1, is level 25: slots 0 and 1), VIP slots at 1|3|5|7 (VIP 3: slots 4 and
// 5); a tie or a refresh costs 2 of item 6001. Other heroes are ids 2.. of template 2001.
class FateWorld : public linktest::LinkTest, protected OwnTables, protected HeroData {
protected:
    static constexpr int kMain = 1;
    static constexpr int kCostItem = 6001;
    static constexpr const char* kReplyOk = R"({"result":1,"data":{}})";

    // The tables come from a base class listed before HeroData, so they already exist when
    // HeroData is built on them.
    FateWorld() : HeroData(tables) {
        EXPECT_TRUE(support::writeCommonWidgetLayouts(tables.packageRoot()));
        tables.writePackageTable(DATA_TOOL_SYSTEM,
                                 "id,value\n10047,10|20|30|40\n10048,1|3|5|7\n10049,6001|1\n"
                                 "10050,6001|2\n");
        tables.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10008,HP\n10009,Attack\n10236,Short of pills\n10237,Unbind?\n"
                                 "10238,No free slot\n10239,Slot locked\n10240,Keep the better roll?\n");
        EXPECT_TRUE(support::writeFateArmature(tables.packageRoot()));
        MainModel::getInstance()->getMainParam()->vipLevel = 3;
        // Comes last, so that whatever the connection sets off finds the tables, the layouts and
        // the VIP level in place.
        connect();
    }
    ~FateWorld() override {
        FateModel::destroyInstance();
        GuideManager::destroyInstance();
    }

    static FateModel* fates() { return FateModel::getInstance(); }

    // The main hero at level 25 and `others` heroes 2...
    static void own(int others, int mainLevel = 25) {
        Json::Value heroes(Json::arrayValue);
        heroes.append(mainHero(kMain, mainLevel));
        // The ids follow the main hero's 1: with others = 3 the heroes are 2, 3 and 4.
        for (int i = 0; i < others; ++i) heroes.append(hero(2 + i, kBlade));
        store()->initData(heroes);
    }
    // Builds one entry of the fate list. std::to_string writes six decimals, so fate(2, 0) gives
    // {"petId":2,"propTyp":"atk","propVal":0.155000,"qua":4,"pos":0}. The key goes in unescaped
    // and must hold no quote.
    static std::string fate(int petId, int pos, double value = 0.155, int quality = 4, const char* key = "atk") {
        return R"({"petId":)" + std::to_string(petId) + R"(,"propTyp":")" + key + R"(","propVal":)" +
               std::to_string(value) + R"(,"qua":)" + std::to_string(quality) + R"(,"pos":)" + std::to_string(pos) +
               "}";
    }
    // Each entry but the first gets a comma before it, so no entries give an empty array, which is
    // still a valid reply.
    static std::string fateList(const std::vector<std::string>& entries) {
        std::string list;
        for (const std::string& entry : entries) list += (list.empty() ? "" : ",") + entry;
        return R"({"result":1,"data":{"fateInfos":[)" + list + "]}}";
    }

    // The screen pushed on its scene; with `reply` the 13002 it sends is answered so and
    // the list drawn.
    LayerHeroFate* open(const std::string& reply = "") {
        // The answer has to be set before the scene is pushed, as the screen asks for the list by
        // itself once it is shown.
        if (!reply.empty()) server.answer(HeroFateController::kGetFates, reply);
        SceneHeroFate* scene = support::present(SceneHeroFate::create(), "SceneHeroFate");
        engine::Director::getInstance()->pushScene(scene);
        frame();
        // Without a reply the screen is returned as it stands after one frame, and a test can look
        // at it before the list has come.
        if (!reply.empty()) {
            EXPECT_TRUE(runUntil([] { return fates()->isInited(); }));
        }
        return support::present(scene->getLayer(), "the layer of the scene");
    }
    // Answers `command` with `reply`, runs `send` and waits for the answer to be applied.
    bool exchange(int command, const std::string& reply, const std::function<void()>& send) {
        // Only messages heard from this index on count, so an earlier answer to the same command
        // cannot end the wait at once. The result is false when no new one comes in time.
        const size_t before = recorder.heard.size();
        server.answer(command, reply);
        send();
        return runUntil([&] {
            for (size_t i = before; i < recorder.heard.size(); ++i) {
                if (recorder.heard[i].command == command) return true;
            }
            return false;
        });
    }
    int sent(int command) const { return static_cast<int>(support::bodiesOf(server, command).size()); }

    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    static std::string takeTip() { return support::takeTip(); }
    static UIToolHeader* slot(const LayerHeroFate* layer, int i) { return layer->getUI().slotIcons.at(i); }
    static engine::ui::ImageView* caption(const LayerHeroFate* layer, int i) {
        return layer->getUI().slotCaptions.at(i);
    }
    static engine::ui::Text* valueLabel(const LayerHeroFate* layer, int i) {
        return support::child<engine::ui::Text>(caption(layer, i), "Label_shuxing");
    }
    static engine::Node* arrow(const LayerHeroFate* layer, int i) {
        return support::child(caption(layer, i), "Image_shangsheng");
    }
    static engine::Node* unbind(const LayerHeroFate* layer, int i) {
        return support::child(layer->getUI().slotPanels.at(i), "Button_jiechuyuanfen");
    }
    // What each holder shows: "tie", "refresh", "replace" or "".
    static std::vector<std::string> holders(const LayerHeroFate* layer) {
        // Buttons are told apart by pointer, so this shows which holder each one sits in now. The
        // names of several buttons in one holder are joined, as in "tierefresh", and a hidden
        // button is counted too.
        std::vector<std::string> out;
        for (engine::ui::Layout* holder : layer->getUI().buttonHolders) {
            std::string names;
            for (engine::Node* child : holder->getChildren()) {
                if (child == layer->getTieButton()) names += "tie";
                if (child == layer->getRefreshButton()) names += "refresh";
                if (child == layer->getReplaceButton()) names += "replace";
            }
            out.push_back(names);
        }
        return out;
    }
    static int armaturesUnder(const engine::Node* parent, int zOrder) {
        int found = 0;
        for (engine::Node* child : parent->getChildren()) {
            // The comparison adds 1 or 0. Only direct children are counted, not armatures deeper
            // in the tree.
            found += dynamic_cast<engine::Armature*>(child) != nullptr && child->getLocalZOrder() == zOrder;
        }
        return found;
    }
    // Gives the tags in the order of the panel's children. Armatures tagged below 10000 are left
    // out, so other effects on the same panel do not mix in.
    static std::vector<int> lineTags(const LayerHeroFate* layer) {
        std::vector<int> tags;
        for (engine::Node* child : layer->getUI().fatePanel->getChildren()) {
            if (dynamic_cast<engine::Armature*>(child) != nullptr && child->getTag() >= 10000) {
                tags.push_back(child->getTag());
            }
        }
        return tags;
    }
    // Cells are found by their tag, which is the hero's id. The result is "?" when the list has no
    // such cell, "" when the cell shows no mark, and otherwise the texture name of the mark.
    static std::string cellMark(const LayerHeroFate* layer, int heroId) {
        auto* cell = dynamic_cast<UIToolHeader*>(layer->getUI().heroList->getChildByTag(heroId));
        if (cell == nullptr) return "?";
        for (engine::Node* child : cell->getChildren()) {
            auto* image = dynamic_cast<engine::ui::ImageView*>(child);
            // A hidden image does not count as a mark, even with the right texture.
            if (image != nullptr && image->isVisible() &&
                image->getTextureName().find("jieyuan.png") != std::string::npos) {
                return image->getTextureName();
            }
        }
        return "";
    }
};
