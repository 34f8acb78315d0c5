// SmallPool: free lists of fixed-size blocks for the many small, short-lived things of a scene —
// objects and their components. A block is taken and given back in a few instructions where the
// general allocator walks its bins; a merge that builds and removes a few hundred objects in one
// frame stays cheap. Main thread only, like the scene itself. Memory is kept for reuse.
#pragma once
#include <cstddef>

namespace eng::small_pool {

// A block of at least n bytes, aligned as new would align it.
void* take(std::size_t n);
// Gives back a block taken with the same n.
void give(void* p, std::size_t n) noexcept;

}  // namespace eng::small_pool
