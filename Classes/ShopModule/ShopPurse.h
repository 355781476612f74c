#pragma once

// What the player holds of an entry's currency by its cost type: 1 gold, 2 coin, 3 the
// shop's own `ownMoney`; any other type sets no limit.
int heldForCost(int costType, int ownMoney);
