/*
 * Shows a Surface in a widget, copying just the exposed rectangle at each paint.
 */
#include "platform/surface_widget.h"

#include <QPaintEvent>
#include <QPainter>

namespace quill {

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent) {
  // Stops Qt erasing the background before each paint, which the image covers anyway.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceWidget::SetSurfaceSize(int width, int height) {
  surface_.Resize(width, height);
  resize(surface_.Width(), surface_.Height());
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), surface_.Image(), event->rect());
}

}  // namespace quill
