// Table-driven checks of the technique routines on small boards: which
// cells a find targets, what mode 0 leaves in them, and the texts,
// highlights and selection of modes 2 to 5. Boards are pencil-mark fixtures
// (marks.h); cells are named "B6" in the tables.
//
// Two kinds of table: FindCase and TextCase for the routines of the shape
// (mode, changed, size), their boards written as marks edits and their test
// bodies (FindTest, TextTest) in technique_cases.cpp; BoardTextCase for the
// routines of the shape (mode, changed), their boards built by a function
// and checked by CheckTextCase.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "engine/grid.h"
#include "engine/options.h"
#include "engine/technique.h"
#include "engine/units.h"
#include "support/engine_state.h"
#include "support/marks.h"

namespace quill::testing {

using Routine = void (*)(int mode, std::int32_t& changed);
using SizedRoutine = void (*)(int mode, std::int32_t& changed, int size);

// Msg and MsgTitle hold these before each call, so appending and replacing
// can be told apart.
inline constexpr const char* kPreviousMsg = "<previous>";
inline constexpr const char* kPreviousTitle = "<title>";

// The explanation texts are appended to what Msg held.
inline std::string Appended(const std::string& text) { return kPreviousMsg + text; }

// The cells of some units ("A1 A2 ..."), in cell order.
std::string UnitCells(std::initializer_list<int> units);

// One find (or none) on a pencil-mark fixture.
struct FindCase {
  const char* name;
  SizedRoutine routine;
  int size;
  int include_singles;
  std::vector<const char*> marks;
  const char* alerts;  // the cells mode 1 marks, in cell order; mode 0 changes exactly these
  const char* after;   // some cells after mode 0, as "A1:35 A2:35"
};

// The texts, highlights and selection one call leaves on a pencil-mark fixture.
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

// The texts and highlights one call leaves on a board built by a function.
struct BoardTextCase {
  const char* name;
  void (*board)();
  int mode;
  std::string selected;     // the cell selected before the call, or ""
  std::string msg;          // expected Msg after the call
  std::string title;        // expected MsgTitle after the call
  std::string highlight_a;  // cells, in cell order
  std::string highlight_b;
};

// Runs a BoardTextCase from the start state and checks texts, highlights and
// (mode 5) that one cell is selected.
void CheckTextCase(const BoardTextCase& tc, Routine routine);

// A technique test starting from the start state, with a Changed to pass.
class TechniqueTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEngineState(); }
  std::int32_t changed = 0;
};

// A table test that starts from the start state.
template <class Case>
class TechniqueCaseTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { ResetEngineState(); }
};

using FindTest = TechniqueCaseTest<FindCase>;
using TextTest = TechniqueCaseTest<TextCase>;

// Cases print as their names in test output, and name the instances of a table.
inline void PrintTo(const FindCase& c, std::ostream* out) { *out << c.name; }
inline void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }
inline void PrintTo(const BoardTextCase& c, std::ostream* out) { *out << c.name; }

template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// Digit 1 placed at [B2], [C8], [E4] and [H6]: in column A only [A5] is left
// for it (a hidden single that no earlier unit shows).
inline void HiddenOneAtA5() { GivensThenOpen(1, "B2 C8 E4 H6"); }

}  // namespace quill::testing
