#include <cstdio>
#include <exception>

#include "playtest/playthrough.h"

int main(int argc, char** argv) {
  using namespace pip::playtest;
  Options options;
  try {
    options = ParseOptions(argc, argv);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "playtest: %s\nusage: %s\n", failure.what(), kUsage);
    return 2;
  }
  try {
    const Report report = Playthrough(options).Play();
    if (!report.stuck.empty()) std::printf("Stuck %s\n", report.stuck.c_str());
    if (!report.Passed()) std::printf("To repeat: %s\n", options.Command().c_str());
    std::printf("%s\n", report.Json().c_str());
    return report.Passed() ? 0 : 1;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "playtest: %s\n", failure.what());
    return 1;
  }
}
