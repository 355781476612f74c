#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {

// A list of engine objects that holds a reference to each: inserting retains, erasing,
// clearing and destruction release; a copy retains every object again. A null object is
// refused (assertion). An object is released only after it left the list, so a
// destructor that reads the list sees it without that object. T is a pointer to a Ref.
template <class T>
class Vector {
public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    Vector() = default;
    Vector(std::initializer_list<T> objects) {
        for (T object : objects) pushBack(object);
    }
    Vector(const Vector& other) : items_(other.items_) {
        for (T object : items_) object->retain();
    }
    Vector(Vector&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
    Vector& operator=(const Vector& other) {
        if (this != &other) {
            Vector copy(other);
            std::swap(items_, copy.items_);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept {
        if (this != &other) {
            std::vector<T> old = std::move(items_);
            items_ = std::move(other.items_);
            other.items_.clear();
            for (T object : old) object->release();
        }
        return *this;
    }
    ~Vector() { clear(); }

    void pushBack(T object) { insert(items_.size(), object); }
    void pushBack(const Vector& other) {
        for (T object : Vector(other)) pushBack(object);
    }
    // Past the end appends.
    void insert(size_t index, T object) {
        ENGINE_ASSERT(object != nullptr, "engine::Vector refuses a null object");
        if (object == nullptr) return;
        object->retain();
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index < items_.size() ? index : items_.size()),
                      object);
    }
    void replace(size_t index, T object) {
        ENGINE_ASSERT(object != nullptr && index < items_.size(), "engine::Vector: bad replace");
        if (object == nullptr || index >= items_.size()) return;
        object->retain();
        std::swap(items_[index], object);
        object->release();
    }

    void popBack() {
        if (!items_.empty()) erase(items_.size() - 1);
    }
    // Out of range does nothing.
    void erase(size_t index) {
        if (index >= items_.size()) return;
        T object = items_[index];
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        object->release();
    }
    iterator erase(iterator position) {
        const std::ptrdiff_t index = position - items_.begin();
        erase(static_cast<size_t>(index));
        return items_.begin() + index;
    }
    // The first occurrence, or every one.
    void eraseObject(T object, bool removeAll = false) {
        for (size_t i = 0; i < items_.size();) {
            if (items_[i] != object) {
                ++i;
                continue;
            }
            erase(i);
            if (!removeAll) return;
        }
    }
    void clear() {
        std::vector<T> old = std::move(items_);
        items_.clear();
        for (T object : old) object->release();
    }

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void reserve(size_t count) { items_.reserve(count); }
    // Null out of range.
    T at(size_t index) const { return index < items_.size() ? items_[index] : nullptr; }
    T front() const { return items_.empty() ? nullptr : items_.front(); }
    T back() const { return items_.empty() ? nullptr : items_.back(); }
    bool contains(T object) const { return getIndex(object) >= 0; }
    // -1 when absent.
    std::ptrdiff_t getIndex(T object) const {
        for (size_t i = 0; i < items_.size(); ++i) {
            if (items_[i] == object) return static_cast<std::ptrdiff_t>(i);
        }
        return -1;
    }

    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }

private:
    std::vector<T> items_;
};

}  // namespace engine
