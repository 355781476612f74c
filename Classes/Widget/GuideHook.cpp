/*
 * Keeps the tutorial's two entry functions in static storage, built on first use; set replaces
 * both together, and each start method calls its own one or does nothing while that one is empty.
 */
#include "Widget/GuideHook.h"

#include <utility>

namespace {

GuideHook::Start& startNow() {
    static GuideHook::Start start;
    return start;
}

GuideHook::Start& startNextFrame() {
    static GuideHook::Start start;
    return start;
}

}  // namespace

void GuideHook::set(Start startGuide, Start startGuideNextFrame) {
    startNow() = std::move(startGuide);
    startNextFrame() = std::move(startGuideNextFrame);
}

void GuideHook::startGuide(int interfaceId) {
    if (startNow()) startNow()(interfaceId);
}

void GuideHook::startGuideNextFrame(int interfaceId) {
    if (startNextFrame()) startNextFrame()(interfaceId);
}
