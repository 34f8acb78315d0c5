// The score server's whole protocol over a PostgreSQL store on the test program's own cluster.
#include "tests/server/pg_cluster.h"
#include "tests/server/protocol_suite.h"

// Named, not anonymous: the test files of this folder are compiled together in unity batches.
namespace pgprotocol_test {

using qstest::ProtocolSuite;

std::string fresh_postgresql_db(std::string& why_not) {
  return qstest::fresh_postgresql(why_not).value_or("");
}

INSTANTIATE_TEST_SUITE_P(Postgresql, ProtocolSuite, testing::Values(qstest::DbCase{"postgresql", fresh_postgresql_db}),
                         qstest::db_case_name);

}  // namespace pgprotocol_test
