#include "DlopenRecorder.h"

#include <dlfcn.h>

#include <mutex>

namespace driverlibtest {

namespace {

struct Recording {
  std::mutex Lock;
  std::vector<DlopenCall> Calls;
};

// Never destroyed: libraries are still loaded and unloaded while static
// objects go away at exit.
Recording &TheRecording()
{
  static Recording *const recording = new Recording;
  return *recording;
}

} // namespace

std::vector<DlopenCall> DlopenCallsNaming(const std::string &part)
{
  Recording &recording = TheRecording();
  const std::lock_guard guard(recording.Lock);
  std::vector<DlopenCall> calls;
  for (const DlopenCall &call : recording.Calls)
    if (call.File.find(part) != std::string::npos)
      calls.push_back(call);
  return calls;
}

} // namespace driverlibtest

// Defined in the executable, this dlopen is the one that the program's code
// linked into it calls; the system's follows it in the search order.
extern "C" void *dlopen(const char *file, int mode) noexcept
{
  using SystemDlopen = void *(*)(const char *, int);
  static const auto systemDlopen = reinterpret_cast<SystemDlopen>(dlsym(RTLD_NEXT, "dlopen"));
  {
    driverlibtest::Recording &recording = driverlibtest::TheRecording();
    const std::lock_guard guard(recording.Lock);
    recording.Calls.push_back({file ? file : "", mode});
  }
  return systemDlopen(file, mode);
}
