/*
 * Chooses the store backend by the prefix of the database string: a SQLite path loses its
 * "sqlite:", a PostgreSQL URI passes whole.
 */
#include <string>

#include "server/store/backends.h"
#include "server/store/store.h"

namespace qs {

std::unique_ptr<Store> open_store(const std::string& db) {
  if (db.rfind("sqlite:", 0) == 0) return open_sqlite(db.substr(7));
  if (db.rfind("postgresql://", 0) == 0 || db.rfind("postgres://", 0) == 0) return open_postgresql(db);
  throw StoreError("--db must be sqlite:FILE or postgresql://…, not '" + db + "'");
}

}  // namespace qs
