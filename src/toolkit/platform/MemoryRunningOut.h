#pragma once
// Memory that runs out where the failure cannot be passed on (inside a
// library function that may not throw, which ends the program) ends it as
// any failed start does: one line saying so and StartFailedStatus, not an
// abort and a core dump. And where a library does not survive its own
// allocations failing (it crashes), the memory it takes is made sure of
// before it starts.

#include <QString>

#include <cstddef>

namespace toolkit {

// Throws std::bad_alloc unless bytes more memory can be had now.
void RequireMemory(std::size_t bytes);

// From here until the process ends; the line says "NAME: Not enough
// memory.", in the program's language as chosen when this is called. Called
// from a pre-initialiser, before Qt's own initialisers, it uses nothing of
// Qt and says the line in English. The line is made here: when it is said,
// there may be no memory to make it.
void EndPlainlyWhenMemoryRunsOut(const char *name);

// Writes that line to standard error, taking no memory to do it.
void SayNotEnoughMemory() noexcept;

// "Not enough memory." in the program's language, as a box or the line says
// it; in English where looking the translation up runs out of memory too.
QString NotEnoughMemory();

} // namespace toolkit
