/*
 * Prepares the ground for tests of the camp screens: layouts, tables, heroes and an open
 * connection to the loopback server. The heroes and camp data write their tables as members, then
 * the constructor adds the screens' own texts and names. Tests build a reply with campsReply(),
 * read the running scene through the lookup helpers, and compare the request bodies with sent().
 */
#pragma once

#include "Classes/Communication/LinkFixture.h"
#include "Classes/StarsCamp/CampWorld.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/SentBodies.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/StarsCampLayouts.h"

#include <string>
#include <vector>

// The camp screens against the loopback server: camps 1 to 4 of the camp world, the main
// hero at level 20 owning hero 12 (camp 1's second), and the screens' layouts.
class CampScreenWorld : public linktest::LinkTest {
protected:
    using TouchType = engine::ui::Widget::TouchEventType;

    // The folder is declared first because the other two members write into it.
    CampScreenWorld() : heroes(folder), data(folder) {
        EXPECT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeStarCampFiles(folder.packageRoot()));
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n20174,Cap \n10001, to open\n20148,None\n");
        folder.writePackageTable(DATA_CHARACTER, "id,name\n11,Eleven\n12,Twelve\n13,Thirteen\n14,Fourteen\n15,Fifteen\n");
        // The tables written in this body come after CampData's own reset, so the manager is
        // dropped once more before anything reads them.
        DataManager::destroyInstance();
        // At level 20 the main hero has reached camps 1, 2 and 4, while camp 3 needs level 30.
        HeroData::store()->initData(HeroData::list({HeroData::mainHero(1, 20), HeroData::hero(2, 12)}));
        connect();
    }

    // The camp-info reply of `count` camps (ids 1 to 4 over and over), the `selected`th.
    static std::string campsReply(int count, int selected = 1) {
        std::vector<Json::Value> camps;
        // Six camps get the ids 1, 2, 3, 4, 1, 2, so a list can be longer than the table.
        for (int i = 0; i < count; ++i) camps.push_back(CampData::camp(1 + i % 4));
        Json::Value reply;
        reply["result"] = 1;
        reply["data"] = CampData::info(selected, camps);
        return reply::compact(reply);
    }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    template <class W = engine::Node>
    static W* find(engine::Node* root, const std::string& name) {
        return support::widget<W>(root, name);
    }
    // The result of find() is used at once, so the name has to exist under the root.
    static bool shown(engine::Node* root, const char* name) { return find(root, name)->isVisible(); }
    static engine::Armature* armatureOn(engine::Node* node) { return support::childOfKindOrNull<engine::Armature>(node); }
    // The grey state of the portraits of a card's five slots, "1" grey.
    static std::string greys(engine::Node* card) {
        std::string out;
        for (int n = 1; n <= 5; ++n) {
            engine::Node* slot = find(card, "Panel_Hero_" + std::to_string(n));
            bool grey = false;
            for (engine::Node* child : slot->getChildren()) {
                // The portrait is the image at z-order -1; other children of the slot are passed
                // over. A slot without such an image counts as "0", and a card with just its
                // second portrait in colour gives "10111".
                if (auto* image = dynamic_cast<engine::ui::ImageView*>(child); image && child->getLocalZOrder() == -1)
                    grey = image->getVirtualRenderer()->isGrey();
            }
            out += grey ? "1" : "0";
        }
        return out;
    }
    std::vector<std::string> sent(int command) const { return support::textsOf(server, command); }

    TableFolder folder;
    HeroData heroes;
    CampData data;
};
