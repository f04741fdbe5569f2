// What the Grid, Colors and Preset Grids pages share: the board style as one
// value (the settings SetDefaultBoardStyle writes, in its order), the eight
// preset styles, and a small
// hook that hands a widget's events to a page handler.
#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>

class QEvent;

namespace quill {

// Colors 0..11, the three textures, the three cell bevels, PrimGridThick,
// Grid3DPrim, SecGridThick, Grid3DSec, ExtBorderThick.
inline constexpr int BoardStyleSize = 23;
using BoardStyle = std::array<std::int32_t, BoardStyleSize>;

BoardStyle CurrentBoardStyle();
void SetBoardStyle(const BoardStyle& style);

inline constexpr int BoardStylePresetCount = 8;
// Sets the settings of preset 0..7 (2 is the default style); any other index does nothing.
void ApplyBoardStylePreset(int preset);

// Passes every event of `target` to `filter` first; the filter returns true
// when it has taken the event. Lives as long as the target.
class EventHook : public QObject {
 public:
  EventHook(QObject& target, std::function<bool(QEvent&)> filter);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool(QEvent&)> filter_;
};

}  // namespace quill
