#pragma once

#include "NamedWidget.h"

#include <vector>

// The windows that open over a screen only in a state the dev world's roads do not reach
// (a trial chest floor, a guild activity's history, a fight's skill flash, a tutorial's story
// animation), and the friends scene, by widget name.
std::vector<NamedWidget> windowWidgets();
