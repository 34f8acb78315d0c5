// The two store backends behind open_store.
#pragma once
#include <memory>
#include <string>

#include "server/store/store.h"

namespace qs {

// SQLite in one file (created when missing): WAL journal, synchronous writes.
std::unique_ptr<Store> open_sqlite(const std::string& file);
// PostgreSQL through libpq, uri a connection URI ("postgresql://user@host:port/db").
std::unique_ptr<Store> open_postgresql(const std::string& uri);

}  // namespace qs
