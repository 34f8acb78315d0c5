/*
 * Turns a store's analytics events into a report folder. report_main parses the flags and opens
 * the store; write_report streams the events through a Tally, settles it, writes the CSV files,
 * runs the chart script on the same folder and writes summary.md last, because the summary tells
 * whether the charts were drawn. A chart script that fails only leaves a note in the result,
 * whereas a folder, CSV or summary failure sets its error.
 */
#include "server/report/report.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "server/report/summary.h"
#include "server/report/tally.h"

extern char** environ;

namespace qs {
namespace {

// The charts.py beside the running executable.
std::string default_script() {
  std::error_code ec;
  // The link names the running binary whatever the working directory is; when it cannot be read,
  // the bare name is looked up in the working directory.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("charts.py") : (exe.parent_path() / "charts.py").string();
}

// Runs `python script dir`; its exit status, or -1 when it could not be started.
int run_charts(const std::string& python, const std::string& script, const std::string& dir) {
  std::vector<std::string> argv_s = {python, script, dir};
  std::vector<char*> argv;
  // The pointers aim into argv_s, which must stay unchanged until the spawn; a null pointer has to
  // end the array.
  for (auto& s : argv_s) argv.push_back(s.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, python.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  // A signal can interrupt the wait, so EINTR tries again; otherwise status would be read before
  // the child had ended.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child killed by a signal has no exit status of its own and reports 128.
  if (!WIFEXITED(status)) return 128;
  // A spawn may succeed and its child then exit 127 because the program could not be executed, so
  // 127 counts as not started.
  return WEXITSTATUS(status) == 127 ? -1 : WEXITSTATUS(status);
}

// The exit status charts.py gives when matplotlib cannot be imported.
constexpr int kNoMatplotlib = 3;

}  // namespace

ReportResult write_report(Store& store, const ReportOptions& o) {
  ReportResult r;
  std::error_code ec;
  std::filesystem::create_directories(o.out_dir, ec);
  if (ec) {
    r.error = "cannot create " + o.out_dir + ": " + ec.message();
    return r;
  }
  Tally tally;
  store.each_event([&](const Event& e) {
    tally.add(e);
    // Unreadable events count towards the interval too. The test for a positive interval also
    // keeps the modulo from dividing by zero.
    if (o.progress && o.progress_every > 0 && tally.events() % o.progress_every == 0)
      std::fprintf(o.progress, "report: %lld events read\n", static_cast<long long>(tally.events()));
  });
  tally.finish();
  if (o.progress)
    std::fprintf(o.progress, "report: %lld events read in all (%lld unreadable, skipped)\n",
                 static_cast<long long>(tally.events()), static_cast<long long>(tally.skipped()));
  // The script is given this folder, so the tables must be there first; when one cannot be
  // written, neither charts nor summary are attempted.
  if (!(r.error = tally.write_csvs(o.out_dir)).empty()) return r;

  std::string script = o.charts_script.empty() ? default_script() : o.charts_script;
  if (!std::filesystem::exists(script)) {
    r.charts_note = "charts not drawn: " + script + " not found";
  } else {
    std::string python = !o.python.empty()                             ? o.python
                         : std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3"
                                                                       : "python3";
    int status = run_charts(python, script, o.out_dir);
    if (status == 0)
      r.charts = true;
    else if (status == -1)
      r.charts_note = "charts not drawn: " + python + " could not be run";
    else if (status == kNoMatplotlib)
      r.charts_note = "charts not drawn: matplotlib is missing (apt-get install python3-matplotlib)";
    else
      r.charts_note = "charts not drawn: " + script + " failed (exit " + std::to_string(status) + ")";
  }
  if (o.progress) std::fprintf(o.progress, "report: %s\n", r.charts ? "charts drawn" : r.charts_note.c_str());

  std::ofstream md(o.out_dir + "/summary.md", std::ios::binary | std::ios::trunc);
  md << summary_markdown(tally, r.charts, r.charts_note);
  // Closing flushes the buffer, so a write that fails only then still shows in the test below.
  md.close();
  if (!md) r.error = "cannot write " + o.out_dir + "/summary.md";
  return r;
}

int report_main(const std::vector<std::string>& args) {
  ReportOptions o;
  std::string db;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      std::fputs("usage: quillaby-server report --db VALUE --out DIR [--charts FILE]\n", stdout);
      return 0;
    }
    // A flag's value is the next argument whatever it looks like: "--db --out x" takes "--out" as
    // the store and then rejects x as unknown.
    std::string* target = a == "--db" ? &db : a == "--out" ? &o.out_dir : a == "--charts" ? &o.charts_script : nullptr;
    if (!target) {
      std::fprintf(stderr, "quillaby-server report: unknown flag '%s'\n", a.c_str());
      return 2;
    }
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      std::fprintf(stderr, "quillaby-server report: %s needs a value\n", a.c_str());
      return 2;
    }
    *target = args[++i];
  }
  if (db.empty() || o.out_dir.empty()) {
    std::fprintf(stderr, "quillaby-server report: --db VALUE and --out DIR are both needed\n");
    return 2;
  }
  // A report reads a store; it never creates an empty one for a mistyped file name.
  if (db.rfind("sqlite:", 0) == 0 && !std::filesystem::exists(db.substr(7))) {
    std::fprintf(stderr, "quillaby-server report: no store file '%s'\n", db.substr(7).c_str());
    return 1;
  }
  try {
    auto store = open_store(db);
    ReportResult r = write_report(*store, o);
    if (!r.error.empty()) {
      std::fprintf(stderr, "quillaby-server report: %s\n", r.error.c_str());
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quillaby-server report: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr, "quillaby-server report: written to %s\n", o.out_dir.c_str());
  return 0;
}

}  // namespace qs
