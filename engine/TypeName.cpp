/*
 * Demangles a type name through the C++ ABI; the call returns a malloc buffer, hence std::free as
 * the deleter.
 */
#include "TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          std::free);
    return status == 0 && readable ? readable.get() : type.name();
}

}  // namespace engine
