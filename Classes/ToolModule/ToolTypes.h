#pragma once

// The item kind, the item table's "itemTyp" (the values the game acts on).
enum TOOL_ITEM_TYPE {
    TOOL_ITEM_TYPE_CONSUME = 1,
    TOOL_ITEM_TYPE_EQUIP = 2,
    TOOL_ITEM_TYPE_HERO_CHIP = 3,
    TOOL_ITEM_TYPE_HERO = 4,
    TOOL_ITEM_TYPE_BOX = 7,
    TOOL_ITEM_TYPE_CHIP = 8,
    TOOL_ITEM_TYPE_CHOICE_BOX = 16,
};

// The quality, the item table's "itemQua": 1 to 6, higher first in the bag.
enum TOOL_ITEM_QUA {
    TOOL_ITEM_QUA_WHITE = 1,
    TOOL_ITEM_QUA_GREEN,
    TOOL_ITEM_QUA_BLUE,
    TOOL_ITEM_QUA_PURPLE,
    TOOL_ITEM_QUA_ORANGE,
    TOOL_ITEM_QUA_RED,
    TOTAL_ITEM_QUA_COUNT = TOOL_ITEM_QUA_RED,
};

// The equipment slot, the equipment table's "partTyp".
enum EQUIP_ITEM_TYPE {
    EQUIP_ITEM_TYPE_HAT = 1,
    EQUIP_ITEM_TYPE_CLOTHES,
    EQUIP_ITEM_TYPE_WEAPON,
    EQUIP_ITEM_TYPE_EARRINGS,
    EQUIP_ITEM_TYPE_HORSE,
    EQUIP_ITEM_TYPE_BOOK,
};

// The bag tab, equal to the item location it shows; location 2 (equipment) has none.
enum TOOL_TYPE {
    TOOL_TYPE_CONSUME = 1,
    TOOL_TYPE_HERO_CHIP = 4,
    TOOL_TYPE_MATERIAL = 5,
    TOOL_TYPE_ALL = 20,
};

// The item location of equipment.
constexpr int kEquipLocation = 2;
