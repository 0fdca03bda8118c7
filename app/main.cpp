// Quillo, a stay-on-top sales tax calculator.
//
// Who owns what: main reads the command line first (CommandLine), so that
// --help and --version need no display; it owns the application object and,
// while that connects to the display, the thread loading the font
// configuration (FontConfigurationLoad) and the report of a failure to
// connect (WindowSystemFailureReport). The application object owns the
// translators that RunQuillo (StartUp) installs before any text is made
// (Translations). RunQuillo owns the calculator window TForm1, which owns
// its children and the companion windows, the About box and the calendar
// window, hidden until its menu shows them, the Amount from Total window
// (TTotalForm), the tape window (TTapeForm), the Taxes window of a rate-book
// entry of several taxes (TTaxesForm) and the Rates window that edits the
// rate book (TRatesForm), each made on its first use, and the tape itself
// (TapeModel), kept in memory only. From before the
// first window to the end of the event loop RunQuillo also owns
// EndingRequests, which closes the calculator window when a signal ends the
// program and has it save the profile when the session manager asks or the
// display connection breaks. The regional settings are read once and
// passed by value. The calculator window reads and writes the profile, its
// rate book (RateBook) too, through ProgramProfile (core/), which finds its
// folder by the one rule quillo-calc uses too (ConfigFolder). core/ holds all arithmetic and knows
// no windows; forms/ holds the windows; shell/ starts other programs and
// turns the core's UTF-8 texts into Qt's (Utf8Text); cli/ is a second
// program, quillo-calc, on the core alone.
//
// A keystroke: a key typed into the Tax Rate box (Edit2, a QLineEdit)
// changes its text; textChanged runs TForm1::Edit2Change, which hands both
// box texts and the settings to quillo::ComputeTaxAndTotal (core/SalesTax)
// and puts the tax and total money texts into Edit3 and Edit4 (TResultBox,
// which shows a text too wide for it smaller or shortened, never cut). The
// Amount box (Edit1) does the same when the focus leaves it for another
// control of the window (Edit1Exit). Enter in either box moves the focus
// instead (Edit1KeyPress). An error the core raises (a text that is no
// number, an overflow) reaches QuilloApplication::ReportErrors, which shows
// it in the error box and leaves the result boxes as they were. Shown
// results go on the tape once the user then leaves the box, presses Enter
// or types nothing for two seconds (SettleTimer).

#include "CommandLine.h"
#include "FontConfigurationLoad.h"
#include "QuilloApplication.h"
#include "StartUp.h"
#include "WindowSystemFailureReport.h"

int main(int argc, char** argv) {
  const quillo::CommandLine commandLine = quillo::ReadCommandLine(argc, argv);
  if (commandLine.request != quillo::CommandLineRequest::kRun) {
    return quillo::AnswerCommandLine(commandLine.request);
  }
  quillo::FontConfigurationLoad fontConfiguration;
  const bool choseX11 = quillo::PreferX11InWaylandSession();
  const std::optional<QByteArray> unusableScaleFactor = quillo::SetAsideUnusableScaleFactor();
  quillo::WindowSystemFailureReport failureReport(commandLine);
  quillo::QuilloApplication app(argc, argv);
  failureReport.End();
  fontConfiguration.Wait();
  // The platform and the scale are chosen; the editor and every other
  // program started later get the environment the user gave Quillo.
  if (choseX11) qunsetenv("QT_QPA_PLATFORM");
  if (unusableScaleFactor) qputenv("QT_SCALE_FACTOR", *unusableScaleFactor);
  if (quillo::ReportShallowDisplay(commandLine)) return 1;
  return quillo::RunQuillo(app);
}
