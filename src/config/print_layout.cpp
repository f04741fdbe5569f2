#include "config/print_layout.h"

#include <climits>
#include <cmath>

#include "engine/util.h"

namespace quill {
namespace {

// List index 0..6 of the games-per-page box, then the solution pages.
constexpr PageLayout kLayouts[] = {
    {1, 1, 1, 0.7, true},   {2, 1, 2, 0.4, false},  {3, 1, 3, 0.28, false}, {4, 2, 2, 0.4, true},
    {6, 2, 3, 0.35, true},  {8, 2, 4, 0.22, false}, {12, 3, 4, 0.22, false},
};
constexpr PageLayout kSolutions = {24, 4, 6, 0.15, false};

// Rounded to a whole pixel; a page extent that is not a number or does not fit
// a pixel count gives no pixels rather than an undefined conversion.
int Pixels(double x) {
  if (!std::isfinite(x) || std::fabs(x) > INT_MAX / 4) return 0;
  return RoundToInt(x);
}

}  // namespace

PageLayout PrintLayout(int list_index) {
  constexpr int last = sizeof kLayouts / sizeof kLayouts[0] - 1;
  return kLayouts[list_index >= 0 && list_index <= last ? list_index : last];
}

PageLayout SolutionsLayout() { return kSolutions; }

PageSlots LayOutPage(const PageLayout& layout, double page_width, double page_height) {
  PageSlots slots;
  slots.columns = layout.columns;
  slots.rows = layout.rows;
  slots.side = Pixels(layout.factor * (layout.of_width ? page_width : page_height));
  const double s = slots.side;
  slots.gap_x = Pixels((page_width - layout.columns * s) / (layout.columns + 1));
  slots.gap_y = Pixels((page_height - layout.rows * s) / (layout.rows + 1));
  return slots;
}

}  // namespace quill
