/*
 * Runs a private PostgreSQL server for the tests by calling initdb and pg_ctl as child processes.
 * The first successful call of shared() makes the folder, fills it, finds a port and starts the
 * server; later calls return the same cluster, and fresh_database() adds a database to it over
 * libpq. When the tests run as root, the folder is handed to an unprivileged user and the programs
 * run as that user, since PostgreSQL refuses root. The static owner in shared() stops the server
 * and removes the folder at program end.
 */
#include "tests/server/pg_cluster.h"

#include <fcntl.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qstest {
// Named, not anonymous: the test files of this folder are compiled together in unity batches.
namespace pgc {

const std::filesystem::path kBin = "/usr/lib/postgresql/15/bin";
const char* const kRunUser = "nobody";  // who runs the cluster when the tests run as root
const char* const kRunuser = "/usr/sbin/runuser";

// A TCP port of 127.0.0.1 that nothing listens on just now.
int free_port() {
  // Binding to port 0 makes the system pick a free port, which getsockname then reads back. The
  // port is released on return, so another program can still take it before the server does.
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) != 0)
    throw std::runtime_error("no free port on 127.0.0.1");
  close(s);
  return ntohs(a.sin_port);
}

}  // namespace pgc

PgCluster* PgCluster::shared(std::string& why_not) {
  static std::unique_ptr<PgCluster> cluster;
  if (!std::filesystem::exists(pgc::kBin / "initdb") || !std::filesystem::exists(pgc::kBin / "pg_ctl")) {
    why_not = "PostgreSQL 15 is not installed (" + (pgc::kBin / "initdb").string() +
              " missing): install the Debian package postgresql-15 to run the PostgreSQL store tests";
    return nullptr;
  }
  // The constructor uses the result of getpwnam without a check and relies on this test having
  // passed.
  if (geteuid() == 0 && (!std::filesystem::exists(pgc::kRunuser) || getpwnam(pgc::kRunUser) == nullptr)) {
    why_not = std::string("the tests run as root and PostgreSQL refuses root: they need ") + pgc::kRunuser +
              " (package util-linux) and the user " + pgc::kRunUser;
    return nullptr;
  }
  if (!cluster) {
    std::unique_ptr<PgCluster> made(new PgCluster());
    made->boot();  // a failure removes the folder again with `made`
    // Handed over only after boot() succeeded, so after a failure the next call starts from
    // nothing.
    cluster = std::move(made);
  }
  return cluster.get();
}

PgCluster::PgCluster() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "quillaby-pg-XXXXXX").string();
  // Replaces the X's in the text itself, so tmpl holds the real path afterwards.
  if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder for PostgreSQL");
  dir_ = tmpl;
  if (geteuid() == 0) {
    passwd* pw = getpwnam(pgc::kRunUser);
    if (chown(dir_.c_str(), pw->pw_uid, pw->pw_gid) != 0) {
      // The destructor does not run when a constructor throws, so the folder is removed by hand.
      std::filesystem::remove(dir_);
      throw std::runtime_error("cannot hand " + tmpl + " over to " + pgc::kRunUser);
    }
  }
}

void PgCluster::boot() {
  // The cluster's own fsync stays on; -N only skips syncing the files initdb writes.
  run("initdb", {"-D", (dir_ / "data").string(), "-U", "quillaby", "-A", "trust", "-E", "UTF8", "--no-locale", "-N"});
  // Tries up to three ports. The data folder is made once, before the loop, and only the start is
  // repeated.
  for (int attempt = 0;; ++attempt) {
    port_ = pgc::free_port();
    try {
      start();
      break;
    } catch (const std::runtime_error&) {
      if (attempt == 2) throw;  // a port taken between the check and the start: try another
    }
  }
}

PgCluster::~PgCluster() {
  if (started_) {
    try {
      // An immediate stop skips the orderly shutdown, which costs nothing as the data is deleted
      // next. Errors are swallowed because a destructor must not throw.
      run("pg_ctl", {"-D", (dir_ / "data").string(), "-m", "immediate", "-w", "stop"});
    } catch (const std::runtime_error&) {
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void PgCluster::start() {
  std::ostringstream opts;
  opts << "-c listen_addresses=127.0.0.1 -c port=" << port_ << " -c unix_socket_directories=" << dir_.string()
       << " -c fsync=on -c synchronous_commit=on -c max_connections=200";
  run("pg_ctl", {"-D", (dir_ / "data").string(), "-l", (dir_ / "server.log").string(), "-w", "-t", "60", "-o",
                 opts.str(), "start"});
  // Set only after pg_ctl has waited for the server to accept connections; when run() throws it
  // stays false.
  started_ = true;
}

void PgCluster::restart() {
  run("pg_ctl", {"-D", (dir_ / "data").string(), "-m", "fast", "-w", "stop"});
  // Cleared between the two steps, so if the start fails the destructor does not try to stop a
  // server that is already down. Port and data folder stay, so URIs given out earlier remain
  // valid.
  started_ = false;
  start();
}

std::string PgCluster::fresh_database() {
  std::string name = "t" + std::to_string(++databases_);
  std::string base = "postgresql://quillaby@127.0.0.1:" + std::to_string(port_) + "/";
  // CREATE DATABASE needs a connection to an existing database, and initdb always makes one named
  // postgres.
  PGconn* conn = PQconnectdb((base + "postgres").c_str());
  std::string error;
  if (PQstatus(conn) != CONNECTION_OK) {
    // Copied at once, because the message belongs to the connection and is gone after PQfinish.
    error = PQerrorMessage(conn);
  } else {
    PGresult* r = PQexec(conn, ("CREATE DATABASE " + name).c_str());
    if (PQresultStatus(r) != PGRES_COMMAND_OK) error = PQerrorMessage(conn);
    PQclear(r);
  }
  PQfinish(conn);
  if (!error.empty()) throw std::runtime_error("cannot create a test database: " + error);
  return base + name;
}

void PgCluster::run(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> argv;
  if (geteuid() == 0) argv = {pgc::kRunuser, "-u", pgc::kRunUser, "--"};
  argv.push_back((pgc::kBin / program).string());
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> c;
  // These pointers lead into the strings of argv, which must not change from here to execv.
  for (std::string& a : argv) c.push_back(a.data());
  c.push_back(nullptr);
  std::string log = (dir_ / "tools.log").string();
  pid_t pid = fork();
  if (pid == 0) {
    int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
      dup2(fd, 1);
      dup2(fd, 2);
    }
    if (chdir(dir_.c_str()) != 0) _exit(126);  // the unprivileged user may not read the tests' folder
    execv(c[0], c.data());
    // Leaves with _exit, so the child does not run the parent's exit handlers and static
    // destructors, one of which would stop the shared cluster.
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(program + " failed:\n" + log_tail());
}

std::string PgCluster::log_tail() const {
  std::string all;
  for (const char* name : {"tools.log", "server.log"}) {
    std::ifstream in(dir_ / name);
    std::stringstream s;
    s << in.rdbuf();
    all += s.str();
  }
  // Keeps the last 4000 bytes. The server's log comes second, so its end survives the cut.
  return all.size() > 4000 ? all.substr(all.size() - 4000) : all;
}

std::optional<std::string> fresh_postgresql(std::string& why_not) {
  PgCluster* cluster = PgCluster::shared(why_not);
  if (cluster == nullptr) return std::nullopt;
  return cluster->fresh_database();
}

}  // namespace qstest
