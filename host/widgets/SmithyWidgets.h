#pragma once

namespace engine {
class Node;
}

// The smithy on the war-horse the role's Blade (hero 2) wears, over the role's bag.
engine::Node* smithyWidget();

// The same smithy on its advance page, the gold advance pop-up open.
engine::Node* smithyGoldAdvanceWidget();
