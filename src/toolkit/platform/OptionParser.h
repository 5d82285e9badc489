#pragma once
// A program's command-line options: declared with their help, read from the
// arguments, asked for by name.

#include <QString>
#include <QStringList>

#include <memory>

class QCommandLineParser;

namespace toolkit {

struct TOption {
  QStringList Names;   // "h", "help": one letter for -h, longer for --help
  QString Description; // one line of help
  QString ValueName;   // empty for an option that takes no value
};

class TOptionParser {
public:
  // description: the paragraph the help shows above the options.
  explicit TOptionParser(const QString &description);
  ~TOptionParser();
  TOptionParser(const TOptionParser &) = delete;
  TOptionParser &operator=(const TOptionParser &) = delete;

  void Add(const TOption &option);
  // Reads arguments, the program's path first; false with ErrorText set
  // for an unknown option or a missing value.
  bool Parse(const QStringList &arguments);
  QString ErrorText() const;

  // By any of the option's names.
  bool IsSet(const QString &name) const;
  // Every value given for the option, in order (an option given twice has two).
  QStringList Values(const QString &name) const;
  // How many times the option was given, under any of its names ("-h --help"
  // is twice), with or without a value.
  int Count(const QString &name) const;
  QStringList PositionalArguments() const;
  // The description and the options' help, without a usage line.
  QString OptionsHelp() const;

private:
  std::unique_ptr<QCommandLineParser> parser_;
  QList<TOption> options_;
};

} // namespace toolkit
