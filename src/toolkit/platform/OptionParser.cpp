#include "toolkit/platform/OptionParser.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace toolkit {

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
  return parser_->errorText();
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
  return parser_->helpText().section(QLatin1Char('\n'), 1);
}

} // namespace toolkit
