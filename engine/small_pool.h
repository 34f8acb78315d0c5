// SmallPool: free lists of fixed-size blocks for the many small, short-lived things of a scene —
// objects, their components and small shared records. A block is taken and given back in a few
// instructions where the general allocator walks its bins; a merge that builds and removes a few
// hundred objects in one frame stays cheap. Main thread only, like the scene itself. Memory is
// kept for reuse.
#pragma once
#include <cstddef>
#include <memory>
#include <utility>

namespace eng::small_pool {

// A block of at least n bytes, aligned as new would align it.
void* take(std::size_t n);
// Gives back a block taken with the same n.
void give(void* p, std::size_t n) noexcept;

// The pool as a standard allocator.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(take(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { give(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const noexcept {
    return true;
  }
};

// A shared object (with its count) in one block of the pool: for the small records that come and
// go with the objects, a block record made by every merge, say.
template <class T, class... Args>
std::shared_ptr<T> make_shared(Args&&... args) {
  return std::allocate_shared<T>(Allocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace eng::small_pool
