#pragma once
// The operand slots of one expression in groups, each group under one label: the
// slot that every operator reading one of its slots reads instead. Merging a
// group into another gives all its slots the other's label at once.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class SlotGroups {
public:
    // Every slot alone, labelled with itself.
    explicit SlotGroups(std::size_t slots) : parent(slots), size(slots, 1), label(slots), holder(slots)
    {
        for (std::size_t s = 0; s < slots; ++s) {
            parent[s] = label[s] = holder[s] = static_cast<std::int32_t>(s);
        }
    }

    std::int32_t labelOf(std::int32_t slot) { return label[root(slot)]; }

    // The slots labelled `from`, if any still are, take the label `to`.
    void relabel(std::int32_t from, std::int32_t to)
    {
        if (from == to || holder[from] < 0)
            return;
        std::int32_t moved = holder[from];
        std::int32_t kept = holder[to];
        if (size[moved] > size[kept])
            std::swap(moved, kept);
        parent[moved] = kept;
        size[kept] += size[moved];
        label[kept] = to;
        holder[to] = kept;
        holder[from] = -1;
    }

private:
    std::int32_t root(std::int32_t slot)
    {
        while (parent[slot] != slot) {
            parent[slot] = parent[parent[slot]];
            slot = parent[slot];
        }
        return slot;
    }

    std::vector<std::int32_t> parent;
    std::vector<std::int32_t> size;    // of the group, at its root
    std::vector<std::int32_t> label;   // of the group, at its root
    std::vector<std::int32_t> holder;  // per label, the root of its group; -1 when no group has it
};
