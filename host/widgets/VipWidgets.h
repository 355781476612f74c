#pragma once

namespace engine {
class Node;
}

// The VIP screen's --widget entries, on a sample VIP list (pay open, a month card five
// days ahead, level 0's box bought).
namespace vipwidgets {

engine::Node* recharge();
engine::Node* privileges();

}  // namespace vipwidgets
