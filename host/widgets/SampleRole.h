#pragma once

namespace Json {
class Value;
}

// The dev world's role as its login road leaves it, behind every widget screen: Ann, role
// 9001, with 50 gold, 61 of 120 stamina, 21 of 40 energy and an arena score of 60, the Lord
// at level 12 as the main hero, the Blade and the Archer beside him, the first two in the
// line-up. Another world's role login (`login`, its answer's data) gives its own standing
// (name, gold, coin, VIP level and pay, arena score, guild) and its hero list (`heroes`)
// the heroes; the clock's stamina and energy stay the dev world's. A widget's own sample data
// goes over it.
void sampleRole(const Json::Value& login, const Json::Value& heroes);
