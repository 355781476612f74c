/*
 * Turns a short description of tutorial steps into a playable tutorial for tests. Rows are built
 * by chained setters, written out as the CSV text of the Guide table, and put by the fixture into
 * a package folder beside the other tables, pictures and layouts. A test passes its rows to
 * guide() before the tutorial reads them, then looks at the result through the chain's current
 * step, the layers of the running scene and the bodies the server received. The manager is a
 * singleton shared with the code under test, so the fixture destroys it at its end.
 */
#pragma once

#include "Classes/Communication/LinkFixture.h"
#include "Classes/HeroModule/HeroWorld.h"
#include "GuideModule/GuideCenter.h"
#include "GuideModule/GuideManager.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "support/SentBodies.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/LayoutFile.h"
#include "support/fixtures/PictureFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// One row of the Guide table; by default an interface-only empty step at the main city,
// its own group, no save point, no return to the city.
class GuideRow {
public:
    GuideRow(int id, int chain) : id_(id), chain_(chain), group_(id) {}
    // Like the other setters it returns the row itself, so calls chain in any order: GuideRow(1,
    // 1).rear(2).save() is one row for guide().
    GuideRow& rear(int rowId) {
        rear_ = rowId;
        return *this;
    }
    GuideRow& kind(int kind) {
        kind_ = kind;
        return *this;
    }
    GuideRow& at(int interfaceId) {
        interId_ = interfaceId;
        return *this;
    }
    GuideRow& cond(int cond) {
        cond_ = cond;
        return *this;
    }
    GuideRow& group(int group) {
        group_ = group;
        return *this;
    }
    // The keyPoint column is inverted: 0 marks a save point, and the default 1 means none.
    GuideRow& save() {
        keyPoint_ = 0;
        return *this;
    }
    // Without a round the lvlRound column keeps -1, the same value as in a row with no stage.
    GuideRow& stage(int levelId, int round = -1) {
        lvl_ = levelId;
        round_ = round;
        return *this;
    }
    GuideRow& back(int interfaceId) {
        back_ = interfaceId;
        return *this;
    }
    GuideRow& forced() {
        forced_ = 1;
        return *this;
    }
    // The text goes into the row unquoted, so it must hold no comma or line break, or the columns
    // after it would shift.
    GuideRow& chat(const std::string& lines) {
        chat_ = lines;
        return *this;
    }
    // Sets both names at once: a later call with one name empties the second again.
    GuideRow& canv(const std::string& name, const std::string& other = "") {
        canv_ = name;
        canv1_ = other;
        return *this;
    }
    // Inverted like keyPoint: 0 asks for the return to the city, and the default 1 stays.
    GuideRow& toCity() {
        clearInter_ = 0;
        return *this;
    }
    GuideRow& head() {
        head_ = 1;
        return *this;
    }
    // The panorama position the main city scrolls to first.
    GuideRow& scroll(int area) {
        scrollArea_ = area;
        return *this;
    }

    // Writes the values in the order of the header in guideCsv, which is not the order of the
    // members below. GuideRow(1, 2).rear(5) gives "1,4,2,1,1,4,5,-1,-1,10001,-1,0,,,,-1,1,0", the
    // three empty columns being the chat and the two names. Only the last value has no comma after
    // it.
    std::string csv() const {
        auto n = [](int value) { return std::to_string(value) + ","; };
        return n(id_) + n(cond_) + n(chain_) + n(group_) + n(keyPoint_) + n(kind_) + n(rear_) + n(lvl_) + n(round_) +
               n(interId_) + n(back_) + n(forced_) + chat_ + "," + canv_ + "," + canv1_ + "," + n(scrollArea_) +
               n(clearInter_) + std::to_string(head_) + "\n";
    }

private:
    int id_;
    int chain_;
    int group_;
    int rear_ = -1;
    int kind_ = 4;
    int interId_ = 10001;
    int cond_ = 4;
    int keyPoint_ = 1;
    int lvl_ = -1;
    int round_ = -1;
    int back_ = -1;
    int forced_ = 0;
    std::string chat_;
    std::string canv_;
    std::string canv1_;
    int clearInter_ = 1;
    int head_ = 0;
    int scrollArea_ = -1;
};

// The Guide table of these rows, its header first.
inline std::string guideCsv(const std::vector<GuideRow>& rows) {
    // These 18 names pair by position with the values of GuideRow::csv, so a column added or moved
    // here must change there too.
    std::string csv =
        "id,actCond,chainGro,leadGro,keyPoint,actTpy,rearId,lvlId,lvlRound,interId,backInter,manTpy,chatGro,"
        "canvName,canvName1,scrollArea,clearInter,chainState\n";
    for (const GuideRow& row : rows) csv += row.csv();
    return csv;
}

// The tutorial over tables written by the test, the link to a loopback game server (only
// tests that save progress connect), a main hero of level 10 and the step layouts: the
// mask layout "mask" (pass-through area 200 x 100 at (500, 300), the ring at its centre)
// and the two dialogue layouts.
class GuideWorld : public linktest::LinkTest {
protected:
    GuideWorld() : heroes(folder) {
        heroes.store()->initData(HeroData::list({HeroData::mainHero(1, 10)}));
        // The main hero is level 10: he meets the first row's level exactly and misses the
        // second's by one.
        folder.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10004,10\n10005,11\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10218,Opens at level \n10001, \n10064,Lord\n");
        folder.writePackageTable(CARD_ACPOINT, "id,point\n41098,0.25|0.75\n");
        folder.writePackageTable(DATA_GUIDE_CHAT,
                                 "id,NpcName,info,Npc,NpcPos\n1,Guide,Line one,41099,1\n"
                                 "2,Guide,Line two,41099,0\n3,Guide,Line three,41099,2\n");
        picture("Image/Icon/global/img_quanquandi.png", 100, 100);
        picture("Image/UIguideChain1/ring.png", 100, 100);
        layout("Image/UIguideChain1/mask.ExportJson", maskLayout(600));
        for (const char* side : {"left", "right"}) {
            layout(std::string("Image/UInewbieChat/UInewbieChat_") + side + ".ExportJson",
                   support::newbieChatLayout(side));
        }
    }
    // Runs while the folder and the heroes still exist, since members are destroyed after this
    // body. The next test then gets a new manager without this one's chains.
    ~GuideWorld() override { GuideManager::destroyInstance(); }

    // The area starts 100 left of ringX and is 200 wide, so the ring stays at its centre: ringX
    // 600 gives an area from x 500 to 700, and y 350 is the middle of 300 to 400.
    static support::LayoutWidget maskLayout(float ringX, bool withAdapter = false) {
        using namespace support::layout;
        support::LayoutWidget root = panel("Pnl_mask", 1280, 720);
        root.add(panel("Panel_yindaoqu", 200, 100).at(ringX - 100, 300))
            .add(imageView("img_quan", "ring.png").at(ringX, 350).anchor(0.5f, 0.5f))
            .add(imageView("img_jiantou", "ring.png").at(ringX, 550).anchor(0.5f, 0.5f))
            .add(label("lab_tishi", "Tap here").at(ringX, 650));
        if (withAdapter) root.add(widget("Panel_shipei"));
        return root;
    }

    // The reset makes the new rows count even when a table was already read, so a test may call
    // this more than once.
    void guide(const std::vector<GuideRow>& rows) const {
        folder.writePackageTable(DATA_GUIDE, guideCsv(rows));
        DataManager::getInstance()->resetAll();
    }
    // ASSERT_TRUE leaves only this helper: the failure is recorded, but the caller runs on. The
    // void helper also lets the constructor use the check, where ASSERT_TRUE itself cannot stand.
    void picture(const std::string& name, int width, int height) const {
        ASSERT_TRUE(support::writePng(folder.packageRoot() + name, width, height));
    }
    void layout(const std::string& name, const support::LayoutWidget& root) const {
        ASSERT_TRUE(support::writeLayout(folder.packageRoot() + name, root));
    }

    static GuideManager* manager() { return GuideManager::getInstance(); }
    static GuideCenter* center() { return manager()->getGuideCenter(); }
    // Returns -2 when there is no such chain and -1 when the chain has no current step, so a test
    // can tell the two apart.
    static int currentId(int chainId) {
        const GuideChain* chain = center()->getChain(chainId);
        if (chain == nullptr) return -2;
        return chain->getCurrentNode() != nullptr ? chain->getCurrentNode()->nodeId : -1;
    }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    // The running scene's child at that z-order whose class is T, or null.
    template <class T>
    static T* layerAt(int zOrder) {
        if (running() == nullptr) return nullptr;
        for (engine::Node* child : running()->getChildren()) {
            if (child->getLocalZOrder() == zOrder) {
                // A child of another class at the same z-order does not end the search.
                if (T* found = dynamic_cast<T*>(child)) return found;
            }
        }
        return nullptr;
    }
    static Json::Value parsed(const std::string& text) { return support::parsed(text); }
    std::vector<Json::Value> bodiesOf(int command) const { return support::bodiesOf(server, command); }
    static Json::Value savePoint(int chainId, int groupId) {
        Json::Value body;
        body["chainId"] = chainId;
        body["groupId"] = groupId;
        return body;
    }

    // Must stay above heroes, which is built from it: members are constructed in the order of
    // their declaration.
    TableFolder folder;
    HeroData heroes;
};
