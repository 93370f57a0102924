#pragma once

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/main_window.h"
#include "tests/app/fake_platform.h"
#include "tests/app/test_timeouts.h"

namespace vaporin {

// The real window on a fake machine, driven as a user drives it. The window goes before the
// machine it uses.
struct WindowDriver {
  std::unique_ptr<FakePlatform> Platform = std::make_unique<FakePlatform>();
  std::unique_ptr<TForm1> Form;

  // Shows the window, waits until it is exposed, and lets its start-up tick pass.
  void Open() {
    Form = std::make_unique<TForm1>(*Platform);
    Form->show();
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get(), WindowTestTimeoutMs));
    LetTheTimerTick();
  }

  static void Type(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box, text);
  }

  static void Enter(QLineEdit* box, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(box, Qt::Key_Return, modifiers);
  }

  // 25 °C and 50 % as the user types them; the display is locked for 100 ms afterwards.
  void ShowTheOverviewState() {
    Type(Form->DB, QStringLiteral("25"));
    Enter(Form->DB);
    Type(Form->RH, QStringLiteral("50"));
    Enter(Form->RH);
  }

  // The lock's 100 ms, passed without waiting: the timer's tick now, or, where an event loop on a
  // busy machine let it come already (a window waited for, a dialog), only the check that it did.
  void LetTheTimerTick() {
    if (Form->Timer1->isActive() || lockHeld_) {
      QCOMPARE(Form->Timer1->interval(), 100);
      lockHeld_ = false;
      Form->Timer1Timer();
      return;
    }
    QVERIFY(!Form->Core().DisplayLock());
  }

  // Keeps the lock of the display just made until LetTheTimerTick, whatever the event loop does
  // meanwhile. False where the tick has come already: the caller then skips what it meant to try
  // within the lock.
  [[nodiscard]] bool HoldTheLock() {
    if (!Form->Timer1->isActive()) return false;
    Form->Timer1->stop();
    lockHeld_ = Form->Core().DisplayLock();
    return lockHeld_;
  }

 private:
  bool lockHeld_ = false;
};

}  // namespace vaporin
