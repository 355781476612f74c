#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

// The shared UI animations, so that every screen moves alike. No instance, no state: each
// operation runs engine actions on the node it is given, and the node owns them from then on.
// A null node is refused with a log line and runs nothing, the callback included.
class ActionCreator {
public:
    // Touched card, BEGAN at the touch and ENDED at its release, the card's index in the row.
    using CardCallback = std::function<void(engine::Node* card, engine::ui::Widget::TouchEventType phase, int index)>;

    static constexpr float kBtnSeconds = 0.18f;
    static constexpr float kBtnStartScale = 0.1f;
    static constexpr float kDlgSeconds = 0.2f;
    static constexpr float kBlinkOutSeconds = 1.0f;
    static constexpr float kBlinkInSeconds = 0.6f;
    static constexpr float kCardMoveSeconds = 0.1f;

    ActionCreator() = delete;

    // From 0.1 back to the node's own scale, then the callback. A pop-in still playing on the
    // node ends first, its callback too, so the node comes back to the scale it rests at.
    static void runCommBtnAction(engine::Node* node, const std::function<void()>& done);
    // From 0 to 1.0, whatever the scale was, then the callback; one still playing ends first.
    static void runCommDlgAction(engine::Node* node, const std::function<void()>& done);
    // Fades out and in until the node's actions are stopped.
    static void runCommContinueAction(engine::Node* node);

    // Lines the cards up from the first one, step apart, each drawn over the one before, and
    // makes a touched card slide open so that it shows whole. Fewer than two cards: nothing.
    // Remove the cards of a row together: the handlers of each card point at the others
    // without holding them.
    static void runCommCardFlow(const std::vector<engine::Node*>& cards, float step, float openWidth,
                                const CardCallback& callback);
    // Moves the cards from `from` on into place around the opened card `to`, one after another.
    static void startFlowAnimationOneByOne(int from, int to, const std::vector<engine::Node*>& cards, float step,
                                           float openWidth);

private:
    static void listenToCard(engine::Node* card, const std::vector<engine::Node*>& cards, float step, float openWidth,
                             const CardCallback& callback);
};
