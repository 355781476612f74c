#pragma once

#include <algorithm>
#include <vector>

// A list that holds a reference on each engine object in it: adding retains, removing and
// clearing release.
template <typename T>
class RefList {
public:
    RefList() = default;
    RefList(const RefList&) = delete;
    RefList& operator=(const RefList&) = delete;
    ~RefList() { clear(); }

    void pushBack(T* object) {
        if (object != nullptr) object->retain();
        mItems.push_back(object);
    }
    // Removes the first occurrence; false when it is not in the list.
    bool eraseObject(T* object) {
        auto found = std::find(mItems.begin(), mItems.end(), object);
        if (found == mItems.end()) return false;
        mItems.erase(found);
        if (object != nullptr) object->release();
        return true;
    }
    // Removes, in order, every object `drop` answers true for (asked once each, in order).
    template <typename Drop>
    void eraseIf(Drop drop) {
        size_t kept = 0;
        for (T* object : mItems) {
            if (!drop(object)) {
                mItems[kept++] = object;
            } else if (object != nullptr) {
                object->release();
            }
        }
        mItems.resize(kept);
    }
    void clear() {
        std::vector<T*> items;
        items.swap(mItems);
        for (T* object : items) {
            if (object != nullptr) object->release();
        }
    }

    size_t size() const { return mItems.size(); }
    bool empty() const { return mItems.empty(); }
    T* at(size_t i) const { return mItems[i]; }
    typename std::vector<T*>::const_iterator begin() const { return mItems.begin(); }
    typename std::vector<T*>::const_iterator end() const { return mItems.end(); }

private:
    std::vector<T*> mItems;
};
