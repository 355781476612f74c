/*
 * Builds a track entry that keeps its own AnimationData by value.
 */
#include "engine/spine/TrackEntry.h"

namespace engine::spine {

TrackEntry::TrackEntry(int trackIndex, AnimationData animation, bool loop)
    : trackIndex_(trackIndex), animation_(std::move(animation)), loop_(loop) {}

}  // namespace engine::spine
