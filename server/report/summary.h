// summary.md — the report's top numbers in a few lines of Markdown, with links to the charts.
#pragma once
#include <string>

#include "server/report/tally.h"

namespace qs {

// The summary of a settled tally; charts tells whether the PNGs were drawn, note why not.
std::string summary_markdown(const Tally& t, bool charts, const std::string& note);

}  // namespace qs
