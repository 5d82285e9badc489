// The binding of the maker's driver library against stand-in libraries. The
// system finds a library through LD_LIBRARY_PATH, read once at process start,
// so ctest runs each group of tests with its own search directory:
//   CompleteDriverLibrary  the stand-in with all 33 names
//   LackingDriverLibrary   a stand-in lacking one name (once per lacking name)
//   AbsentDriverLibrary    an empty directory
//   RetriedDriverLibrary   a directory the test fills while it runs
//   RelativePathDriverLibrary  an empty directory and a folder that is not
//                          absolute (an empty entry, ".", a relative path)
//   BehindRelativeDriverLibrary  an empty entry, then the complete stand-in

#include "DlopenRecorder.h"
#include "LLKRXWDM/LLKRXWDM.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

using namespace LLKRXWDM;
using driverlibtest::DlopenCall;

namespace {

namespace fs = std::filesystem;

constexpr int ExpectedOpenMode = RTLD_NOW | RTLD_LOCAL;

std::vector<DlopenCall> DriverOpens()
{
  return driverlibtest::DlopenCallsNaming("KRXWDM");
}

void SetStandInCards(int cards)
{
  setenv("KRXWDM_STANDIN_CARDS", std::to_string(cards).c_str(), 1);
}

void ExpectNothingBound(const TDriverLibrary &library)
{
  EXPECT_FALSE(library.Loaded());
  EXPECT_EQ(library.GetNumCards(), std::nullopt);
  for (std::size_t i = 0; i < EntryPointCount; ++i)
    EXPECT_EQ(library.EntryPoint(i), nullptr) << EntryPointNames[i];
}

// Every call handed the loader the bare file name, never a path, with the
// entry points bound at once and kept out of the global scope.
void ExpectBareNameOpens(const std::vector<DlopenCall> &opens)
{
  for (const DlopenCall &open : opens) {
    EXPECT_EQ(open.File, "libKRXWDM.so");
    EXPECT_EQ(open.File.find('/'), std::string::npos) << open.File;
    EXPECT_EQ(open.Mode, ExpectedOpenMode) << open.File;
  }
}

// Whether a library of the driver's file name is loaded in the process now.
bool DriverLibraryResident()
{
  void *handle = dlopen(DriverLibraryFileName, RTLD_NOW | RTLD_NOLOAD);
  if (handle)
    dlclose(handle);
  return handle != nullptr;
}

// The library bound: each entry point is the address of its own name.
void ExpectAllBound(const TDriverLibrary &library)
{
  ASSERT_TRUE(library.Loaded());
  void *handle = dlopen(DriverLibraryFileName, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(handle, nullptr);
  for (std::size_t i = 0; i < EntryPointCount; ++i)
    EXPECT_EQ(library.EntryPoint(i), dlsym(handle, EntryPointNames[i])) << EntryPointNames[i];
  dlclose(handle);
}

} // namespace

TEST(CompleteDriverLibrary, ResolvesEveryNameInOneOpen)
{
  TDriverLibrary library;
  ExpectNothingBound(library);
  const std::size_t before = DriverOpens().size();
  library.Load();
  const std::vector<DlopenCall> opens = DriverOpens();
  ASSERT_EQ(opens.size(), before + 1);
  ExpectBareNameOpens(opens);
  ExpectAllBound(library);
  // Opened locally: the driver's names do not leak into the global scope.
  EXPECT_EQ(dlsym(RTLD_DEFAULT, "QueryBARBase"), nullptr);
}

TEST(CompleteDriverLibrary, LoadAfterSuccessDoesNothing)
{
  TDriverLibrary library;
  library.Load();
  ASSERT_TRUE(library.Loaded());
  void *const firstGetNumCards = library.EntryPoint(0);
  const std::size_t opensAfterFirst = DriverOpens().size();
  library.Load();
  library.Load();
  EXPECT_EQ(DriverOpens().size(), opensAfterFirst);
  EXPECT_TRUE(library.Loaded());
  EXPECT_EQ(library.EntryPoint(0), firstGetNumCards);
}

TEST(CompleteDriverLibrary, GivenBackWithTheBinding)
{
  {
    TDriverLibrary library;
    library.Load();
    ASSERT_TRUE(DriverLibraryResident());
  }
  EXPECT_FALSE(DriverLibraryResident());
}

// The one process-wide binding: unloaded until asked, then loaded for good.
TEST(CompleteDriverLibrary, ProgramBindingLoadsOnce)
{
  SetStandInCards(2);
  EXPECT_FALSE(DriverLoaded());
  EXPECT_EQ(GetNumCards(), std::nullopt);
  const std::size_t before = DriverOpens().size();
  LoadDriverLibrary();
  LoadDriverLibrary();
  EXPECT_EQ(DriverOpens().size(), before + 1);
  EXPECT_TRUE(DriverLoaded());
  EXPECT_EQ(GetNumCards(), 2);
}

struct CardCountCase {
  const char *Name;
  int Cards;
};

void PrintTo(const CardCountCase &row, std::ostream *out)
{
  *out << row.Cards;
}

class CompleteDriverLibraryCount : public testing::TestWithParam<CardCountCase> {};

// The count is the library's answer at each call, passed on unchanged,
// negative answers and the extremes of 32 bits included.
TEST_P(CompleteDriverLibraryCount, GetNumCardsPassesTheAnswerOn)
{
  TDriverLibrary library;
  library.Load();
  ASSERT_TRUE(library.Loaded());
  SetStandInCards(GetParam().Cards);
  EXPECT_EQ(library.GetNumCards(), GetParam().Cards);
  SetStandInCards(GetParam().Cards + 1);
  EXPECT_EQ(library.GetNumCards(), GetParam().Cards + 1);
}

INSTANTIATE_TEST_SUITE_P(Counts, CompleteDriverLibraryCount,
                         testing::Values(CardCountCase{"Three", 3}, CardCountCase{"None", 0},
                                         CardCountCase{"MinusOne", -1}, CardCountCase{"Lowest", INT_MIN},
                                         CardCountCase{"BelowHighest", INT_MAX - 1}),
                         [](const testing::TestParamInfo<CardCountCase> &info) { return info.param.Name; });

// A library that lacks one of the names stays loaded with the names it has
// bound and that one empty; it counts as not loaded, so nothing is called
// through it, and each later call tries again.
TEST(LackingDriverLibrary, BindsWhatItHasStaysLoadedAndCallsNothing)
{
  // The stand-in on the path is found and lacks exactly one of the names.
  void *direct = dlopen(DriverLibraryFileName, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(direct, nullptr) << dlerror();
  std::size_t lacking = 0;
  for (const char *name : EntryPointNames)
    lacking += dlsym(direct, name) == nullptr ? 1 : 0;
  ASSERT_EQ(lacking, 1u);

  SetStandInCards(3);
  {
    TDriverLibrary library;
    const std::size_t before = DriverOpens().size();
    for (int call = 1; call <= 2; ++call) {
      SCOPED_TRACE(call);
      library.Load();
      EXPECT_EQ(DriverOpens().size(), before + std::size_t(call)) << "a later call does not try again";
      EXPECT_FALSE(library.Loaded());
      // Three cards on offer: an answer would mean a call went through.
      EXPECT_EQ(library.GetNumCards(), std::nullopt);
      for (std::size_t i = 0; i < EntryPointCount; ++i)
        EXPECT_EQ(library.EntryPoint(i), dlsym(direct, EntryPointNames[i])) << EntryPointNames[i];
    }
    dlclose(direct);
    EXPECT_TRUE(DriverLibraryResident()) << "the library was given back";
  }
  // The test's own binding gives back the one hold it kept.
  EXPECT_FALSE(DriverLibraryResident());
}

// A copy of the library in the current directory is not found.
TEST(AbsentDriverLibrary, CurrentDirectoryIsNotSearched)
{
  const fs::path startDirectory = fs::current_path();
  ASSERT_TRUE(fs::exists(fs::path(KRXWDM_STANDIN_COMPLETE_DIR) / DriverLibraryFileName));
  fs::current_path(KRXWDM_STANDIN_COMPLETE_DIR);
  TDriverLibrary library;
  const std::size_t before = DriverOpens().size();
  library.Load();
  fs::current_path(startDirectory);
  ExpectNothingBound(library);
  const std::vector<DlopenCall> opens = DriverOpens();
  EXPECT_EQ(opens.size(), before + 1);
  ExpectBareNameOpens(opens);
}

TEST(AbsentDriverLibrary, ProgramBindingTriesAtEveryCall)
{
  const std::size_t before = DriverOpens().size();
  LoadDriverLibrary();
  EXPECT_FALSE(DriverLoaded());
  LoadDriverLibrary();
  EXPECT_FALSE(DriverLoaded());
  EXPECT_EQ(GetNumCards(), std::nullopt);
  EXPECT_EQ(DriverOpens().size(), before + 2);
}

namespace {

// The library placed in the search directory for as long as it lives.
class PlacedLibrary {
public:
  PlacedLibrary()
  {
    fs::copy_file(fs::path(KRXWDM_STANDIN_COMPLETE_DIR) / DriverLibraryFileName, Placed(),
                  fs::copy_options::overwrite_existing);
  }
  ~PlacedLibrary() { fs::remove(Placed()); }
  PlacedLibrary(const PlacedLibrary &) = delete;
  PlacedLibrary &operator=(const PlacedLibrary &) = delete;

  static fs::path Placed() { return fs::path(KRXWDM_STANDIN_RETRY_DIR) / DriverLibraryFileName; }
};

} // namespace

TEST(RetriedDriverLibrary, LoadsOnceTheLibraryAppears)
{
  fs::remove(PlacedLibrary::Placed());
  TDriverLibrary library;
  library.Load();
  ExpectNothingBound(library);

  const PlacedLibrary placed;
  SetStandInCards(3);
  library.Load();
  ExpectAllBound(library);
  EXPECT_EQ(library.GetNumCards(), 3);
}

namespace {

// Runs the call with the current directory at folder.
template <typename Call> void In(const fs::path &folder, Call call)
{
  const fs::path startDirectory = fs::current_path();
  fs::current_path(folder);
  call();
  fs::current_path(startDirectory);
}

} // namespace

// The library path reaches the current directory, and a copy sits there:
// the system's search would take it, and it is not loaded.
TEST(RelativePathDriverLibrary, ACopyInTheCurrentDirectoryIsNotLoaded)
{
  ASSERT_TRUE(fs::exists(fs::path(KRXWDM_STANDIN_COMPLETE_DIR) / DriverLibraryFileName));
  TDriverLibrary library;
  In(KRXWDM_STANDIN_COMPLETE_DIR, [&] { library.Load(); });
  ExpectNothingBound(library);
  EXPECT_FALSE(DriverLibraryResident());
}

// A copy in the current directory comes first on the path, and the driver
// sits in an absolute folder after it: the driver is the one loaded.
TEST(BehindRelativeDriverLibrary, TheLibraryInTheAbsoluteFolderIsLoaded)
{
  const fs::path lacking = fs::path(KRXWDM_STANDIN_LACKING_DIR);
  ASSERT_TRUE(fs::exists(lacking / DriverLibraryFileName));
  TDriverLibrary library;
  In(lacking, [&] { library.Load(); });
  ExpectAllBound(library);
  Dl_info found{};
  ASSERT_NE(dladdr(library.EntryPoint(0), &found), 0);
  EXPECT_EQ(fs::path(found.dli_fname), fs::path(KRXWDM_STANDIN_COMPLETE_DIR) / DriverLibraryFileName);
}
