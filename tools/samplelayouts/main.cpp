// samplelayouts: writes the sample layouts of the common widgets (skill tips, loading
// screen, rules, head bar, buy dialog, ...), of the login road (login, zone list, role
// creation, update screen, pop-up), of the main city with its pictures and of its windows
// (level-up, task screen), of the campaign's frame and chapter map with their pictures, of
// the barrier panel with its armatures, of the battle's head-up display and skill slot, the
// level-up's, the fate screen's, the training's and the battle display's armatures, the
// settlement's armatures and pictures and role creation's two skeletons, and the battle views'
// fighter and effect skeletons with the rush chain's armatures, and the affection screens'
// layouts with the level-up's armature, the refinery's and the artifact screen's layouts and
// armatures, and the smithy's layouts and armatures, under a resource folder.
//   samplelayouts <resources folder>
#include "support/fixtures/ArtifactLayouts.h"
#include "support/fixtures/BarrierLayouts.h"
#include "support/fixtures/ChapterMapLayouts.h"
#include "support/fixtures/CityWindowLayouts.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/FightHudLayouts.h"
#include "support/fixtures/FightViewFiles.h"
#include "support/fixtures/LoginLayouts.h"
#include "support/fixtures/LoveLayouts.h"
#include "support/fixtures/MainCityLayouts.h"
#include "support/fixtures/RefineryLayouts.h"
#include "support/fixtures/SettlementFiles.h"
#include "support/fixtures/SmithyLayouts.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: samplelayouts <resources folder>\n");
        return 2;
    }
    std::string root = argv[1];
    if (root.back() != '/') root += '/';
    if (!support::writeCommonWidgetLayouts(root) || !support::writeLoginLayouts(root) ||
        !support::writeLoginSkeletons(root) || !support::writeMainCityLayouts(root) ||
        !support::writeCityWindowLayouts(root) || !support::writeLevelUpArmatures(root) ||
        !support::writeFateArmature(root) || !support::writeTrainArmatures(root) ||
        !support::writeFightHudLayouts(root) || !support::writeFightHudArmatures(root) ||
        !support::writeBarrierPanelFiles(root) || !support::writeChapterMapLayouts(root) ||
        !support::writeSettlementArmatures(root) || !support::writeSettlementPictures(root) ||
        !support::writeFightViewFiles(root, support::kSampleBattleFighters) || !support::writeLoveFiles(root) ||
        !support::writeRefineryFiles(root) || !support::writeArtifactFiles(root) || !support::writeSmithyFiles(root)) {
        std::fprintf(stderr, "samplelayouts: cannot write under %s\n", root.c_str());
        return 1;
    }
    return 0;
}
