#include "toolkit/platform/OptionParser.h"

#include "toolkit/core/Translation.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <optional>

namespace toolkit {

namespace {

// Qt's parser words its mistakes and its help's heading with these texts, in
// English: its own translations load only once the application exists, and
// the command line is read before. Each is said again in the program's
// language, found by its English shape; a text of another shape (Qt's own
// translation) is kept as Qt words it.
//: A mistake on the command line; %1 is the option as given, such as "--irq".
constexpr const char *kMissingValue = TRANSLATABLE("TOptionParser", "Missing value after '%1'.");
//: A mistake on the command line; %1 is the option as given, such as "--version".
constexpr const char *kUnexpectedValue = TRANSLATABLE("TOptionParser", "Unexpected value after '%1'.");
constexpr const char *kValueMistakes[] = {kMissingValue, kUnexpectedValue};
//: The heading of the list of options in the command line's help.
constexpr const char *kOptionsHeading = TRANSLATABLE("TOptionParser", "Options:");

// The option a mistake of this shape names, if the text has the shape.
std::optional<QString> optionNamedIn(const QString &text, const char *shape)
{
  const QString whole = QString::fromLatin1(shape);
  const QString before = whole.section(QLatin1String("%1"), 0, 0), after = whole.section(QLatin1String("%1"), 1);
  if (text.size() < before.size() + after.size() || !text.startsWith(before) || !text.endsWith(after))
    return std::nullopt;
  return text.mid(before.size(), text.size() - before.size() - after.size());
}

} // namespace

TOptionParser::TOptionParser(const QString &description) : parser_(std::make_unique<QCommandLineParser>())
{
  parser_->setApplicationDescription(description);
}

TOptionParser::~TOptionParser() = default;

void TOptionParser::Add(const TOption &option)
{
  parser_->addOption(QCommandLineOption(option.Names, option.Description, option.ValueName));
  options_ << option;
}

bool TOptionParser::Parse(const QStringList &arguments)
{
  return parser_->parse(arguments);
}

QString TOptionParser::ErrorText() const
{
  // Qt says a mistake about a value before unknown options.
  const QString qtText = parser_->errorText();
  for (const char *shape : kValueMistakes)
    if (const std::optional<QString> option = optionNamedIn(qtText, shape))
      return Translate("TOptionParser", shape).arg(*option);
  const QStringList unknown = parser_->unknownOptionNames();
  if (unknown.isEmpty())
    return qtText;
  //: A mistake on the command line; %1 is the unknown option, or the unknown options separated by commas.
  return Translate("TOptionParser", "Unknown option(s): %1.", nullptr, int(unknown.size()))
      .arg(unknown.join(QStringLiteral(", ")));
}

bool TOptionParser::IsSet(const QString &name) const
{
  return parser_->isSet(name);
}

QStringList TOptionParser::Values(const QString &name) const
{
  return parser_->values(name);
}

int TOptionParser::Count(const QString &name) const
{
  for (const TOption &option : options_)
    if (option.Names.contains(name)) {
      int count = 0;
      // The parser lists an option once for each time it was given, under
      // the name it was given by.
      for (const QString &given : parser_->optionNames())
        count += option.Names.contains(given) ? 1 : 0;
      return count;
    }
  return 0;
}

QStringList TOptionParser::PositionalArguments() const
{
  return parser_->positionalArguments();
}

QString TOptionParser::OptionsHelp() const
{
  // Qt's help names the program on its first line only when an application
  // object exists, which it need not yet: that line is left to the caller.
  QString help = parser_->helpText().section(QLatin1Char('\n'), 1);
  // The heading stands on a line of its own after the description.
  const QString heading = QLatin1Char('\n') + QLatin1String(kOptionsHeading) + QLatin1Char('\n');
  const qsizetype at = help.indexOf(heading, parser_->applicationDescription().size());
  if (at >= 0)
    help.replace(at + 1, heading.size() - 2, Translate("TOptionParser", kOptionsHeading));
  return help;
}

} // namespace toolkit
