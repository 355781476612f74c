#pragma once

#include <map>
#include <string>

// The role behind every widget screen, taken as the game takes a logged-in role's replies:
// the role login (its standing and line-up), the hero list and the bag. A world's answer to
// one of them (`answers`, the texts under their commands) is taken in place of the dev
// world's built-in one: Ann, role 9001, with 50 gold, 61 of 120 stamina, 21 of 40 energy and
// an arena score of 60, the Lord at level 12 as the main hero, the Blade and the Archer
// beside him, the first two in the line-up, and no bag. A widget's own sample data goes over
// it. Empty when the game took every reply; else a line naming the command and why not.
std::string takeSampleRole(const std::map<int, std::string>& answers);
