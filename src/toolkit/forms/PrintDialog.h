#pragma once
// Printing from a window: the desktop's print dialog, where the user picks
// the printer, its paper and how many copies, and a preview of the page as
// it will print. Nothing is printed without the user's word in the dialog.

#include "toolkit/graphics/Page.h"
#include "toolkit/platform/PrintSystem.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace toolkit {

class TControl;

// What the user chose in the print dialog: a printer and how to print on
// it, or a PDF file to print into (the system's bytes).
struct TPrintChoice {
  QString Printer;
  TPrintOptions Options;
  std::optional<std::string> File;
  TPaper Paper;
};

// Asks, in the print dialog kept on top like the program's other windows,
// where and how to print; none when the user cancels.
std::optional<TPrintChoice> AskPrint(TControl *owner, const QString &title);

// Shows the page draw paints, on the paper of the printer the preview is
// set to, until the user closes the preview or prints from it; print then
// gets the user's choice from the print dialog the preview opens.
void ShowPrintPreview(TControl *owner, const QString &title, const std::function<void(TPage &)> &draw,
                      const std::function<void(const TPrintChoice &)> &print);

} // namespace toolkit
