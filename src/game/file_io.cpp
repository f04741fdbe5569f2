/*
 * Wraps the POSIX read and write calls so that failures come back as values. InputFile owns its
 * descriptor until it is destroyed, while WriteAll uses one that its caller opened and still has
 * to close.
 */
#include "game/file_io.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quill {

InputFile::InputFile(const std::string& path) {
  // O_NONBLOCK: opening a named pipe for reading would wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  // The open descriptor is tested, not the path, so the file checked is the very one that is read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool InputFile::Read(std::size_t count, std::string& out) {
  if (fd_ < 0) return false;
  char buffer[65536];
  while (count > 0) {
    const ssize_t n = ::read(fd_, buffer, std::min(count, sizeof buffer));
    if (n < 0 && errno == EINTR) continue;
    // Bytes appended before the failure stay in `out`.
    if (n < 0) return false;
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<std::string> ReadFileHead(const std::string& path, std::size_t limit) {
  InputFile file(path);
  std::string bytes;
  if (!file.IsOpen() || !file.Read(limit, bytes)) return std::nullopt;
  return bytes;
}

int WriteAll(int fd, std::string_view bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    // One call may take only part of the bytes; the next round goes on from `done`.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0)
      done += static_cast<std::size_t>(n);
    else if (n == 0)
      return EIO;
    else if (errno != EINTR)
      return errno;
  }
  return 0;
}

}  // namespace quill
