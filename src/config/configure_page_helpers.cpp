/*
 * Remembers on each numeric box the text last accepted: MakeNumericBox seeds it, and
 * UndoTextDuringSearch renews it or, during a search, writes it back. The other functions convert,
 * place and colour controls.
 */
#include "config/configure_page_helpers.h"

#include <QPalette>
#include <QSignalBlocker>
#include <QVariant>

#include "config/configure.h"
#include "engine/util.h"
#include "platform/units.h"
#include "window/window_helpers.h"

namespace quill {
namespace {

// The text a box's handler last took, kept on the box itself.
constexpr const char* kTakenText = "takenText";

}  // namespace

std::int32_t WholeNumberOf(const TextBox& box) { return RoundToInt(box.Number()); }

void MakeNumericBox(TextBox& box, int decimals, bool allow_negative) {
  // Seeded here so that a change refused before any was accepted still has a text to return to.
  box.setProperty(kTakenText, box.text());
  box.GotFocus = [&box] { box.setSelection(0, static_cast<int>(box.text().size())); };
  box.KeyPress = [&box, decimals, allow_negative](char16_t& key) {
    FilterNumericKey(box, key, decimals, allow_negative);
  };
}

Label* PlacedLabel(const QString& caption, QWidget* parent, int left, int top, int width, int height,
                   Qt::Alignment alignment) {
  auto* label = new Label(caption, parent, alignment);
  Place(*label, left, top, width, height);
  return label;
}

void SetTextColor(QWidget& control, std::int32_t color) {
  QPalette palette = control.palette();
  // Qt widgets draw their text from different palette roles, so all three are set.
  palette.setColor(QPalette::WindowText, ToQColor(color));
  palette.setColor(QPalette::ButtonText, ToQColor(color));
  palette.setColor(QPalette::Text, ToQColor(color));
  control.setPalette(palette);
}

bool UndoTickDuringSearch(CheckBox& box) {
  if (!frmConfigure::SearchRunning()) return false;
  // Blocks the box's signals until return, since setChecked would otherwise emit toggled for the
  // flip back.
  const QSignalBlocker quiet(&box);
  box.setChecked(!box.isChecked());
  return true;
}

bool UndoTextDuringSearch(TextBox& box) {
  if (!frmConfigure::SearchRunning()) {
    // With "4" taken here, an edit to "45" during a search goes back to "4".
    box.setProperty(kTakenText, box.text());
    return false;
  }
  const QSignalBlocker quiet(&box);
  box.SetText(box.property(kTakenText).toString());
  return true;
}

}  // namespace quill
