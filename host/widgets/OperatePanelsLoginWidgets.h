#pragma once

namespace engine {
class Node;
}

// The operations screen over a sample seven-day login, nation welfare, double drop and
// fight race, with their progress and ranking.
engine::Node* operatePanelsLoginWidget();
