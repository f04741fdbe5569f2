#include "game/records.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace quill {

std::int32_t LoadInt32LE(const unsigned char* b) {
  return static_cast<std::int32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
                                   std::uint32_t{b[3]} << 24);
}

void AppendInt32LE(std::string& out, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int k = 0; k < 4; ++k) out += static_cast<char>(v >> (8 * k) & 0xFF);
}

std::optional<std::vector<std::int32_t>> ReadInt32File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  if (in.bad()) return std::nullopt;
  std::vector<std::int32_t> values(bytes.size() / 4);
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = LoadInt32LE(&bytes[4 * i]);
  return values;
}

bool OverwriteInt32File(const std::string& path, std::span<const std::int32_t> values, std::string& error) {
  std::string bytes;
  for (const std::int32_t v : values) AppendInt32LE(bytes, v);
  // Open for update so an existing file keeps what lies beyond these records.
  std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) out.open(path, std::ios::binary | std::ios::out | std::ios::trunc);
  if (out) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
  }
  if (!out) {
    error = "Cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace quill
