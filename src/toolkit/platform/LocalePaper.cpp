#include "toolkit/platform/LocalePaper.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <string>

namespace toolkit {

namespace {

// Letter is 216 mm wide; A4 210 mm.
constexpr unsigned kLetterWidthMm = 216;

std::string paperLocaleName()
{
  for (const char *variable : {"LC_ALL", "LC_PAPER", "LANG"})
    if (const char *value = std::getenv(variable); value && *value)
      return value;
  return "C";
}

// The country part of a locale name: "en_US.UTF-8@euro" -> "US".
std::string countryOf(const std::string &name)
{
  const std::size_t underscore = name.find('_');
  if (underscore == std::string::npos)
    return {};
  const std::size_t end = name.find_first_of(".@", underscore);
  return name.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
}

} // namespace

TLocalePaper LocalePaper()
{
  const std::string name = paperLocaleName();
  // The locale's own table, where it is installed; nothing global changes.
  if (locale_t locale = newlocale(LC_PAPER_MASK, name.c_str(), locale_t(0))) {
    // glibc hands the width in millimetres back in the pointer's place.
    const char *answer = nl_langinfo_l(_NL_PAPER_WIDTH, locale);
    unsigned width = 0;
    std::memcpy(&width, &answer, sizeof width);
    freelocale(locale);
    if (width != 0)
      return width == kLetterWidthMm ? TLocalePaper::Letter : TLocalePaper::A4;
  }
  const std::string country = countryOf(name);
  return country == "US" || country == "CA" ? TLocalePaper::Letter : TLocalePaper::A4;
}

} // namespace toolkit
