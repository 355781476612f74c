#pragma once

#include <string>

// One shop entry as a goods cell and its purchase pop-up show it, whatever shop it is from.
struct GoodsOffer {
    int shopKind = 0;
    int index = -1;  // in the store's list
    int id = -1;  // item template id
    std::string name;
    int amount = 0;
    int price = 0;
    int costType = 0;
    bool purchasable = true;
    std::string costIcon;  // empty: the layout's own image
};

// What sets the shop families' cells and pop-ups apart.
struct GoodsFamily {
    bool scalesBoxCostIcon = false;  // gold or coin on a kind-3 page shows at 1.2
    bool refiningAlwaysBuyable = false;  // kind-1 entries ignore their purchasable flag
    const char* touchSound = nullptr;  // played when a finger lands on a cell
};

// The page owning a grid of goods: it checks and sends the purchases.
class GoodsPage {
public:
    virtual ~GoodsPage() = default;
    virtual void onItemClicked(int index) = 0;
    // The store's price check for one entry, run while its cell is buyable.
    virtual void checkPrice(int index) = 0;
};
