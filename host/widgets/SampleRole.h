#pragma once

// The dev world's role as its login road leaves it, behind every widget screen: Ann, role
// 9001, with 50 gold, 61 of 120 stamina, 21 of 40 energy and an arena score of 60, the Lord
// at level 12 as the main hero, the Blade and the Archer beside him, the first two in the
// line-up. A widget's own sample data goes over it.
void sampleRole();
