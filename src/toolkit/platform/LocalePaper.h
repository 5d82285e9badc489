#pragma once
// The paper size the user's locale uses (LC_PAPER): a sheet saved to a file
// is laid out for the paper it will most likely be printed on.

namespace toolkit {

enum class TLocalePaper { A4, Letter };

// The paper of the locale the environment names for paper (LC_ALL, else
// LC_PAPER, else LANG). A locale that is not installed still names its
// country: the United States and Canada print on Letter, the rest of the
// world on A4.
TLocalePaper LocalePaper();

} // namespace toolkit
