// Any bytes through the game-file check and decoder: no crash, no sanitizer
// report; a file that is taken gives a game whose undo counters hold and
// that writes back to the same bytes' meaning.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/grid.h"
#include "game/game_file.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = Shape(data, size);
  if (!HasGameFileHeader(bytes)) return 0;
  auto image = std::make_unique<GameImage>();
  if (!DecodeGameFile(bytes, *image)) return 0;
  Check(0 <= image->undoPos && image->undoPos <= image->undoCount && image->undoCount <= 100);
  Check(image->undoCount == 0 || image->undoPos >= 1);
  auto again = std::make_unique<GameImage>();
  Check(DecodeGameFile(EncodeGameFile(*image), *again));
  Check(EncodeGameFile(*again) == EncodeGameFile(*image));
  return 0;
}
