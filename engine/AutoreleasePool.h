#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// The autorelease pool: each object added gives up one reference when the pool drains,
// which the director does at the end of every frame. Game thread only.
class PoolManager {
public:
    static PoolManager* getInstance();

    void addObject(Ref* object);
    // Releases every object added so far, including those added while draining.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    friend class Ref;

    PoolManager() = default;
    // An autoreleased object deleted by hand must not be released again at the drain.
    void forget(Ref* object);

    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;
};

}  // namespace engine
