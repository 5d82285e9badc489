#pragma once
// The maker's driver library, loaded at run time. The program asks it only
// how many of the maker's cards are installed; the other entry points are
// resolved so that a library missing any of them counts as not loaded.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace LLKRXWDM {

// The library's file name, found by the system's own library search. It
// holds no directory on purpose: a bare name keeps the current directory
// (where a stray copy could sit beside a document) out of the search. On Linux
// that search is LD_LIBRARY_PATH, the executable's run path and the system's
// library cache. The current directory is never searched: where
// LD_LIBRARY_PATH has an empty entry, ".", or another relative folder, the
// name is resolved against its absolute folders, and a copy in a relative one
// is never loaded.
#ifdef _WIN32
inline constexpr const char *DriverLibraryFileName = "KRXWDM.dll";
#else
inline constexpr const char *DriverLibraryFileName = "libKRXWDM.so";
#endif

inline constexpr std::size_t EntryPointCount = 33;

// Resolved in this order.
inline constexpr std::array<const char *, EntryPointCount> EntryPointNames = {"GetNumCards",
                                                                              "QueryCardInfo",
                                                                              "QueryBARBase",
                                                                              "WaitForIRQ",
                                                                              "COSWaitForIRQ",
                                                                              "WDGHandleIRQ",
                                                                              "AbortRequest",
                                                                              "CloseCard",
                                                                              "WDGInit",
                                                                              "WDGSetTimeout",
                                                                              "WDGSetResetDuration",
                                                                              "WDGPet",
                                                                              "WDGReadTemp",
                                                                              "WDGReadStatus",
                                                                              "WDGStart",
                                                                              "WDGStop",
                                                                              "EmergencyReboot",
                                                                              "InPortB",
                                                                              "OutPortB",
                                                                              "InPort",
                                                                              "OutPort",
                                                                              "InPortL",
                                                                              "OutPortL",
                                                                              "InPortDWord",
                                                                              "OutPortDWord",
                                                                              "RelInPortB",
                                                                              "RelOutPortB",
                                                                              "RelInPort",
                                                                              "RelOutPort",
                                                                              "RelInPortL",
                                                                              "RelOutPortL",
                                                                              "RelInPortDWord",
                                                                              "RelOutPortDWord"};

// One binding of the library: its entry points and whether all of them were
// found. The program keeps one for its whole run (the functions below); tests
// make their own so that each starts unloaded.
class TDriverLibrary {
public:
  TDriverLibrary() = default;
  // A binding that owns a loaded library gives it back.
  ~TDriverLibrary();
  TDriverLibrary(const TDriverLibrary &) = delete;
  TDriverLibrary &operator=(const TDriverLibrary &) = delete;

  // Loads the library and resolves every entry point, unless that already
  // succeeded. Loaded only when all of them are found: a library that lacks
  // a name stays loaded with that one entry point empty, and counts as not
  // loaded, so nothing is called through it and the next call tries again.
  // A library that cannot be loaded is tried again at the next call too.
  void Load();
  bool Loaded() const { return DriverLoaded; }
  // The address resolved for EntryPointNames[index]; empty when the library
  // was not found or lacks that name.
  void *EntryPoint(std::size_t index) const { return EntryPoints.at(index); }
  // The count of installed cards the library reports (zero or less: none);
  // nothing while the library is not loaded, and then nothing is called.
  std::optional<std::int32_t> GetNumCards() const;

private:
  void Clear();

  void *Handle = nullptr;
  std::array<void *, EntryPointCount> EntryPoints{};
  bool DriverLoaded = false;
};

// The program's binding, loaded once and kept until the program ends.
void LoadDriverLibrary();
bool DriverLoaded();
std::optional<std::int32_t> GetNumCards();

} // namespace LLKRXWDM
