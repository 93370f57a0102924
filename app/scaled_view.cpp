/*
 * Shows a single widget through a proxy in the view's own scene, scaled by one factor so that
 * content laid out at a reference size fits the view's exact, possibly fractional, size.
 * SetReferenceSize fixes the scene rectangle and the content's size, SetContent embeds the widget,
 * and SetScaledGeometry or a resize sets the target size; every one of these recomputes the
 * transform in UpdateScale. The free functions map a widget inside such embedded content to screen
 * coordinates through the view's transform, and choose a parent and a font for popups so that they
 * appear at the scaled place and size.
 */
#include "app/scaled_view.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QResizeEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/accessible_tree.h"

namespace vaporin {

ScaledView::ScaledView(QWidget* parent) : QGraphicsView(parent) {
  setScene(new QGraphicsScene(this));
  setFrameShape(QFrame::NoFrame);
  // Scaled down to fit, the content never needs scrolling.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Scaled by one factor, the content leaves space on one axis: it sits in the middle.
  setAlignment(Qt::AlignCenter);
  setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                 QPainter::SmoothPixmapTransform);
  setBackgroundRole(QPalette::Window);
}

void ScaledView::SetReferenceSize(const QSize& size) {
  referenceSize_ = size;
  scene()->setSceneRect(0, 0, size.width(), size.height());
  // The content stays at the reference size, and the view's transform does all the scaling.
  if (proxy_ != nullptr) proxy_->widget()->resize(size);
  UpdateScale();
}

void ScaledView::SetContent(QWidget* content) {
  // A widget added to a scene must have no parent.
  content->setParent(nullptr);
  proxy_ = scene()->addWidget(content);
  // The space beside the content is the content's own background.
  setBackgroundBrush(content->palette().color(QPalette::Window));
  ExposeContentOf(this, content);
  if (!referenceSize_.isEmpty()) content->resize(referenceSize_);
  UpdateScale();
}

QWidget* ScaledView::Content() const { return proxy_ != nullptr ? proxy_->widget() : nullptr; }

void ScaledView::SetScaledGeometry(float left, float top, float width, float height) {
  // The fractional size is kept for the factor, while the widget's position is rounded and its
  // size rounded up, e.g. a width of 200.4 gives a 201 px widget scaled for 200.4.
  exactSize_ = QSizeF(width, height);
  setGeometry(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
              static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
  UpdateScale();
}

void ScaledView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  // A size set by a layout rather than SetScaledGeometry is taken as it is.
  if (std::ceil(exactSize_.width()) != event->size().width() ||
      std::ceil(exactSize_.height()) != event->size().height()) {
    exactSize_ = event->size();
  }
  UpdateScale();
}

// Ignored, so the wheel goes to the parent and never scrolls the content.
void ScaledView::wheelEvent(QWheelEvent* event) { event->ignore(); }

QPoint ScreenPoint(const QWidget* widget, const QPoint& point, QGraphicsView** view) {
  const QWidget* top = widget;
  while (top->parentWidget() != nullptr) top = top->parentWidget();
  QGraphicsProxyWidget* proxy = top->graphicsProxyWidget();
  QGraphicsView* shownBy =
      proxy != nullptr && proxy->scene() != nullptr && !proxy->scene()->views().isEmpty()
          ? proxy->scene()->views().front()
          : nullptr;
  if (view != nullptr) *view = shownBy;
  // Not embedded in a scene, or the scene has no view: the ordinary mapping.
  if (shownBy == nullptr) return widget->mapToGlobal(point);
  const QPointF inScene = proxy->mapToScene(QPointF(widget->mapTo(top, point)));
  // Widget to top widget, then through the proxy into the scene, then through the view's transform
  // to the screen.
  return shownBy->viewport()->mapToGlobal(shownBy->mapFromScene(inScene));
}

QRect DrawnRect(const QWidget* widget) {
  // A hidden widget has no drawn rectangle.
  if (!widget->isVisible()) return QRect();
  const QPoint topLeft = ScreenPoint(widget, QPoint(0, 0));
  const QPoint bottomRight = ScreenPoint(widget, QPoint(widget->width(), widget->height()));
  // Sized from the two mapped corners, so the rectangle has the scaled size on screen.
  return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

QWidget* PopupParentFor(const QWidget* widget) {
  QGraphicsView* view = nullptr;
  ScreenPoint(widget, QPoint(), &view);
  // An embedded widget's popup goes to the view's window; any other widget is its own popup's
  // parent.
  return view != nullptr ? view->window() : const_cast<QWidget*>(widget);
}

QFont PopupFontFor(const QWidget* widget) {
  QGraphicsView* view = nullptr;
  ScreenPoint(widget, QPoint(), &view);
  QFont font = widget->font();
  // Only a font sized in pixels is scaled, by the vertical factor, never below 1 px; e.g. 12 px at
  // a factor of 1.5 gives 18 px. A font sized in points is left unchanged.
  if (view != nullptr && font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * view->transform().m22())));
  }
  return font;
}

void ScaledView::UpdateScale() {
  // Without both sizes the transform is left as it was, which also avoids dividing by zero.
  if (referenceSize_.isEmpty() || exactSize_.isEmpty()) return;
  // One factor for both axes, so that letters and the gear keep their shapes; the smaller one,
  // so that the whole content stays in view.
  const double factor = std::min(exactSize_.width() / referenceSize_.width(),
                                 exactSize_.height() / referenceSize_.height());
  setTransform(QTransform::fromScale(factor, factor));
}

}  // namespace vaporin
