// Docs: rewrites the generated part of the art document, leaving the hand-written text alone.
#include "tools/artgen/docs.h"

#include <fstream>
#include <sstream>

#include "tools/artgen/catalog.h"

namespace art {

// Reads the whole document into memory, swaps whatever stands between the two markers for a fresh
// table and writes the file back over itself.
bool update_doc(const std::string& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file + ": cannot read";
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  size_t b = text.find(kTableBegin), e = text.find(kTableEnd);
  if (b == std::string::npos || e == std::string::npos || e < b) {
    error = file + ": table markers not found";
    return false;
  }
  // Moving b past the begin marker keeps both markers in the text, so the next run can find them
  // again.
  b += std::string(kTableBegin).size();
  text = text.substr(0, b) + "\n" + markdown_table() + text.substr(e);
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out) {
    error = file + ": cannot write";
    return false;
  }
  return true;
}

}  // namespace art
