/*
 * Creates a new refinery screen per call, adding no sample data.
 */
#include "widgets/RefineryWidgets.h"

#include "Refinery/Screens/RefineryLayer.h"

engine::Node* refineryWidget() { return RefineryLayer::create(false); }
