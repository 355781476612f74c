#pragma once

namespace engine {

// Reference-counted base of every engine object. The count starts at 1 (the creator's
// reference); release() deletes the object when the count reaches 0. create() functions
// hand out autoreleased objects: the pool gives up that first reference at the end of the
// frame, so an object nobody retained by then is deleted. An object nobody retains may
// also be deleted with plain delete. Game thread only.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    // Hands the creator's reference to the autorelease pool; returns this.
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    friend class PoolManager;
    friend class Scheduler;

    unsigned referenceCount_ = 1;
    unsigned pendingAutoreleases_ = 0;
    // Set while the scheduler has timers, updates or a pause state for this object, so a
    // deleted object never gets a late call.
    bool knownToScheduler_ = false;
};

}  // namespace engine
