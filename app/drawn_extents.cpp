#include "app/drawn_extents.h"

#include <QAccessible>
#include <QWidget>

#include "app/scaled_view.h"

namespace vaporin {
namespace {

// Qt's own side of the widget in every respect but its extents.
class DrawnAccessible final : public QAccessibleInterface {
 public:
  explicit DrawnAccessible(QAccessibleInterface* qts) : qts_(qts) {}

  bool isValid() const override { return qts_->isValid(); }
  QObject* object() const override { return qts_->object(); }
  QWindow* window() const override { return qts_->window(); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return qts_->relations(match);
  }
  QAccessibleInterface* focusChild() const override { return qts_->focusChild(); }
  QAccessibleInterface* childAt(int x, int y) const override { return qts_->childAt(x, y); }
  QAccessibleInterface* parent() const override { return qts_->parent(); }
  QAccessibleInterface* child(int index) const override { return qts_->child(index); }
  int childCount() const override { return qts_->childCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return qts_->indexOfChild(child);
  }
  QString text(QAccessible::Text kind) const override { return qts_->text(kind); }
  void setText(QAccessible::Text kind, const QString& text) override { qts_->setText(kind, text); }
  QRect rect() const override { return DrawnRect(static_cast<QWidget*>(qts_->object())); }
  QAccessible::Role role() const override { return qts_->role(); }
  QAccessible::State state() const override { return qts_->state(); }
  QColor foregroundColor() const override { return qts_->foregroundColor(); }
  QColor backgroundColor() const override { return qts_->backgroundColor(); }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return qts_->interface_cast(type);
  }

 private:
  // Owned by Qt's cache, which keeps it until the program ends.
  QAccessibleInterface* qts_;
};

bool askingQt = false;

// Installed after Qt's own factory, so asked first. Qt's own side is made by asking again with
// this one silent; Qt's cache then holds both, the widget leading to this one, and keeps Qt's
// until the program ends. Every widget is given one: whether a widget is drawn by a view is
// known only once it is built, and a screen reader may ask while it is being built.
QAccessibleInterface* DrawnFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (askingQt || widget == nullptr) return nullptr;
  askingQt = true;
  QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(object);
  askingQt = false;
  return qts != nullptr ? new DrawnAccessible(qts) : nullptr;
}

}  // namespace

void ReportDrawnExtents() { QAccessible::installFactory(DrawnFactory); }

}  // namespace vaporin
