/*
 * Creates the guild join window and returns it without further setup.
 */
#include "widgets/GuildJoinWidgets.h"

#include "GroupModule/Screens/JoinGroupLayer.h"

engine::Node* guildJoinWidget() { return JoinGroupLayer::create(); }
