#pragma once
// The bits of one value read as another type of the same size. std::bit_cast where the standard
// library has it; the compiler's own built-in (which std::bit_cast is made of) where it does not
// yet, as in the WebAssembly toolchain's.
#include <type_traits>
#if __has_include(<bit>)
#include <bit>
#endif

template <class To, class From>
[[nodiscard]] constexpr To BitCast(const From& value) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(value);
#else
    return __builtin_bit_cast(To, value);
#endif
}
