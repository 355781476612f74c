#pragma once

#include <functional>
#include <utility>

namespace engine {
class Node;
}

namespace navigation {

// One line naming an entry that nobody registered.
void reportUnset(const char* name);
// Each is false, and does nothing, for a null node; push and replace also for a node that
// is no scene, and open when no scene runs.
bool pushScene(engine::Node* node, const char* name);
bool replaceScene(engine::Node* node, const char* name);
bool addToRunningScene(engine::Node* node, int zOrder, const char* name);

}  // namespace navigation

// A screen that other features open, by what it needs to be made. The application sets
// the maker of every entry at start-up; until then the entry logs its name and does
// nothing, so a screen never names another feature's screen.
template <typename... Args>
class Route {
public:
    using Maker = std::function<engine::Node*(Args...)>;

    explicit Route(const char* name) : mName(name) {}
    Route(const Route&) = delete;
    Route& operator=(const Route&) = delete;

    const char* name() const { return mName; }
    void set(Maker maker) { mMaker = std::move(maker); }
    bool isSet() const { return static_cast<bool>(mMaker); }

    // The screen made, or null: an entry nobody set logs its name.
    engine::Node* make(Args... args) const {
        if (!mMaker) {
            navigation::reportUnset(mName);
            return nullptr;
        }
        return mMaker(args...);
    }
    bool push(Args... args) const { return navigation::pushScene(make(args...), mName); }
    bool replace(Args... args) const { return navigation::replaceScene(make(args...), mName); }
    // Over the running scene, at that drawing order.
    bool open(int zOrder, Args... args) const {
        return navigation::addToRunningScene(make(args...), zOrder, mName);
    }

private:
    const char* mName;
    Maker mMaker;
};
