#pragma once
// A page drawn straight onto one of Qt's printers: the page a preview shows,
// or a printer writing a PDF file.

#include "toolkit/graphics/Page.h"

#include <memory>

class QPrinter;

namespace toolkit {

// The paper the printer is set to, turned as it prints, and the part of it
// inside the printer's margins, in units.
TPaper PaperOf(const QPrinter &printer);

class TPrinterPage : public TPage {
public:
  // Begins printing on printer: one page, drawn from the paper's corner.
  // Throws toolkit::Exception when the printer cannot begin.
  explicit TPrinterPage(QPrinter &printer);
  ~TPrinterPage() override;
  TCanvas &Canvas() override { return *canvas_; }
  // Ends the page; false when the printer says it failed.
  bool Finish();

protected:
  double deviceScale() const override { return scale_; }

private:
  QPrinter &printer_;
  std::unique_ptr<TCanvas> canvas_;
  double scale_;
};

} // namespace toolkit
