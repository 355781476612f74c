#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Action;

struct ActionSlot {
    Action* action = nullptr;  // null once removed during update()
    uint64_t addedInFrame = 0;
};

// A node's running actions in the order run. The first few sit inline, so a node that
// runs one or two actions costs no allocation of its own.
class ActionSlots {
public:
    size_t size() const { return size_; }
    ActionSlot& operator[](size_t index) { return index < kInline ? inline_[index] : more_[index - kInline]; }
    const ActionSlot& operator[](size_t index) const {
        return index < kInline ? inline_[index] : more_[index - kInline];
    }

    void push_back(const ActionSlot& slot) {
        if (size_ < kInline) {
            inline_[size_] = slot;
        } else {
            more_.push_back(slot);
        }
        ++size_;
    }

    void erase(size_t index) {
        for (size_t i = index; i + 1 < size_; ++i) (*this)[i] = (*this)[i + 1];
        shrinkTo(size_ - 1);
    }

    void clear() { shrinkTo(0); }

    // Drops the slots emptied during update(); the rest keep their order.
    void removeEmpty() {
        size_t kept = 0;
        for (size_t i = 0; i < size_; ++i) {
            if ((*this)[i].action != nullptr) (*this)[kept++] = (*this)[i];
        }
        shrinkTo(kept);
    }

private:
    static constexpr size_t kInline = 2;

    void shrinkTo(size_t size) {
        more_.resize(size > kInline ? size - kInline : 0);
        size_ = size;
    }

    std::array<ActionSlot, kInline> inline_{};
    std::vector<ActionSlot> more_;
    size_t size_ = 0;
};

}  // namespace engine
