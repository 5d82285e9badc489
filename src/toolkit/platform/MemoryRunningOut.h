#pragma once
// Memory that runs out where the failure cannot be passed on (inside a
// library function that may not throw, which ends the program) ends it as
// any failed start does: one line saying so and StartFailedStatus, not an
// abort and a core dump.

namespace toolkit {

// The line says "NAME: Not enough memory.", NAME being InvokedName() when
// this is called; it holds until the process ends.
void EndPlainlyWhenMemoryRunsOut();

} // namespace toolkit
