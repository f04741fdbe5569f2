// Puzzle text: any text whose cell characters ("0".."9" and ".") fill the
// board row by row, read in one of two ways. Both readings first zero all
// 100 words of the grid and give each filled cell only CellGiven and
// candidate bits; they return the number of cells filled, 0..81.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/grid.h"

namespace quill {

// Runs of digits 1..9 are cells: a run of one digit a given holding it, a
// longer run a non-given cell holding its digits; "0" and "." are empty
// cells; anything else only ends a run. Stops at the character that would
// begin an 82nd cell; a run continuing the 81st still adds to it.
int GroupedReading(std::string_view text, GridArray& grid);

// Every cell character is one cell (a digit a given, "0" or "." empty); all
// else is skipped. Stops right after the 81st cell.
int PlainReading(std::string_view text, GridArray& grid);

int CountCellCharacters(std::string_view text);

enum class Reading { kGrouped, kPlain };

// The import commands' choice: grouped when the text holds a space and does
// not hold exactly 81 cell characters, else plain.
Reading ChooseReading(std::string_view text);

// An opened file that is no game file: grouped, and when that fills fewer
// than 81 cells, plain from the start. Returns what the last reading filled.
int ReadPuzzleFile(std::string_view text, GridArray& grid);

// Where an imported text came from; it chooses the texts of the short-text question.
enum class ImportSource { kClipboard, kTextString };

// The question after a text that filled n (1..80) cells, and the message
// after one that filled none.
std::string ShortTextQuestion(ImportSource source, int n);
std::string NoDataMessage(ImportSource source);

// Message-box style of the short-text question: Yes and No, the question
// icon, No the default button.
inline constexpr int kShortTextQuestionStyle = 4 + 32 + 256;

// The shared part of Game > New > From clipboard and From text string, run
// after the save question with the text got from the clipboard (empty when it
// holds none) or from the input box (empty after Cancel). The text, its
// leading and trailing spaces removed, is kept in Msg. A typed text that is
// empty changes nothing. Otherwise the board's 81 cells go to GridHistory
// slot 102, Grid is zeroed and the text read with ChooseReading's reading.
// Fewer than 81 cells: the short-text question (Yes goes on) or, for none,
// the no-data message; the answer (7 for none) goes to `answer` and on No the
// 81 cells come back, row and column 0 of Grid staying 0. True when Grid
// holds the new puzzle: the caller starts it with StartGame(0) and draws it.
bool ImportPuzzleText(std::string_view text, ImportSource source, std::int32_t& answer);

// Leading and trailing spaces removed.
std::string_view TrimSpaces(std::string_view text);

}  // namespace quill
