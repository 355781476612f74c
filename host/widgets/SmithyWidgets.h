#pragma once

#include <string>

namespace engine {
class Node;
}

// The smithy on the war-horse the role's Blade (hero 2) wears, over the role's bag.
engine::Node* smithyWidget();

// The same smithy on its advance page, the gold advance pop-up open.
engine::Node* smithyGoldAdvanceWidget();

// Empty when the role holds the Blade the smithy opens on; else a line saying it lacks him.
std::string smithyNeeds();
