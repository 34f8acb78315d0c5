// The whole content of a file, byte for byte; empty when it cannot be opened.
#pragma once
#include <fstream>
#include <iterator>
#include <string>

namespace test_support {

inline std::string read_file(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace test_support
