/*
 * Implements the platform interface on Qt: queries of the desktop and the process (documents
 * folder, Shift key, locale language, decimal separator, today's date), opening a web address,
 * modal dialogs for file names, chart export, printing, unsaved changes, notes, numbers and
 * choices, and ending the process. Each method stands alone and keeps no state between calls. Each
 * dialog blocks until the user answers, and a cancel comes back as an empty string, false,
 * std::nullopt or SaveChoice::Cancel. Both save paths pass the typed name through
 * WithFilterExtension.
 */
#include "app/qt_platform.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpinBox>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

#include "chart/chart_export.h"
#include "settings/documents_folder.h"

namespace vaporin {

QString QtPlatform::DocumentsFolder() const {
  // The desktop's lookup, with the account's home folder where HOME is unset: the toolkit's
  // own would take the root folder then.
  return QFile::decodeName(vaporin::DocumentsFolder(ProcessEnvironment).c_str());
}

bool QtPlatform::IsShiftHeld() const {
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

LocaleLanguage QtPlatform::UserLanguage() const {
  const QLocale locale = QLocale::system();
  // The system locale's language, its name in that language, and its script and territory codes,
  // in that order.
  return {QLocale::languageToCode(locale.language()), locale.nativeLanguageName(),
          QLocale::scriptToCode(locale.script()), QLocale::territoryToCode(locale.territory())};
}

QString QtPlatform::DecimalSeparator() const {
  const QString separator = QLocale::system().decimalPoint();
  // A locale that gives no separator falls back to a point.
  return separator.isEmpty() ? QStringLiteral(".") : separator;
}

std::string QtPlatform::Today() const { return TodayText(ProcessEnvironment("SOURCE_DATE_EPOCH")); }

void QtPlatform::OpenWebAddress(const QString& address) {
  QDesktopServices::openUrl(QUrl(address));
}

namespace {
// A name typed without any filter's extension gets the chosen filter's.
QString WithFilterExtension(const QString& name, const QStringList& filters,
                            const QString& chosen) {
  // Captures a filter's extension, e.g. "Charts (*.png)" gives ".png". A filter without such a
  // pattern captures an empty string, and every name ends with that, so the name is then kept as
  // typed.
  const QRegularExpression extension(QStringLiteral("\\*(\\.\\w+)"));
  for (const QString& filter : filters) {
    if (name.endsWith(extension.match(filter).captured(1), Qt::CaseInsensitive)) return name;
  }
  // E.g. "chart" with the filter "Charts (*.png)" chosen becomes "chart.png".
  return name + extension.match(chosen).captured(1);
}

QSpinBox* PixelBox(int value, int minimum, int maximum) {
  auto* box = new QSpinBox;
  // The range is set before the value, so a value outside it is clamped into the range.
  box->setRange(minimum, maximum);
  box->setValue(value);
  box->setSuffix(QStringLiteral(" px"));
  return box;
}
}  // namespace

QString QtPlatform::AskSaveFileName(QWidget* parent, const QString& title, const QString& suggested,
                                    const QStringList& filters) {
  // Starts as the first filter, empty for an empty list; the dialog overwrites it with the filter
  // the user picked.
  QString chosen = filters.value(0);
  const QString name = QFileDialog::getSaveFileName(parent, title, suggested,
                                                    filters.join(QStringLiteral(";;")), &chosen);
  // An empty name means the dialog was cancelled, and it is returned as it is.
  if (name.isEmpty()) return name;
  return WithFilterExtension(name, filters, chosen);
}

std::optional<Platform::ChartExportChoice> QtPlatform::AskChartExport(
    QWidget* parent, const QString& title, const QStringList& filters,
    const ChartExportChoice& initial, const QSize& minimum, const QSize& maximum,
    const ChartExportTexts& texts) {
  QFileDialog dialog(parent, title, initial.FileName);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Only Qt's own dialog takes controls of ours; the desktop's would leave out the size.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters(filters);
  auto* width = PixelBox(initial.Width, minimum.width(), maximum.width());
  auto* height = PixelBox(initial.Height, minimum.height(), maximum.height());
  auto* caption = new QCheckBox(texts.Caption);
  caption->setChecked(initial.Caption);
  auto* row = new QHBoxLayout;
  for (const auto& [text, box] : {std::pair{texts.Width, width}, std::pair{texts.Height, height}}) {
    auto* label = new QLabel(text);
    label->setBuddy(box);
    box->setAccessibleName(text);
    row->addWidget(label);
    row->addWidget(box);
  }
  row->addSpacing(12);
  row->addWidget(caption);
  row->addStretch(1);
  // Qt's dialog is laid out on a grid; the row goes under it, across.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
    // A new row below the dialog's existing rows, spanning every column.
    grid->addLayout(row, grid->rowCount(), 0, 1, grid->columnCount());
  }
  // Cancelled, or accepted with no file: no choice at all.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // The sizes are read after the dialog closes, always within the boxes' ranges.
  return ChartExportChoice{
      WithFilterExtension(dialog.selectedFiles().first(), filters, dialog.selectedNameFilter()),
      width->value(), height->value(), caption->isChecked()};
}

bool QtPlatform::AskPrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

QString QtPlatform::AskOpenFileName(QWidget* parent, const QString& title,
                                    const QStringList& filters) {
  return QFileDialog::getOpenFileName(parent, title, QString(), filters.join(QStringLiteral(";;")));
}

Platform::SaveChoice QtPlatform::AskSaveChanges(QWidget* parent, const QString& question) {
  // Qt's own buttons, in the language of Qt's translations loaded for the language in force.
  const auto answer = QMessageBox::question(
      parent, QStringLiteral("Vaporin"), question,
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Save) return SaveChoice::Save;
  // Any answer other than Save or Discard, such as Escape or closing the box, counts as Cancel.
  return answer == QMessageBox::Discard ? SaveChoice::Discard : SaveChoice::Cancel;
}

void QtPlatform::ShowNote(QWidget* parent, const QString& text) {
  QMessageBox::information(parent, QStringLiteral("Vaporin"), text);
}

std::optional<double> QtPlatform::AskNumber(QWidget* parent, const QString& title,
                                            const QString& label, double value) {
  // The bounds of the number the dialog accepts, shown with NumberDecimals places.
  constexpr double Largest = 1e9;
  bool ok = false;
  const double number =
      QInputDialog::getDouble(parent, title, label, value, -Largest, Largest, NumberDecimals, &ok);
  return ok ? std::optional(number) : std::nullopt;
}

std::optional<int> QtPlatform::AskChoice(QWidget* parent, const QString& title,
                                         const QString& label, const QStringList& items) {
  bool ok = false;
  const QString chosen = QInputDialog::getItem(parent, title, label, items, 0, false, &ok);
  // The list cannot be edited, so the text is always one of the items; with duplicate items the
  // first one's index is returned.
  return ok ? std::optional(static_cast<int>(items.indexOf(chosen))) : std::nullopt;
}

void QtPlatform::EndProcess(int exitCode) {
  // All C streams are flushed first, because _Exit skips atexit handlers and static destructors
  // and would drop buffered output.
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

}  // namespace vaporin
