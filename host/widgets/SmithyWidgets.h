#pragma once

namespace engine {
class Node;
}

// The smithy on the Blade (hero 2) wearing six sample pieces, the war-horse among them,
// with hay and oats to feed it.
engine::Node* smithyWidget();

// The same smithy with the war-horse at its strengthen cap, on its advance page, the gold
// advance pop-up open.
engine::Node* smithyGoldAdvanceWidget();
