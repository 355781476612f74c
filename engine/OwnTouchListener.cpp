/*
 * The dispatcher lets go first, while the owner's reference still keeps the listener alive; the
 * nulled pointer makes a repeated call do nothing.
 */
#include "engine/OwnTouchListener.h"

namespace engine {

void removeOwnTouchListener(const Node* owner, EventListenerTouchOneByOne*& listener) {
    if (listener == nullptr) return;
    owner->getEventDispatcher()->removeEventListener(listener);
    listener->release();
    listener = nullptr;
}

}  // namespace engine
