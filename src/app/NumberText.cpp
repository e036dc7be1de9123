#include "app/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace NumberText {

namespace {

#if !defined(__cpp_lib_to_chars)
// The WebAssembly toolchain's library reads no floating-point numbers with from_chars; strtod
// reads them in the "C" locale such a build always has, once the forms from_chars refuses (a
// leading sign or space, hexadecimal) are turned away first.
bool ReadDouble(std::string_view text, double* value) noexcept {
    const unsigned char first = static_cast<unsigned char>(text.front());
    if (!(std::isdigit(first) || first == '-' || first == '.')) return false;
    if (text.find_first_of("xX") != std::string_view::npos) return false;
    try {
        const std::string copy(text);
        char* stop = nullptr;
        *value = std::strtod(copy.c_str(), &stop);
        return stop == copy.c_str() + copy.size();
    } catch (...) {
        return false;
    }
}
#else
bool ReadDouble(std::string_view text, double* value) noexcept {
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, *value);
    return ec == std::errc{} && stop == end;
}
#endif

}  // namespace

std::optional<double> ParseFinite(std::string_view text) noexcept {
    double value = 0.0;
    if (text.empty() || !ReadDouble(text, &value) || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint32_t> ParseUint32(std::string_view text) noexcept {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace NumberText
