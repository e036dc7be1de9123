/*
 * Copies an icon's triangles instead of rebuilding them once the same icon and size comes up
 * again. Draw looks in kept_, then in seen_: a first request is noted and drawn straight to the
 * output, a second builds the shape, from which it and later ones are copied. A kept_ index is
 * also the index into shapes_, so the two must stay in step.
 */
#include "render/IconCache.h"

#include <algorithm>

#include "engine/core/BitCast.h"
#include "render/IconTable.h"

IconCache::Table::Table() : keys(kCapacity), slots(kCapacity * 2, -1) {}

std::size_t IconCache::Hash(const Key& key) noexcept {
    const auto x = BitCast<std::uint32_t>(key.size.x), y = BitCast<std::uint32_t>(key.size.y);
    std::uint64_t h = (static_cast<std::uint64_t>(x) << 32) ^ y;
    h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.icon)) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return static_cast<std::size_t>(h ^ (h >> 32));
}

std::int32_t IconCache::Table::Find(const Key& key, std::size_t& slot) const noexcept {
    // The mask works as a modulo because 2048 slots is a power of two. At most half are filled, so
    // the probe meets a -1 and ends.
    const std::size_t mask = slots.size() - 1;
    for (slot = Hash(key) & mask; slots[slot] >= 0; slot = (slot + 1) & mask) {
        if (keys[static_cast<std::size_t>(slots[slot])] == key) return slots[slot];
    }
    return -1;
}

std::int32_t IconCache::Table::Add(const Key& key, std::size_t slot) noexcept {
    if (count == kCapacity) {
        // The wipe changes where the key belongs, so the caller's slot is found anew below.
        std::fill(slots.begin(), slots.end(), -1);
        count = 0;
        (void)Find(key, slot);
    }
    const auto index = static_cast<std::int32_t>(count++);
    keys[static_cast<std::size_t>(index)] = key;
    slots[slot] = index;
    return index;
}

IconCache::IconCache() : shapes_(kCapacity) {}

void IconCache::Draw(int iconId, const UiRect& rect, const glm::vec4& tint, std::vector<UiTriangle>& out) {
    const Key key{iconId, rect.size()};
    std::size_t slot = 0;
    std::int32_t index = kept_.Find(key, slot);
    if (index < 0) {
        std::size_t seenSlot = 0;
        if (seen_.Find(key, seenSlot) < 0) {
            (void)seen_.Add(key, seenSlot);
            IconTable::Draw(iconId, rect, tint, out);
            return;
        }
        // Nothing was added to kept_ since its Find, so `slot` still holds.
        index = kept_.Add(key, slot);
        std::vector<UiTriangle>& shape = shapes_[static_cast<std::size_t>(index)];
        shape.clear();
        IconTable::Draw(iconId, {glm::vec2(0.0f), key.size}, glm::vec4(1.0f), shape);
    }
    const glm::vec2 at = rect.min;
    for (const UiTriangle& t : shapes_[static_cast<std::size_t>(index)])
        out.push_back({t.a + at, t.b + at, t.c + at, t.color * tint});
}
