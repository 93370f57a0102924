#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

class QPrinter;
class QWidget;

namespace vaporin {

// The user's language as the system names it.
struct LocaleLanguage {
  QString IsoName;     // ISO 639, such as "de" or "zh"
  QString NativeName;  // such as "Deutsch"
  QString Script;      // ISO 15924, such as "Hant"; may be empty
  QString Territory;   // ISO 3166, such as "TW"; may be empty
};

// What the window needs of the machine. The window never calls the operating system itself,
// so tests can choose the folder, the locale and the Shift state.
class Platform {
 public:
  virtual ~Platform() = default;

  // The user's documents folder, or the home folder where the system names none.
  virtual QString DocumentsFolder() const = 0;
  virtual bool IsShiftHeld() const = 0;
  virtual LocaleLanguage UserLanguage() const = 0;
  // One character, as text.
  virtual QString DecimalSeparator() const = 0;
  // Today's date as YYYY-MM-DD, for a report's caption.
  virtual std::string Today() const = 0;
  // Opens a web address in the default browser; a failure is ignored.
  virtual void OpenWebAddress(const QString& address) = 0;
  // Asks where to save a file, offering the filters ("SVG (*.svg)", ...) and starting from
  // `suggested`; empty when the user cancels. The name ends in a filter's extension.
  virtual QString AskSaveFileName(QWidget* parent, const QString& title, const QString& suggested,
                                  const QStringList& filters) = 0;
  // The chart's save dialog: where, in which format (a filter), at which size in pixels and
  // whether with a caption line.
  struct ChartExportChoice {
    QString FileName;
    int Width;
    int Height;
    bool Caption;
  };
  // The extra controls' texts, in the language in force.
  struct ChartExportTexts {
    QString Width;
    QString Height;
    QString Caption;
  };
  // Asks as AskSaveFileName does, with the size and the caption starting from `initial`
  // (within `minimum` and `maximum`); none when the user cancels.
  virtual std::optional<ChartExportChoice> AskChartExport(QWidget* parent, const QString& title,
                                                          const QStringList& filters,
                                                          const ChartExportChoice& initial,
                                                          const QSize& minimum,
                                                          const QSize& maximum,
                                                          const ChartExportTexts& texts) = 0;
  // Asks for a printer and its settings, set into `printer`; false when the user cancels.
  virtual bool AskPrinter(QWidget* parent, QPrinter& printer) = 0;
  // Asks which file to open, offering the filters; empty when the user cancels.
  virtual QString AskOpenFileName(QWidget* parent, const QString& title,
                                  const QStringList& filters) = 0;
  // Asks whether to save changes before they would be lost.
  enum class SaveChoice { Save, Discard, Cancel };
  virtual SaveChoice AskSaveChanges(QWidget* parent, const QString& question) = 0;
  // Asks for a number, starting from `value`, to this many decimals; none when the user cancels.
  static constexpr int NumberDecimals = 4;
  virtual std::optional<double> AskNumber(QWidget* parent, const QString& title,
                                          const QString& label, double value) = 0;
  // Asks which of `items` to take; its index, none when the user cancels.
  virtual std::optional<int> AskChoice(QWidget* parent, const QString& title, const QString& label,
                                       const QStringList& items) = 0;
  // Tells the user something that needs no answer but must not pass unseen.
  virtual void ShowNote(QWidget* parent, const QString& text) = 0;
  // Ends the process at once; nothing of the program runs afterwards.
  virtual void EndProcess(int exitCode) = 0;
};

}  // namespace vaporin
