#pragma once

#include "NamedWidget.h"

#include <vector>

// The star systems' widget screens: "star-lighting", "star-camps", "star-stones",
// "star-camp", "star-camp-hero".
std::vector<NamedWidget> starWidgets();
