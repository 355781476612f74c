#pragma once

namespace engine {
class Node;
}

// The operations screen over a sample task list, its progress and the sample tables.
engine::Node* operateActWidget();
