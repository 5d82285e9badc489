#pragma once
// What the fuzz targets share: one application on the offscreen platform,
// made once per process, and a failed check that libFuzzer keeps as a crash.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzzsupport {

// Makes the application (offscreen unless a platform is chosen), the
// program's resources and its component classes, once; later calls do
// nothing. An exception that reaches the application's error handler is a
// finding: a target calls code whose errors it catches itself.
void StartApplication();

// Ends the process with the message on standard error; libFuzzer saves the
// input that led here as a crash, to be replayed.
[[noreturn]] void Fail(const char *what, const QString &detail = {});

inline void Check(bool holds, const char *what, const QString &detail = {})
{
  if (!holds)
    Fail(what, detail);
}

// Bytes as UTF-16 text, two bytes a unit (an odd last byte is one unit of
// its own), so that any unit, unpaired surrogates included, can turn up.
QString Utf16Of(const std::uint8_t *data, std::size_t size);

// Runs whatever the calls made so far have queued (deferred deletions,
// queued resizes, posted messages).
void RunQueued();

} // namespace fuzzsupport
