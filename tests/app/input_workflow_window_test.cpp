/*
 * Drives the main window's eight input boxes the way a user does, with key clicks, double clicks,
 * focus events and context menus, and checks the texts, focus, enabled boxes, title-bar label and
 * accessibility text that follow. The window comes from OpenWindowTest through driver_ and Form().
 * Some slots rebuild it with driver_->Form.reset() and driver_->Open() after changing the fake
 * platform or the settings file. Typing and Enter go through WindowDriver, while PressInWindow
 * sends keys to the window handle so that Qt routes them to the focused widget. Many checks hinge
 * on the display lock: after a full result, Core().DisplayLock() holds until LetTheTimerTick runs
 * Timer1, and keys behave differently before and after that.
 */
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <random>

#include "app/main_window.h"
#include "app/unit_panel.h"
#include "i18n/translation_data.h"
#include "tests/app/open_window_test.h"
#include "tests/app/text_fit_check.h"
#include "tests/app/window_driver.h"
#include "tests/app/window_test_main.h"
#include "units/number_text.h"

using namespace vaporin;

// The two-value input driven as a user drives it: keys, Enter, double clicks, focus moves.
class InputWorkflowWindowTest : public OpenWindowTest {
  Q_OBJECT

 private:
  // focusWidget gives the child of MainLayout1 that last took the focus, so the checks hold even
  // while the window itself is not active.
  QWidget* Focused() { return Form().MainLayout1->focusWidget(); }
  static void Type(QLineEdit* box, const QString& text) { WindowDriver::Type(box, text); }
  // Without modifiers Enter moves down the boxes, and with Shift it moves up, as
  // enterMovesDownAndShiftEnterUp checks.
  static void Enter(QLineEdit* box, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    WindowDriver::Enter(box, modifiers);
  }
  void ShowTheOverviewState() { driver_->ShowTheOverviewState(); }
  void LetTheTimerTick() { driver_->LetTheTimerTick(); }

  // A dew point above the dry bulb: no air has the two.
  void EnterARefusedPair() {
    Type(Form().DB, QStringLiteral("25"));
    Enter(Form().DB);
    Type(Form().DP, QStringLiteral("30"));
    Enter(Form().DP);
  }

  // The texts come in Boxes() order, which every expected list below relies on: DB at index 0, RH
  // at 1, DP at 4, ENH at 5, WB at 6 and SV at 7.
  QStringList AllTexts() {
    QStringList texts;
    for (QLineEdit* box : Form().Boxes()) texts << box->text();
    return texts;
  }

 private slots:
  void typingTwoValuesShowsTheWholeState() {
    Type(Form().DB, QStringLiteral("25"));
    Enter(Form().DB);
    QCOMPARE(Focused(), Form().RH);
    Type(Form().RH, QStringLiteral("50"));
    Enter(Form().RH);
    QCOMPARE(AllTexts(), (QStringList{"25.00", "50.00", "11.52", "0.00988", "13.87", "50.30",
                                      "17.89", "0.8582"}));
    // PairCode 1 is what the DB and RH pair yields; the DB with DP pair and the SH with DB pair
    // give 2 in later slots.
    QCOMPARE(Form().Core().PairCode(), 1);
    // The lock is set as soon as the eight texts are shown, and only the timer's tick clears it,
    // after which Timer1 is stopped and the focus rests on Button1.
    QVERIFY(Form().Core().DisplayLock());
    LetTheTimerTick();
    QVERIFY(!Form().Core().DisplayLock());
    QVERIFY(!Form().Timer1->isActive());
    QCOMPARE(Focused(), Form().Button1);
  }

  // Keys as the keyboard sends them: to the window, which hands them to what has the focus.
  void PressInWindow(const QString& keys) {
    // toLatin1 is enough here because only digits are pressed. Sending to the window handle rather
    // than to a box lets Qt deliver each key to whatever holds the focus.
    for (const QChar key : keys) QTest::keyClick(Form().windowHandle(), key.toLatin1());
  }
  void PressInWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Form().windowHandle(), key, modifiers);
  }

  void typingRightAfterStartShowsTheWholeState() {
    // DB holds the focus as soon as the window opens, so keys typed straight away land there.
    QCOMPARE(Focused(), Form().DB);
    PressInWindow(QStringLiteral("25"));
    PressInWindow(Qt::Key_Return);
    PressInWindow(QStringLiteral("50"));
    PressInWindow(Qt::Key_Return);
    QCOMPARE(AllTexts(), (QStringList{"25.00", "50.00", "11.52", "0.00988", "13.87", "50.30",
                                      "17.89", "0.8582"}));
  }

  // After the tick, Ctrl+C leaves the display as it is (index 0 still reads "25.00"), while a
  // plain character clears all eight boxes and starts a new entry in DB.
  void aCharacterAfterAResultStartsANewEntryInTheFirstBox() {
    ShowTheOverviewState();
    LetTheTimerTick();
    QCOMPARE(Focused(), Form().Button1);
    PressInWindow(Qt::Key_C, Qt::ControlModifier);  // commands keep their meaning
    QCOMPARE(AllTexts()[0], QStringLiteral("25.00"));
    PressInWindow(QStringLiteral("3"));
    QCOMPARE(AllTexts(), (QStringList{"3", "", "", "", "", "", "", ""}));
    QCOMPARE(Focused(), Form().DB);
  }

  // SV ends the tab chain, so Tab wraps round to DB and Backtab brings the focus back to SV.
  void tabGoesRoundFromTheLastBoxToTheFirst() {
    Form().SV->setFocus(Qt::MouseFocusReason);
    PressInWindow(Qt::Key_Tab);
    QCOMPARE(Focused(), Form().DB);
    PressInWindow(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Focused(), Form().SV);
  }

  void ctrlShiftCCopiesEveryRow() {
    ShowTheOverviewState();
    PressInWindow(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // value(n) returns an empty string past the end, so a clipboard with too few lines fails the
    // compare instead of crashing. Row 0 is the pressure, and the boxes follow from row 1.
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("Atmospheric pressure\t101.325\tkPa"));
    QCOMPARE(lines.value(1), QStringLiteral("Dry Bulb Temperature\t25.00\t°C"));
    QCOMPARE(lines.value(8), QStringLiteral("Specific Volume\t0.8582\tm³/kg"));
  }

  // The box menu adds "Copy all" to Qt's own entries, all in the language in force: Qt's words
  // come from the translations Qt ships.
  void eachBoxMenuOffersCopyAll_data() {
    // These are indices as written to lang= in the settings file, so English is 1, German 0 and
    // Russian 6, not the order of the rows.
    QTest::addColumn<int>("language");  // as stored
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QString>("copyAll");
    QTest::newRow("English") << 1 << QStringLiteral("&Undo\tCtrl+Z") << QStringLiteral("Copy all");
    QTest::newRow("German") << 0 << QStringLiteral("&Rückgängig\tStrg+Z")
                            << QStringLiteral("Alles kopieren");
    QTest::newRow("Russian") << 6 << QStringLiteral("&Отменить действие\tCtrl+Z")
                             << QStringLiteral("Копировать всё");
  }

  void eachBoxMenuOffersCopyAll() {
    QFETCH(int, language);
    QFETCH(QString, undo);
    QFETCH(QString, copyAll);
    // The window is destroyed before the settings file is written, so that the window built by
    // Open reads the new lang value. The file uses CRLF line ends.
    driver_->Form.reset();
    QFile settings(driver_->Platform->Documents + QStringLiteral("/vaporin.ini"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(QStringLiteral("[setting]\r\nlang=%1\r\n").arg(language).toLatin1());
    settings.close();
    driver_->Open();
    ShowTheOverviewState();
    // The event goes straight to WB. The menu it opens is then looked up among the top-level
    // widgets as the visible QMenu, and the last one found wins.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                              Form().WB->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Form().WB, &request);
    QMenu* menu = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* open = qobject_cast<QMenu*>(window); open != nullptr && open->isVisible()) {
        menu = open;
      }
    }
    QVERIFY(menu != nullptr);
    // Qt's first entry carries its shortcut after a tab. The entry added last is triggered, and
    // the menu is closed before the clipboard is read.
    QCOMPARE(menu->actions().first()->text(), undo);
    QAction* last = menu->actions().last();
    QCOMPARE(last->text(), copyAll);
    last->trigger();
    menu->close();
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("\t25.00\t°C")));
  }

  void aCommaUserSeesAndTypesCommas() {
    driver_->Form.reset();
    // The separator is set before Open so that the rebuilt window takes it. With DB at 25.5
    // instead of 25, SV reads 0,8601 rather than the 0.8582 of the other slots.
    driver_->Platform->Separator = QStringLiteral(",");
    driver_->Open();
    Type(Form().DB, QStringLiteral("25,5"));
    Enter(Form().DB);
    Type(Form().RH, QStringLiteral("50"));
    Enter(Form().RH);
    QCOMPARE(Form().DB->text(), QStringLiteral("25,50"));
    QCOMPARE(Form().SV->text(), QStringLiteral("0,8601"));
  }

  // Type alone commits nothing. A FocusOut caused by window activation or a popup leaves SV empty,
  // and only the Tab reason computes the pair.
  void onlyARealFocusLossCommits() {
    Type(Form().DB, QStringLiteral("25"));
    Type(Form().RH, QStringLiteral("50"));
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
      QFocusEvent away(QEvent::FocusOut, reason);
      QApplication::sendEvent(Form().RH, &away);
      QCOMPARE(Form().SV->text(), QString());
    }
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(Form().RH, &left);
    QCOMPARE(Form().SV->text(), QStringLiteral("0.8582"));
  }

  // A single value gives no display, so VH keeps "8" as typed, with no decimals added.
  void enterMovesDownAndShiftEnterUp() {
    Type(Form().VH, QStringLiteral("8"));
    Enter(Form().VH);
    QCOMPARE(Focused(), Form().SH);
    Enter(Form().SH, Qt::ShiftModifier);
    QCOMPARE(Focused(), Form().VH);
    QCOMPARE(Form().VH->text(), QStringLiteral("8"));  // Enter never reaches the box
  }

  // The letter O makes RH no number. Two filled boxes still move the focus to Button1, but the
  // texts stay as typed and no lock is set.
  void enterWithTwoGroupsOneNotANumberComputesNothing() {
    Type(Form().DB, QStringLiteral("25"));
    Type(Form().RH, QStringLiteral("5O"));
    Enter(Form().RH);
    QCOMPARE(Focused(), Form().Button1);
    QCOMPARE(AllTexts(), (QStringList{"25", "5O", "", "", "", "", "", ""}));
    QVERIFY(!Form().Core().DisplayLock());
  }

  // Blanks count as filled when deciding where the focus goes, but not as a value, so SV stays
  // empty.
  void aBoxOfBlanksIsFilledButNoInput() {
    Type(Form().DB, QStringLiteral("25"));
    Type(Form().RH, QStringLiteral("   "));
    Enter(Form().RH);  // two groups filled: the focus leaves the boxes
    QCOMPARE(Focused(), Form().Button1);
    QCOMPARE(Form().SV->text(), QString());
  }

  // SH alone disables DP, and Enter skips it to ENH. Once DB completes the pair (code 2), both DP
  // and SH are enabled again.
  void aLoneHumidityRatioDisablesTheDewPointUntilTheDisplay() {
    Type(Form().SH, QStringLiteral("0.01"));
    Enter(Form().SH);
    QVERIFY(!Form().DP->isEnabled());
    QCOMPARE(Focused(), Form().ENH);  // the disabled box is skipped
    Type(Form().DB, QStringLiteral("30"));
    Enter(Form().DB);
    QCOMPARE(Form().Core().PairCode(), 2);
    QVERIFY(Form().DP->isEnabled());
    QVERIFY(Form().SH->isEnabled());
  }

  // With DB and DP the pair is coded like SH with DB (2): DP is shown with two decimals and SH
  // gets the solved value.
  void aDewPointWithTheDryBulbIsSolvedAsTheHumidityRatio() {
    Type(Form().DB, QStringLiteral("25"));
    Type(Form().DP, QStringLiteral("10"));
    QVERIFY(Form().SH->isEnabled());
    Enter(Form().DP);
    QCOMPARE(Form().Core().PairCode(), 2);
    QCOMPARE(Form().DP->text(), QStringLiteral("10.00"));
    QCOMPARE(Form().SH->text(), QStringLiteral("0.00763"));
  }

  // ENH with WB computes nothing, so both texts stay as typed and the lock stays off.
  void enthalpyWithWetBulbShowsNothing() {
    Type(Form().ENH, QStringLiteral("38"));
    Type(Form().WB, QStringLiteral("14"));
    Enter(Form().WB);
    QCOMPARE(AllTexts(), (QStringList{"", "", "", "", "", "38", "14", ""}));
    QVERIFY(!Form().Core().DisplayLock());
  }

  // Keys pressed in a box of a full display, sent to the window as the keyboard sends them: after
  // the lock's tick any key without Ctrl clears every box (Enter moves on as well); within the
  // lock, or with Ctrl or Tab, nothing is cleared.
  void keysInAFullDisplay_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("afterTheTick");
    QTest::addColumn<QStringList>("texts");  // empty: the display as it was
    QTest::addColumn<QString>("focus");
    const auto none = static_cast<int>(Qt::NoModifier);
    QTest::newRow("digit starts a new entry")
        << "WB" << int(Qt::Key_3) << none << true << QStringList{"", "", "", "", "", "", "3", ""}
        << "WB";
    // Enter in RH clears every box and still moves on, so the focus lands on VH, the box after RH.
    QTest::newRow("enter clears and moves on")
        << "RH" << int(Qt::Key_Return) << none << true << QStringList(8, QString()) << "VH";
    const QStringList cleared(8, QString());
    QTest::newRow("delete clears")
        << "WB" << int(Qt::Key_Delete) << none << true << cleared << "WB";
    QTest::newRow("left clears") << "WB" << int(Qt::Key_Left) << none << true << cleared << "WB";
    QTest::newRow("shift alone clears")
        << "WB" << int(Qt::Key_Shift) << static_cast<int>(Qt::ShiftModifier) << true << cleared
        << "WB";
    // Escape differs from the other clearing keys in that it also sends the focus back to DB.
    QTest::newRow("escape clears and starts over")
        << "WB" << int(Qt::Key_Escape) << none << true << cleared << "DB";
    QTest::newRow("ctrl alone clears nothing")
        << "WB" << int(Qt::Key_Control) << static_cast<int>(Qt::ControlModifier) << true
        << QStringList() << "WB";
    QTest::newRow("ctrl+c clears nothing")
        << "WB" << int(Qt::Key_C) << static_cast<int>(Qt::ControlModifier) << true << QStringList()
        << "WB";
    QTest::newRow("tab moves without clearing")
        << "DB" << int(Qt::Key_Tab) << none << true << QStringList() << "RH";
    // The box takes the key as any text box does: a digit after the selection-less cursor.
    QTest::newRow("digit within the lock clears nothing")
        << "WB" << int(Qt::Key_7) << none << false
        << QStringList{"25.00", "50.00", "11.52", "0.00988", "13.87", "50.30", "17.897", "0.8582"}
        << "WB";
  }

  void keysInAFullDisplay() {
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, afterTheTick);
    QFETCH(QStringList, texts);
    QFETCH(QString, focus);
    ShowTheOverviewState();
    if (afterTheTick) {
      LetTheTimerTick();
    } else if (!driver_->HoldTheLock()) {
      QSKIP("the lock's tick came before the key on this busy machine");
    }
    // The display is captured before the key, so that rows with an empty texts list compare
    // against it.
    const QStringList shown = AllTexts();
    // Boxes are looked up by objectName, so the box and focus strings in the data rows must match
    // the object names.
    auto* target = Form().MainLayout1->findChild<QLineEdit*>(box);
    target->setFocus(Qt::MouseFocusReason);
    PressInWindow(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(AllTexts(), texts.isEmpty() ? shown : texts);
    QCOMPARE(Focused()->objectName(), focus);
    // In every row, whatever the key did, DP and SH end up enabled.
    QVERIFY(Form().DP->isEnabled() && Form().SH->isEnabled());
  }

  void aDoubleClickInAFullDisplayKeepsOnlyThatBox() {
    ShowTheOverviewState();
    LetTheTimerTick();
    // SH is disabled first so that the check below shows the double click enables it again.
    Form().SH->setEnabled(false);  // as a commit may have left it
    QTest::mouseDClick(Form().DP, Qt::LeftButton);
    // The double-clicked DP keeps its "13.87" at index 4, and the seven other boxes are cleared.
    QCOMPARE(AllTexts(), (QStringList{"", "", "", "", "13.87", "", "", ""}));
    QVERIFY(Form().SH->isEnabled());
  }

  // After a pair that gave no state (dew point above the dry bulb): a third value says that two
  // are taken, Esc clears every box and starts over in the first, and a double click keeps the
  // good value and clears the rest. All by real keys and clicks.
  void aRefusedPairCanBeLeft() {
    // Esc is tried from two places, WB and Button1 where the focus rests. Each round enters the
    // refused pair again from empty boxes.
    EnterARefusedPair();
    QCOMPARE(Form().TopL->text(), QStringLiteral("No air state has these two values"));
    Type(Form().WB, QStringLiteral("20"));
    Enter(Form().WB);
    QCOMPARE(Form().TopL->text(), QStringLiteral("Enter two values only (Esc clears all)"));
    QTest::keyClick(Form().WB, Qt::Key_Escape);
    QCOMPARE(AllTexts(), (QStringList{"", "", "", "", "", "", "", ""}));
    QCOMPARE(Focused(), Form().DB);

    EnterARefusedPair();
    QCOMPARE(Focused(), Form().Button1);
    QTest::keyClick(Form().Button1, Qt::Key_Escape);  // from where the focus rests
    QCOMPARE(AllTexts(), (QStringList{"", "", "", "", "", "", "", ""}));
    QCOMPARE(Focused(), Form().DB);

    EnterARefusedPair();
    QTest::mouseDClick(Form().DB, Qt::LeftButton);
    QCOMPARE(AllTexts(), (QStringList{"25", "", "", "", "", "", "", ""}));
  }

  // Where the focus rests after a pair, a screen reader hears the result, or why there is none;
  // the boxes' descriptions are plain text.
  void screenReadersHearTheResultAndTheReason() {
    ShowTheOverviewState();
    QCOMPARE(Focused(), Form().Button1);
    QAccessibleInterface* target = QAccessible::queryAccessibleInterface(Form().Button1);
    // The accessible name carries the result of the two values given, and the description lists
    // every row, pressure first.
    QCOMPARE(target->text(QAccessible::Name), QStringLiteral("Result: 25.00 °C, 50.00 %"));
    QVERIFY2(target->text(QAccessible::Description)
                 .startsWith(QStringLiteral("Atmospheric pressure 101.325 kPa; Dry Bulb "
                                            "Temperature 25.00 °C; Relative Humidity 50.00 %;")),
             qPrintable(target->text(QAccessible::Description)));
    QVERIFY(target->text(QAccessible::Description).endsWith(QStringLiteral("0.8582 m³/kg")));
    for (QLineEdit* box : Form().Boxes()) {
      const QString description =
          QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
      // No '<' in any box description means no rich-text markup reaches a screen reader.
      QVERIFY2(!description.isEmpty() && !description.contains(QLatin1Char('<')),
               qPrintable(description));
    }
    // Releasing the lock first lets the next typing start a new entry rather than edit the shown
    // display, as keysInAFullDisplay shows.
    LetTheTimerTick();
    EnterARefusedPair();
    QCOMPARE(Focused(), Form().Button1);
    QCOMPARE(target->text(QAccessible::Name), QStringLiteral("No air state has these two values"));
  }

  // Before any display, a double click is no request to keep one box, so the typed text stays.
  void aDoubleClickWhileEnteringChangesNothing() {
    Type(Form().DB, QStringLiteral("25"));
    QTest::mouseDClick(Form().DB, Qt::LeftButton);
    QCOMPARE(Form().DB->text(), QStringLiteral("25"));
  }

  // Two values that give no state: the title bar says why instead of the hint, screen readers
  // read it from the label, and the next key brings the hint back.
  void aReasonShowsUntilTheNextKey_data() {
    // first and second are object names looked up under MainLayout1. reason is the exact text TopL
    // must show.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("secondText");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no air state") << "DB"
                                  << "25"
                                  << "WB"
                                  << "30"
                                  << "No air state has these two values";
    QTest::newRow("enthalpy with wet bulb") << "ENH"
                                            << "50"
                                            << "WB"
                                            << "20"
                                            << "Enthalpy and wet bulb do not fix a state";
    QTest::newRow("relative humidity") << "DB"
                                       << "25"
                                       << "RH"
                                       << "150"
                                       << "Relative humidity must be 0 to 100 %";
    QTest::newRow("outside the calculation") << "DB"
                                             << "95"
                                             << "DP"
                                             << "92"
                                             << "Outside the range of the calculation";
  }
  void aReasonShowsUntilTheNextKey() {
    QFETCH(QString, first);
    QFETCH(QString, firstText);
    QFETCH(QString, second);
    QFETCH(QString, secondText);
    QFETCH(QString, reason);
    // The hint is read before any input so it can be compared after the first value (unchanged)
    // and after Backspace (restored).
    const QString hint = Form().TopL->text();
    auto* firstBox = Form().MainLayout1->findChild<QLineEdit*>(first);
    auto* secondBox = Form().MainLayout1->findChild<QLineEdit*>(second);
    Type(firstBox, firstText);
    Enter(firstBox);
    QCOMPARE(Form().TopL->text(), hint);
    Type(secondBox, secondText);
    Enter(secondBox);
    QCOMPARE(Form().TopL->text(), reason);
    QCOMPARE(QAccessible::queryAccessibleInterface(Form().TopL)->text(QAccessible::Name), reason);
    QCOMPARE(firstBox->text(), firstText);
    QCOMPARE(secondBox->text(), secondText);
    QVERIFY(!Form().Core().DisplayLock());
    QTest::keyClick(Focused(), Qt::Key_Backspace);
    QCOMPARE(Form().TopL->text(), hint);
  }

  // Each reason whole in the title bar, in every language.
  void everyReasonFitsTheTitleBar() {
    // Each pair names its boxes by EditBox and its expected reason by TextId. The expected text is
    // read from TranslationRows through FindLanguage(language)->Column, so the test follows the
    // translation table.
    const struct {
      EditBox First, Second;
      const char *FirstText, *SecondText;
      TextId Reason;
    } pairs[] = {
        {EditBox::DB, EditBox::WB, "25", "30", TextId::NoAirState},
        {EditBox::ENH, EditBox::WB, "50", "20", TextId::EnthalpyWetBulbNoState},
        {EditBox::DB, EditBox::RH, "25", "150", TextId::RelativeHumidityRange},
        {EditBox::DB, EditBox::DP, "95", "92", TextId::OutsideCalculationRange},
    };
    // Every language index is set through the panel: Set_Button1 opens it, CB7 picks the language
    // and Set_Btn applies it before the pairs are entered.
    for (int language = 0; language < static_cast<int>(LanguageCount); ++language) {
      QTest::mouseClick(Form().Set_Button1, Qt::LeftButton);
      Form().Panel_Con->CB7->setCurrentIndex(language);
      QTest::mouseClick(Form().Panel_Con->Set_Btn, Qt::LeftButton);
      for (const auto& pair : pairs) {
        Type(Form().Box(pair.First), QString::fromUtf8(pair.FirstText));
        Enter(Form().Box(pair.First));
        Type(Form().Box(pair.Second), QString::fromUtf8(pair.SecondText));
        Enter(Form().Box(pair.Second));
        const QLabel* hint = Form().TopL;
        const std::string_view reason =
            TranslationRows[static_cast<size_t>(pair.Reason)][FindLanguage(language)->Column];
        QCOMPARE(hint->text(), QString::fromUtf8(reason.data(), reason.size()));
        // LabelFits checks the reason against the width of TopL's parent, which is the room the
        // title bar gives it.
        QVERIFY2(LabelFits(hint, hint->parentWidget()->width()), qPrintable(hint->text()));
        // The boxes are cleared so that the next pair's first value is not taken as a third value.
        for (QLineEdit* box : Form().Boxes()) box->clear();
      }
    }
  }

  void aReasonGoesWithAClickOrAResult() {
    const QString hint = Form().TopL->text();
    Type(Form().DB, QStringLiteral("25"));
    Enter(Form().DB);
    Type(Form().WB, QStringLiteral("30"));
    Enter(Form().WB);
    QVERIFY(Form().TopL->text() != hint);
    // A click on SV brings the hint back. Enter in SV then brings the reason back, because DB and
    // WB still hold the refused pair.
    QTest::mouseClick(Form().SV, Qt::LeftButton);
    QCOMPARE(Form().TopL->text(), hint);
    Enter(Form().SV);
    QVERIFY(Form().TopL->text() != hint);
    // A click on the window's background, away from every control.
    QTest::mouseClick(&Form(), Qt::LeftButton, Qt::NoModifier, QPoint(2, Form().height() - 2));
    QCOMPARE(Form().TopL->text(), hint);
  }

  // Random keys, clicks and focus moves: no crash, no hang, and every display shows eight
  // numbers. Keys go to the box that has the focus, so that a display, which only a focus move
  // causes, is checked before any key can edit it.
  void monkeyNeverBreaksTheDisplay() {
    // The fixed seed makes every run press the same keys in the same order. Repeating digits in
    // characters makes them likelier than the separators and letters.
    std::mt19937 random(7);
    const QString characters = QStringLiteral("0123456789012345678.-e ,x");
    const auto boxes = Form().Boxes();
    std::uniform_int_distribution<int> action(0, 99);
    std::uniform_int_distribution<size_t> anyBox(0, boxes.size() - 1);
    std::uniform_int_distribution<qsizetype> anyCharacter(0, characters.size() - 1);
    int displays = 0;
    // Out of each hundred, the action bands are: 20 single characters, 25 numbers, 20 Enters (the
    // last 5 with Shift), 3 Backspaces, 4 select-all-and-delete, 6 double clicks, 7 moves to
    // Button1, 5 Ctrl+C, 9 focus moves, and 1 tick.
    for (int step = 0; step < 8000; ++step) {
      QLineEdit* box = boxes[anyBox(random)];
      const int a = action(random);
      auto* focused = qobject_cast<QLineEdit*>(Focused());
      if (a < 20) {
        if (focused != nullptr)
          QTest::keyClicks(focused, QString(characters[anyCharacter(random)]));
      } else if (a < 45) {
        // anyBox gives 0 to 7, so the number typed runs from 1 (0*7+1) to 50 (7*7+1).
        if (focused != nullptr) QTest::keyClicks(focused, QString::number(anyBox(random) * 7 + 1));
      } else if (a < 65) {
        if (focused != nullptr) Enter(focused, a < 60 ? Qt::NoModifier : Qt::ShiftModifier);
      } else if (a < 68) {
        if (focused != nullptr) QTest::keyClick(focused, Qt::Key_Backspace);
      } else if (a < 72) {
        if (focused != nullptr) {
          QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
          QTest::keyClick(focused, Qt::Key_Delete);
        }
      } else if (a < 78) {
        QTest::mouseDClick(box, Qt::LeftButton);
      } else if (a < 85) {
        Form().Button1->setFocus(Qt::MouseFocusReason);
      } else if (a < 90) {
        if (focused != nullptr) QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
      } else if (a < 99) {
        box->setFocus(Qt::MouseFocusReason);
      } else if (Form().Timer1->isActive()) {
        LetTheTimerTick();
      }
      // After any step that leaves a display, each box must read as a number with "." as
      // separator. The tick then releases the lock so the next step starts after it.
      if (Form().Core().DisplayLock()) {
        ++displays;
        for (QLineEdit* shown : boxes) {
          QVERIFY2(IsNumberText(shown->text().toStdString(), "."),
                   qPrintable(shown->objectName() + ": " + shown->text()));
        }
        LetTheTimerTick();
      }
    }
    // Fewer than ten displays in 8000 steps would mean the random input rarely reached a result,
    // so the display checks above would prove little.
    QVERIFY(displays >= 10);
  }
};

// The class is declared in this .cpp file, so its Q_OBJECT code comes from the moc file included
// after the macro.
VAPORIN_WINDOW_TEST_MAIN(InputWorkflowWindowTest)

#include "input_workflow_window_test.moc"
