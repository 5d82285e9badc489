#pragma once
// Every library load the test process asks for, as the system loader
// received it. The recorder stands in front of the system's dlopen for the
// whole test executable and passes each call on unchanged.

#include <string>
#include <vector>

namespace driverlibtest {

struct DlopenCall {
  std::string File; // as handed over; empty for the main program
  int Mode = 0;
};

// The calls so far whose file name contains part, oldest first.
std::vector<DlopenCall> DlopenCallsNaming(const std::string &part);

} // namespace driverlibtest
