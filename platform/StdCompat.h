#pragma once
// The few C++20 library pieces that an older standard library lacks: the web build's compiler
// comes with libc++ 13, which has coroutines only as <experimental/coroutine> and no
// std::bit_cast. Code names them through here; on a newer library they are the standard ones.

#include <cstring>
#include <type_traits>

#if __has_include(<coroutine>)
#include <coroutine>
namespace mt::platform::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace mt::platform::coro
#else
#include <experimental/coroutine>
namespace mt::platform::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace mt::platform::coro
#endif

namespace mt::platform {

// std::bit_cast: the bits of `from` read as a To of the same size.
template <class To, class From>
To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace mt::platform
