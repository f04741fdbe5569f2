// Small pieces the Configure pages share: numeric boxes, flags of check
// boxes, and the refusal of a change while a long search runs.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/controls.h"

class QWidget;

namespace quill {

// A check box's state as a setting flag: -1 ticked, 0 clear.
inline std::int32_t FlagOf(const CheckBox& box) { return box.Value() ? -1 : 0; }

// The leading number of a box's text as a whole number (0 when there is none).
std::int32_t WholeNumberOf(const TextBox& box);

// A text box for whole numbers (or `decimals` places): focusing it selects
// its whole text, and typed keys go through the numeric key filter.
void MakeNumericBox(TextBox& box, int decimals = 0, bool allow_negative = false);

// A label at its place on a page (pixels).
Label* PlacedLabel(const QString& caption, QWidget* parent, int left, int top, int width, int height = 17,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// The colour of a control's caption (a colour word 0x00BBGGRR).
void SetTextColor(QWidget& control, std::int32_t color);

// While a search runs, a user's tick or untick is taken back, quietly, and
// true is returned: the handler must then do nothing.
bool UndoTickDuringSearch(CheckBox& box);

// The same for a text box: while a search runs its text goes back to the
// last one its handler took, and true is returned. Otherwise the text
// becomes the one taken, and false is returned.
bool UndoTextDuringSearch(TextBox& box);

}  // namespace quill
