#pragma once

#include "Classes/HeroModule/HeroWorld.h"
#include "StarsSuModule/StarsSuModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"

#include <string>
#include <vector>

// The ids the star store's observers heard, with the info count each saw.
struct StarNotices : Observer {
    void updateSelf(void* param) override {
        ids.push_back(static_cast<ObserverParam*>(param)->id);
        countsSeen.push_back(StarsSuModel::getInstance()->getStatSuInfoCount());
    }
    std::vector<int> ids;
    std::vector<int> countsSeen;
};

// The star track of the tests:
//   1 to 7   ring 1, slots 1 to 7, grade 1, 100 points each (20 a try); star k holds hp
//            120 k and hit 0.05 k, so each adds 120 hp and 5.00% hit
//   8        ring 1's break-out node, grade 2: 30 stars; adds 200 hp and 50 pdd
//   9 to 15  ring 2 on panel 2, grade 3 (15 at grade 6), 100 points, adds 10 atk each;
//            star 9 has no "starPoint" to price with (0), star 10 no "needStar" (0)
// Common texts name the attributes "A0" to "A10" (20153 on).
struct StarData {
    static constexpr int kBreakOut = 8;

    explicit StarData(const TableFolder& tables) {
        tables.writePackageTable(DATA_STAR, csv());
        std::string texts = "id,context\n10064,Lord\n10235,Top rank\n20165,Next: \n20166,Free\n"
                            "20167,Fill for \n20168, coin?\n20169,Too few stars\n";
        for (int i = 0; i < 11; ++i) texts += std::to_string(20153 + i) + ",A" + std::to_string(i) + "\n";
        tables.writePackageTable(DATA_COMMON_TEXT, texts);
        DataManager::destroyInstance();  // tables are read once
    }
    ~StarData() { StarsSuModel::destroyInstance(); }

    static std::string csv(int ringTwoLength = 7) {
        std::string out =
            "id,name,stars,rank,position,resType,needStar,starPoint,hp,pdd,mdd,atk,hit,criPrb,criRes,miss,"
            "ctrPrb,criCoe,coeRes\n";
        const auto row = [&out](int id, int grade, int rank, int position, int res, int need, int point, int hp,
                                int pdd, int atk, const std::string& hit) {
            out += std::to_string(id) + ",Star " + std::to_string(id) + "," + std::to_string(grade) + "," +
                   std::to_string(rank) + "," + std::to_string(position) + "," + std::to_string(res) + "," +
                   std::to_string(need) + "," + std::to_string(point) + "," + std::to_string(hp) + "," +
                   std::to_string(pdd) + ",0," + std::to_string(atk) + "," + hit + ",0,0,0,0,0,0\n";
        };
        for (int k = 1; k <= 7; ++k) row(k, 1, 1, k, 1, 100, 20, 120 * k, 0, 0, std::to_string(0.05 * k));
        row(kBreakOut, 2, 1, 0, 1, 30, 0, 1040, 50, 0, "0.35");
        for (int k = 1; k <= ringTwoLength; ++k)
            row(8 + k, k == 7 ? 6 : 3, 2, k, 2, k == 2 ? 0 : 100, k == 1 ? 0 : 20, 1040, 50, 10 * k, "0.35");
        return out;
    }

    static StarsSuModel* store() { return StarsSuModel::getInstance(); }
    static STARSTSU_INFO& info() { return *store()->getStarssSuInfo(); }
};
