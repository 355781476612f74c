#pragma once

// A pile of one item template: in a material list, in a furnace slot, or one entry of the
// refine request (which reads only the template and the amount).
struct REFINERY_NODE {
    int nItemId = 0;  // item template id; 0 marks an empty furnace slot
    int nAmount = 0;
    // A list pile: the furnace slot holding units from it; a furnace slot: the list pile
    // its units came from. -1 for none.
    int nLinkIndex = -1;
};

// What a RefineryModel notice tells.
enum REFINERY_EVENT_TYPE {
    REFINERY_EVENT_TYPE_REFINE = 0,  // a refine reply was applied
};
