#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A death in the child shows as a failure like any other.
bool PassesAlone(std::vector<char*> arguments, const std::string& test) {
  std::string filter = "--gtest_filter=" + test;
  arguments.insert(arguments.end(), {filter.data(), nullptr});
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    execv("/proc/self/exe", arguments.data());
    _exit(1);
  }
  int status = 1;
  waitpid(child, &status, 0);
  return status == 0;
}

// The game keeps state for the length of a process. CTest asks for one test at a time; when more are asked
// for, this gives each a process of its own.
class OneProcessEach : public ::testing::EmptyTestEventListener {
 public:
  explicit OneProcessEach(std::vector<char*> arguments) : arguments_(std::move(arguments)) {}

  void OnTestProgramStart(const ::testing::UnitTest& all) override {
    if (all.test_to_run_count() <= 1) return;
    int failed = 0;
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
      const auto& suite = *all.GetTestSuite(s);
      for (int t = 0; t < suite.total_test_count(); ++t) {
        const auto& test = *suite.GetTestInfo(t);
        const std::string name = std::string(suite.name()) + "." + test.name();
        if (!test.should_run() || PassesAlone(arguments_, name)) continue;
        std::printf("FAILED: %s\n", name.c_str());
        ++failed;
      }
    }
    std::printf("%d passed, %d failed\n", all.test_to_run_count() - failed, failed);
    std::fflush(nullptr);
    _exit(failed == 0 ? 0 : 1);
  }

 private:
  std::vector<char*> arguments_;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach(std::move(arguments)));
  return RUN_ALL_TESTS();
}
