/*
 * Builds two activity screens, passing no data in and preparing no model beforehand.
 */
#include "widgets/EventWidgets.h"

#include "GoldActivity/Screens/GoldActivityLayer.h"
#include "NewAreaActivity/Screens/NewAreaActivityLayer.h"

engine::Node* goldActivityWidget() { return GoldActivityLayer::create(); }

engine::Node* newServerWidget() { return NewAreaActivityLayer::create(); }
