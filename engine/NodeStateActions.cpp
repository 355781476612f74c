#include "engine/Actions.h"
#include "engine/Node.h"

namespace engine {

Show* Show::create() { return static_cast<Show*>((new Show())->autorelease()); }

void Show::update(float) { getTarget()->setVisible(true); }

Show* Show::clone() const { return Show::create(); }

Action* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return static_cast<Hide*>((new Hide())->autorelease()); }

void Hide::update(float) { getTarget()->setVisible(false); }

Hide* Hide::clone() const { return Hide::create(); }

Action* Hide::reverse() const { return Show::create(); }

RemoveSelf::RemoveSelf(bool cleanup) : cleanup_(cleanup) {}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return static_cast<RemoveSelf*>((new RemoveSelf(cleanup))->autorelease());
}

// The action manager holds the node while this runs, so the node outlives the removal
// until this frame's step is over.
void RemoveSelf::update(float) { getTarget()->removeFromParentAndCleanup(cleanup_); }

RemoveSelf* RemoveSelf::clone() const { return RemoveSelf::create(cleanup_); }

RemoveSelf* RemoveSelf::reverse() const { return RemoveSelf::create(cleanup_); }

}  // namespace engine
