// A stand-in for the maker's driver library with the same 33 entry points.
// Only GetNumCards answers: with the number in KRXWDM_STANDIN_CARDS, read at
// every call so that a test chooses the count after loading. The others take
// and give nothing of interest. A variant that lacks a name is built from this
// same file with that name renamed by a compile definition.

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int DecimalBase = 10;

} // namespace

extern "C" {

std::int32_t GetNumCards()
{
  const char *cards = std::getenv("KRXWDM_STANDIN_CARDS");
  return cards ? static_cast<std::int32_t>(std::strtol(cards, nullptr, DecimalBase)) : 0;
}

#define STANDIN_ENTRY_POINT(name)                                                                                      \
  int name()                                                                                                           \
  {                                                                                                                    \
    return 0;                                                                                                          \
  }

STANDIN_ENTRY_POINT(QueryCardInfo)
STANDIN_ENTRY_POINT(QueryBARBase)
STANDIN_ENTRY_POINT(WaitForIRQ)
STANDIN_ENTRY_POINT(COSWaitForIRQ)
STANDIN_ENTRY_POINT(WDGHandleIRQ)
STANDIN_ENTRY_POINT(AbortRequest)
STANDIN_ENTRY_POINT(CloseCard)
STANDIN_ENTRY_POINT(WDGInit)
STANDIN_ENTRY_POINT(WDGSetTimeout)
STANDIN_ENTRY_POINT(WDGSetResetDuration)
STANDIN_ENTRY_POINT(WDGPet)
STANDIN_ENTRY_POINT(WDGReadTemp)
STANDIN_ENTRY_POINT(WDGReadStatus)
STANDIN_ENTRY_POINT(WDGStart)
STANDIN_ENTRY_POINT(WDGStop)
STANDIN_ENTRY_POINT(EmergencyReboot)
STANDIN_ENTRY_POINT(InPortB)
STANDIN_ENTRY_POINT(OutPortB)
STANDIN_ENTRY_POINT(InPort)
STANDIN_ENTRY_POINT(OutPort)
STANDIN_ENTRY_POINT(InPortL)
STANDIN_ENTRY_POINT(OutPortL)
STANDIN_ENTRY_POINT(InPortDWord)
STANDIN_ENTRY_POINT(OutPortDWord)
STANDIN_ENTRY_POINT(RelInPortB)
STANDIN_ENTRY_POINT(RelOutPortB)
STANDIN_ENTRY_POINT(RelInPort)
STANDIN_ENTRY_POINT(RelOutPort)
STANDIN_ENTRY_POINT(RelInPortL)
STANDIN_ENTRY_POINT(RelOutPortL)
STANDIN_ENTRY_POINT(RelInPortDWord)
STANDIN_ENTRY_POINT(RelOutPortDWord)

} // extern "C"
