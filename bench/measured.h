// What a measured stretch of a benchmark costs beyond its time: the heap allocations it makes, and
// — when the program runs under callgrind — its instructions. The global operator new of the
// program is replaced by one that counts and forwards to malloc, so include this in exactly one
// source file of a bench program (each bench/*.cpp is its own program). Under
//   valgrind --tool=callgrind --collect-atstart=no bench_…
// only the Measured stretches are counted, so instructions per frame are the total divided by the
// number of frames (the calls of a function called once per frame, Scene::update say).
#pragma once
#include <cstddef>
#include <cstdlib>
#include <new>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QUILLABY_CALLGRIND_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#else
#define QUILLABY_CALLGRIND_TOGGLE() ((void)0)
#endif

namespace bench {

inline std::size_t g_allocations = 0;  // operator new calls since the program started

inline std::size_t allocations() {
  return g_allocations;
}

// One measured stretch, from construction to destruction: its allocations are added to allocs.
class Measured {
 public:
  explicit Measured(std::size_t& allocs) : allocs_(allocs), before_(g_allocations) { QUILLABY_CALLGRIND_TOGGLE(); }
  ~Measured() {
    QUILLABY_CALLGRIND_TOGGLE();
    allocs_ += g_allocations - before_;
  }
  Measured(const Measured&) = delete;
  Measured& operator=(const Measured&) = delete;

 private:
  std::size_t& allocs_;
  std::size_t before_;
};

inline void* counted_alloc(std::size_t n, std::size_t align) {
  ++g_allocations;
  if (n == 0) n = 1;
  void* p =
      align > alignof(std::max_align_t) ? std::aligned_alloc(align, (n + align - 1) / align * align) : std::malloc(n);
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
