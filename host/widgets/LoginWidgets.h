#pragma once

#include "NamedWidget.h"

#include <vector>

// The login screens' widget screens: "login" and "create-role".
std::vector<NamedWidget> loginWidgets();
