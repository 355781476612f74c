/*
 * Builds guild windows that lean on MyGroupModel, which needs its member list filled before
 * guildMemberWidget runs.
 */
#include "widgets/GuildWidgets.h"

#include "GroupModule/MyGroupModel.h"
#include "GroupModule/Screens/MyGroupBuildLayer.h"
#include "GroupModule/Screens/MyGroupPlayerInfoLayer.h"
#include "GroupModule/Screens/MyGroupSetLayer.h"

// The same building guildDonateWidget opens, so the two have to change together.
void askHallFigures() { MyGroupModel::getInstance()->setTempBuildType(BUILD_HALL); }

engine::Node* guildDonateWidget() { return MyGroupBuildLayer::create(BUILD_HALL); }

engine::Node* guildMemberWidget() {
    // back() needs a non-empty list, which an empty string from guildMemberNeeds confirms.
    return MyGroupPlayerInfoLayer::create(MyGroupModel::getInstance()->getAllPlayerInfo()->back().id);
}

std::string guildMemberNeeds() {
    if (!MyGroupModel::getInstance()->getAllPlayerInfo()->empty()) return "";
    return "the world's guild main page (30014) holds no member, whom the member pop-up shows";
}

engine::Node* guildSettingsWidget() { return MyGroupSetLayer::create(); }
