/*
 * Holds one process-wide hub pointer and passes tick ids to it; while it is null, ticks are
 * dropped.
 */
#include "MainModule/RecoveryTicks.h"

#include "Utils/Model/Observable.h"

namespace {

Observable*& hub() {
    static Observable* current = nullptr;
    return current;
}

}  // namespace

void RecoveryTicks::setHub(Observable* observable) { hub() = observable; }

void RecoveryTicks::tell(int id) {
    if (hub() != nullptr) hub()->notifyChange(id);
}
