// Turns the drawings and clips under content/ into the game's atlases, tables and skeletons.

#include <iostream>

#include "pack/packer.h"
#include "pack/work.h"

int main(int argc, char** argv) {
  using namespace pip::pack;
  if (argc != 4) {
    std::cerr << "usage: pack <content folder> <resource folder> <ledger file>\n";
    return 2;
  }
  try {
    const std::size_t toolVersion = std::hash<std::string>()(ReadFile("/proc/self/exe"));
    const std::vector<std::string> faults = Pack({argv[1], argv[2], argv[3], toolVersion}, std::cout);
    for (const std::string& fault : faults) std::cerr << "error: " << fault << '\n';
    return faults.empty() ? 0 : 1;
  } catch (const std::exception& failure) {
    std::cerr << "error: " << failure.what() << '\n';
    return 1;
  }
}
