/*
 * Builds the data on disk and in the models that the tests of the hero pop-ups share. The
 * constructor writes tables, the background armature, pictures and the layout, and a test then
 * calls own() to fill HeroModel before it opens a pop-up. A test may replace the relation rows,
 * but has to do so before they are read. The models are singletons, so the destructor removes them
 * to keep one test's heroes out of the next.
 */
#pragma once

#include "HeroModule/HeroModel.h"
#include "HeroRelation/HeroRelationModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/HeroShow/LayerHeroRelation.h"
#include "support/WidgetTestScreen.h"
#include "support/fixtures/AnimationFiles.h"
#include "support/fixtures/CommonWidgetLayouts.h"

#include <json/json.h>

#include <string>
#include <vector>

// The hero pop-ups' world: hero 101 whose fates complete with the owned heroes 201 and
// 202 (it is their first and second partner), the relation rows at advance levels 5 and
// 10, the thresholds 5|10|15, the texts, the item rows behind the heads and the
// background armature with its bones.
class HeroScreens : public WidgetTestScreen {
protected:
    static constexpr int kHero = 101;

    HeroScreens() {
        // Hero 101 names three partners, but own() never adds 203, so two fates complete and the
        // third stays open.
        folder.writePackageTable(DATA_CHARACTER,
                                 "id,name,fateHero,fateHero2,apt,a_sklID\n"
                                 "101,Hero101,201|202|203,-1,7,5001\n201,,-1,101,3,-1\n202,,-1,305|101,3,-1\n"
                                 "203,,-1,101,3,-1\n");
        folder.writePackageTable(DATA_TOOL,
                                 "id,resId,itemQua,itemTyp,itemInfo\n101,1101,4,4,A brave general\n"
                                 "201,1201,3,4,\n202,1202,3,4,\n");
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10138,5|10|15\n");
        // A row's id is the hero times 100 plus the advance level: 10110 is hero 101 at level 10.
        // The marks b and c tell level 9 from level 10 in a picture name.
        folder.writePackageTable(DATA_HERO_ADVANCED, "id,qua,mark\n10109,3,b\n10110,3,c\n");
        // An id is built as hero times 1000, plus type times 100, plus advance level. 201110 is
        // thus partner 201, type 1, level 10, and 202210 has type 2 because 101 stands second in
        // the list of 202.
        relations(
            "201110,1,2,201,Brothers,0,0.53,0\n202210,2,2,202,Oath,0.3,0,0\n"
            "201105,1,1,201,Brothers,0,0.2,0\n202205,2,1,202,Oath,0.1,0,0\n");
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10008,HP\n10009,Attack\n10244,Defence\n"
                                 "20001,Converted into \n20002, fragments\n20003,Fates rose\n20004,Fate gained\n");
        // The entrance runs once and the circling loops; the two bones are the places where the
        // pop-up may put a picture.
        support::writeArmatureExport(folder.packageRoot() + "Image/Anitupo1/Anitupo1.ExportJson",
                                     {{"Anitupo1",
                                       {{"TIHUAN_TEXT2", {}}, {"TIHUAN_TEXT", {}}},
                                       {{"Anidown", 30, false, 0, {}}, {"Anicircle", 20, true, 0, {}}}}});
        picture("Image/Icon/ActTip/img_huodeyuanfen.png", 200, 40);
        picture("Image/Icon/ActTip/img_yuanfentisheng.png", 200, 40);
        writeRelationLayout();
    }
    ~HeroScreens() override {
        HeroModel::destroyInstance();
        HeroRelationModel::destroyInstance();
    }

    void relations(const std::string& rows) const {
        folder.writePackageTable(DATA_HERO_RELATION, "id,type,level,hero,name,hpCoe,atkCoe,pddCoe\n" + rows);
    }
    // Owns hero 101 at that advance level (none when 0) and the partners 201 and 202.
    static void own(int heroAdvance) {
        // The list goes to initData() as a whole, with ids 1 to 3 for the owned heroes and
        // template ids for the table rows.
        Json::Value heroes(Json::arrayValue);
        const auto add = [&heroes](int id, int templateId, int advance) {
            Json::Value hero;
            hero["id"] = id;
            hero["templateId"] = templateId;
            hero["advLvl"] = advance;
            hero["stars"] = 3;
            hero["level"] = 40;
            heroes.append(hero);
        };
        // Level 0 leaves out hero 101 but keeps the partners, which gives the case of a pop-up for
        // a hero not owned.
        if (heroAdvance > 0) add(1, kHero, heroAdvance);
        add(2, 201, 4);
        add(3, 202, 6);
        HeroModel::getInstance()->initData(heroes);
    }

    // The constructor has already called this; a test that needs another layout writes it under
    // the same file name before it opens the pop-up.
    void writeRelationLayout() const { layout(LayerHeroRelation::kLayoutFile, support::fateUpLayout()); }
};
