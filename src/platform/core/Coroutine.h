#pragma once
// The coroutine library types the sequences use: the standard ones, or on an older libc++ (the
// browser build's) the same types from its experimental header.
#if __has_include(<coroutine>)
#include <coroutine>
namespace gh::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace gh::coro
#else
#include <experimental/coroutine>
namespace gh::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace gh::coro
#endif
