// Runs two or more commands in turn, A B A B ... or A B C A B C ..., as whole
// processes, and prints the medians of each one's wall time, CPU time (user +
// system) and peak resident memory, and of every number the command prints on
// its first line of output. Alternating puts whatever else the machine does on
// all of them alike; medians keep one slow run from moving the figure.
//
// Each command finds the moment it was started in the environment, as
// PAIR_RUN_START_NS (nanoseconds of the monotonic clock), so that it can
// print how long after its start something happened.
//
// Usage: pair_run RUNS COMMAND_A... -- COMMAND_B... [-- COMMAND_C...]...
// Output: "runs RUNS", then one figure a line:
//   NAME MEDIAN_A MEDIAN_B [MEDIAN_C ...] RATIO_A_B [RATIO_A_C ...]
// where RATIO_A_X is the median of A's run over X's run of the same round.
// Figures: wall_s, cpu_s, peak_kib, then out1, out2, ... for the printed
// numbers. With two commands a line reads NAME MEDIAN_A MEDIAN_B RATIO.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kWarmUpRuns = 1;
constexpr std::size_t kOutputLimit = 4096;

struct Run {
  double wallSeconds = 0;
  double cpuSeconds = 0;
  double peakKiB = 0;
  std::vector<double> printed;
};

double seconds(const timeval &time)
{
  return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

std::vector<double> numbersOf(const std::string &line)
{
  std::vector<double> numbers;
  std::istringstream in(line);
  double value = 0;
  while (in >> value)
    numbers.push_back(value);
  return numbers;
}

// The child's standard output comes through a pipe; its error output is
// thrown away so that warnings cost the same in every run.
Run runOnce(const std::vector<char *> &command)
{
  int out[2];
  if (pipe(out) != 0) {
    std::perror("pipe");
    std::exit(1);
  }
  const auto start = std::chrono::steady_clock::now();
  const std::string startNs = std::to_string(
      std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count());
  const pid_t child = fork();
  if (child == 0) {
    setenv("PAIR_RUN_START_NS", startNs.c_str(), 1);
    dup2(out[1], STDOUT_FILENO);
    if (std::FILE *null = std::fopen("/dev/null", "w"))
      dup2(fileno(null), STDERR_FILENO);
    close(out[0]);
    close(out[1]);
    execvp(command[0], command.data());
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buffer[512];
  ssize_t got = 0;
  while ((got = read(out[0], buffer, sizeof buffer)) > 0)
    if (text.size() < kOutputLimit)
      text.append(buffer, std::size_t(got));
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "pair_run: %s failed (status %d)\n", command[0], status);
    std::exit(1);
  }
  Run run;
  run.wallSeconds = std::chrono::duration<double>(end - start).count();
  run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  run.peakKiB = double(usage.ru_maxrss);
  run.printed = numbersOf(text.substr(0, text.find('\n')));
  return run;
}

double median(std::vector<double> values)
{
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One line: the medians of each command's field, then the median of the
// first command's ratio to each other one, round by round.
template <typename Field> void report(const char *name, const std::vector<std::vector<Run>> &byCommand, Field field)
{
  std::printf("%s", name);
  std::vector<std::vector<double>> values(byCommand.size());
  for (std::size_t c = 0; c < byCommand.size(); ++c) {
    for (const Run &run : byCommand[c])
      values[c].push_back(field(run));
    std::printf(" %.6g", median(values[c]));
  }
  for (std::size_t c = 1; c < byCommand.size(); ++c) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < values[0].size(); ++i)
      ratios.push_back(values[c][i] != 0 ? values[0][i] / values[c][i] : 0);
    std::printf(" %.4f", median(ratios));
  }
  std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
  if (argc < 5) {
    std::fprintf(stderr, "usage: pair_run RUNS COMMAND_A... -- COMMAND_B... [-- COMMAND_C...]...\n");
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  std::vector<std::vector<char *>> commands(1);
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0)
      commands.emplace_back();
    else
      commands.back().push_back(argv[i]);
  }
  if (commands.size() < 2 ||
      std::any_of(commands.begin(), commands.end(), [](const std::vector<char *> &c) { return c.empty(); })) {
    std::fprintf(stderr, "pair_run: two or more commands, separated by --\n");
    return 2;
  }
  for (std::vector<char *> &command : commands)
    command.push_back(nullptr);
  for (int i = 0; i < kWarmUpRuns; ++i)
    for (const std::vector<char *> &command : commands)
      runOnce(command);
  std::vector<std::vector<Run>> results(commands.size());
  for (int i = 0; i < runs; ++i)
    for (std::size_t c = 0; c < commands.size(); ++c)
      results[c].push_back(runOnce(commands[c]));
  std::printf("runs %d\n", runs);
  report("wall_s", results, [](const Run &r) { return r.wallSeconds; });
  report("cpu_s", results, [](const Run &r) { return r.cpuSeconds; });
  report("peak_kib", results, [](const Run &r) { return r.peakKiB; });
  std::size_t printed = results.front().front().printed.size();
  for (const std::vector<Run> &command : results)
    printed = std::min(printed, command.front().printed.size());
  for (std::size_t k = 0; k < printed; ++k) {
    const std::string name = "out" + std::to_string(k + 1);
    report(name.c_str(), results, [k](const Run &r) { return k < r.printed.size() ? r.printed[k] : 0; });
  }
  return 0;
}
