// Counts the heap allocations of a benchmark program: the global operator new of the program is
// replaced by one that counts and forwards to malloc. Include it in exactly one source file of a
// bench program (each bench/*.cpp is its own program), then read allocations() before and after
// the code measured.
#pragma once
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {

inline std::size_t g_allocations = 0;  // operator new calls since the program started

inline std::size_t allocations() {
  return g_allocations;
}

inline void* counted_alloc(std::size_t n, std::size_t align) {
  ++g_allocations;
  if (n == 0) n = 1;
  void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (n + align - 1) / align * align) : std::malloc(n);
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace bench

// The replaceable global allocation functions (never inline, by the language's rules).
void* operator new(std::size_t n) {
  return bench::counted_alloc(n, 0);
}
void* operator new[](std::size_t n) {
  return bench::counted_alloc(n, 0);
}
void* operator new(std::size_t n, std::align_val_t a) {
  return bench::counted_alloc(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a) {
  return bench::counted_alloc(n, static_cast<std::size_t>(a));
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return bench::counted_alloc(n, 0);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return bench::counted_alloc(n, 0);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
