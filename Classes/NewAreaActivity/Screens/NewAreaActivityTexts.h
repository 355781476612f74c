#pragma once

#include <string>

// The common texts and the floating tip of the new-server screen.
namespace newarea {

std::string commonText(int id);
void showTip(int textId);

}  // namespace newarea
