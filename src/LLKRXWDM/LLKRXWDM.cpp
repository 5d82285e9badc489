// Folder LLKRXWDM: the loader of the card's driver library.

#include "LLKRXWDM/LLKRXWDM.h"

#ifdef _WIN32
#include <string>
#include <string_view>
#include <windows.h>
#else
#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <sys/stat.h>
#include <vector>
#endif

namespace LLKRXWDM {

namespace {

#ifdef _WIN32
// The system's safe search: the program's folder and the system folders,
// never the current directory.
void *OpenLibrary()
{
  const std::string_view name = DriverLibraryFileName;
  const std::wstring fileName(name.begin(), name.end());
  return LoadLibraryExW(fileName.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
}

void *ResolveEntryPoint(void *handle, const char *name)
{
  return reinterpret_cast<void *>(GetProcAddress(static_cast<HMODULE>(handle), name));
}

void CloseLibrary(void *handle)
{
  FreeLibrary(static_cast<HMODULE>(handle));
}
#else
// Every entry point is bound at once, so a library that cannot be fully
// bound fails here rather than at a call; its names stay out of the global
// scope where they could stand in for another library's.
constexpr int OpenMode = RTLD_NOW | RTLD_LOCAL;

// The folders of LD_LIBRARY_PATH in the loader's order. It splits the list
// at colons and semicolons alike and reads an empty entry as ".".
std::vector<std::string> LibraryPathFolders()
{
  const char *const path = std::getenv("LD_LIBRARY_PATH");
  std::vector<std::string> folders;
  if (!path || !*path)
    return folders;
  const std::string list = path;
  std::size_t at = 0;
  for (;;) {
    const std::size_t end = std::min(list.find_first_of(":;", at), list.size());
    folders.push_back(list.substr(at, end - at));
    if (end == list.size())
      return folders;
    at = end + 1;
  }
}

bool IsAbsolute(const std::string &folder)
{
  return !folder.empty() && folder.front() == '/';
}

// An empty folder is the current directory, as the loader reads it.
std::string InFolder(const std::string &folder)
{
  return (folder.empty() ? "." : folder) + "/" + DriverLibraryFileName;
}

bool HoldsLibrary(const std::string &folder)
{
  struct stat info {};
  return stat(InFolder(folder).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The system's search by the bare name, as long as the library path names
// absolute folders alone. A folder in it that is not absolute (an empty entry
// is a common slip) is read against the current directory, where a stray copy
// could sit beside a document: then the name is resolved against the
// absolute folders of the path by hand, and past them the system's search is
// used only while no relative folder holds a copy that it would take first.
void *OpenLibrary()
{
  const std::vector<std::string> folders = LibraryPathFolders();
  if (std::all_of(folders.begin(), folders.end(), IsAbsolute))
    return dlopen(DriverLibraryFileName, OpenMode);
  for (const std::string &folder : folders)
    if (IsAbsolute(folder) && HoldsLibrary(folder))
      return dlopen(InFolder(folder).c_str(), OpenMode);
  if (std::any_of(folders.begin(), folders.end(), HoldsLibrary))
    return nullptr;
  return dlopen(DriverLibraryFileName, OpenMode);
}

void *ResolveEntryPoint(void *handle, const char *name)
{
  return dlsym(handle, name);
}

void CloseLibrary(void *handle)
{
  dlclose(handle);
}
#endif

constexpr std::size_t GetNumCardsIndex = 0;
using GetNumCardsFunction = std::int32_t (*)();

} // namespace

TDriverLibrary::~TDriverLibrary()
{
  Clear();
}

void TDriverLibrary::Load()
{
  if (DriverLoaded)
    return;
  void *const handle = OpenLibrary();
  if (!handle)
    return;
  // An incomplete library stays loaded: its initialisers have run and may
  // have left code of it running, which giving it back would pull away;
  // nothing of it is called while a name is missing. Opened again at a
  // later call, it is the library already loaded: one hold on it is kept.
  if (Handle)
    CloseLibrary(Handle);
  Handle = handle;
  bool complete = true;
  for (std::size_t i = 0; i < EntryPointCount; ++i) {
    EntryPoints[i] = ResolveEntryPoint(Handle, EntryPointNames[i]);
    complete = complete && EntryPoints[i] != nullptr;
  }
  DriverLoaded = complete;
}

std::optional<std::int32_t> TDriverLibrary::GetNumCards() const
{
  if (!DriverLoaded)
    return std::nullopt;
  return reinterpret_cast<GetNumCardsFunction>(EntryPoints[GetNumCardsIndex])();
}

void TDriverLibrary::Clear()
{
  DriverLoaded = false;
  EntryPoints.fill(nullptr);
  if (Handle)
    CloseLibrary(Handle);
  Handle = nullptr;
}

namespace {

// Never destroyed: the library stays loaded until the process ends, so
// nothing of it is given back while other exit-time code may still run.
TDriverLibrary &ProgramDriverLibrary()
{
  static TDriverLibrary *const library = new TDriverLibrary;
  return *library;
}

} // namespace

void LoadDriverLibrary()
{
  ProgramDriverLibrary().Load();
}

bool DriverLoaded()
{
  return ProgramDriverLibrary().Loaded();
}

std::optional<std::int32_t> GetNumCards()
{
  return ProgramDriverLibrary().GetNumCards();
}

} // namespace LLKRXWDM
