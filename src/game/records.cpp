#include "game/records.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game/file_io.h"

namespace quill {

std::int32_t LoadInt32LE(const unsigned char* b) {
  return static_cast<std::int32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
                                   std::uint32_t{b[3]} << 24);
}

void AppendInt32LE(std::string& out, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int k = 0; k < 4; ++k) out += static_cast<char>(v >> (8 * k) & 0xFF);
}

std::vector<std::int32_t> Int32Values(std::string_view bytes, std::size_t count) {
  std::string padded(bytes.substr(0, 4 * count));
  padded.resize(4 * count, '\0');
  std::vector<std::int32_t> values(count);
  for (std::size_t i = 0; i < count; ++i)
    values[i] = LoadInt32LE(reinterpret_cast<const unsigned char*>(padded.data()) + 4 * i);
  return values;
}

bool OverwriteInt32File(const std::string& path, std::span<const std::int32_t> values, std::string& error) {
  std::string bytes;
  for (const std::int32_t v : values) AppendInt32LE(bytes, v);
  // A new file first, so that one this call made is known; else the old one
  // for update (without O_TRUNC: it keeps what lies beyond these records),
  // opened without waiting on a named pipe.
  bool created = true;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EEXIST) {
    created = false;
    fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  }
  const bool opened = fd >= 0;
  int err = opened ? 0 : errno;
  const char* reason = nullptr;
  struct stat st {};
  if (err == 0 && ::fstat(fd, &st) != 0) err = errno;
  if (err == 0 && !S_ISREG(st.st_mode)) reason = "It is not a file.";
  if (err == 0 && !reason) err = WriteAll(fd, bytes);
  if (opened && ::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && !reason) return true;
  // An empty or partial new file would only stand for settings that were never kept.
  if (created && opened) ::unlink(path.c_str());
  error = "Cannot write " + path + ": " + (reason ? reason : std::strerror(err));
  return false;
}

}  // namespace quill
