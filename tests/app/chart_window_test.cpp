#include "app/chart_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "app/main_window.h"
#include "app/scaled_view.h"
#include "app/unit_panel.h"
#include "tests/app/open_window_test.h"
#include "tests/app/test_timeouts.h"
#include "tests/app/window_driver.h"
#include "tests/app/window_test_main.h"
#include "units/unit_conversions.h"

using namespace vaporin;

// The chart window: opened from the main window, in step with its results, units and
// language; a click enters a state; Ctrl+S saves the picture.
class ChartWindowTest : public OpenWindowTest {
  Q_OBJECT

 private:
  ChartWindow& Chart() { return *Form().Chart_Window; }
  ChartView& View() { return *Chart().View; }
  QString SettingsPath() const {
    return driver_->Platform->Documents + QStringLiteral("/vaporin.ini");
  }

  // The chart's button as the user reaches it: through the view that shows the scaled content.
  void ClickChartButton() {
    QPushButton* button = Form().Chart_Button1;
    const QPoint inContent = button->mapTo(Form().MainLayout1, button->rect().center());
    const QPoint onView = Form().ScaledLayout1->mapFromScene(QPointF(inContent));
    QTest::mouseClick(Form().ScaledLayout1->viewport(), Qt::LeftButton, Qt::NoModifier, onView);
    QVERIFY(Form().Chart_Window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(&Chart(), WindowTestTimeoutMs));
  }

  // The user comes back to the main window, as by a click on it.
  void BackToTheMainWindow() {
    // The chart's window is the main window's own, so the main window counts as active while
    // the chart is: wait for the focus itself.
    Form().windowHandle()->requestActivate();
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), Form().windowHandle(),
                              WindowTestTimeoutMs);
  }

  void OpenWithCtrlG() {
    BackToTheMainWindow();
    QTest::keyClick(Form().windowHandle(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(Form().Chart_Window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(&Chart(), WindowTestTimeoutMs));
  }

  // Where a chart value lies in the view as it is drawn now.
  QPoint PixelOf(ChartPoint value) {
    const PixelPoint pixel =
        Chart().Chart().MappingFor(View().width(), View().height()).ToPixel(value);
    return QPoint(qRound(pixel.X), qRound(pixel.Y));
  }

  static bool Reddish(QRgb colour) {
    return qRed(colour) > 170 && qGreen(colour) < 80 && qBlue(colour) < 80;
  }

 private slots:
  void opensFromItsButtonAndCtrlGBesideTheMainWindow() {
    QCOMPARE(Form().Chart_Window, nullptr);  // built when first opened
    QCOMPARE(Form().Chart_Button1->accessibleName(), QStringLiteral("Psychrometric chart"));
    ClickChartButton();
    QVERIFY(Chart().isVisible());
    QCOMPARE(Chart().windowTitle(), QStringLiteral("Psychrometric chart - Vaporin"));
    QVERIFY(Chart().x() >= Form().frameGeometry().right());
    QCOMPARE(Chart().size(), QSize(900, 600));
    Chart().close();
    QVERIFY(!Chart().isVisible());
    OpenWithCtrlG();
    QVERIFY(Chart().isVisible());
  }

  void marksEachResultWhereItIsDrawn() {
    OpenWithCtrlG();
    QVERIFY(!Chart().Chart().Mark());
    BackToTheMainWindow();
    driver_->ShowTheOverviewState();
    QVERIFY(Chart().Chart().Mark());
    // Screen readers: the drawing is named and says what it marks; the line under it is named.
    QAccessibleInterface* drawing = QAccessible::queryAccessibleInterface(&View());
    QCOMPARE(drawing->text(QAccessible::Name), QStringLiteral("Psychrometric chart"));
    QCOMPARE(drawing->text(QAccessible::Description),
             QStringLiteral("Lines: Relative Humidity, Wet Bulb Temperature, Specific Enthalpy, "
                            "Specific Volume, Grid. 25.00 °C, 50.00 %"));
    QCOMPARE(Chart().Readout->accessibleName(), QStringLiteral("Under the pointer"));
    QCOMPARE(QString::fromStdString(Chart().Chart().Mark()->Label),
             QStringLiteral("25.00 °C, 50.00 %"));
    const QImage drawn = View().grab().toImage();
    const QPoint marker = PixelOf({25.0, Form().Core().State().SH});
    QVERIFY2(Reddish(drawn.pixel(marker)), qPrintable(QColor(drawn.pixel(marker)).name()));
    // Well away from the marker, the same colour is nowhere.
    QVERIFY(!Reddish(drawn.pixel(PixelOf({0.0, 0.025}))));

    // A key that clears the result clears the mark.
    driver_->LetTheTimerTick();
    QTest::keyClick(Form().DB, Qt::Key_Delete);
    QVERIFY(!Chart().Chart().Mark());
  }

  void aClickBelowSaturationEntersThatStateAboveDoesNothing() {
    OpenWithCtrlG();
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, PixelOf({10.0, 0.025}));
    QCOMPARE(Form().DB->text(), QString());
    QTest::mouseMove(&View(), PixelOf({20.0, 0.010}));
    QVERIFY(Chart().Readout->text().startsWith(QStringLiteral("Dry Bulb Temperature 20.")));
    QVERIFY(Chart().Readout->text().contains(QStringLiteral("kg/kg(DA)")));
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, PixelOf({20.0, 0.010}));
    // Within a pixel of the point, solved as if typed, every box filled.
    const double perPixelC = 60.0 / View().width();
    QVERIFY(std::abs(Form().DB->text().toDouble() - 20.0) <= perPixelC);
    QVERIFY(std::abs(Form().SH->text().toDouble() - 0.010) <= 0.00005 + 0.030 / View().height());
    for (QLineEdit* box : Form().Boxes()) QVERIFY(!box->text().isEmpty());
    QVERIFY(!Form().DP->isEnabled() || Form().Core().DisplayLock());
    QVERIFY(Chart().Chart().Mark());
  }

  // The line under the chart reads what a click at the pointer enters, to the last digit, at
  // points across the chart.
  void theReadoutIsWhatAClickEnters() {
    OpenWithCtrlG();
    for (const ChartPoint point : {ChartPoint{20.0, 0.010}, ChartPoint{31.3, 0.0117},
                                   ChartPoint{-4.6, 0.0021}, ChartPoint{44.9, 0.0268}}) {
      QTest::mouseMove(&View(), QPoint(1, 1));
      QTest::mouseMove(&View(), PixelOf(point));
      const QString readout = Chart().Readout->text();
      QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, PixelOf(point));
      for (QLineEdit* box : {Form().DB, Form().RH, Form().SH, Form().ENH, Form().WB}) {
        QVERIFY2(readout.contains(QLatin1Char(' ') + box->text() + QLatin1Char(' ')),
                 qPrintable(readout + QStringLiteral(" / ") + box->text()));
      }
      driver_->LetTheTimerTick();
    }
  }

  void followsNewUnitsAndLanguage() {
    driver_->ShowTheOverviewState();
    driver_->LetTheTimerTick();
    OpenWithCtrlG();
    QTest::mouseClick(Form().Set_Button1, Qt::LeftButton);
    UnitPanel& panel = *Form().Panel_Con;
    panel.CB1->setCurrentIndex(1);  // °F
    panel.CB7->setCurrentIndex(0);  // Deutsch
    QTest::mouseClick(panel.Set_Btn, Qt::LeftButton);
    QCOMPARE(Chart().windowTitle(), QStringLiteral("Psychrometrisches Diagramm - Vaporin"));
    QCOMPARE(Chart().Chart().Range().XMin,
             TemperatureToDisplay(-10.0, UnitOfTemperature::Fahrenheit));
    QVERIFY(Chart().Chart().Mark());
    QCOMPARE(QString::fromStdString(Chart().Chart().Mark()->Label),
             QStringLiteral("77.00 °F, 50.00 %"));
    QCOMPARE(Form().Chart_Button1->accessibleName(), QStringLiteral("Psychrometrisches Diagramm"));
    // Keys as the German desktop spells them.
    QCOMPARE(Form().Chart_Button1->toolTip(),
             QStringLiteral("Psychrometrisches Diagramm (Strg+G)"));
    QCOMPARE(Chart().PrintButton->toolTip(), QStringLiteral("Diagramm drucken (Strg+P)"));
  }

  void ctrlSSavesThePictureByItsName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("svg") << QStringLiteral("chart.svg") << QByteArray("<?xml");
    QTest::newRow("png") << QStringLiteral("chart.png") << QByteArray("\x89PNG");
    QTest::newRow("pdf") << QStringLiteral("chart.pdf") << QByteArray("%PDF");
  }

  // The save dialog offers the three formats, the drawing's size on screen and a caption; the
  // size and caption chosen are what is written, and what the next save offers.
  void ctrlSSavesThePictureByItsName() {
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    OpenWithCtrlG();
    Chart().resize(700, 520);
    QTRY_COMPARE_WITH_TIMEOUT(View().width(), 700, WindowTestTimeoutMs);
    const QString path = driver_->Platform->Documents + QLatin1Char('/') + name;
    driver_->Platform->ChartExport = Platform::ChartExportChoice{path, 640, 480, false};
    QTest::keyClick(Chart().windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(driver_->Platform->SaveDialogTitles, QStringList{QStringLiteral("Save chart")});
    QCOMPARE(driver_->Platform->ChartExportFilters,
             (QStringList{QStringLiteral("SVG (*.svg)"), QStringLiteral("PNG (*.png)"),
                          QStringLiteral("PDF (*.pdf)")}));
    QVERIFY(driver_->Platform->ChartExportOffered);
    QCOMPARE(driver_->Platform->ChartExportOffered->Width, 700);
    QCOMPARE(driver_->Platform->ChartExportOffered->Height, View().height());
    QVERIFY(driver_->Platform->ChartExportOffered->Caption);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(start.size()) == start);
    if (name.endsWith(QStringLiteral(".png"))) QCOMPARE(QImage(path).size(), QSize(640, 480));
    if (name.endsWith(QStringLiteral(".svg"))) {
      file.seek(0);
      const QByteArray svg = file.readAll();
      QVERIFY(svg.contains("width=\"640.00\" height=\"480.00\""));
      QVERIFY(!svg.contains("2026-12-12"));  // no caption
    }
    QFile settings(SettingsPath());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(settings.readAll().contains(
        "chart_export_width=640\r\nchart_export_height=480\r\nchart_caption=0\r\n"));
    driver_->Platform->ChartExport.reset();
    QTest::mouseClick(Chart().SaveButton, Qt::LeftButton);
    QCOMPARE(driver_->Platform->SaveDialogTitles.size(), 2);
    QCOMPARE(driver_->Platform->ChartExportOffered->Width, 640);
    QCOMPARE(driver_->Platform->ChartExportOffered->Height, 480);
    QVERIFY(!driver_->Platform->ChartExportOffered->Caption);
  }

  void aSaveThatCannotWriteReachesTheErrorBoxACancelDoesNothing() {
    OpenWithCtrlG();
    QTest::keyClick(Chart().windowHandle(), Qt::Key_S, Qt::ControlModifier);  // cancelled
    QCOMPARE(ErrorsShown, QStringList());
    QVERIFY(!QFile::exists(SettingsPath()));
    driver_->Platform->ChartExport = Platform::ChartExportChoice{
        driver_->Platform->Documents + QStringLiteral("/no/chart.svg"), 1200, 800, true};
    QTest::keyClick(Chart().windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(ErrorsShown.size(), 1);
    QVERIFY(ErrorsShown.front().contains(QStringLiteral("chart.svg")));
    ErrorsShown.clear();
    // What was not saved is not offered as the last choice.
    QVERIFY(!QFile::exists(SettingsPath()));
  }

  // Ctrl+P and the Print button print the chart with its caption on a landscape page; the
  // drawing is laid out for the page, not scaled from the window.
  void printsOnALandscapePageWithItsCaption() {
    OpenWithCtrlG();
    const QString pdf = driver_->Platform->Documents + QStringLiteral("/printed.pdf");
    QTest::keyClick(Chart().windowHandle(), Qt::Key_P, Qt::ControlModifier);  // cancelled
    QVERIFY(!QFile::exists(pdf));
    driver_->Platform->PrintToFile = pdf;
    QCOMPARE(Chart().PrintButton->text(), QStringLiteral("Print chart\u2026"));
    QTest::mouseClick(Chart().PrintButton, Qt::LeftButton);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray printed = file.readAll();
    QVERIFY(printed.startsWith("%PDF"));
    QCOMPARE(printed.count("/Type /Page") - printed.count("/Type /Pages"), 1);
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
            .match(QString::fromLatin1(printed));
    QVERIFY(box.hasMatch());
    QVERIFY(box.captured(1).toDouble() > box.captured(2).toDouble());
    // The page's text, as poppler reads it, has the caption with the platform's date.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(WindowTestTimeoutMs));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(
        words.contains(QStringLiteral("101.325 kPa \u00b7 \u00b0C \u00b7 kg/kg(DA) \u00b7 kJ/kg "
                                      "\u00b7 m\u00b3/kg \u00b7 2026-12-12")),
        qPrintable(words));
    QCOMPARE(ErrorsShown, QStringList());
  }

  // Closed maximised, the chart keeps the place and size it had before, and opens there again
  // rather than over the whole screen.
  void closedMaximisedItOpensAtItsOwnSizeAgain() {
    OpenWithCtrlG();
    Chart().move(40, 50);
    Chart().resize(700, 500);
    Chart().showMaximized();
    QTRY_VERIFY_WITH_TIMEOUT(Chart().isMaximized() && Chart().width() > 700, WindowTestTimeoutMs);
    Chart().close();
    QFile file(SettingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY2(saved.contains("chart_left=40\r\nchart_top=50\r\nchart_width=700\r\n"
                            "chart_height=500\r\n"),
             saved.constData());
  }

  void keepsItsPlaceAndSizeInTheSettingsFile() {
    OpenWithCtrlG();
    Chart().move(40, 50);
    Chart().resize(700, 500);
    Chart().close();
    QFile file(SettingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY(
        saved.contains("chart_left=40\r\nchart_top=50\r\nchart_width=700\r\nchart_height=500\r\n"));

    // The next start opens the chart where it was.
    driver_ = std::make_unique<WindowDriver>();
    driver_->Platform->Separator = QStringLiteral(".");
    QFile next(SettingsPath());
    QVERIFY(next.open(QIODevice::WriteOnly));
    next.write(saved);
    next.close();
    driver_->Open();
    OpenWithCtrlG();
    QCOMPARE(Chart().pos(), QPoint(40, 50));
    QCOMPARE(Chart().size(), QSize(700, 500));
  }

  // The Lines menu, clicked, switches a family; the choice is kept in the settings file and
  // the next chart draws the same.
  void theLinesMenuSwitchesAFamilyAndKeepsIt() {
    OpenWithCtrlG();
    QCOMPARE(Chart().LinesButton->text(), QStringLiteral("&Lines"));
    QVERIFY(Chart().Chart().Families().Has(Family::Enthalpy));
    const size_t enthalpy = static_cast<size_t>(Family::Enthalpy);
    QCOMPARE(Chart().FamilyActions[enthalpy]->text(), QStringLiteral("Specific Enthalpy"));
    bool clicked = false;
    // The menu runs its own loop while open: the click on its entry is made from inside it.
    QTimer::singleShot(0, this, [&] {
      QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr,
                               WindowTestTimeoutMs);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      const QRect entry = menu->actionGeometry(Chart().FamilyActions[enthalpy]);
      QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, entry.center());
      clicked = true;
    });
    QTest::mouseClick(Chart().LinesButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(clicked, WindowTestTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!Chart().Chart().Families().Has(Family::Enthalpy),
                             WindowTestTimeoutMs);
    QVERIFY(Chart().Chart().Families().Has(Family::WetBulb));
    const ChartScene scene = Chart().Chart().Scene(800, 600);
    QVERIFY(std::none_of(scene.Paths.begin(), scene.Paths.end(),
                         [](const ScenePath& path) { return path.Kind == Ink::Enthalpy; }));
    QFile file(SettingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // rh, wb, sv and grid: bits 0, 1, 3 and 5.
    QVERIFY(file.readAll().contains("chart_lines=43\r\n"));
    Chart().close();
    driver_->Form.reset();
    driver_->Open();
    OpenWithCtrlG();
    QVERIFY(!Chart().Chart().Families().Has(Family::Enthalpy));
    QVERIFY(!Chart().FamilyActions[enthalpy]->isChecked());
    // Screen readers hear the families drawn.
    QVERIFY(!View().accessibleDescription().contains(QStringLiteral("Enthalpy")));
    QVERIFY(View().accessibleDescription().startsWith(QStringLiteral("Lines: Relative Humidity")));
  }

  // A place saved above the screen (after a monitor was unplugged) or a size larger than the
  // screen opens the chart wholly on the 1600 x 1000 screen, its title bar within reach.
  void opensWithinTheScreenWhateverWasSaved() {
    driver_ = std::make_unique<WindowDriver>();
    QFile file(SettingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "[setting]\r\nchart_left=300\r\nchart_top=-99999\r\nchart_width=1800\r\n"
        "chart_height=1200\r\n");
    file.close();
    driver_->Open();
    OpenWithCtrlG();
    QCOMPARE(Chart().pos(), QPoint(0, 0));
    QCOMPARE(Chart().size(), QSize(1600, 1000));
  }
};

VAPORIN_WINDOW_TEST_MAIN(ChartWindowTest)

#include "chart_window_test.moc"
