// The star-lighting screen's redraw and one star tip on a track of 3,000 stars against the
// same on a track of 30, measured in one run: reading the track through its index keeps
// the two close, where walking the ids upward from 1 grows with the track. The current
// star stands near the end of the track, its next rank grade on the track's last ring.
#include <cstdio>
#include <string>

#include "BenchmarkRatio.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "StarsSuModule/Screens/StarsSuLayer.h"
#include "StarsSuModule/StarsSuModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "support/peers/TableFolder.h"

namespace {

// Rings of eight: slots 1 to 7, then the break-out node; the grade rises on the last ring.
std::string track(int stars) {
    std::string csv = "id,name,stars,rank,position,resType,needStar,starPoint,hp,pdd,mdd,atk,hit,criPrb,criRes,miss,"
                      "ctrPrb,criCoe,coeRes\n";
    for (int id = 1; id <= stars; ++id) {
        const int ring = (id - 1) / 8 + 1;
        const int position = id % 8 == 0 ? 0 : id % 8;
        const int grade = id > stars - 8 ? 2 : 1;
        csv += std::to_string(id) + ",Star," + std::to_string(grade) + "," + std::to_string(ring) + "," +
               std::to_string(position) + ",1,100,20," + std::to_string(id * 10) + ",0,0,0,0.0" +
               std::to_string(id % 10) + ",0,0,0,0,0,0\n";
    }
    return csv;
}

struct World {
    World() {
        engine::Director::getInstance();
        MainModel::getInstance();
        HeroModel::getInstance();
    }
    // The layer over a track of that many stars, the current star four from its end.
    StarsSuLayer* on(int stars) {
        if (stars != loaded) {
            folder.writePackageTable(DATA_STAR, track(stars));
            DataManager::destroyInstance();
            StarsSuModel::getInstance()->getStarssSuInfo()->starId = stars - 4;
            StarsSuModel::getInstance()->getStarssSuInfo()->lastStarId = stars - 4;
            loaded = stars;
            if (layer == nullptr) {
                layer = StarsSuLayer::create(false);
                layer->retain();
            }
        }
        return layer;
    }

    engine::LogCapture quiet;
    TableFolder folder;
    int loaded = 0;
    StarsSuLayer* layer = nullptr;
};

World& world() {
    static World w;
    return w;
}

void redrawAndTip(benchmark::State& state, int stars) {
    StarsSuLayer* layer = world().on(stars);
    for (auto _ : state) {
        layer->upDateGetStarInfo(false, false);
        layer->lookStarInfo(nullptr, StarsSuLayer::TouchType::BEGAN, 3);
        layer->lookStarInfo(nullptr, StarsSuLayer::TouchType::ENDED, 3);
    }
}

void RedrawOnLongTrack(benchmark::State& state) { redrawAndTip(state, 3000); }
void RedrawOnShortTrack(benchmark::State& state) { redrawAndTip(state, 30); }

BENCHMARK(RedrawOnLongTrack)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawOnShortTrack)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    initializeRepeated(&argc, argv);
    world();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("star-lighting redraw and tip, 3,000-star track vs 30", "RedrawOnLongTrack",
                        "RedrawOnShortTrack", "under 1.5");
    benchmark::Shutdown();
    return 0;
}
