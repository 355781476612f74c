/*
 * Checks how findings are read from a log, turned into patterns and compared with a list of known
 * ones. The list is kept per screen, so a finding accepted on one screen is still reported on
 * another.
 */
#include "support/KnownFindings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// A known finding matches however its boxes and numbers move, never another node's.
TEST(KnownFindings, NumbersOnTheirOwnAreLeftOutAndNamesKept) {
    struct Case {
        std::string finding;
        std::string pattern;
    };
    // A number standing alone becomes #, its minus sign included, so "12x4800" turns into "#x#".
    // Digits that belong to a name stay, as in Img_bar_2, b17 and Layer2; otherwise two nodes
    // would share one pattern.
    const Case cases[] = {
        {"check oversized-picture: Pnl/Img_bar_2 shows a.png at (627.5, -2075) 12x4800, more than twice the "
         "1280x720 frame",
         "check oversized-picture: Pnl/Img_bar_2 shows a.png at (#, #) #x#, more than twice the #x# frame"},
        {"check piled-texts: Pnl/Label_force_1 \"950\" lies on Pnl/b17 \"-3\" (100 % of the smaller)",
         "check piled-texts: Pnl/Label_force_1 \"#\" lies on Pnl/b17 \"#\" (# % of the smaller)"},
        {"check under-give-up: Scene/CustomPop shows the link's give-up pop-up over Scene/Layer2",
         "check under-give-up: Scene/CustomPop shows the link's give-up pop-up over Scene/Layer2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finding);
        EXPECT_EQ(support::findingPattern(c.finding), c.pattern);
    }
}

TEST(KnownFindings, OnlyTheFindingsListedForTheScreenPass) {
    const std::string log =
        "D/vardel: host: check under-give-up: WidgetStage/CustomPop shows the link's give-up pop-up over "
        "WidgetStage/PvpLayer\n"
        "D/vardel: host: check piled-texts: WidgetStage/X \"1\" lies on WidgetStage/Y \"2\" (100 % of the smaller)\n";
    // The log is given twice, yet two findings come back: repeats are dropped and the order of
    // first appearance is kept.
    const std::vector<std::string> found = support::findingsIn(log + log);
    ASSERT_EQ(found.size(), 2u);
    // An entry is the screen's name, a colon and the finding's pattern.
    const std::set<std::string> known = {
        "arena: check under-give-up: WidgetStage/CustomPop shows the link's give-up pop-up over WidgetStage/PvpLayer"};
    EXPECT_EQ(support::unknownFindings("arena", found, known), std::vector<std::string>{found[1]});
    // Nothing is listed for shop, so both findings come back.
    EXPECT_EQ(support::unknownFindings("shop", found, known), found);
}

}  // namespace
