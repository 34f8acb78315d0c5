// tool_resindex DIR: writes DIR/index.txt, the list of every file under DIR that the game reads
// instead of walking its resource folders. The build runs it on the staged resources.
#include <exception>
#include <iostream>

#include "engine/resource_index.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tool_resindex RESOURCE_DIR\n";
    return 2;
  }
  try {
    eng::write_resource_index(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "tool_resindex: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
