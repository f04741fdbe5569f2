/*
 * Reads sudoku text into a grid in one of two ways: grouped, where a run of digits is one cell, or
 * plain, where each digit, 0 or dot is a cell. Both zero the grid first and return how many cells
 * they filled, so a caller that may refuse the result has to save the board beforehand.
 * ImportPuzzleText chooses the reading in advance; ReadPuzzleFile tries grouped and falls back to
 * plain.
 */
#include "game/puzzle_text.h"

#include <algorithm>
#include <cstring>

#include "engine/history.h"
#include "engine/technique.h"
#include "engine/ui.h"

namespace quill {
namespace {

bool IsCellCharacter(char ch) { return (ch >= '0' && ch <= '9') || ch == '.'; }
bool IsDigit1To9(char ch) { return ch >= '1' && ch <= '9'; }

// Cell n (1..81) in row order.
CellWord& CellAt(GridArray& grid, int n) { return grid[(n - 1) % 9 + 1][(n - 1) / 9 + 1]; }

void ZeroGrid(GridArray& grid) { std::memset(grid, 0, sizeof(GridArray)); }

}  // namespace

// "5 37 ." fills three cells: a given 5, a cell with candidates 3 and 7, and an empty one.
int GroupedReading(std::string_view text, GridArray& grid) {
  ZeroGrid(grid);
  int filled = 0;
  bool inRun = false;
  for (const char ch : text) {
    if (IsDigit1To9(ch)) {
      if (inRun) {
        // A second digit turns the given into candidates. This comes before the test for 81, so
        // the last cell's run can still be completed.
        CellAt(grid, filled) = (CellAt(grid, filled) | Pow2[ch - '0']) & ~CellGiven;
        continue;
      }
      if (filled == 81) break;
      CellAt(grid, ++filled) = CellGiven | Pow2[ch - '0'];
      inRun = true;
    } else {
      // A 0 or dot also ends a run: "12034" gives {1, 2}, an empty cell and {3, 4}.
      inRun = false;
      if (ch == '0' || ch == '.') {
        if (filled == 81) break;
        ++filled;  // the cell stays 0
      }
    }
  }
  return filled;
}

int PlainReading(std::string_view text, GridArray& grid) {
  ZeroGrid(grid);
  int filled = 0;
  for (const char ch : text) {
    if (filled == 81) break;
    if (!IsCellCharacter(ch)) continue;
    ++filled;
    if (IsDigit1To9(ch)) CellAt(grid, filled) = CellGiven | Pow2[ch - '0'];
  }
  return filled;
}

int CountCellCharacters(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), IsCellCharacter));
}

Reading ChooseReading(std::string_view text) {
  const bool spaced = text.find(' ') != std::string_view::npos;
  // Exactly 81 cell characters mean one for each cell, so spaces are then mere layout; "53 0 7"
  // has four and is read as grouped.
  return spaced && CountCellCharacters(text) != 81 ? Reading::kGrouped : Reading::kPlain;
}

int ReadPuzzleFile(std::string_view text, GridArray& grid) {
  const int filled = GroupedReading(text, grid);
  // In 81 unbroken characters neighbouring digits merge, so grouped reading falls short and the
  // plain one starts afresh.
  return filled == 81 ? filled : PlainReading(text, grid);
}

std::string ShortTextQuestion(ImportSource source, int n) {
  const std::string start = source == ImportSource::kClipboard ? "The clipboard only has enough data to complete the first "
                                                               : "There's only enough data to complete the first ";
  const std::string cells = n == 1 ? "cell." : std::to_string(n) + " cells.";
  return start + cells + "\rDo you want to continue anyway?";
}

std::string NoDataMessage(ImportSource source) {
  return source == ImportSource::kClipboard ? "The clipboard doesn't have enough data to complete any cells."
                                            : "There's not enough data to complete any cells.";
}

bool ImportPuzzleText(std::string_view text, ImportSource source, std::int32_t& answer) {
  const std::string_view trimmed = TrimSpaces(text);
  Msg = trimmed;
  // Leaves before the board is saved or a message shown, with `answer` unchanged.
  if (source == ImportSource::kTextString && trimmed.empty()) return false;
  SaveCells(kSolverBackupSlot);
  const int filled =
      ChooseReading(trimmed) == Reading::kGrouped ? GroupedReading(trimmed, Grid) : PlainReading(trimmed, Grid);
  if (filled == 81) return true;
  if (filled > 0) {
    answer = Ui().MessageBox(ShortTextQuestion(source, filled), kShortTextQuestionStyle, "Quillmere");
  } else {
    Ui().MessageBox(NoDataMessage(source), 0, "Quillmere");
    // Acts as a "no", so an empty result takes the same way back to the saved board.
    answer = 7;
  }
  if (answer != 7) return true;
  RestoreCells(kSolverBackupSlot);
  return false;
}

std::string_view TrimSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // Text of nothing but spaces ends here, as substr would throw on npos. Tabs and line ends are
  // not trimmed.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace quill
