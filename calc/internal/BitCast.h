#pragma once
// std::bit_cast, also where the standard library lacks it (the WebAssembly toolchain's): the
// compiler's built-in, which std::bit_cast itself is made of, stands in.

#include <bit>
#include <type_traits>

namespace calc::internal {

template <class To, class From>
constexpr To BitCast(const From& from) noexcept
{
    static_assert(sizeof(To) == sizeof(From));
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

} // namespace calc::internal
