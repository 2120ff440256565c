#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Template.h"

namespace varuk {

/// The repeated entries of one list on a screen. It makes only as many as were ever needed at once:
///
///     rows.InitializePooled(std::ssize(items), rowTemplate, list, [&](int index, ItemRow& row) {
///         row.GetObject().SetActive(true);
///         row.Show(items[index]);
///     });
template <class T>
class PooledComponent {
public:
    using EntryAction = std::function<void(int index, T& entry)>;

    /// Lays out `count` entries, the old ones first. `entryAction` sets each up, and has to show it; a
    /// surplus one is hidden, unless `onPooledItemToMuch` is there to retire it.
    void InitializePooled(int count, const TemplateOf<T>& source, Object* parent,
                          const EntryAction& entryAction = {}, const EntryAction& onPooledItemToMuch = {},
                          const std::function<void(T&)>& onItemInstantiated = {}) {
        used.clear();
        unused.clear();
        for (int index = 0; index < count; ++index) {
            if (index == std::ssize(pooled)) {
                pooled.emplace_back(source.Spawn({.parent = parent}));
                if (onItemInstantiated) onItemInstantiated(*pooled.back());
            }
            if (entryAction) entryAction(index, *pooled[index]);
            used.push_back(pooled[index]);
        }
        for (int index = Count(); index < std::ssize(pooled); ++index) {
            Retire(index, pooled[index], onPooledItemToMuch);
        }
    }

    int Count() const { return static_cast<int>(used.size()); }
    /// Empty outside the entries in use.
    Handle<T> GetEntry(int index) const { return index >= 0 && index < Count() ? used[index] : nullptr; }
    Handle<T> operator[](int index) const { return GetEntry(index); }

    /// Hides the entry, unless `onEntryReturn` is there to retire it. Later entries move down by one.
    void ReturnEntry(int index, const EntryAction& onEntryReturn = {}) {
        if (index < 0 || index >= Count()) return;
        Retire(index, used[index], onEntryReturn);
        used.erase(used.begin() + index);
    }
    /// From the last to the first.
    void ReturnAllEntries(const EntryAction& onEntryReturn = {}) {
        for (int index = Count() - 1; index >= 0; --index) ReturnEntry(index, onEntryReturn);
    }

    /// All that were ever made, those in use, and those retired since the last layout.
    const std::vector<Handle<T>>& ListPooled() const { return pooled; }
    const std::vector<Handle<T>>& ListUsed() const { return used; }
    const std::vector<Handle<T>>& ListUnused() const { return unused; }

private:
    void Retire(int index, Handle<T> entry, const EntryAction& action) {
        if (action) {
            action(index, *entry);
        } else {
            entry->GetObject().SetActive(false);
        }
        unused.push_back(entry);
    }

    std::vector<Handle<T>> pooled;
    std::vector<Handle<T>> used;
    std::vector<Handle<T>> unused;
};

}  // namespace varuk
