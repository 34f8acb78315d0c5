// The report command: reads every analytics event of a store, writes the tables as CSV files, draws
// their charts with charts.py (Python's matplotlib) when it can, and writes summary.md.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "server/store/store.h"

namespace qs {

// ReportOptions — where the report goes and how it tells its progress.
struct ReportOptions {
  std::string out_dir;
  std::string charts_script;  // charts.py; empty: the one beside the server's executable
  // The interpreter that runs it; empty: Debian's /usr/bin/python3 (where python3-matplotlib
  // installs), else python3 on the PATH.
  std::string python;
  std::int64_t progress_every = 10000;  // a progress line after this many events
  std::FILE* progress = stderr;         // progress and notices
};

// What a report run came to.
struct ReportResult {
  std::string error;        // empty when the CSV files and the summary were written
  bool charts = false;      // whether the PNG charts were drawn
  std::string charts_note;  // why they were not
};

ReportResult write_report(Store& store, const ReportOptions& options);

// `quillaby-server report --db VALUE --out DIR [--charts FILE]` (args after "report"): 0 when the
// report was written, 1 when the store or the folder failed, 2 for bad flags.
int report_main(const std::vector<std::string>& args);

}  // namespace qs
