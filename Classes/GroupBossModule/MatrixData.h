#pragma once

// One place of another player's line-up: the hero (or monster) id, negative for an empty
// place, and its stars.
struct matrixData {
    int id = -1;
    int stars = 0;
};
