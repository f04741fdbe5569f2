// How the program touches its files: only regular files are read, they are
// opened without blocking (a named pipe or a device under a file's name is
// refused, never waited on), never more is read than the caller can use, and
// every failure is told by the result, never by an exception.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quill {

// A regular file open for reading.
class InputFile {
 public:
  explicit InputFile(const std::string& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // False when the file is missing, not a regular file or cannot be opened.
  bool IsOpen() const { return fd_ >= 0; }
  // Appends up to `count` more bytes to `out`, fewer at the end of the file.
  // False when the read fails.
  bool Read(std::size_t count, std::string& out);

 private:
  int fd_ = -1;
};

// At most the first `limit` bytes of a regular file; nothing when it is
// missing, not a regular file or cannot be read.
std::optional<std::string> ReadFileHead(const std::string& path, std::size_t limit);

// Writes all of `bytes` to an open descriptor; 0, or the errno of the failure.
int WriteAll(int fd, std::string_view bytes);

}  // namespace quill
