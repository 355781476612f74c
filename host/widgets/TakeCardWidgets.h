#pragma once

namespace engine {
class Node;
}

// The card-drawing screen over the dev world's pools: a free coin draw, the gold pool's two-hour
// countdown and the mystery pool open with four featured heroes.
engine::Node* cardDrawWidget();
// The gold pool's preview: the seven sample heroes on the tab "All".
engine::Node* cardPreviewWidget();
