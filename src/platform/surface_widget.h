// The visible drawing surface: a widget showing a Surface. Code draws into
// the surface and asks for a refresh; the paint event only copies the image.
#pragma once

#include <QWidget>

#include "platform/surface.h"

namespace quill {

class SurfaceWidget : public QWidget {
  Q_OBJECT

 public:
  explicit SurfaceWidget(QWidget* parent = nullptr);

  Surface& surface() { return surface_; }
  const Surface& surface() const { return surface_; }

  // Sizes the widget and its surface together (the surface keeps its picture).
  void SetSurfaceSize(int width, int height);
  // Shows what the surface holds now.
  void Refresh() { update(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Surface surface_;
};

}  // namespace quill
