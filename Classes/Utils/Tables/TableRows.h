#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "Utils/Tables/RowData.h"

// A table's id index: its rows read as (id, row) pairs in id order, equal ids in the
// order they were added. The rows live with the table; the index only points at them.
class TableRows {
public:
    using Row = std::pair<const int, RowData>;

private:
    struct Entry {
        int id;
        Row* row;
    };

public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = Row*;
        using reference = Row&;

        explicit iterator(const Entry* entry) : mEntry(entry) {}
        Row& operator*() const { return *mEntry->row; }
        Row* operator->() const { return mEntry->row; }
        iterator& operator++() {
            ++mEntry;
            return *this;
        }
        iterator operator++(int) { return iterator(mEntry++); }
        bool operator==(const iterator& other) const { return mEntry == other.mEntry; }
        bool operator!=(const iterator& other) const { return mEntry != other.mEntry; }

    private:
        const Entry* mEntry;
    };

    iterator begin() const { return iterator(mEntries.data()); }
    iterator end() const { return iterator(mEntries.data() + mEntries.size()); }
    size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }

    std::pair<iterator, iterator> equal_range(int id) const {
        const auto [first, last] = std::equal_range(mEntries.begin(), mEntries.end(), Entry{id, nullptr}, byId);
        return {iterator(mEntries.data() + (first - mEntries.begin())),
                iterator(mEntries.data() + (last - mEntries.begin()))};
    }

    // The first row of that id, or null.
    Row* first(int id) const {
        const auto found = std::lower_bound(mEntries.begin(), mEntries.end(), Entry{id, nullptr}, byId);
        return found != mEntries.end() && found->id == id ? found->row : nullptr;
    }

    void add(Row& row) {
        // Files are mostly in id order: such a load needs no sort at all.
        mOrdered = mOrdered && (mEntries.empty() || mEntries.back().id <= row.first);
        mEntries.push_back({row.first, &row});
    }

    // Sorts what came out of order, stable so that equal ids keep the order they came in.
    void order() {
        if (!mOrdered) std::stable_sort(mEntries.begin(), mEntries.end(), byId);
        mOrdered = true;
    }

    void reserve(size_t count) { mEntries.reserve(count); }
    void clear() {
        mEntries.clear();
        mOrdered = true;
    }

private:
    static bool byId(const Entry& a, const Entry& b) { return a.id < b.id; }

    std::vector<Entry> mEntries;
    bool mOrdered = true;
};
