#pragma once

namespace engine {
class Node;
}

// The gold activity screen over an open activity of two hours with three draws (VIP 0, 1
// and 2) and two results of other players.
engine::Node* goldActivityWidget();
// The new-server activity screen on day 3 of 7 (four days left): on the first tab two
// entries to claim, one in progress, one leading to tactics and one claimed; the day's
// offer bought once of three.
engine::Node* newServerWidget();
