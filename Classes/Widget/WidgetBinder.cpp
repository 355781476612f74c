/*
 * Both public binders run the same loop and differ only in the lookup flag they pass.
 */
#include "Widget/WidgetBinder.h"

namespace {

bool bindAll(engine::Node* root, std::initializer_list<WidgetBinding> table, bool childOnly) {
    bool all = true;
    // bind() stands before && so that a miss still lets later entries bind.
    for (const WidgetBinding& binding : table) all = binding.bind(root, childOnly) && all;
    return all;
}

}  // namespace

bool bindWidgets(engine::Node* root, std::initializer_list<WidgetBinding> table) { return bindAll(root, table, false); }

bool bindChildWidgets(engine::Node* parent, std::initializer_list<WidgetBinding> table) {
    return bindAll(parent, table, true);
}
