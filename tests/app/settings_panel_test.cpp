/*
 * Qt Test cases that drive the main window's gear panel the way a user does, through a
 * WindowDriver on a fake platform. Each test opens the panel with the gear button or Ctrl+Comma,
 * changes its lists, boxes and check box, and ends with Apply (Set_Btn or Return), Save (Set_Save)
 * or Cancel (BtnCancel or Esc). It then checks captions, shown values, focus, accessibility and
 * the vaporin.ini file in the fake Documents folder. Tests that need a different start reset
 * driver_->Form, write or change the file or platform, and call Open again. Results typed with
 * Enter lock the display for 100 ms, so LetTheTimerTick must run before steps that expect the lock
 * to be over.
 */
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "app/list_row.h"
#include "app/main_window.h"
#include "app/unit_panel.h"
#include "app/window_combo_box.h"
#include "tests/app/open_window_test.h"
#include "tests/app/test_timeouts.h"
#include "tests/app/text_fit_check.h"
#include "tests/app/window_driver.h"
#include "tests/app/window_test_main.h"

using namespace vaporin;

// The gear panel: units, language and always-on-top taken over by Apply and Save, and the
// captions composed from them.
class SettingsPanelTest : public OpenWindowTest {
  Q_OBJECT

 private:
  // Location of the settings file, in the fake platform's Documents folder. Tests write, read,
  // make read-only or replace it with a folder here.
  QString SettingsPath() const {
    return driver_->Platform->Documents + QStringLiteral("/vaporin.ini");
  }

  // Gives the whole file, or an empty array when it cannot be opened. A file never written
  // therefore compares equal to QByteArray().
  QByteArray ReadSettings() const {
    QFile file(SettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // Enters 25 °C and 50 %, then ends the 100 ms display lock at once. Tests that must act while
  // the lock is still on call driver_->ShowTheOverviewState directly instead.
  void ShowTheOverviewState() {
    driver_->ShowTheOverviewState();
    driver_->LetTheTimerTick();
  }

  // The panel as the user finds it behind the gear: built when first opened.
  UnitPanel& Panel() {
    // Panel_Con stays null until the gear is first clicked. Opening and cancelling once builds the
    // panel without applying anything, so its captions can be read before the user would see it.
    if (Form().Panel_Con == nullptr) {
      Click(Form().Set_Button1);
      Click(Form().Panel_Con->BtnCancel);
    }
    return *Form().Panel_Con;
  }

  // Twelve texts in a fixed order: six unit rows, the language and stay-on-top rows, the units
  // heading and the three buttons. Two snapshots can then be compared element by element.
  QStringList PanelTexts() {
    return {Panel().LBunit1->Text(),  Panel().LBunit2->Text(),   Panel().LBunit3->Text(),
            Panel().LBunit4->Text(),  Panel().LBunit5->Text(),   Panel().LBunit6->Text(),
            Panel().LBlang1->Text(),  Panel().LBstaytop->Text(), Panel().L_Unit->text(),
            Panel().Set_Save->text(), Panel().Set_Btn->text(),   Panel().BtnCancel->text()};
  }

  // Opens the panel, picks a row of the language list and applies it. The tests use 0 for German,
  // 1 for English, 5 for Japanese, 6 for Russian, 7 for Simplified Chinese and 8 for Traditional
  // Chinese.
  void ChooseLanguage(int index) {
    Click(Form().Set_Button1);
    Panel().CB7->setCurrentIndex(index);
    Click(Panel().Set_Btn);
  }

 private slots:
  // Opening places the panel at (16, 10) over RectMask and hides the list and toolbar. A unit
  // changed and then cancelled leaves the core, the first caption and the next opening at °C.
  void opensOverDimmedRowsAndCancelChangesNothing() {
    Click(Form().Set_Button1);
    QVERIFY(Panel().isVisible());
    QVERIFY(Form().RectMask->isVisible());
    QVERIFY(!Form().ListBox1->isVisible());
    QVERIFY(!Form().ToolBar1->isVisible());
    QCOMPARE(Panel().pos(), QPoint(16, 10));
    QCOMPARE(Panel().CB1->currentIndex(), 0);
    Panel().CB1->setCurrentIndex(1);
    Click(Panel().BtnCancel);
    QVERIFY(!Panel().isVisible());
    QVERIFY(!Form().RectMask->isVisible());
    QVERIFY(Form().ListBox1->isVisible());
    QCOMPARE(Form().Core().Units().TemperatureUnit, UnitOfTemperature::Celsius);
    QCOMPARE(Form().ListBoxItem1->Text(), QStringLiteral(" Dry Bulb Temperature[°C]"));
    Click(Form().Set_Button1);
    QCOMPARE(Panel().CB1->currentIndex(), 0);  // reopening shows the units in force
  }

  // Apply after a full 25 °C / 50 % display converts every shown value instead of clearing it; for
  // example, 25 × 9/5 + 32 gives 77.00 °F. The display is locked again, although the helper had
  // already ended the first lock.
  void applyShowsAFullDisplayInTheNewUnitsWithoutWritingTheFile() {
    ShowTheOverviewState();
    Click(Form().Set_Button1);
    Panel().CB1->setCurrentIndex(1);  // °F
    Panel().CB5->setCurrentIndex(1);  // Btu/lb
    Click(Panel().Set_Btn);
    QCOMPARE(Form().ListBoxItem1->Text(), QStringLiteral(" Dry Bulb Temperature[°F]"));
    QCOMPARE(Form().DB->accessibleName(), QStringLiteral("Dry Bulb Temperature[°F]"));
    QCOMPARE(Form().ListBoxItem4->Text(), QStringLiteral(" Dew Point Temperature[°F]"));
    QCOMPARE(Form().ListBoxItem6->Text(), QStringLiteral(" Wet Bulb Temperature[°F]"));
    QCOMPARE(Form().ListBoxItem5->Text(), QStringLiteral(" Specific Enthalpy[Btu/lb]"));
    QCOMPARE(Form().DB->text(), QStringLiteral("77.00"));
    QCOMPARE(Form().DP->text(), QStringLiteral("56.96"));
    QCOMPARE(Form().WB->text(), QStringLiteral("64.19"));
    QCOMPARE(Form().ENH->text(), QStringLiteral("21.63"));
    QCOMPARE(Form().RH->text(), QStringLiteral("50.00"));
    QVERIFY(Form().Core().DisplayLock());
    // Checks the path itself, because ReadSettings would also give an empty result for a file that
    // exists but is empty.
    QVERIFY(!QFile::exists(SettingsPath()));
  }

  // DB holds typed text without Enter, so no full display exists. Apply then changes only the
  // caption's unit, keeps the text "25" and sets no lock.
  void applyWithOneValueChangesOnlyTheCaptions() {
    Form().DB->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(Form().DB, QStringLiteral("25"));
    Click(Form().Set_Button1);
    Panel().CB1->setCurrentIndex(2);  // K
    Click(Panel().Set_Btn);
    QCOMPARE(Form().ListBoxItem1->Text(), QStringLiteral(" Dry Bulb Temperature[K]"));
    QCOMPARE(Form().DB->text(), QStringLiteral("25"));
    QVERIFY(!Form().Core().DisplayLock());
  }

  // The pressure unit at index 1 is mmHg, as the test of the pressure row shows. The DB and SV
  // texts are joined before and after Apply, so a change in either one fails the check.
  void pressureUnitChangesOnlyTheHint() {
    ShowTheOverviewState();
    const QString shown = Form().DB->text() + Form().SV->text();
    Click(Form().Set_Button1);
    Panel().CB4->setCurrentIndex(1);
    Click(Panel().Set_Btn);
    QCOMPARE(Form().TopL->text(), QStringLiteral("Input 2 params(760mmHg)"));
    QCOMPARE(Form().DB->text() + Form().SV->text(), shown);
  }

  // Selects the whole text first so the keys replace it; for example, EAlt's "0" becomes "1600",
  // not "01600".
  static void Retype(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
  }

  void ctrlCommaOpensThePanelEscCancelsAndEnterApplies() {
    // Keys go to the window handle rather than a widget, so the shortcut, Esc and Return are
    // resolved as real key presses would be.
    QWindow* window = Form().windowHandle();
    QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
    QVERIFY(Panel().isVisible());
    QCOMPARE(Form().MainLayout1->focusWidget(), Panel().CB1);
    Panel().CB1->setCurrentIndex(1);
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!Panel().isVisible());
    QCOMPARE(Form().ListBoxItem1->Text(), QStringLiteral(" Dry Bulb Temperature[°C]"));
    QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
    Panel().CB1->setCurrentIndex(1);
    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(!Panel().isVisible());
    QCOMPARE(Form().ListBoxItem1->Text(), QStringLiteral(" Dry Bulb Temperature[°F]"));
    // After Return applies, the focus goes back to the first value box.
    QCOMPARE(Form().MainLayout1->focusWidget(), Form().DB);
  }

  // A panel opened within the lock's 100 ms of a result keeps the focus when the lock's tick
  // comes, so that Esc still closes it.
  void aPanelOpenedBeforeTheLocksTickKeepsItsKeys() {
    // Uses the driver's version so the lock's tick is still pending when Ctrl+Comma opens the
    // panel. The tick that comes afterwards must leave the focus on CB1.
    driver_->ShowTheOverviewState();
    QWindow* window = Form().windowHandle();
    QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
    QVERIFY(Panel().isVisible());
    driver_->LetTheTimerTick();
    QCOMPARE(Form().MainLayout1->focusWidget(), Panel().CB1);
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!Panel().isVisible());
  }

  // At the smallest window the language list opens whole, as a window of its own, and its last
  // entry can be clicked.
  void everyLanguageCanBeChosenFromTheList() {
    // At 288 × 320 the nine-entry list opens as a separate QMenu window, taken from OpenList, and
    // must lie wholly inside the screen's available area.
    Form().resize(288, 320);
    Click(Form().Set_Button1);
    auto* languages = static_cast<WindowComboBox*>(Panel().CB7);
    languages->showPopup();
    QMenu* list = languages->OpenList();
    QVERIFY(list != nullptr);
    QVERIFY(list->isWindow());
    QVERIFY(QTest::qWaitForWindowExposed(list, WindowTestTimeoutMs));
    QCOMPARE(list->actions().size(), 9);
    const QRect screen = list->screen()->availableGeometry();
    QVERIFY(screen.contains(list->geometry()));
    QAction* last = list->actions().last();
    QCOMPARE(last->text(), QStringLiteral("中文(繁體)"));
    // Clicks the centre of the last action's rectangle, in the menu's own coordinates. The click
    // must select row 8, and Apply then stores the code "zh_tw".
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->actionGeometry(last).center());
    QCOMPARE(languages->currentIndex(), 8);
    Click(Panel().Set_Btn);
    QCOMPARE(Form().Core().Units().LanguageCode, std::string("zh_tw"));
  }

  // Every language with the longest unit names and a comma: every text shows within its place.
  void everyTextFitsItsPlace_data() {
    QTest::addColumn<int>("language");
    // One row per language index, 0 to 8, matching the nine entries of the language list.
    for (int language = 0; language < 9; ++language) {
      QTest::newRow(qPrintable(QStringLiteral("language %1").arg(language))) << language;
    }
  }

  void everyTextFitsItsPlace() {
    QFETCH(int, language);
    // The window is destroyed before the file is written. Its destruction writes the settings
    // file, as the Save-then-Exit test shows, and would otherwise overwrite the file prepared
    // here.
    driver_->Form.reset();
    driver_->Platform->Separator = QStringLiteral(",");
    QFile file(SettingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written in the CRLF, [setting]-section form the app saves, with the language taken from the
    // data row.
    file.write(QStringLiteral("[setting]\r\nte=1\r\nah=1\r\nsh=0\r\npr=3\r\nen=2\r\nsv=1\r\n"
                              "lang=%1\r\n")
                   .arg(language)
                   .toLatin1());
    file.close();
    driver_->Open();
    Form().resize(288, 320);
    Click(Form().Set_Button1);
    VerifyEveryTextFits(Form(), Panel());
    // Shrunk as a group: neighbouring rows, and the three buttons, share one size.
    auto titleSizes = [](const std::vector<ListRow*>& rows) {
      QSet<int> sizes;
      for (const ListRow* row : rows) sizes.insert(row->TitleLabel()->font().pixelSize());
      return sizes;
    };
    std::vector<ListRow*> listRows;
    // One list row per BoxTable entry, looked up by its box.
    for (const BoxInfo& info : BoxTable) listRows.push_back(Form().Row(info.Box));
    QCOMPARE(titleSizes(listRows).size(), 1);
    QCOMPARE(titleSizes(Panel().Rows()).size(), 1);
    const QSet<int> buttonSizes = {Panel().Set_Save->font().pixelSize(),
                                   Panel().Set_Btn->font().pixelSize(),
                                   Panel().BtnCancel->font().pixelSize()};
    QCOMPARE(buttonSizes.size(), 1);
  }

  // A screen reader names each list by its caption, in the language in force, not by the unit
  // it shows, and finds the caption as its label.
  void eachListIsNamedAndLabelledByItsCaption() {
    // German is chosen first, so every expected name below comes from the German captions.
    ChooseLanguage(0);  // German
    Click(Form().Set_Button1);
    const std::pair<QWidget*, ListRow*> lists[] = {
        {Panel().CB1, Panel().LBunit1}, {Panel().CB2, Panel().LBunit2},
        {Panel().CB3, Panel().LBunit3}, {Panel().CB4, Panel().LBunit4},
        {Panel().CB5, Panel().LBunit5}, {Panel().CB6, Panel().LBunit6},
        {Panel().CB7, Panel().LBlang1}, {Panel().EAlt, Panel().LBalt}};
    for (const auto& [control, row] : lists) {
      QAccessibleInterface* list = QAccessible::queryAccessibleInterface(control);
      // The name is the row's caption without its leading space; the row text for °C in German,
      // for example, is " Temperatur".
      QCOMPARE(list->text(QAccessible::Name), row->Text().trimmed());
      const auto labels = list->relations(QAccessible::Label);
      QCOMPARE(labels.size(), 1);
      // Exactly one label relation, pointing at the row's title label rather than at the row
      // itself.
      QCOMPARE(labels.front().first->object(), static_cast<const QObject*>(row->TitleLabel()));
    }
    // The caption is the Name and the unit shown is the Value, so a screen reader reports the unit
    // separately.
    QCOMPARE(QAccessible::queryAccessibleInterface(Panel().CB1)->text(QAccessible::Name),
             QStringLiteral("Temperatur"));
    QCOMPARE(QAccessible::queryAccessibleInterface(Panel().CB1)->text(QAccessible::Value),
             QStringLiteral("°C"));
  }

  void tabGoesThroughThePanelInReadingOrder() {
    Click(Form().Set_Button1);
    // The panel opens with focus on CB1. Fourteen Tabs then reach the other fourteen controls, and
    // the expected list of fifteen ends at Cancel.
    QList<QWidget*> visited{Panel().CB1};
    for (int i = 0; i < 14; ++i) {
      QTest::keyClick(Form().windowHandle(), Qt::Key_Tab);
      visited << Form().MainLayout1->focusWidget();
    }
    QCOMPARE(visited, (QList<QWidget*>{Panel().CB1, Panel().CB2, Panel().CB3, Panel().CB4,
                                       Panel().EAlt, Panel().EPatm, Panel().CB5, Panel().CB6,
                                       Panel().CB8, Panel().CB9, Panel().CB7, Panel().CBstaytop,
                                       Panel().Set_Save, Panel().Set_Btn, Panel().BtnCancel}));
  }

  void anAltitudeSetsThePressureThatApplySolvesAt() {
    // Typing 1600 m rewrites the pressure box at once to 83.524 kPa. Apply then solves the state
    // on show again at that pressure: DB and RH keep their texts, and SH becomes 0.01203.
    ShowTheOverviewState();
    Click(Form().Set_Button1);
    QCOMPARE(Panel().EPatm->text(), QStringLiteral("101.325"));
    QCOMPARE(Panel().EAlt->text(), QStringLiteral("0"));
    QCOMPARE(Panel().LAltUnit->text(), QStringLiteral("m"));
    Retype(Panel().EAlt, QStringLiteral("1600"));
    QCOMPARE(Panel().EPatm->text(), QStringLiteral("83.524"));
    Click(Panel().Set_Btn);
    QCOMPARE(Form().TopL->text(), QStringLiteral("Input 2 params(83.524kPa)"));
    QCOMPARE(Form().DB->text(), QStringLiteral("25.00"));
    QCOMPARE(Form().RH->text(), QStringLiteral("50.00"));
    QCOMPARE(Form().SH->text(), QStringLiteral("0.01203"));
  }

  // A pressure or altitude is judged whole on Apply: a text outside the range (whose prefix was
  // accepted on the way, 5000 m of 50000) is refused under its box, in the language in force,
  // and the pressure in force stays. All through real keys.
  void aPressureOrAltitudeOutsideTheRangeIsRefusedWhole_data() {
    QTest::addColumn<int>("language");  // a row of the language list; -1: as started
    QTest::addColumn<int>("tabs");      // from the first unit: 4 to the altitude, 5 the pressure
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    // One message is shared by the three altitude rows. It is compared as the whole label text.
    const QString altitude = QStringLiteral("Altitude must be -1449 m to 7185 m");
    QTest::newRow("altitude 50000") << -1 << 4 << "50000" << altitude;
    // The exponent forms are typed key by key like the digits, and both lie far outside the range.
    QTest::newRow("altitude 1e308") << -1 << 4 << "1e308" << altitude;
    QTest::newRow("altitude -1e308") << -1 << 4 << "-1e308" << altitude;
    QTest::newRow("pressure 120.01")
        << -1 << 5 << "120.01" << QStringLiteral("Pressure must be 40.000 kPa to 120.000 kPa");
    QTest::newRow("pressure 30") << -1 << 5 << "30"
                                 << QStringLiteral("Pressure must be 40.000 kPa to 120.000 kPa");
    // This row chooses German before the panel opens, so the refusal must come in German.
    QTest::newRow("German") << 0 << 4 << "50000"
                            << QStringLiteral("Die Höhe muss -1449 m bis 7185 m betragen");
  }

  void aPressureOrAltitudeOutsideTheRangeIsRefusedWhole() {
    QFETCH(int, language);
    QFETCH(int, tabs);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    if (language >= 0) ChooseLanguage(language);
    // The hint and SH are taken before the attempt, so the refused Apply can be shown to leave
    // both untouched.
    const QString hint = Form().TopL->text();
    ShowTheOverviewState();
    const QString shown = Form().SH->text();
    QWindow* window = Form().windowHandle();
    QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
    // Counted from CB1 in the tab order checked above: 4 Tabs reach EAlt, 5 reach EPatm.
    for (int i = 0; i < tabs; ++i) QTest::keyClick(window, Qt::Key_Tab);
    QLineEdit* box = tabs == 4 ? Panel().EAlt : Panel().EPatm;
    QCOMPARE(Form().MainLayout1->focusWidget(), box);
    // Ctrl+A selects the box's text so the keys that follow replace it.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    // Each character is sent as its own key press, so every prefix passes through the box on the
    // way. toLatin1 is enough because the typed texts use only digits, '-', '.' and 'e'.
    for (const QChar c : typed) QTest::keyClick(window, c.toLatin1());
    QCOMPARE(box->text(), typed);
    QTest::keyClick(window, Qt::Key_Return);

    QVERIFY(Panel().isVisible());
    // The note is found by its object name, LRefusal.
    QWidget* note = Panel().findChild<QLabel*>(QStringLiteral("LRefusal"));
    QVERIFY(note != nullptr && note->isVisible());
    QCOMPARE(static_cast<QLabel*>(note)->text(), reason);
    QCOMPARE(box->accessibleDescription(), reason);
    // The note's top edge must be at or below the box's bottom edge, once both are in panel
    // coordinates.
    QVERIFY(note->geometry().top() >= box->mapTo(&Panel(), QPoint(0, box->height())).y());
    QCOMPARE(Form().MainLayout1->focusWidget(), box);
    QCOMPARE(box->selectedText(), typed);  // ready to be typed over
    // 101325 Pa is the pressure in force at start, as the saved file in the Save test also shows.
    QCOMPARE(Form().Core().Units().PressurePa, 101325);
    QCOMPARE(Form().TopL->text(), hint);
    QCOMPARE(Form().SH->text(), shown);

    // Save is refused alike; a key in the box takes the note away, Esc keeps the pressure.
    QTest::mouseClick(Panel().Set_Save, Qt::LeftButton);
    QVERIFY(Panel().isVisible());
    QCOMPARE(ErrorsShown, QStringList());
    QCOMPARE(ReadSettings(), QByteArray());
    // The focus is still in the box, so Backspace edits the text there, which removes the note and
    // its description.
    QTest::keyClick(window, Qt::Key_Backspace);
    QVERIFY(!note->isVisible());
    QCOMPARE(box->accessibleDescription(), QString());
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!Panel().isVisible());
    QCOMPARE(Form().Core().Units().PressurePa, 101325);
  }

  void anAcceptedTextAfterARefusedOneApplies() {
    Click(Form().Set_Button1);
    // 30 kPa lies below the 40 kPa bound, so this Apply is refused and the panel stays open.
    Retype(Panel().EPatm, QStringLiteral("30"));
    Click(Panel().Set_Btn);
    QVERIFY(Panel().isVisible());
    Retype(Panel().EPatm, QStringLiteral("90"));
    // Retyping the pressure rewrites the altitude box too: 90 kPa gives 988 m.
    QCOMPARE(Panel().EAlt->text(), QStringLiteral("988"));
    Click(Panel().Set_Btn);
    QVERIFY(!Panel().isVisible());
    QCOMPARE(Form().Core().Units().PressurePa, 90000);
    QCOMPARE(Form().TopL->text(), QStringLiteral("Input 2 params(90.000kPa)"));
  }

  void thePressureRowFollowsTheUnitsChosen() {
    Click(Form().Set_Button1);
    Panel().CB4->setCurrentIndex(1);  // mmHg
    QCOMPARE(Panel().EPatm->text(), QStringLiteral("760"));
    Panel().CB1->setCurrentIndex(1);  // °F: the altitude in feet
    QCOMPARE(Panel().LAltUnit->text(), QStringLiteral("ft"));
    Retype(Panel().EAlt, QStringLiteral("5249"));
    // 5249 ft is about 1600 m, the altitude of the earlier test. 626 mmHg is its 83.524 kPa,
    // rounded to a whole mmHg.
    QCOMPARE(Panel().EPatm->text(), QStringLiteral("626"));
    Click(Panel().BtnCancel);
    QCOMPARE(Form().Core().Units().PressurePa, 101325);  // Cancel keeps the pressure in force
  }

  void saveKeepsThePressureForTheNextStart() {
    Click(Form().Set_Button1);
    Retype(Panel().EPatm, QStringLiteral("83.4"));
    Click(Panel().Set_Save);
    // The pressure is saved in pascals: 83.4 kPa is written as patm=83400.
    QVERIFY(ReadSettings().contains("\r\npatm=83400\r\n"));
    driver_->Form.reset();
    driver_->Open();
    QCOMPARE(Form().TopL->text(), QStringLiteral("Input 2 params(83.400kPa)"));
    driver_->ShowTheOverviewState();
    // The restarted window solves at the saved pressure. At 83.4 kPa, SH for 25 °C and 50 % shows
    // 0.01205, against 0.01203 at 83.524 kPa.
    QCOMPARE(Form().SH->text(), QStringLiteral("0.01205"));
  }

  void saveWritesTheChoicesInOrderThenExitAddsTheGeometry() {
    Click(Form().Set_Button1);
    Panel().CB3->setCurrentIndex(1);
    Panel().CB7->setCurrentIndex(0);
    Panel().CBstaytop->setChecked(true);
    Click(Panel().Set_Save);
    QVERIFY(!Panel().isVisible());
    // Save writes a UTF-8 byte order mark, the [setting] header and every key in a fixed order,
    // each line ending in CRLF, with a blank line at the end. CB3 at index 1 gives sh=1.
    QCOMPARE(ReadSettings(), QByteArray("\xEF\xBB\xBF[setting]\r\nte=0\r\nah=0\r\nsh=1\r\npr=0\r\n"
                                        "en=0\r\nsv=0\r\nlang=0\r\nstayontop=1\r\n"
                                        "patm=101325\r\nflow=0\r\npower=0\r\n\r\n"));
    // Gives the window a known position and size, so the geometry written when it closes can be
    // compared exactly.
    Form().move(0, 0);
    Form().resize(300, 400);
    // Destroying the window rewrites the file, adding the four pos_ keys after power.
    driver_->Form.reset();
    QCOMPARE(ReadSettings(),
             QByteArray("\xEF\xBB\xBF[setting]\r\nte=0\r\nah=0\r\nsh=1\r\npr=0\r\nen=0\r\nsv=0\r\n"
                        "lang=0\r\nstayontop=1\r\npatm=101325\r\nflow=0\r\npower=0\r\n"
                        "pos_left=0\r\npos_top=0\r\n"
                        "pos_width=300\r\n"
                        "pos_height=400\r\n\r\n"));
    driver_->Open();  // and the next start reads them
    QCOMPARE(Form().Core().Units().SpecificHumidityUnit, UnitOfSpecHumidity::GramsPerKg);
    Click(Form().Set_Button1);
    QCOMPARE(Panel().LBunit1->Text(), QStringLiteral(" Temperatur"));
    QVERIFY(Panel().CBstaytop->isChecked());
    // The stay-on-top flag is taken from the file when the window starts.
    QVERIFY(Form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  }

  void stayOnTopWaitsForApply() {
    // Cancel must not set the flag. The test still expects the check box to show checked when the
    // panel reopens.
    Click(Form().Set_Button1);
    Panel().CBstaytop->setChecked(true);
    Click(Panel().BtnCancel);
    QVERIFY(!Form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    Click(Form().Set_Button1);
    QVERIFY(Panel().CBstaytop->isChecked());
    Click(Panel().Set_Btn);
    QVERIFY(Form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Changing window flags in Qt hides a shown window until it is shown again, so the test checks
    // that Apply leaves the window visible.
    QVERIFY(Form().isVisible());
  }

  void switchesJapaneseGermanEnglishAndRestoresEveryText() {
    // An English snapshot is taken first. After Japanese and German, switching back to English
    // must restore all twelve texts exactly.
    const QStringList english = PanelTexts();
    QCOMPARE(english[3], QStringLiteral(" Atomospheric"));
    ChooseLanguage(5);
    // The Japanese caption holds the ASCII space and an ideographic space. The accessible name
    // drops both.
    QCOMPARE(Panel().LBunit1->Text(), QStringLiteral(" \u3000温度 T"));
    QCOMPARE(Panel().CB1->accessibleName(), QStringLiteral("温度 T"));
    QCOMPARE(Form().TopL->text(), QStringLiteral("\uff12つの状態値を入力(101.325kPa)"));
    ChooseLanguage(0);
    QCOMPARE(Panel().LBunit1->Text(), QStringLiteral(" Temperatur"));
    QCOMPARE(Panel().LBunit4->Text(), QStringLiteral(" Luftdruck"));
    QCOMPARE(Form().ListBoxItem1->Text(), QStringLiteral(" Trockentemperatur[°C]"));
    QCOMPARE(Form().DB->accessibleName(), QStringLiteral("Trockentemperatur[°C]"));
    QCOMPARE(Form().Set_Button1->accessibleName(), QStringLiteral("Gerätekonfiguration"));
    // The panel's controls are named after their rows, in the language in force.
    QCOMPARE(Panel().CB1->accessibleName(), QStringLiteral("Temperatur"));
    QCOMPARE(Panel().EPatm->accessibleName(), QStringLiteral("Luftdruck"));
    QCOMPARE(Panel().EAlt->accessibleName(), QStringLiteral("Höhe"));
    QCOMPARE(Panel().CBstaytop->accessibleName(), QStringLiteral("Immer Vorderansicht"));
    QVERIFY(Form().DB->toolTip().contains(QStringLiteral("Die Temperatur der Luft")));
    QCOMPARE(Form().ListBoxItem1->toolTip(), Form().DB->toolTip());
    // The first entry of LB_txt is translated along with the captions.
    QCOMPARE(Form().LB_txt->item(0)->text(), QStringLiteral("Zwei Eingabeparameter"));
    ChooseLanguage(1);
    QCOMPARE(PanelTexts(), english);
    QCOMPARE(Form().ListBoxItem1->Text(), QStringLiteral(" Dry Bulb Temperature[°C]"));
    QCOMPARE(Form().L_title1->text(), QStringLiteral("Vaporin"));
    QCOMPARE(Panel().L_title2->text(), QStringLiteral("Vaporin"));
    QCOMPARE(Panel().CB7->itemText(6), QStringLiteral("Pусский"));
  }

  void startsInTheSystemsLanguage_data() {
    // Traditional Chinese maps to row 8, Simplified Chinese to 7 and Russian to 6. Portuguese, not
    // in the list, starts at row 1 with the English Save caption.
    QTest::addColumn<QString>("iso");
    QTest::addColumn<QString>("territory");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("saveCaption");
    QTest::newRow("traditional chinese") << "zh"
                                         << "TW" << 8 << "保存";
    QTest::newRow("simplified chinese") << "zh"
                                        << "CN" << 7 << "保存";
    QTest::newRow("russian") << "ru"
                             << "RU" << 6 << "Сохранить";
    QTest::newRow("portuguese") << "pt"
                                << "BR" << 1 << "Save";
  }

  void startsInTheSystemsLanguage() {
    QFETCH(QString, iso);
    QFETCH(QString, territory);
    QFETCH(int, index);
    QFETCH(QString, saveCaption);
    driver_->Form.reset();
    // Only the language and territory fields are set; the two fields between them stay empty.
    driver_->Platform->Language = {iso, QString(), QString(), territory};
    driver_->Open();
    QCOMPARE(Form().Core().Units().LanguageIndex, index);
    // Panel() builds the panel here, before any opening, so its captions come from the start-up
    // language alone.
    QCOMPARE(Panel().Set_Save->text(), saveCaption);
    Click(Form().Set_Button1);
    QCOMPARE(Panel().CB7->currentIndex(), index);
  }

  void aSavedLanguageWinsOverTheSystems() {
    driver_->Form.reset();
    QFile file(SettingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A file holding only the language key, with no byte order mark. Row 5 (Japanese) must still
    // beat the system's German.
    file.write("[setting]\r\nlang=5\r\n");
    file.close();
    driver_->Platform->Language = {QStringLiteral("de"), QString(), QString(), QString()};
    driver_->Open();
    QCOMPARE(Form().Core().Units().LanguageCode, std::string("ja"));
    QCOMPARE(Panel().BtnCancel->text(), QStringLiteral("キャンセル"));
  }

  // A unit position off its list (a hand-edited file) shows as the first unit and is saved as
  // one on the list.
  void aUnitOffItsListShowsAndSavesTheFirstUnit() {
    driver_->Form.reset();
    QFile file(SettingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // te=5 and sh=-1 both lie off their lists. Each must show as index 0 and be saved back as 0.
    file.write("[setting]\r\nte=5\r\nsh=-1\r\n");
    file.close();
    driver_->Open();
    Click(Form().Set_Button1);
    QCOMPARE(Panel().CB1->currentIndex(), 0);
    QCOMPARE(Panel().CB3->currentIndex(), 0);
    Click(Panel().Set_Save);
    const QByteArray saved = ReadSettings();
    QVERIFY2(saved.contains("te=0\r\n") && saved.contains("sh=0\r\n"), saved.constData());
  }

  // Nothing on show changes however often Apply, Save or a language switch runs, once the lock's
  // tick has passed (the panel's focus then commits the full display), in every unit system.
  // 30 °C and 40 % have a dew point of 14.94 °C (58.89 °F, 288.09 K): pw = 0.40 x 4246.0 Pa.
  void applySaveAndLanguageNeverChangeAValueOnShow_data() {
    QTest::addColumn<int>("temperature");  // CB1: °C, °F, K
    QTest::addColumn<int>("others");       // CB2, CB3, CB5, CB6: the unit of each, by index
    QTest::addColumn<int>("language");     // CB7
    QTest::addColumn<QString>("dewPoint");
    // Columns in order: the temperature row, the row for the other units, the language row and the
    // expected dew point.
    QTest::newRow("SI, English") << 0 << 0 << 1 << QStringLiteral("14.94");
    QTest::newRow("IP, German") << 1 << 1 << 0 << QStringLiteral("58.89");
    QTest::newRow("kelvin, Japanese") << 2 << 1 << 5 << QStringLiteral("288.09");
  }

  void applySaveAndLanguageNeverChangeAValueOnShow() {
    QFETCH(int, temperature);
    QFETCH(int, others);
    QFETCH(int, language);
    QFETCH(QString, dewPoint);
    QWindow* window = Form().windowHandle();
    QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
    Panel().CB1->setCurrentIndex(temperature);
    for (QComboBox* list : {Panel().CB2, Panel().CB3, Panel().CB5, Panel().CB6}) {
      // Clamped to each list's last row, because the lists may hold fewer entries than the index
      // asks for.
      list->setCurrentIndex(std::min(others, list->count() - 1));
    }
    Panel().CB7->setCurrentIndex(language);
    QTest::keyClick(window, Qt::Key_Return);
    // 30 °C typed in the unit chosen: 30 × 9/5 + 32 = 86 °F, and 30 + 273.15 = 303.15 K.
    const QString typed = temperature == 0   ? QStringLiteral("30")
                          : temperature == 1 ? QStringLiteral("86")
                                             : QStringLiteral("303.15");
    driver_->Type(Form().DB, typed);
    driver_->Enter(Form().DB);
    driver_->Type(Form().RH, QStringLiteral("40"));
    driver_->Enter(Form().RH);
    QCOMPARE(Form().DP->text(), dewPoint);
    // A snapshot of every box's text, plus the clipboard after Ctrl+Shift+C. A change in any value
    // or in the copied text fails the comparison.
    auto shown = [&] {
      QStringList texts;
      for (QLineEdit* box : Form().Boxes()) texts << box->text();
      QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
      return texts << QGuiApplication::clipboard()->text();
    };
    const QStringList first = shown();
    for (int round = 1; round <= 3; ++round) {
      // Each step waits for the lock's tick first, so the panel's focus commits the full display
      // before Apply, Save or the language switch runs.
      driver_->LetTheTimerTick();
      QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
      QTest::keyClick(window, Qt::Key_Return);
      QCOMPARE(shown(), first);
      driver_->LetTheTimerTick();
      Click(Form().Set_Button1);
      Click(Panel().Set_Save);
      QCOMPARE(shown(), first);
      driver_->LetTheTimerTick();
      // Switches to a different language (German, or English when German is in force) and back,
      // which refreshes every caption twice.
      ChooseLanguage(language == 0 ? 1 : 0);
      driver_->LetTheTimerTick();
      ChooseLanguage(language);
      QCOMPARE(shown(), first);
    }
  }

  // What is in the way of a save: a folder where the file should be, a file the save would grow
  // past what the next start reads, a file the user made read-only.
  void aSaveThatCannotWriteReportsAndKeepsThePanelOpen_data() {
    QTest::addColumn<QByteArray>("file");  // empty: a folder in its place
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("reason");
    // Built to exactly 1048576 bytes: the header, then enough 'x' characters to fill to the size
    // less 2, then the final CRLF. Any save that adds bytes goes past the size.
    QByteArray full("\xEF\xBB\xBF[setting]\r\nte=0\r\n;");
    full += QByteArray(1048576 - full.size() - 2, 'x') + "\r\n";
    QTest::newRow("folder") << QByteArray() << false << QStringLiteral("could not be read");
    QTest::newRow("1 MiB") << full << false << QStringLiteral("would grow past 1048576 bytes");
    QTest::newRow("read-only") << QByteArray("[setting]\r\nte=0\r\n") << true
                               << QStringLiteral("which is read-only");
  }

  void aSaveThatCannotWriteReportsAndKeepsThePanelOpen() {
    QFETCH(QByteArray, file);
    QFETCH(bool, readOnly);
    QFETCH(QString, reason);
    if (file.isEmpty()) {
      // Creates a directory at the settings file's own path.
      QVERIFY(QDir().mkpath(SettingsPath()));
    } else {
      QFile out(SettingsPath());
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write(file);
      out.close();
      // Read permission only, for owner, group and others.
      if (readOnly) out.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    Click(Form().Set_Button1);
    Panel().CB1->setCurrentIndex(1);
    Click(Panel().Set_Save);
    // Exactly one error is reported. It must name the reason and end with a period.
    QCOMPARE(ErrorsShown.size(), 1);
    QVERIFY2(ErrorsShown.front().contains(reason), qPrintable(ErrorsShown.front()));
    QVERIFY(ErrorsShown.front().endsWith(QStringLiteral(".")));
    QVERIFY(Panel().isVisible());
    QCOMPARE(Form().Core().Units().TemperatureUnit,
             UnitOfTemperature::Fahrenheit);  // applied all the same
    QCOMPARE(Form().ListBoxItem1->Text(), QStringLiteral(" Dry Bulb Temperature[°F]"));
    Click(Panel().BtnCancel);
    // The obstacle is removed so the next row starts without a file, and the file must be left
    // unchanged. Write permission is given back before removing it.
    if (file.isEmpty()) {
      QVERIFY(QDir().rmdir(SettingsPath()));
    } else {
      QCOMPARE(ReadSettings(), file);
      QFile(SettingsPath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
      QVERIFY(QFile::remove(SettingsPath()));
    }
    // Cleared because every later row and test expects ErrorsShown to start empty.
    ErrorsShown.clear();
  }
};

VAPORIN_WINDOW_TEST_MAIN(SettingsPanelTest)

#include "settings_panel_test.moc"
