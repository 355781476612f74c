#pragma once

#include <map>
#include <string>
#include <vector>

// The role behind every widget screen: the role login, the hero list and the bag.
inline const std::vector<int> kRoleCommands = {11000, 10005, 12001};

// A world's answers (their texts under their commands) to those commands taken in that
// order, as the game takes them, each through the game's own handler of its command: the
// role's, then what a widget shows beyond it (the chapters' record, the star camps, a grow
// reply); the answer to a request the screen sends itself as it opens (a sweep, a reset's
// preview) is found one its handler would take, and the link hands it over when it comes.
// Empty when the game took every one; else a line naming the first command the world gives no
// answer to, or answers with no reply the game takes, and why.
std::string takeWorldAnswers(const std::map<int, std::string>& answers, const std::vector<int>& commands);

// Empty when the role's heroes hold hero `id`; else a line naming it and `who` it is to the
// widget, which shows that hero.
std::string roleHero(int id, const char* who);

// Empty when the world's guild main page holds the role's guild; else a line naming it and
// `who` it is to the widget.
std::string roleGuild(const char* who);
