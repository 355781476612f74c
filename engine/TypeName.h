#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A type's name as its source spells it ("engine::ui::Text"), or the compiler's mangled
// name where that cannot be read back.
std::string readableTypeName(const std::type_info& type);

}  // namespace engine
