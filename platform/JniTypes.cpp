#include "platform/JniTypes.h"

namespace platform {

JniEnvironment* JniEnvironment::current() {
    static JniEnvironment environment;
    return &environment;
}

}  // namespace platform
