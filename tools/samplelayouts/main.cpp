// samplelayouts: writes the sample layouts, pictures, armatures and skeletons of every
// screen the host opens (common widgets, login road, main city and its windows, campaign,
// battle, settlement, the features' screens) under a resource folder.
//   samplelayouts <resources folder>
#include "support/fixtures/ArenaLayouts.h"
#include "support/fixtures/ArtifactLayouts.h"
#include "support/fixtures/BarrierLayouts.h"
#include "support/fixtures/ChapterMapLayouts.h"
#include "support/fixtures/CityWindowLayouts.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/FightHudLayouts.h"
#include "support/fixtures/FightViewFiles.h"
#include "support/fixtures/GuildLayouts.h"
#include "support/fixtures/LoginLayouts.h"
#include "support/fixtures/LoveLayouts.h"
#include "support/fixtures/MainCityLayouts.h"
#include "support/fixtures/PvpLayouts.h"
#include "support/fixtures/RefineryLayouts.h"
#include "support/fixtures/SettlementFiles.h"

#include <cstdio>
#include <functional>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: samplelayouts <resources folder>\n");
        return 2;
    }
    std::string root = argv[1];
    if (root.back() != '/') root += '/';
    // One writer per line, so a feature adds its own without touching the others.
    const std::function<bool()> writers[] = {
        [&] { return support::writeCommonWidgetLayouts(root); },
        [&] { return support::writeLoginLayouts(root); },
        [&] { return support::writeLoginSkeletons(root); },
        [&] { return support::writeMainCityLayouts(root); },
        [&] { return support::writeCityWindowLayouts(root); },
        [&] { return support::writeLevelUpArmatures(root); },
        [&] { return support::writeFateArmature(root); },
        [&] { return support::writeTrainArmatures(root); },
        [&] { return support::writeFightHudLayouts(root); },
        [&] { return support::writeFightHudArmatures(root); },
        [&] { return support::writeBarrierPanelFiles(root); },
        [&] { return support::writeChapterMapLayouts(root); },
        [&] { return support::writeSettlementArmatures(root); },
        [&] { return support::writeSettlementPictures(root); },
        [&] { return support::writeFightViewFiles(root, support::kSampleBattleFighters); },
        [&] { return support::writeLoveFiles(root); },
        [&] { return support::writeRefineryFiles(root); },
        [&] { return support::writeArtifactFiles(root); },
        [&] { return support::writeArenaLayouts(root); },
        [&] { return support::writeGuildLayouts(root); },
        [&] { return support::writePvpLayouts(root); },
    };
    for (const auto& write : writers) {
        if (write()) continue;
        std::fprintf(stderr, "samplelayouts: cannot write under %s\n", root.c_str());
        return 1;
    }
    return 0;
}
