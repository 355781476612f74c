/*
 * Builds two arena screens for the host, each created with its flag set to true.
 */
#include "widgets/ArenaWidgets.h"

#include "ArenaModule/Screens/LayerRob.h"
#include "ArenaModule/Screens/RankTopLayer.h"

namespace arenawidgets {

engine::Node* leaderboard() { return RankTopLayer::create(true); }

engine::Node* plunder() { return LayerRob::create(true); }

}  // namespace arenawidgets
