/*
 * Checks the path builders against literal results, one table row per call, since ids and names
 * are put straight into fixed folders and endings.
 */
#include "Utils/Screen/ResourceUtils.h"

#include <gtest/gtest.h>

TEST(ResourceUtils, PathsFromIdsAndNames) {
    struct Case {
        std::string path;
        const char* expected;
    };
    // Numbers go in as they are, with 0 and -3 neither refused nor padded, and a number and its
    // text give the same small icon path. Builders that name a folder end in a slash, so a file
    // name can be appended directly.
    const Case cases[] = {
        {ResourceUtils::getSmallIconPath(1001), "Image/Icon/Small/1001.png"},
        {ResourceUtils::getSmallIconPath("1001"), "Image/Icon/Small/1001.png"},
        {ResourceUtils::getSoundEffectPath("dianji"), "Sound/effect/dianji.ogg"},
        {ResourceUtils::getSoundMusicPath("dianji"), "Sound/music/dianji.mp3"},
        {ResourceUtils::getHalfCardPath(0), "Image/Icon/halfcard/0.png"},
        {ResourceUtils::getHeroCardPath(-3), "Image/Icon/newcard/-3.png"},
        {ResourceUtils::getFighterSkeletonPath(12), "Image/HeroAction/12/"},
        {ResourceUtils::getFightBgPath(2), "Image/Fight/FightBg2/"},
        {ResourceUtils::getUIPath("UImain"), "Image/UImain/"},
        {ResourceUtils::getGuideResPath("g1"), "Image/UIguideChain1/g1.ExportJson"},
        {ResourceUtils::getIconGlobalPath("a.jpg"), "Image/Icon/global/a.jpg"},
        {ResourceUtils::getStarCampDiPathByStr("x"), "Image/Icon/xingpan/btn_xingwei_x.png"},
        {ResourceUtils::getHeroTalentPath(4), "Image/Icon/global/img_zizhi_4.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.path, c.expected);
}
