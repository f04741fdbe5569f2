// Table-driven cases for the technique routines of the shape
// (mode, changed, size): which cells a find targets, what mode 0 leaves in
// them, and the texts, highlights and selection of modes 2 to 5. The test
// bodies live in technique_cases.cpp; each technique's test file instantiates
// FindTest and TextTest with its own table.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/grid.h"
#include "engine/options.h"
#include "engine/technique.h"

namespace quill::testing {

// The grid tables, the start values of the cell names ([A1] .. [J9]),
// IncludeSingles off and no text.
inline void ResetForTechniqueTest() {
  InitGridModel();
  ColumnFormat = 1;
  RowFormat = 0;
  CoordSeparator = 0;
  CoordBrackets = 3;
  CoordRowFirst = 0;
  IncludeSingles = 0;
  Msg.clear();
  MsgTitle.clear();
}

using SizedRoutine = void (*)(int mode, std::int32_t& changed, int size);

// One find (or none) on a pencil-mark fixture (marks.h notation).
struct FindCase {
  const char* name;
  SizedRoutine routine;
  int size;
  int include_singles;
  std::vector<const char*> marks;
  const char* alerts;  // the cells mode 1 marks, in cell order; mode 0 changes exactly these
  const char* after;   // some cells after mode 0, as "A1:35 A2:35"
};

// Text left before the call, to tell appending from replacing.
inline constexpr const char* kPreviousMsg = "<previous>";
inline constexpr const char* kPreviousTitle = "<title>";

struct TextCase {
  const char* name;
  SizedRoutine routine;
  int size;
  int include_singles;
  std::vector<const char*> marks;
  int mode;
  const char* selected;  // the cell selected before the call, or ""
  const char* msg;
  const char* title;
  const char* highlight_a;  // cells, in cell order
  const char* highlight_b;
  const char* selected_after;
};

// A table test that starts from ResetForTechniqueTest.
template <class Case>
class TechniqueCaseTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { ResetForTechniqueTest(); }
};

using FindTest = TechniqueCaseTest<FindCase>;
using TextTest = TechniqueCaseTest<TextCase>;

// Cases print as their names in test output.
inline void PrintTo(const FindCase& c, std::ostream* out) { *out << c.name; }
inline void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

}  // namespace quill::testing
