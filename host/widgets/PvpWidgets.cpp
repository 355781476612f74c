/*
 * Creates the arena and its hub on demand, and prepares no data for either.
 */
#include "widgets/PvpWidgets.h"

#include "ArenaModule/Screens/AllPvpLayer.h"
#include "ArenaModule/Screens/PvpLayer.h"

namespace pvpwidgets {

engine::Node* arena() { return PvpLayer::create(true); }

engine::Node* arenaHub() { return AllPvpLayer::create(); }

}  // namespace pvpwidgets
