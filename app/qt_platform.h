/*
 * Declares QtPlatform, the Platform that answers each query from Qt, the system locale and the
 * process environment, and asks the user through modal Qt dialogs. Each dialog method returns an
 * empty string, false, std::nullopt or SaveChoice::Cancel when the user backs out, so callers can
 * test for that one value. EndProcess ends the program at once and never returns.
 */
#pragma once

#include "app/platform.h"

namespace vaporin {

// The real machine, through Qt.
class QtPlatform final : public Platform {
 public:
  QString DocumentsFolder() const override;
  bool IsShiftHeld() const override;
  LocaleLanguage UserLanguage() const override;
  QString DecimalSeparator() const override;
  std::string Today() const override;
  void OpenWebAddress(const QString& address) override;
  QString AskSaveFileName(QWidget* parent, const QString& title, const QString& suggested,
                          const QStringList& filters) override;
  std::optional<ChartExportChoice> AskChartExport(QWidget* parent, const QString& title,
                                                  const QStringList& filters,
                                                  const ChartExportChoice& initial,
                                                  const QSize& minimum, const QSize& maximum,
                                                  const ChartExportTexts& texts) override;
  bool AskPrinter(QWidget* parent, QPrinter& printer) override;
  QString AskOpenFileName(QWidget* parent, const QString& title,
                          const QStringList& filters) override;
  SaveChoice AskSaveChanges(QWidget* parent, const QString& question) override;
  void ShowNote(QWidget* parent, const QString& text) override;
  std::optional<double> AskNumber(QWidget* parent, const QString& title, const QString& label,
                                  double value) override;
  std::optional<int> AskChoice(QWidget* parent, const QString& title, const QString& label,
                               const QStringList& items) override;
  // Flushes the C streams and exits without returning, unwinding or running destructors.
  [[noreturn]] void EndProcess(int exitCode) override;
};

}  // namespace vaporin
