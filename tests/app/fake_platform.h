#pragma once

#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

#include "app/platform.h"

namespace vaporin {

// A machine the tests choose: its folder, locale and Shift state; it records what the window
// asks of it and never ends the test process.
class FakePlatform final : public Platform {
 public:
  // A fresh, empty documents folder of its own, removed with the fake.
  QTemporaryDir DocumentsDir;
  QString Documents = DocumentsDir.path();
  bool ShiftHeld = false;
  LocaleLanguage Language{QStringLiteral("en"), QStringLiteral("English"), {}, {}};
  QString Separator = QStringLiteral(",");
  QStringList OpenedAddresses;
  std::optional<int> EndedWith;
  // What a save dialog answers, and the dialogs asked.
  QString SaveFileName;
  QStringList SaveDialogTitles;

  QString DocumentsFolder() const override { return Documents; }
  bool IsShiftHeld() const override { return ShiftHeld; }
  LocaleLanguage UserLanguage() const override { return Language; }
  QString DecimalSeparator() const override { return Separator; }
  std::string Date = "2026-12-12";
  std::string Today() const override { return Date; }
  void OpenWebAddress(const QString& address) override { OpenedAddresses << address; }
  QString AskSaveFileName(QWidget*, const QString& title, const QString&,
                          const QStringList&) override {
    SaveDialogTitles << title;
    return SaveFileName;
  }
  // What the chart's save dialog answers (none: cancelled) and what it was offered.
  std::optional<ChartExportChoice> ChartExport;
  std::optional<ChartExportChoice> ChartExportOffered;
  QStringList ChartExportFilters;
  std::optional<ChartExportChoice> AskChartExport(QWidget*, const QString& title,
                                                  const QStringList& filters,
                                                  const ChartExportChoice& initial, const QSize&,
                                                  const QSize&, const ChartExportTexts&) override {
    SaveDialogTitles << title;
    ChartExportFilters = filters;
    ChartExportOffered = initial;
    return ChartExport;
  }
  // The printer a print dialog sets up (none: cancelled): a PDF file.
  QString PrintToFile;
  bool AskPrinter(QWidget*, QPrinter& printer) override {
    if (PrintToFile.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PrintToFile);
    return true;
  }
  // What an open dialog and the question about unsaved changes answer, and the questions asked.
  QString OpenFileName;
  SaveChoice SaveChangesAnswer = SaveChoice::Cancel;
  QStringList SaveChangesQuestions;
  QString AskOpenFileName(QWidget*, const QString&, const QStringList&) override {
    return OpenFileName;
  }
  SaveChoice AskSaveChanges(QWidget*, const QString& question) override {
    SaveChangesQuestions << question;
    return SaveChangesAnswer;
  }
  // The notes shown, in turn.
  QStringList NotesShown;
  void ShowNote(QWidget*, const QString& text) override { NotesShown << text; }
  // The answers to the questions for numbers and choices, taken in turn; none left: cancelled.
  // AcceptNumber answers with the number the question starts from, as Enter does.
  static constexpr double AcceptNumber = -1e300;
  QList<double> Numbers;
  QList<int> Choices;
  QStringList NumberLabels;
  QList<double> NumbersOffered;
  std::optional<double> AskNumber(QWidget*, const QString&, const QString& label,
                                  double value) override {
    NumberLabels << label;
    NumbersOffered << value;
    if (Numbers.isEmpty()) return std::nullopt;
    const double answer = Numbers.takeFirst();
    return answer == AcceptNumber ? value : answer;
  }
  std::optional<int> AskChoice(QWidget*, const QString&, const QString&,
                               const QStringList&) override {
    if (Choices.isEmpty()) return std::nullopt;
    return Choices.takeFirst();
  }
  void EndProcess(int exitCode) override { EndedWith = exitCode; }
};

}  // namespace vaporin
