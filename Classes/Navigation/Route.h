#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class Node;
}
class RouteEntry;

namespace navigation {

// One line naming an entry that nobody registered.
void reportUnset(const char* name);
// Each is false, and does nothing, for a null node; push and replace also for a node that
// is no scene, and open when no scene runs.
bool pushScene(engine::Node* node, const char* name);
bool replaceScene(engine::Node* node, const char* name);
bool addToRunningScene(engine::Node* node, int zOrder, const char* name);

// Every entry made, in the order made, so that a test can see none is left unset.
const std::vector<const RouteEntry*>& allRoutes();

}  // namespace navigation

class RouteEntry {
public:
    explicit RouteEntry(const char* name);
    virtual ~RouteEntry();
    RouteEntry(const RouteEntry&) = delete;
    RouteEntry& operator=(const RouteEntry&) = delete;

    const char* name() const { return mName; }
    virtual bool isSet() const = 0;

private:
    const char* mName;
};

// A screen that other features open, by what it needs to be made. The application sets
// the maker of every entry at start-up; until then the entry logs its name and does
// nothing, so a screen never names another feature's screen.
template <typename... Args>
class Route final : public RouteEntry {
public:
    using Maker = std::function<engine::Node*(Args...)>;

    explicit Route(const char* name) : RouteEntry(name) {}

    void set(Maker maker) { mMaker = std::move(maker); }
    bool isSet() const override { return static_cast<bool>(mMaker); }

    // The screen made, or null: an entry nobody set logs its name.
    engine::Node* make(Args... args) const {
        if (!mMaker) {
            navigation::reportUnset(name());
            return nullptr;
        }
        return mMaker(args...);
    }
    bool push(Args... args) const { return navigation::pushScene(make(args...), name()); }
    bool replace(Args... args) const { return navigation::replaceScene(make(args...), name()); }
    // Over the running scene, at that drawing order.
    bool open(int zOrder, Args... args) const {
        return navigation::addToRunningScene(make(args...), zOrder, name());
    }

private:
    Maker mMaker;
};
