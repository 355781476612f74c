/*
 * Counts references and deletes the object on the last release. The destructor first withdraws it
 * from the autorelease pool and the schedulers, so neither works on a dead object.
 */
#include "engine/Ref.h"

#include "engine/AutoreleasePool.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace engine {

Ref::~Ref() {
    // release() arrives here with 0, a plain delete with the creator's 1.
    ENGINE_ASSERT(referenceCount_ <= 1, "an object still retained by others was deleted");
    if (pendingAutoreleases_ > 0) PoolManager::getInstance()->forget(this);
    if (knownToScheduler_) Scheduler::forgetDestroyedTarget(this);
}

void Ref::retain() {
    ENGINE_ASSERT(referenceCount_ > 0, "retain of a released object");
    ++referenceCount_;
}

void Ref::release() {
    ENGINE_ASSERT(referenceCount_ > 0, "release of a released object");
    if (referenceCount_ == 0) return;
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    PoolManager::getInstance()->addObject(this);
    return this;
}

}  // namespace engine
