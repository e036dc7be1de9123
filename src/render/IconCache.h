#pragma once
// Icon triangles kept per icon and size, so that a steady UI draws its icons without building
// them again: a shape seen at the same size in two builds is drawn once (untinted, at the
// origin) and from then on copied to where the rect lies, tinted. A size seen once (a button in
// the middle of a tween) is drawn straight into the output and not kept, so animating sizes
// neither fill the cache nor allocate. The cache holds a fixed number of shapes; when full it
// starts over, reusing the memory of the shapes it drops.
#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/ui/UiTypes.h"
#include "render/UiPrimitives.h"

class IconCache {
public:
    static constexpr std::size_t kCapacity = 1024;  // shapes kept, and sizes seen once

    IconCache();
    // Appends what IconTable::Draw would for the same arguments.
    void Draw(int iconId, const UiRect& rect, const glm::vec4& tint, std::vector<UiTriangle>& out);
    [[nodiscard]] std::size_t kept() const noexcept { return kept_.count; }

private:
    struct Key {
        int icon = 0;
        glm::vec2 size{-1.0f};  // no rect has a negative size: an empty slot
        bool operator==(const Key&) const = default;
    };
    // Open addressing over twice as many slots as keys; each slot holds a key's index or -1.
    struct Table {
        std::vector<Key> keys;
        std::vector<std::int32_t> slots;
        std::size_t count = 0;
        Table();
        // The key's index, or -1; `slot` is where it is or would go.
        [[nodiscard]] std::int32_t Find(const Key& key, std::size_t& slot) const noexcept;
        // Adds a key not in the table, starting over when full; returns its index.
        std::int32_t Add(const Key& key, std::size_t slot) noexcept;
    };
    [[nodiscard]] static std::size_t Hash(const Key& key) noexcept;

    Table kept_;
    Table seen_;                                   // sizes drawn once, not kept yet
    std::vector<std::vector<UiTriangle>> shapes_;  // by kept_ index; keep their memory
};
