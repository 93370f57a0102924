#include "app/points_window.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "app/chart_window.h"
#include "app/main_window.h"
#include "app/unit_panel.h"
#include "project/autosave.h"
#include "project/project.h"
#include "settings/file_access.h"
#include "tests/app/open_window_test.h"
#include "tests/app/test_timeouts.h"
#include "tests/app/window_driver.h"
#include "tests/app/window_test_main.h"

using namespace vaporin;

// State points through the window as a user keeps them: Ctrl+D, the points window's table and
// menus, the project file and the chart.
class PointsWindowTest : public OpenWindowTest {
  Q_OBJECT

 private:
  QTemporaryDir data_;

  PointsWindow& Points() { return *Form().Points_Window; }
  QTableWidget& Table() { return *Points().Table; }

  void BackToTheMainWindow() {
    Form().windowHandle()->requestActivate();
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), Form().windowHandle(),
                              WindowTestTimeoutMs);
  }

  // Types a pair into cleared boxes, as the user does after Esc, and keeps it with Ctrl+D.
  void KeepState(const QString& dryBulb, const QString& relativeHumidity) {
    BackToTheMainWindow();
    QTest::keyClick(Form().DB, Qt::Key_Escape);
    WindowDriver::Type(Form().DB, dryBulb);
    WindowDriver::Enter(Form().DB);
    WindowDriver::Type(Form().RH, relativeHumidity);
    WindowDriver::Enter(Form().RH);
    driver_->LetTheTimerTick();
    QTest::keyClick(Form().windowHandle(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(Form().Points_Window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(&Points(), WindowTestTimeoutMs));
  }

  void KeepThreeStates() {
    KeepState(QStringLiteral("32"), QStringLiteral("40"));
    KeepState(QStringLiteral("24"), QStringLiteral("50"));
    KeepState(QStringLiteral("13"), QStringLiteral("95"));
  }

  QString Cell(int row, int column) { return Table().item(row, column)->text(); }
  QStringList Names() {
    QStringList names;
    for (int row = 0; row < Table().rowCount(); ++row) names << Cell(row, 0);
    return names;
  }

  void ClickRow(int row) {
    const QRect cell = Table().visualItemRect(Table().item(row, PointsWindow::FirstQuantityColumn));
    QTest::mouseClick(Table().viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  }

  // A click on the upper row and a Ctrl+click on the lower, as two points are chosen for a
  // process or a mixing.
  void SelectTwoRows(int upper, int lower) {
    ClickRow(upper);
    const QRect cell =
        Table().visualItemRect(Table().item(lower, PointsWindow::FirstQuantityColumn));
    QTest::mouseClick(Table().viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
  }

  void ToThePointsWindow() {
    Points().windowHandle()->requestActivate();
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), Points().windowHandle(),
                              WindowTestTimeoutMs);
  }

  // A key in the points window, which the user has gone to.
  void PointsKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ToThePointsWindow();
    QTest::keyClick(Points().windowHandle(), key, modifiers);
  }

  QPoint DotPixel(size_t index) {
    ChartWindow& chart = *Form().Chart_Window;
    const ChartScene scene = chart.Chart().Scene(chart.View->width(), chart.View->height());
    return QPoint(qRound(scene.Points[index].At.X), qRound(scene.Points[index].At.Y));
  }

  // The project as the program starts it, its unsaved copies kept in a folder of the test's.
  void StartProject() {
    qputenv("XDG_DATA_HOME", data_.path().toUtf8());
    Form().StartProject(QString());
  }

 private slots:
  // Three points kept, renamed, reordered, deleted and brought back; a chosen row is shown in
  // the main window as if its two values had been typed.
  void keepsRenamesReordersAndDeletesWithUndo() {
    StartProject();
    KeepThreeStates();
    QCOMPARE(Names(), (QStringList{"A", "B", "C"}));
    QCOMPARE(Cell(1, PointsWindow::FirstQuantityColumn), QStringLiteral("24.00"));
    // Vapour pressure and density beside the eight: by hand, 24 °C and 50 % hold 1.4926 kPa of
    // vapour (half of water's 2.9852 kPa); w = 0.62197 x 1.4926 / (101.325 - 1.4926) = 0.0092991,
    // v = 0.2871 x 297.15 x (1 + 1.6078 w) / 101.325 = 0.85455 m³/kg, so the moist air's density
    // is 1.0092991 / 0.85455 = 1.1811 kg/m³.
    QCOMPARE(Table().columnCount(), PointsWindow::FirstQuantityColumn + 10);
    QCOMPARE(Cell(1, PointsWindow::FirstQuantityColumn + 8), QStringLiteral("1.493"));
    QCOMPARE(Cell(1, PointsWindow::FirstQuantityColumn + 9), QStringLiteral("1.181"));

    // The name's cell clicked and F2, as a user renames a point from the keyboard.
    const QRect name = Table().visualItemRect(Table().item(1, PointsWindow::NameColumn));
    QTest::mouseClick(Table().viewport(), Qt::LeftButton, Qt::NoModifier, name.center());
    QCOMPARE(Table().currentColumn(), PointsWindow::NameColumn);
    PointsKey(Qt::Key_F2);
    QLineEdit* editor = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((editor = Table().viewport()->findChild<QLineEdit*>()) != nullptr,
                             WindowTestTimeoutMs);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Return air"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(Names(), (QStringList{"A", "Return air", "C"}), WindowTestTimeoutMs);

    ClickRow(2);
    PointsKey(Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(Names(), (QStringList{"A", "C", "Return air"}));
    QCOMPARE(Table().currentRow(), 1);
    PointsKey(Qt::Key_Delete);
    QCOMPARE(Names(), (QStringList{"A", "Return air"}));
    PointsKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Names(), (QStringList{"A", "C", "Return air"}));
    PointsKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Names(), (QStringList{"A", "Return air"}));

    ClickRow(1);
    QCOMPARE(Form().DB->text(), QStringLiteral("24.00"));
    QCOMPARE(Form().RH->text(), QStringLiteral("50.00"));
    QVERIFY(Points().isWindowModified());
  }

  // Saved, reopened, drawn: the file keeps every point, the title names it, and the chart shows
  // three named dots; hovering one names it, a click on one shows it.
  void savesReopensAndDrawsThePoints() {
    StartProject();
    KeepThreeStates();
    const QString file = driver_->Platform->Documents + QStringLiteral("/plant room.vaporin");
    driver_->Platform->SaveFileName = file;
    PointsKey(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFile::exists(file));
    QVERIFY(!Points().isWindowModified());
    QVERIFY(Points().windowTitle().startsWith(QStringLiteral("plant room.vaporin[*]")));

    // Exported as vaporin-calc's CSV: its header, a point a line.
    const QString csv = driver_->Platform->Documents + QStringLiteral("/plant room.csv");
    driver_->Platform->SaveFileName = csv;
    // Alt+F opens the File menu, E its Export CSV.
    PointsKey(Qt::Key_F, Qt::AltModifier);
    QMenu* fileMenu = Points().Menus->actions()[0]->menu();
    QTRY_VERIFY_WITH_TIMEOUT(fileMenu->isVisible(), WindowTestTimeoutMs);
    QTest::keyClick(fileMenu, Qt::Key_E);
    QFile exported(csv);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QCOMPARE(exported.readLine(), QByteArray("name,db,rh,vh,sh,dp,enh,wb,sv,status\n"));
    QVERIFY(exported.readLine().startsWith("A,32.00,40.00,"));

    PointsKey(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(Table().rowCount(), 0);
    driver_->Platform->OpenFileName = file;
    PointsKey(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(Names(), (QStringList{"A", "B", "C"}));
    QCOMPARE(driver_->Platform->SaveChangesQuestions, QStringList());

    BackToTheMainWindow();
    QTest::keyClick(Form().windowHandle(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowExposed(Form().Chart_Window, WindowTestTimeoutMs));
    const std::vector<ChartMark>& dots = Form().Chart_Window->Chart().Points();
    QCOMPARE(dots.size(), size_t{3});
    QCOMPARE(QString::fromStdString(dots[2].Label), QStringLiteral("C"));
    ChartView* view = Form().Chart_Window->View;
    QWindow* chartWindow = Form().Chart_Window->windowHandle();
    QTest::mouseMove(chartWindow, view->mapTo(Form().Chart_Window, QPoint(1, 1)));
    QTest::mouseMove(chartWindow, view->mapTo(Form().Chart_Window, DotPixel(1)));
    QVERIFY2(Form().Chart_Window->Readout->text().startsWith(QStringLiteral("B: ")),
             qPrintable(Form().Chart_Window->Readout->text()));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, DotPixel(0));
    QCOMPARE(Form().DB->text(), QStringLiteral("32.00"));
    QCOMPARE(Table().currentRow(), 0);
  }

  // Unsaved changes: closing asks, and Cancel keeps the window; a project opened at 60 kPa
  // solves its points there, one saying it has no state; a broken file says why and is left
  // as it was.
  void asksBeforeLosingChangesAndNeverOverwritesABrokenFile() {
    StartProject();
    KeepState(QStringLiteral("25"), QStringLiteral("50"));
    driver_->Platform->SaveChangesAnswer = Platform::SaveChoice::Cancel;
    QVERIFY(!Form().close());
    QCOMPARE(driver_->Platform->SaveChangesQuestions,
             QStringList{QStringLiteral("Save the changes to Untitled?")});
    QVERIFY(Form().isVisible());

    Project thin;
    thin.PressurePa = 60000;
    thin.Points = {{"Hot", "", {{{EditBox::DB, 90.0}, {EditBox::RH, 90.0}}}, ""},
                   {"Mild", "", {{{EditBox::DB, 25.0}, {EditBox::RH, 50.0}}}, ""}};
    const QString file = driver_->Platform->Documents + QStringLiteral("/thin.vaporin");
    WriteProject(thin, file.toStdString());
    driver_->Platform->SaveChangesAnswer = Platform::SaveChoice::Discard;
    driver_->Platform->OpenFileName = file;
    PointsKey(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(Names(), (QStringList{"Hot", "Mild"}));
    QCOMPARE(Cell(0, PointsWindow::FirstQuantityColumn),
             QStringLiteral("Outside the range of the calculation"));
    QCOMPARE(Form().Core().Units().PressurePa, 60000);
    // 0.622 x 1.585 / (60 - 1.585) = 0.01688 kg/kg(DA) at 60 kPa.
    QCOMPARE(Cell(1, PointsWindow::FirstQuantityColumn + 3), QStringLiteral("0.01688"));

    // Hostile files: broken, a hundred thousand nested lists, a key or a point's name given
    // twice, a negative version, one past the read limit: each said where or why, not a crash,
    // the project in hand kept and the file left as it was.
    const QByteArray head = "{\"format\": \"vaporin-project\", \"version\": 1, ";
    const QByteArray point =
        "{\"name\": \"A\", \"inputs\": [{\"quantity\": \"db\", \"unit\": "
        "\"°C\", \"value\": 25}, {\"quantity\": \"rh\", \"unit\": \"%\", "
        "\"value\": 50}]}";
    const std::pair<QByteArray, QString> refused[] = {
        {"{\"format\": \"vaporin-project\",\n \"version\": 1,,}", QStringLiteral("line 2, column")},
        {head + "\"pressure_pa\": 101325, \"points\": [], \"x\": " + QByteArray(100000, '[') +
             QByteArray(100000, ']') + "}",
         QStringLiteral("lists and objects nested deeper than 256 levels")},
        {head + "\"pressure_pa\": 101325, \"pressure_pa\": 90000, \"points\": []}",
         QStringLiteral("line 1, column 68: the key \"pressure_pa\" is given twice")},
        {head + "\"pressure_pa\": 101325, \"points\": [" + point + ", " + point + "]}",
         QStringLiteral("points[1].name: \"A\" is the name of points[0] too")},
        {"{\"format\": \"vaporin-project\", \"version\": -1, \"pressure_pa\": 101325, "
         "\"points\": []}",
         QStringLiteral("version: -1 is no version of the format")},
        {head + "\"pressure_pa\": 101325, \"points\": []}" +
             QByteArray(static_cast<qsizetype>(MaxProjectFileBytes), ' '),
         QStringLiteral("larger than 16777216 bytes")},
    };
    for (const auto& [contents, reason] : refused) {
      const QString file = driver_->Platform->Documents + QStringLiteral("/refused.vaporin");
      {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(contents);
      }
      driver_->Platform->OpenFileName = file;
      PointsKey(Qt::Key_O, Qt::ControlModifier);
      QCOMPARE(ErrorsShown.size(), 1);
      QVERIFY2(ErrorsShown.front().contains(reason), qPrintable(ErrorsShown.front()));
      ErrorsShown.clear();
      QCOMPARE(Names(), (QStringList{"Hot", "Mild"}));
      QFile kept(file);
      QVERIFY(kept.open(QIODevice::ReadOnly));
      QCOMPARE(kept.readAll(), contents);
    }
  }

  // An air-handling sequence built with the keys: outdoor and return air mixed (Ctrl+M), the mix
  // through a coil (Ctrl+Shift+N, a coil of ADP 11.9166 °C and bypass factor 0.0718) and
  // reheated to 18 °C; the processes' table and the chart show all three.
  void buildsAMixedAirCoilAndReheatSequence() {
    StartProject();
    KeepState(QStringLiteral("32"), QStringLiteral("40"));
    KeepState(QStringLiteral("24"), QStringLiteral("50"));
    SelectTwoRows(0, 1);
    driver_->Platform->Numbers = {2000.0, 6000.0};
    PointsKey(Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(Names(), (QStringList{"A", "B", "mix of A and B"}));
    // By hand (see the processes' tests): 25.96 °C and w = 0.00994 for this mix.
    QCOMPARE(Cell(2, PointsWindow::FirstQuantityColumn), QStringLiteral("25.96"));
    QCOMPARE(Cell(2, PointsWindow::FirstQuantityColumn + 3), QStringLiteral("0.00994"));

    driver_->Platform->Choices = {4};
    driver_->Platform->Numbers = {11.9166, 0.0718, 8000.0};
    PointsKey(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Names(), (QStringList{"A", "B", "mix of A and B", "C"}));
    driver_->Platform->Choices = {0};
    driver_->Platform->Numbers = {18.0, 8000.0};
    PointsKey(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Names(), (QStringList{"A", "B", "mix of A and B", "C", "D"}));
    QCOMPARE(Cell(4, PointsWindow::FirstQuantityColumn), QStringLiteral("18.00"));

    QTableWidget& processes = *Points().ProcessTable;
    QCOMPARE(processes.rowCount(), 3);
    QCOMPARE(processes.item(0, 2)->text(), QStringLiteral("mixing"));
    QCOMPARE(processes.item(1, 2)->text(), QStringLiteral("cooling and dehumidifying"));
    QCOMPARE(processes.item(2, 2)->text(), QStringLiteral("sensible heating"));
    // The coil's own ADP comes back from its two points.
    QCOMPARE(processes.item(1, 10)->text(), QStringLiteral("11.92"));
    // Ctrl+C in the processes' table copies its rows with their headers.
    const QRect coil = processes.visualItemRect(processes.item(1, 0));
    QTest::mouseClick(processes.viewport(), Qt::LeftButton, Qt::NoModifier, coil.center());
    PointsKey(Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(
        copied.startsWith(QStringLiteral("From\tTo\tProcess\tAirflow\tDry-air mass flow [kg/s]")),
        qPrintable(copied));
    QVERIFY2(copied.contains(QStringLiteral("\nmix of A and B\tC\tcooling and dehumidifying\t")),
             qPrintable(copied));

    BackToTheMainWindow();
    QTest::keyClick(Form().windowHandle(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowExposed(Form().Chart_Window, WindowTestTimeoutMs));
    const auto& segments = Form().Chart_Window->Chart().Segments();
    QCOMPARE(segments.size(), size_t{3});
    QVERIFY(segments[0].Mixing);
    QVERIFY(!segments[1].Mixing);
  }

  // The summer design built through the keys as an engineer would: outdoor air 33 °C / 24 °C wet
  // bulb and return air 24 °C / 50 % mixed (Ctrl+M, 2,000 and 6,000 m³/h), the mix joined to
  // the coil's leaving state 13 °C / 95 % (Ctrl+P, the airflow offered as it arrives, taken with
  // Enter), then reheated to 18 °C (Ctrl+Shift+N, the same). Checked against the hand values of
  // tests/project/air_system_test.cpp (loads within 0.2 %): the mix 26.20 °C, 2.5762 kg/s of dry
  // air, the coil -46.87 kW, the reheat 13.17 kW with the 7,625 m³/h the dry air makes at the
  // coil's leaving state; then the altitude set to 1,600 m: the mix W 0.01323, the coil
  // -41.87 kW and the reheat 10.85 kW, as the chain built there gives.
  void buildsAChainThatCarriesItsAirflowAndFollowsThePressure() {
    StartProject();
    auto keep = [this](QLineEdit* second, const QString& dryBulb, const QString& value) {
      BackToTheMainWindow();
      QTest::keyClick(Form().DB, Qt::Key_Escape);
      WindowDriver::Type(Form().DB, dryBulb);
      WindowDriver::Enter(Form().DB);
      WindowDriver::Type(second, value);
      WindowDriver::Enter(second);
      driver_->LetTheTimerTick();
      QTest::keyClick(Form().windowHandle(), Qt::Key_D, Qt::ControlModifier);
      QVERIFY(QTest::qWaitForWindowExposed(&Points(), WindowTestTimeoutMs));
    };
    keep(Form().WB, QStringLiteral("33"), QStringLiteral("24"));
    keep(Form().RH, QStringLiteral("24"), QStringLiteral("50"));
    keep(Form().RH, QStringLiteral("13"), QStringLiteral("95"));
    SelectTwoRows(0, 1);
    driver_->Platform->Numbers = {2000.0, 6000.0};
    PointsKey(Qt::Key_M, Qt::ControlModifier);
    // The mix goes right after its streams, so that the list reads as the air flows.
    QCOMPARE(Names(), (QStringList{"A", "B", "mix of A and B", "C"}));
    QCOMPARE(Cell(2, PointsWindow::FirstQuantityColumn), QStringLiteral("26.20"));

    SelectTwoRows(2, 3);
    driver_->Platform->Numbers = {FakePlatform::AcceptNumber};
    PointsKey(Qt::Key_P, Qt::ControlModifier);
    // The flow arriving at the mix is offered: 8,000 m³/h at the mix's own state.
    QCOMPARE(driver_->Platform->NumberLabels.last(),
             QStringLiteral("Airflow of mix of A and B, as it arrives [m³/h]"));
    QVERIFY2(qAbs(driver_->Platform->NumbersOffered.last() - 8000.0) < 1.0,
             qPrintable(QString::number(driver_->Platform->NumbersOffered.last())));

    ClickRow(3);
    driver_->Platform->Choices = {0};
    driver_->Platform->Numbers = {18.0, FakePlatform::AcceptNumber};
    PointsKey(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Names(), (QStringList{"A", "B", "mix of A and B", "C", "D"}));

    QTableWidget& processes = *Points().ProcessTable;
    QTableWidget& totals = *Points().TotalsTable;
    auto number = [](QTableWidget& table, int row, int column) {
      return table.item(row, column)->text().toDouble();
    };
    auto expectNear = [](double actual, double expected, double relative) {
      QVERIFY2(qAbs(actual - expected) <= qAbs(expected) * relative,
               qPrintable(QString::number(actual) + " / " + QString::number(expected)));
    };
    const struct {
      double MixRatio, MassFlow, Coil, Reheat, Condensate;
    } seaLevel{0.010700, 2.57615, -46.874, 13.170, 17.083},
        altitude{0.013230, 2.11508, -41.869, 10.851, 18.660};
    for (const bool atSeaLevel : {true, false}) {
      const auto& hand = atSeaLevel ? seaLevel : altitude;
      QCOMPARE(processes.rowCount(), 3);
      QCOMPARE(processes.item(1, 2)->text(), QStringLiteral("cooling and dehumidifying"));
      expectNear(Cell(2, PointsWindow::FirstQuantityColumn + 3).toDouble(), hand.MixRatio, 0.0005);
      expectNear(number(processes, 1, 4), hand.MassFlow, 0.002);
      expectNear(number(processes, 1, 5), hand.Coil, 0.002);
      expectNear(number(processes, 2, 4), hand.MassFlow, 0.002);
      expectNear(number(processes, 2, 5), hand.Reheat, 0.002);
      QVERIFY2(processes.item(2, 3)->text().endsWith(QStringLiteral(" m³/h (carried)")),
               qPrintable(processes.item(2, 3)->text()));
      QCOMPARE(totals.rowCount(), 1);
      QCOMPARE(totals.item(0, 0)->text(), QStringLiteral("A + B \u2192 D"));
      expectNear(number(totals, 0, 1), hand.Reheat, 0.002);
      expectNear(number(totals, 0, 5), hand.Condensate, 0.003);
      if (!atSeaLevel) break;
      // At sea level the dry air makes 7,625 m³/h at the coil's leaving state.
      QCOMPARE(processes.item(2, 3)->text(), QStringLiteral("7625 m³/h (carried)"));
      BackToTheMainWindow();
      QTest::mouseClick(Form().Set_Button1, Qt::LeftButton);
      QLineEdit* altitudeBox = Form().Panel_Con->EAlt;
      altitudeBox->setFocus(Qt::MouseFocusReason);
      altitudeBox->selectAll();
      QTest::keyClicks(altitudeBox, QStringLiteral("1600"));
      QTest::keyClick(altitudeBox, Qt::Key_Return);
      QVERIFY(!Form().Panel_Con->isVisible());
    }
  }

  // A mixing that cannot be is refused with its own reason (as the error box shows it, a full
  // stop after a letter) and adds nothing: streams whose flows add up to nothing, and two
  // saturated streams far apart, whose mixture lies in fog.
  void aMixingWithoutFlowOrInFogIsRefusedWithItsReason_data() {
    QTest::addColumn<QString>("hot");
    QTest::addColumn<QList<double>>("flows");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no flow") << QStringLiteral("32") << QList<double>{0.0, 0.0}
                             << QStringLiteral("The streams' flows add up to nothing.");
    QTest::newRow("fog") << QStringLiteral("45") << QList<double>{1000.0, 1000.0}
                         << QStringLiteral("The mixture lies past saturation (fog)");
  }

  void aMixingWithoutFlowOrInFogIsRefusedWithItsReason() {
    QFETCH(QString, hot);
    QFETCH(QList<double>, flows);
    QFETCH(QString, reason);
    StartProject();
    KeepState(hot, QStringLiteral("95"));
    KeepState(QStringLiteral("-10"), QStringLiteral("95"));
    SelectTwoRows(0, 1);
    driver_->Platform->Numbers = flows;
    PointsKey(Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(ErrorsShown, QStringList{reason});
    ErrorsShown.clear();
    QCOMPARE(Names(), (QStringList{"A", "B"}));
  }

  // No header of the points table is cut off, in English and German, after the window is
  // widened or narrowed and after a point is added; where the columns are wider than the window,
  // the last one can be scrolled to.
  void everyHeaderOfThePointsTableShowsWhole_data() {
    QTest::addColumn<int>("language");  // the panel's index
    QTest::newRow("English") << 1;
    QTest::newRow("German") << 0;
  }

  void everyHeaderOfThePointsTableShowsWhole() {
    QFETCH(int, language);
    StartProject();
    BackToTheMainWindow();
    QTest::mouseClick(Form().Set_Button1, Qt::LeftButton);
    Form().Panel_Con->CB7->setCurrentIndex(language);
    QTest::mouseClick(Form().Panel_Con->Set_Btn, Qt::LeftButton);
    KeepState(QStringLiteral("32"), QStringLiteral("40"));
    QHeaderView* header = Table().horizontalHeader();
    auto expectWhole = [&](const char* when) {
      for (int c = 0; c < Table().columnCount(); ++c) {
        QVERIFY2(
            header->sectionSize(c) >= header->sectionSizeHint(c),
            qPrintable(QString::fromLatin1(when) + ": " + Table().horizontalHeaderItem(c)->text()));
      }
      QScrollBar* across = Table().horizontalScrollBar();
      const int last = Table().columnCount() - 1;
      across->setValue(across->maximum());
      QVERIFY2(header->sectionViewportPosition(last) + header->sectionSize(last) <=
                   Table().viewport()->width() + 1,
               when);
      across->setValue(0);
    };
    expectWhole("kept");
    for (const int width : {1590, 700, 1200}) {
      Points().resize(width, Points().height());
      QTRY_COMPARE_WITH_TIMEOUT(Points().width(), width, WindowTestTimeoutMs);
      expectWhole("resized");
    }
    KeepState(QStringLiteral("24"), QStringLiteral("50"));
    expectWhole("another point");
  }

  // Work a killed program left unsaved is brought back at the next start and said so, naming
  // the project it belongs to.
  void recoveredWorkIsSaidSo() {
    qputenv("XDG_DATA_HOME", data_.path().toUtf8());
    Project left;
    left.Points = {{"RECOVERED", "", {{{EditBox::DB, 25.0}, {EditBox::RH, 50.0}}}, ""}};
    std::filesystem::create_directories(AutosaveFolder());
    WriteProject(left, AutosaveFolder() / "session-999999999.vaporin");
    Form().StartProject(QString());
    QCOMPARE(Names(), QStringList{"RECOVERED"});
    QCOMPARE(driver_->Platform->NotesShown.size(), 1);
    QVERIFY2(driver_->Platform->NotesShown.front().startsWith(
                 QStringLiteral("Vaporin ended last time without saving the changes to Untitled.")),
             qPrintable(driver_->Platform->NotesShown.front()));
    QVERIFY(Points().isWindowModified());
    QVERIFY(QDir(QString::fromStdString(AutosaveFolder().string())).removeRecursively());
  }

  // A copy a killed program left that cannot be read is named in a note, and stays.
  void anUnreadableCopyOfLostWorkIsNamedAndKept() {
    qputenv("XDG_DATA_HOME", data_.path().toUtf8());
    const std::filesystem::path copy = AutosaveFolder() / "session-999999999.vaporin";
    ReplaceFile(copy, "{\"format\": \"vaporin-project\", \"points\": [", {"a test file", true});
    Form().StartProject(QString());
    QCOMPARE(driver_->Platform->NotesShown.size(), 1);
    const QString& note = driver_->Platform->NotesShown.front();
    QVERIFY2(note.endsWith(QString::fromStdString(copy.string())), qPrintable(note));
    QVERIFY2(note.contains(QStringLiteral("cannot be read (line 1")), qPrintable(note));
    QVERIFY(std::filesystem::exists(copy));
    QVERIFY(QDir(QString::fromStdString(AutosaveFolder().string())).removeRecursively());
  }

  // Control characters a file holds in a name are shown as the symbols that stand for them, in
  // the points table and on the chart; the name itself is kept as it is.
  void controlCharactersInNamesShowAsSymbols() {
    StartProject();
    const QString file = driver_->Platform->Documents + QStringLiteral("/odd.vaporin");
    Project odd;
    odd.Points = {{"A\x1b[31mred\x07", "", {{{EditBox::DB, 25.0}, {EditBox::RH, 50.0}}}, ""}};
    WriteProject(odd, file.toStdString());
    KeepState(QStringLiteral("20"), QStringLiteral("40"));
    driver_->Platform->SaveChangesAnswer = Platform::SaveChoice::Discard;
    driver_->Platform->OpenFileName = file;
    PointsKey(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(Names(), QStringList{QStringLiteral("A\u241b[31mred\u2407")});
    BackToTheMainWindow();
    QTest::keyClick(Form().windowHandle(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowExposed(Form().Chart_Window, WindowTestTimeoutMs));
    QCOMPARE(QString::fromStdString(Form().Chart_Window->Chart().Points().front().Label),
             QStringLiteral("A\u241b[31mred\u2407"));
    PointsKey(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(ReadProject(file.toStdString()).Project->Points.front().Name, odd.Points.front().Name);
    QCOMPARE(driver_->Platform->NotesShown, QStringList());
  }

  // A file a newer version wrote opens for what this version knows, and says so.
  void aNewerVersionsFileIsSaidSo() {
    StartProject();
    const QString file = driver_->Platform->Documents + QStringLiteral("/newer.vaporin");
    ReplaceFile(file.toStdString(),
                R"j({"format": "vaporin-project", "version": 99, "pressure_pa": 101325,
                     "points": [{"name": "N", "inputs": [
                       {"quantity": "db", "unit": "°C", "value": 25},
                       {"quantity": "rh", "unit": "%", "value": 50}]}]})j",
                {"a test file", false});
    KeepState(QStringLiteral("20"), QStringLiteral("40"));
    driver_->Platform->SaveChangesAnswer = Platform::SaveChoice::Discard;
    driver_->Platform->OpenFileName = file;
    PointsKey(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(Names(), QStringList{QStringLiteral("N")});
    QCOMPARE(driver_->Platform->NotesShown,
             QStringList{QStringLiteral("newer.vaporin was written by a newer version of Vaporin. "
                                        "What this version knows of it is open; the rest is kept "
                                        "as it is when you save.")});
  }

  // Work left unsaved in t.vaporin by a killed program: started with t.vaporin, the window shows
  // the file and the change, marked changed, and asks nothing; saved, the file holds both. Ctrl+O
  // of the same file with a change, answered Save, shows the file as that Save wrote it.
  void recoveredWorkOfTheFileOpenedIsKept() {
    qputenv("XDG_DATA_HOME", data_.path().toUtf8());
    const QString file = driver_->Platform->Documents + QStringLiteral("/t.vaporin");
    const std::filesystem::path path = file.toStdString();
    Project onDisk;
    onDisk.Points = {{"A", "", {{{EditBox::DB, 20.0}, {EditBox::RH, 40.0}}}, ""}};
    WriteProject(onDisk, path);
    Project left = onDisk;
    left.Points.push_back({"RECOVERED", "", {{{EditBox::DB, 25.0}, {EditBox::RH, 50.0}}}, ""});
    std::filesystem::create_directories(AutosaveFolder());
    WriteProject(left, AutosaveFolder() / "session-999999999.vaporin");
    ReplaceFile(AutosaveFolder() / "session-999999999.file", path.string(), {"a test file", true});

    Form().StartProject(file);
    QCOMPARE(Names(), (QStringList{"A", "RECOVERED"}));
    QVERIFY(Points().isWindowModified());
    QCOMPARE(driver_->Platform->SaveChangesQuestions, QStringList());

    KeepState(QStringLiteral("30"), QStringLiteral("30"));
    driver_->Platform->SaveChangesAnswer = Platform::SaveChoice::Save;
    driver_->Platform->OpenFileName = file;
    PointsKey(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(driver_->Platform->SaveChangesQuestions.size(), 1);
    QCOMPARE(Names(), (QStringList{"A", "RECOVERED", "B"}));
    QVERIFY(!Points().isWindowModified());
    const std::optional<Project> saved = ReadProject(path).Project;
    QVERIFY(saved);
    QCOMPARE(saved->Points.size(), size_t{3});
    QVERIFY(QDir(QString::fromStdString(AutosaveFolder().string())).removeRecursively());
  }

  // Ctrl+Q quits from the main window, the points window and the chart, asking first about
  // unsaved changes: Cancel keeps everything open, Discard quits.
  void ctrlQQuitsFromEveryWindowAskingFirst() {
    StartProject();
    KeepState(QStringLiteral("25"), QStringLiteral("50"));
    driver_->Platform->SaveChangesAnswer = Platform::SaveChoice::Cancel;
    BackToTheMainWindow();
    QTest::keyClick(Form().windowHandle(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowExposed(Form().Chart_Window, WindowTestTimeoutMs));
    const QList<QWindow*> windows = {Form().windowHandle(), Points().windowHandle(),
                                     Form().Chart_Window->windowHandle()};
    for (QWindow* window : windows) {
      window->requestActivate();
      QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), window, WindowTestTimeoutMs);
      const qsizetype asked = driver_->Platform->SaveChangesQuestions.size();
      QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
      QCOMPARE(driver_->Platform->SaveChangesQuestions.size(), asked + 1);
      QVERIFY(Form().isVisible());
    }
    driver_->Platform->SaveChangesAnswer = Platform::SaveChoice::Discard;
    QTest::keyClick(Points().windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!Form().isVisible());
  }

  // What the Edit menu can do follows the selection: a process or a mixing needs two points,
  // the next point one, and their keys do nothing greyed out. A Shift+click selects from the row
  // last chosen, a point just moved with Alt+Down too.
  void theEditMenuFollowsTheSelection() {
    StartProject();
    KeepThreeStates();
    QAction* process = nullptr;
    QAction* next = nullptr;
    for (QAction* action : Points().findChildren<QAction*>()) {
      if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_P)) process = action;
      if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)) next = action;
    }
    QVERIFY(process != nullptr && next != nullptr);
    ClickRow(0);
    QVERIFY(!process->isEnabled());
    QVERIFY(next->isEnabled());
    driver_->Platform->Numbers = {1000.0};
    PointsKey(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(driver_->Platform->NumberLabels, QStringList());
    QCOMPARE(Points().ProcessTable->rowCount(), 0);

    PointsKey(Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(Names(), (QStringList{"B", "A", "C"}));
    const QRect third = Table().visualItemRect(Table().item(2, PointsWindow::FirstQuantityColumn));
    QTest::mouseClick(Table().viewport(), Qt::LeftButton, Qt::ShiftModifier, third.center());
    QCOMPARE(Points().SelectedRows(), (std::vector<size_t>{1, 2}));
    QVERIFY(process->isEnabled());
    QVERIFY(!next->isEnabled());
  }

  // A process's airflow is changed with a double click on its row: its loads follow, the change
  // is undone with Ctrl+Z. Twice the air is twice the dry air and twice the heat.
  void aProcesssAirflowIsChangedByADoubleClick() {
    StartProject();
    KeepState(QStringLiteral("32"), QStringLiteral("40"));
    KeepState(QStringLiteral("24"), QStringLiteral("50"));
    SelectTwoRows(0, 1);
    driver_->Platform->Numbers = {1000.0};
    PointsKey(Qt::Key_P, Qt::ControlModifier);
    QTableWidget& processes = *Points().ProcessTable;
    const double massFlow = processes.item(0, 4)->text().toDouble();
    const double total = processes.item(0, 5)->text().toDouble();
    driver_->Platform->Numbers = {2000.0};
    const QRect row = processes.visualItemRect(processes.item(0, 3));
    // A double click as the mouse sends it: a click, then the second press and release.
    QTest::mouseClick(processes.viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QTest::mouseDClick(processes.viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QCOMPARE(processes.item(0, 3)->text(), QStringLiteral("2000 m³/h"));
    QVERIFY(qAbs(processes.item(0, 4)->text().toDouble() - 2 * massFlow) <= 0.0002);
    QVERIFY(qAbs(processes.item(0, 5)->text().toDouble() - 2 * total) <= 0.002);
    PointsKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(processes.item(0, 3)->text(), QStringLiteral("1000 m³/h"));
  }

  // The unit panel's airflow and heat-load rows: they follow a change to or from °F, a choice
  // of the user's stands, and the processes are asked and shown in it.
  void asksAndShowsLoadsInThePanelsFlowAndPowerUnits() {
    StartProject();
    KeepState(QStringLiteral("32"), QStringLiteral("40"));
    KeepState(QStringLiteral("24"), QStringLiteral("50"));
    BackToTheMainWindow();
    QTest::mouseClick(Form().Set_Button1, Qt::LeftButton);
    UnitPanel& panel = *Form().Panel_Con;
    QTRY_VERIFY_WITH_TIMEOUT(panel.isVisible(), WindowTestTimeoutMs);
    QCOMPARE(panel.CB8->currentText(), QStringLiteral("m³/h"));
    QCOMPARE(panel.CB9->currentText(), QStringLiteral("kW"));
    QTest::keyClick(panel.CB1, Qt::Key_Down);  // °F
    QCOMPARE(panel.CB8->currentText(), QStringLiteral("cfm"));
    QCOMPARE(panel.CB9->currentText(), QStringLiteral("Btu/h"));
    QTest::keyClick(panel.CB1, Qt::Key_Up);  // °C
    QCOMPARE(panel.CB8->currentText(), QStringLiteral("m³/h"));
    QCOMPARE(panel.CB9->currentText(), QStringLiteral("kW"));
    for (int i = 0; i < 2; ++i) QTest::keyClick(panel.CB8, Qt::Key_Down);
    for (int i = 0; i < 3; ++i) QTest::keyClick(panel.CB9, Qt::Key_Down);
    QTest::keyClick(panel.CB1, Qt::Key_End);  // K, and back: both SI, the choices stand
    QCOMPARE(panel.CB1->currentText(), QStringLiteral("K"));
    QTest::keyClick(panel.CB1, Qt::Key_Home);
    QCOMPARE(panel.CB1->currentText(), QStringLiteral("°C"));
    QCOMPARE(panel.CB8->currentText(), QStringLiteral("L/s"));
    QCOMPARE(panel.CB9->currentText(), QStringLiteral("ton"));
    QTest::mouseClick(panel.Set_Btn, Qt::LeftButton);

    SelectTwoRows(0, 1);
    driver_->Platform->Numbers = {1000.0};
    PointsKey(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(driver_->Platform->NumberLabels.last(), QStringLiteral("Airflow of A [L/s]"));
    QTableWidget& processes = *Points().ProcessTable;
    QCOMPARE(processes.rowCount(), 1);
    QCOMPARE(processes.item(0, 3)->text(), QStringLiteral("1000 L/s"));
    QCOMPARE(processes.horizontalHeaderItem(5)->text(), QStringLiteral("Total heat\n[ton]"));
    // By hand: w = 0.011906 at 32 °C / 40 % (pws 4.7574 kPa) and 0.009300 at 24 °C / 50 %
    // (pws 2.9852 kPa); h = 62.68 and 47.82 kJ/kg; v = 0.8810 m³/kg at the entry, so 1 m³/s
    // is 1.1351 kg/s and the total -16.87 kW, -4.796 tons of 3.5169 kW.
    const double tons = processes.item(0, 5)->text().toDouble();
    QVERIFY2(qAbs(tons - -4.796) < 0.01, qPrintable(processes.item(0, 5)->text()));
  }
};

VAPORIN_WINDOW_TEST_MAIN(PointsWindowTest)

#include "points_window_test.moc"
