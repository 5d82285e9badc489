#include "SetupCtrls/THelpForm.h"

#include "SetupCtrls/SetupTypes.h"
#include "SetupCtrls/TBoardImage.h"
#include "toolkit/core/Translation.h"
#include "toolkit/graphics/Font.h"
#include "toolkit/platform/Messages.h"
#include "toolkit/stdctrls/Button.h"
#include "toolkit/stdctrls/Label.h"
#include "toolkit/stdctrls/RichEdit.h"

#include <cmath>

using namespace toolkit;

namespace {

// Rounds to the nearest whole pixel, a half to the even neighbour.
int roundHalfEven(double value)
{
  // Relies on the default rounding mode: 152.5 becomes 152, while 457.5 becomes 458.
  return int(std::nearbyint(value));
}

} // namespace

THelpForm::THelpForm(TComponent *owner) : TForm(owner)
{
  setObjectName("HelpForm");
  //: the instructions window's title
  SetCaption(Translate("THelpForm", "Instructions for Settings utility"));
  SetFormStyle(fsStayOnTop);
  SetPosition(poMainFormCenter);
}

void THelpForm::buildControls(const QString &richText)
{
  HelpLabel = new TLabel(this);
  HelpLabel->SetName("HelpLabel");
  HelpLabel->SetParent(this);
  HelpLabel->SetAlignment(taCenter);
  TFont font;
  font.Name = QStringLiteral("Verdana");
  font.SetSize(LabelPoints);
  font.Bold = true;
  HelpLabel->SetFont(font);
  //: the heading over the instructions
  HelpLabel->SetCaption(Translate("THelpForm", "How to use this program"));
  HelpLabel->SetBounds(0, 0, RichWidth, font.TextHeight());
  HelpLabel->SetAlign(alTop);

  HelpRich = new TRichEdit(this);
  HelpRich->SetName("HelpRich");
  HelpRich->SetParent(this);
  HelpRich->SetBounds(0, RichTop, RichWidth, RichHeight);
  HelpRich->SetReadOnly(true);
  //: what a screen reader calls the instructions' text
  HelpRich->SetAccessibleName(Translate("THelpForm", "Instructions"));
  HelpRich->SetColor(RichColor);
  HelpRich->LoadRichText(richText);

  StartButton = new TButton(this);
  StartButton->SetName("StartButton");
  StartButton->SetParent(this);
  StartButton->SetBounds(0, ButtonTop, ButtonWidth, ButtonHeight);
  //: the button that closes the instructions and opens the first set-up window
  StartButton->SetCaption(Translate("THelpForm", "Start"));
  StartButton->SetTabOrder(0);
  StartButton->SetDefault(true);
  StartButton->SetCancel(true);
  StartButton->OnClick = [this](TComponent *sender) { StartButtonClick(sender); };
}

// Call once, before the first show: a second call would create another set of controls and
// overwrite the pointers to the first.
void THelpForm::Build(const QString &richText, double scale)
{
  buildControls(richText);
  SetClientWidth(RichWidth);
  FitToControls();
  SetClientHeight(ClientHeight() + BottomMargin);
  HelpRich->SetAnchors(akLeft | akTop | akRight | akBottom);
  // Centres the button in the unscaled width: at 305 its left edge is (305 - 173) / 2 = 66.
  StartButton->SetBounds((ClientWidth() - ButtonWidth) / 2, StartButton->Top(), ButtonWidth, ButtonHeight);
  StartButton->SetAnchors(TAnchors(akBottom));
  // Larger screens get a larger window, in proportion. The window has not
  // been shown yet, so its anchored controls are placed for the new size here.
  const int width = ClientWidth(), height = ClientHeight();
  SetClientWidth(roundHalfEven(width * scale));
  SetClientHeight(roundHalfEven(height * scale));
  const int grownWidth = ClientWidth() - width, grownHeight = ClientHeight() - height;
  // The text takes all the growth and the button moves down by the same height, so the gap between
  // them stays 8 pixels.
  HelpRich->SetBounds(HelpRich->Left(), HelpRich->Top(), HelpRich->Width() + grownWidth,
                      HelpRich->Height() + grownHeight);
  StartButton->SetBounds((ClientWidth() - ButtonWidth) / 2, StartButton->Top() + grownHeight, ButtonWidth,
                         ButtonHeight);
}

void THelpForm::DoShow()
{
  // The controls are null until Build has run.
  if (HelpRich)
    HelpRich->ScrollToTop();
  if (StartButton)
    StartButton->SetFocus();
}

void THelpForm::StartButtonClick(TComponent *)
{
  SetVisible(false);
  // Null when the parent is missing or no form; the window is then just hidden.
  auto *main = qobject_cast<TForm *>(parent());
  if (!main)
    return;
  for (TControl *child : main->ControlList()) {
    if (qobject_cast<TBoardImage *>(child)) {
      SendMessage(child, WM_OPENFIRSTPOPUP, 0, 0);
      // Only the first board image in the list gets the message.
      return;
    }
  }
}
