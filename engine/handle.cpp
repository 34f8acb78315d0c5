#include "engine/handle.h"

#include <vector>

namespace eng {
namespace {

// One row of the table: the object living in it and its serial (0 while the row is free).
struct Row {
  GameObject* object = nullptr;
  std::uint64_t serial = 0;
};

struct Table {
  std::vector<Row> rows;
  std::vector<std::uint32_t> free_rows;  // rows given back, reused first
  std::uint64_t last_serial = 0;
};

Table& table() {
  // Never destroyed: objects may be freed while statics are torn down.
  static Table* t = new Table;
  return *t;
}

}  // namespace

std::uint64_t ObjectTable::next_serial() {
  return ++table().last_serial;
}

void ObjectTable::enter(GameObject& o) {
  Table& t = table();
  if (t.free_rows.empty()) {
    o.slot_ = static_cast<std::uint32_t>(t.rows.size());
    t.rows.emplace_back();
  } else {
    o.slot_ = t.free_rows.back();
    t.free_rows.pop_back();
  }
  o.serial_ = next_serial();
  t.rows[o.slot_] = {&o, o.serial_};
}

void ObjectTable::leave(const GameObject& o) {
  Table& t = table();
  t.rows[o.slot_] = {};
  t.free_rows.push_back(o.slot_);
}

GameObject* ObjectTable::find(std::uint32_t slot, std::uint64_t serial) {
  const Table& t = table();
  if (slot >= t.rows.size()) return nullptr;
  const Row& r = t.rows[slot];
  return r.serial == serial ? r.object : nullptr;
}

}  // namespace eng
