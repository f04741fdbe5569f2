/*
 * Reads, writes and replaces the board's look as one flat array of values. The settings table is
 * the only store: its entries in the BoardStyle group, taken in table order, match the array slots
 * by position. A preset is flattened into that same order and then written through to the live
 * settings. A small Qt event filter that hands events to a callback is also defined here.
 */
#include "config/board_style.h"

#include "game/settings.h"

namespace quill {
namespace {

// The presets other than 2, in the order of BoardStyle; each row of three
// cell bevels holds one flag for all three.
constexpr std::int32_t kOff = 0, kOn = -1;
struct Preset {
  std::int32_t colors[12];
  std::int32_t given_texture, unknown_texture, grid_texture;
  std::int32_t cells3d;
  std::int32_t prim, prim3d, sec, sec3d, border;
};
// Row 2 stays as a placeholder so that a preset number indexes the table directly.
constexpr Preset kPresets[BoardStylePresetCount] = {
    {{0xFA7578, 0xFFFFFF, 0xC486FE, 0xF7F4F6, 0x000000, 0x000000, 0x5D5D5D, 0xBB6700, 0x04FB03, 0x46BB00,
      0x0000FF, 0xFFC789},
     4, 0, 0, kOn, 8, kOff, 1, kOff, 10},
    {{0xFFFFFF, 0xFFFFFF, 0xCDCDCD, 0x000000, 0x6E6E6E, 0x000000, 0x000000, 0x888888, 0x00FE00, 0x87FC87,
      0x0000FF, 0xFFC789},
     0, 0, 0, kOff, 4, kOff, 1, kOff, 10},
    {},  // the default style
    {{0x2A262B, 0x2A262B, 0xFF8A03, 0x00FEFE, 0xF6F6F6, 0x77FFFF, 0x77FFFF, 0x6E6E6E, 0x007FFF, 0x0465C7,
      0x0000FF, 0x000000},
     0, 0, 0, kOff, 16, kOn, 6, kOn, 0},
    {{0xBBB9B9, 0xBBB9B9, 0xFFFF77, 0xD30002, 0x000000, 0x5555FF, 0x000000, 0x6E6E6E, 0x00FFFF, 0x00AAAA,
      0x0000FF, 0xCC6E03},
     9, 9, 8, kOn, 16, kOn, 0, kOn, 0},
    {{0x000077, 0x66B3FF, 0x4444FF, 0x11FFFF, 0x000000, 0x003C77, 0x004D99, 0x000000, 0xFF4444, 0xFFB355,
      0xFFFFFF, 0xBBBBBB},
     7, 7, 7, kOff, 20, kOn, 6, kOn, 0},
    {{0xFF9411, 0xFFB355, 0xFFFFFF, 0x000000, 0x000000, 0x000000, 0x000000, 0x6E6E6E, 0x00FFFF, 0x00AAAA,
      0x0000FF, 0x838383},
     0, 0, 0, kOn, 14, kOff, 4, kOff, 8},
    {{0xC0C0C0, 0xC0C0C0, 0xFFFF77, 0x000000, 0xEE0000, 0xC0C0C0, 0xC0C0C0, 0x6E6E6E, 0xFF77FF, 0xFF66BE,
      0x0000FF, 0x86004C},
     0, 0, 1, kOn, 12, kOff, 4, kOff, 12},
};

// Slots 0 to 11 take the colors, 12 to 14 the textures, 15 to 17 the one bevel flag three times,
// 18 to 22 the rest. For preset 0, given_texture 4 lands in slot 12, prim 8 in 18 and border 10 in
// 22. This order must follow the settings table.
BoardStyle StyleOf(const Preset& p) {
  BoardStyle s{};
  int k = 0;
  for (std::int32_t c : p.colors) s[k++] = c;
  for (std::int32_t v : {p.given_texture, p.unknown_texture, p.grid_texture, p.cells3d, p.cells3d, p.cells3d, p.prim,
                         p.prim3d, p.sec, p.sec3d, p.border})
    s[k++] = v;
  return s;
}

template <typename F>
void ForEachStyleSetting(F&& f) {
  // k advances only on settings of the group, and the bound keeps it inside the array. The
  // callback gets a reference to the live value, so it can read or assign it.
  int k = 0;
  for (const IntSetting& setting : IntSettings())
    if (setting.group == SettingGroup::BoardStyle && k < BoardStyleSize) f(k++, *setting.value);
}

}  // namespace

BoardStyle CurrentBoardStyle() {
  BoardStyle style{};
  ForEachStyleSetting([&](int k, std::int32_t& value) { style[k] = value; });
  return style;
}

void SetBoardStyle(const BoardStyle& style) {
  ForEachStyleSetting([&](int k, std::int32_t& value) { value = style[k]; });
}

void ApplyBoardStylePreset(int preset) {
  if (preset < 0 || preset >= BoardStylePresetCount) return;
  // The table row for 2 is all zeros, so applying it would blank every style value.
  if (preset == 2) {
    SetDefaultBoardStyle();
    return;
  }
  SetBoardStyle(StyleOf(kPresets[preset]));
}

// The target becomes the parent and deletes the hook with itself, so whatever the filter captures
// must stay valid that long.
EventHook::EventHook(QObject& target, std::function<bool(QEvent&)> filter)
    : QObject(&target), filter_(std::move(filter)) {
  target.installEventFilter(this);
}

// Returning true stops the event from reaching the target; an empty filter lets everything pass.
bool EventHook::eventFilter(QObject*, QEvent* event) { return filter_ && filter_(*event); }

}  // namespace quill
