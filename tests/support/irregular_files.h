// Things that stand under a file's name without being a regular file, for
// the tests of the program's file handling.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/watch.h"

namespace quill::testing {

enum class Irregular { kFolder, kSelfLink, kPipe };

inline const char* IrregularName(Irregular kind) {
  switch (kind) {
    case Irregular::kFolder: return "folder";
    case Irregular::kSelfLink: return "link to itself";
    case Irregular::kPipe: return "named pipe";
  }
  return "";
}

inline void PrintTo(Irregular kind, std::ostream* os) { *os << IrregularName(kind); }

// Makes `path` a folder, a symbolic link to itself or a named pipe.
inline void MakeIrregular(const std::string& path, Irregular kind) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  switch (kind) {
    case Irregular::kFolder: std::filesystem::create_directory(path); break;
    case Irregular::kSelfLink: std::filesystem::create_symlink(std::filesystem::path(path).filename(), path); break;
    case Irregular::kPipe: ::mkfifo(path.c_str(), 0600); break;
  }
}

// A file of `size` bytes that holds nothing on disk.
inline void MakeSparseFile(const std::string& path, std::uintmax_t size, const std::string& head = {}) {
  { std::ofstream(path, std::ios::binary) << head; }
  std::filesystem::resize_file(path, size);
}

// Watches a named pipe: once `patience` has passed, anyone who waits in an
// open of it for reading is let go (a writer opens and closes it, so the
// reader sees the end of the file) and the watch counts as fired. A test
// that ends its watch before then without it firing has shown that nothing
// waited on the pipe, and a program that does wait is not stuck for ever.
class PipeWatch {
 public:
  explicit PipeWatch(std::string path, std::chrono::milliseconds patience = std::chrono::seconds(5))
      : path_(std::move(path)), watch_(patience, [this] {
          // Without O_NONBLOCK a writer would wait too; this open succeeds
          // only while a reader has the pipe open.
          const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
          if (fd >= 0) {
            fired_ = true;
            ::close(fd);
          }
        }) {}

  // Ends the watch; true when someone had to be let go.
  bool Stop() {
    watch_.Stop();
    return fired_;
  }

 private:
  std::string path_;
  std::atomic<bool> fired_ = false;
  Watch watch_;
};

// While it lives, no file of this process may grow beyond `bytes`: a write
// past that fails (EFBIG) as one on a full disk would, instead of raising
// SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    handler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t handler_ = SIG_DFL;
};

}  // namespace quill::testing
