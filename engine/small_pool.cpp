#include "engine/small_pool.h"

#include <new>
#include <vector>

namespace eng::small_pool {
namespace {

constexpr std::size_t kGrain = 16;     // size classes are multiples of this
constexpr std::size_t kLargest = 512;  // larger blocks go to the general allocator
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kChunk = 64 * 1024;  // blocks are carved from chunks of this size

struct FreeBlock {
  FreeBlock* next;
};

struct Pool {
  FreeBlock* free[kClasses] = {};
  char* chunk_at = nullptr;  // unused rest of the current chunk
  std::size_t chunk_left = 0;
};

Pool& pool() {
  // Never destroyed: blocks may be given back while statics are torn down.
  static Pool* p = new Pool;
  return *p;
}

std::size_t class_of(std::size_t n) {
  return (n + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* take(std::size_t n) {
  if (n == 0) n = 1;
  if (n > kLargest) return ::operator new(n);
  Pool& p = pool();
  const std::size_t c = class_of(n);
  if (FreeBlock* b = p.free[c]) {
    p.free[c] = b->next;
    return b;
  }
  const std::size_t size = (c + 1) * kGrain;
  if (p.chunk_left < size) {
    p.chunk_at = static_cast<char*>(::operator new(kChunk));
    p.chunk_left = kChunk;
  }
  void* b = p.chunk_at;
  p.chunk_at += size;
  p.chunk_left -= size;
  return b;
}

void give(void* ptr, std::size_t n) noexcept {
  if (!ptr) return;
  if (n == 0) n = 1;
  if (n > kLargest) {
    ::operator delete(ptr);
    return;
  }
  Pool& p = pool();
  const std::size_t c = class_of(n);
  auto* b = static_cast<FreeBlock*>(ptr);
  b->next = p.free[c];
  p.free[c] = b;
}

}  // namespace eng::small_pool
