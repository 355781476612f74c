/*
 * Creates the prize hunt window; roleGuild does the guild check, given the closing phrase.
 */
#include "widgets/GuildActivityWidgets.h"

#include "GroupModule/Screens/MyGroupActivity.h"
#include "widgets/WorldRole.h"

engine::Node* guildActivityWidget() { return MyGroupActivity::create(); }

std::string guildActivityNeeds() { return roleGuild("whose prize hunt the window shows"); }
