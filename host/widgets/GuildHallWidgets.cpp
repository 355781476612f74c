/*
 * Creates the guild hall screen, with no arguments or preparation here.
 */
#include "widgets/GuildHallWidgets.h"

#include "GroupModule/Screens/MyGroupLayer.h"

engine::Node* guildHallWidget() { return MyGroupLayer::create(); }
