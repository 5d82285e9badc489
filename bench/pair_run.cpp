// Runs two commands in turn, A B A B ..., as whole processes, and prints the
// medians of each one's wall time, CPU time (user + system) and peak resident
// memory, and of every number the command prints on its first line of output.
// Alternating puts whatever else the machine does on both alike; medians keep
// one slow run from moving the figure.
//
// Each command finds the moment it was started in the environment, as
// PAIR_RUN_START_NS (nanoseconds of the monotonic clock), so that it can
// print how long after its start something happened.
//
// Usage: pair_run RUNS COMMAND_A... -- COMMAND_B...
// Output, one figure a line: NAME MEDIAN_A MEDIAN_B MEDIAN_OF_RATIOS
//   wall_s, cpu_s, peak_kib, then out1, out2, ... for the printed numbers.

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

template <typename Field> void report(const char *name, const std::vector<Run> &a, const std::vector<Run> &b, Field field)
{
  std::vector<double> as, bs, ratios;
  for (std::size_t i = 0; i < a.size(); ++i) {
    as.push_back(field(a[i]));
    bs.push_back(field(b[i]));
    ratios.push_back(bs.back() != 0 ? as.back() / bs.back() : 0);
  }
  std::printf("%s %.6g %.6g %.4f\n", name, median(as), median(bs), median(ratios));
}

} // namespace

int main(int argc, char **argv)
{
  if (argc < 5) {
    std::fprintf(stderr, "usage: pair_run RUNS COMMAND_A... -- COMMAND_B...\n");
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  std::vector<char *> a, b;
  std::vector<char *> *current = &a;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0 && current == &a)
      current = &b;
    else
      current->push_back(argv[i]);
  }
  if (a.empty() || b.empty()) {
    std::fprintf(stderr, "pair_run: two commands, separated by --\n");
    return 2;
  }
  a.push_back(nullptr);
  b.push_back(nullptr);
  for (int i = 0; i < kWarmUpRuns; ++i) {
    runOnce(a);
    runOnce(b);
  }
  std::vector<Run> runsA, runsB;
  for (int i = 0; i < runs; ++i) {
    runsA.push_back(runOnce(a));
    runsB.push_back(runOnce(b));
  }
  std::printf("runs %d\n", runs);
  report("wall_s", runsA, runsB, [](const Run &r) { return r.wallSeconds; });
  report("cpu_s", runsA, runsB, [](const Run &r) { return r.cpuSeconds; });
  report("peak_kib", runsA, runsB, [](const Run &r) { return r.peakKiB; });
  const std::size_t printed = std::min(runsA.front().printed.size(), runsB.front().printed.size());
  for (std::size_t k = 0; k < printed; ++k) {
    const std::string name = "out" + std::to_string(k + 1);
    report(name.c_str(), runsA, runsB, [k](const Run &r) { return k < r.printed.size() ? r.printed[k] : 0; });
  }
  return 0;
}
