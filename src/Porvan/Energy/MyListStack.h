#pragma once

#include <algorithm>
#include <vector>

namespace Porvan::Energy {

/// A stack that also gives up items from within. Where there is no item it answers with a default one.
template <class T>
class MyListStack {
public:
    void Push(T item) { items.push_back(std::move(item)); }
    T Pop() { return items.empty() ? T() : Take(items.end() - 1); }
    T Peek() const { return items.empty() ? T() : items.back(); }
    int Count() const { return static_cast<int>(items.size()); }

    /// Takes out the oldest item that matches.
    template <class Predicate>
    T PopInside(Predicate matches) {
        const auto found = std::ranges::find_if(items, matches);
        return found == items.end() ? T() : Take(found);
    }

    // From the bottom up.
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    T Take(std::vector<T>::iterator position) {
        T item = std::move(*position);
        items.erase(position);
        return item;
    }

    std::vector<T> items;
};

}
