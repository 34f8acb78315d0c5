// The standard library's coroutine support under one name, eng::co, whichever header this
// toolchain keeps it in: <coroutine> (C++20), or <experimental/coroutine> in the older libc++ of
// the web build (emscripten).
#pragma once
#if __has_include(<coroutine>)
#include <coroutine>
namespace eng::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace eng::co
#else
#include <experimental/coroutine>
namespace eng::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace eng::co
#endif
