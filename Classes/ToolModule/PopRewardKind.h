#pragma once

class PopRewardItem;

// The reward pop-up's entry for a reward kind of the server's lists: 11001 to 11010 are the
// currencies and scores, any other number an item template id.
PopRewardItem* popRewardItemOfKind(int id, int amount);
