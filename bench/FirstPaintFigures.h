#pragma once
// The figures a start-up probe prints at its first paint, one line for
// pair_run: wall time since pair_run started it (microseconds), CPU time
// (microseconds) and peak resident memory (KiB) so far.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace bench {

inline void ReportFirstPaintFigures()
{
  const char *start = std::getenv("PAIR_RUN_START_NS");
  const long long now =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const long long cpuUs =
      (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
  std::printf("%lld %lld %ld\n", start ? (now - std::atoll(start)) / 1000 : 0, cpuUs, usage.ru_maxrss);
  std::fflush(stdout);
  // For a profiler: the run ends at the first paint, without what comes
  // after it or what quitting costs.
  if (std::getenv("STARTUP_PROBE_END_AT_FIRST_PAINT"))
    std::_Exit(0);
}

} // namespace bench
