#pragma once

// The kinds' create(id): a fresh skill initialised from its row, autoreleased, or null.
template <typename Kind>
Kind* createSkill(Kind* fresh, int id) {
    if (!fresh->init(id)) {
        delete fresh;
        return nullptr;
    }
    fresh->autorelease();
    return fresh;
}
