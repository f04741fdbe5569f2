// Any bytes through the game-file loader: no crash, no sanitizer report. A
// refused file leaves the current game as it was; a game file that is taken
// keeps the undo counters within what Undo and Redo rely on and writes back
// to a file that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "engine/grid.h"
#include "engine/history.h"
#include "game/game_file.h"
#include "game/game_state.h"

namespace {

using namespace quill;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// The first byte chooses how the rest is seen, so the fuzzer reaches the
// decoder without having to find the header: 0 as it is, 1 behind a header
// record, 2 behind a header record and cut or padded to a whole file.
std::string Shape(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return {};
  std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 3 == 0) return rest;
  std::string header(8, '\0');
  header += kGameFileHeader;
  header.resize(kRecordBytes, ' ');
  std::string bytes = header + rest;
  if (data[0] % 3 == 2) bytes.resize(kGameFileBytes, '\0');
  return bytes;
}

// A game in progress for the file to replace.
void StartSomeGame() {
  InitGridModel();
  SetHistoryStartValues();
  SetGameStateStartValues();
  Grid[1][1] = CellGiven | Pow2[5];
  Grid[2][1] = CellCandidates;
  PushUndoState();
  ElapsedSeconds = 12;
}

std::string CurrentGame() {
  const auto image = std::make_unique<GameImage>();
  CaptureGame(*image);
  return EncodeGameFile(*image);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = Shape(data, size);
  StartSomeGame();
  const std::string before = CurrentGame();
  switch (LoadGameFromBytes(bytes)) {
    case LoadedGame::kNothing:
      Check(CurrentGame() == before);
      break;
    case LoadedGame::kGameFile: {
      Check(0 <= UndoPos && UndoPos <= UndoCount && UndoCount <= 100);
      Check(UndoCount == 0 || UndoPos >= 1);
      const std::string saved = CurrentGame();
      const auto again = std::make_unique<GameImage>();
      Check(DecodeGameFile(saved, *again));
      Check(EncodeGameFile(*again) == saved);
      break;
    }
    case LoadedGame::kPuzzle:
      for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r) Check((Grid[c][r] & ~(CellGiven | CellCandidates)) == 0);
      break;
  }
  return 0;
}
