// Times two commands in pairs, from spawn to exit, and prints the figures
// of each and the median of the ratio within a pair: two runs moments apart
// share the machine's momentary load.
//   paired_runs ROUNDS COMMAND_A [ARG...] -- COMMAND_B [ARG...]
// Both run with standard input, output and error on /dev/null, after three
// pairs that are not counted; the order within a pair alternates. The peak
// memory of each (its largest resident set) is printed too.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

constexpr int kWarmUpPairs = 3;

struct Run {
  double milliseconds;
  double peakMegabytes;
};

// The time from spawning argv to its exit, and its peak memory; exits on a
// failed start.
Run TimedRun(char* const* argv) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const int fd : {0, 1, 2}) {
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  }
  timespec start{}, end{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0) {
    std::fprintf(stderr, "paired_runs: cannot start %s\n", argv[0]);
    std::exit(1);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  clock_gettime(CLOCK_MONOTONIC, &end);
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "paired_runs: %s failed\n", argv[0]);
    std::exit(1);
  }
  return {static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 +
              static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6,
          static_cast<double>(usage.ru_maxrss) / 1024};
}

void PrintFigures(const char* name, std::vector<double> values, const char* unit) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  std::printf("%-26s %9.3f %9.3f %9.3f %s\n", name, values.front(), median, values.back(), unit);
}

}  // namespace

int main(int argc, char** argv) {
  int split = 2;
  while (split < argc && std::string_view(argv[split]) != "--") ++split;
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 0;
  if (rounds < 1 || split < 3 || split + 1 >= argc) {
    std::fprintf(stderr, "usage: paired_runs ROUNDS COMMAND_A [ARG...] -- COMMAND_B [ARG...]\n");
    return 2;
  }
  argv[split] = nullptr;
  char* const* commandA = argv + 2;
  char* const* commandB = argv + split + 1;

  std::vector<double> timesA, timesB, ratios, peaksA, peaksB;
  for (int round = -kWarmUpPairs; round < rounds; ++round) {
    Run a{}, b{};
    if (round % 2 == 0) {
      a = TimedRun(commandA);
      b = TimedRun(commandB);
    } else {
      b = TimedRun(commandB);
      a = TimedRun(commandA);
    }
    if (round >= 0) {
      timesA.push_back(a.milliseconds);
      timesB.push_back(b.milliseconds);
      ratios.push_back(a.milliseconds / b.milliseconds);
      peaksA.push_back(a.peakMegabytes);
      peaksB.push_back(b.peakMegabytes);
    }
  }
  std::printf("%d pairs after %d warm-up pairs%26s %9s %9s\n", rounds, kWarmUpPairs, "min",
              "median", "max");
  PrintFigures(argv[2], timesA, "ms");
  PrintFigures(argv[split + 1], timesB, "ms");
  PrintFigures("ratio within a pair", ratios, "");
  PrintFigures("peak memory A", peaksA, "MB");
  PrintFigures("peak memory B", peaksB, "MB");
  return 0;
}
