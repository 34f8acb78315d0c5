// Analytics — the collector of the game's usage events (POST /analytics/v1/events): checks the
// application key and every field of a batch, then stores the batch whole, each event once by id.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "server/http/operations.h"
#include "server/store/store.h"

namespace qs {

class Analytics {
 public:
  Analytics(Store& store, std::string key) : store_(store), key_(std::move(key)) {}

  // Answers one batch: 200 {"stored": n, "duplicates": m}, or 403 (wrong key), 400 (a bad field,
  // with a one-line reason) or 413 (too many events or too large a body) with nothing stored.
  // Store failures propagate as StoreError.
  Reply handle(std::string_view body);

  // The events of a well-formed batch carrying the key; otherwise the refusal in reply.
  static bool parse(std::string_view body, const std::string& key, std::vector<Event>& events, Reply& reply);

  static constexpr std::size_t kMaxEvents = 500;      // events in one batch
  static constexpr std::size_t kBodyLimit = 1 << 20;  // bytes of one batch
  static constexpr std::size_t kMaxName = 64;         // characters of an event name
  static constexpr std::size_t kMaxAttrs = 32;        // attribute pairs of one event
  static constexpr std::size_t kMaxAttrText = 256;    // characters of one attribute key or value

 private:
  Store& store_;
  std::string key_;  // the application key the game sends
};

}  // namespace qs
