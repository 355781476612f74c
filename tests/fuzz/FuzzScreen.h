#pragma once

// A screen built once per process and kept open from input to input, as a screen stays
// open in the game while reply after reply comes: building its widgets would take most of
// each input. It observes the store each input makes anew. The targets draw it again from
// empty stores at the end of each input; what that redraw keeps (a selection, a boss
// figure) can still tie a finding to the inputs before it.
template <class Screen, class Store, class... Args>
Screen* keptScreen(Args... args) {
    static Screen* screen = [&] {
        Screen* made = Screen::create(args...);
        if (made == nullptr) __builtin_trap();
        made->retain();
        return made;
    }();
    Store::getInstance()->addObserver(screen);
    return screen;
}
