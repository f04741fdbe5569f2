// Shared set-up of the main window's tests: a program folder of the test's
// own and the window started in it without the about box.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "window/main_window.h"

namespace quill::testing {

namespace fs = std::filesystem;

// A solved grid, row by row.
inline constexpr const char* kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// A program folder of the test's own, removed afterwards.
class Folder {
 public:
  Folder() {
    path_ = fs::temp_directory_path() / ("quill-main-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(counter_++));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~Folder() { fs::remove_all(path_); }
  std::string Path() const { return path_.string() + "/"; }
  std::string Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }

 private:
  static inline int counter_ = 0;
  fs::path path_;
};

inline std::unique_ptr<frmMain> Start(const Folder& folder) {
  StartOptions options;
  options.program_folder = folder.Path();
  options.show_about_box = false;
  auto window = std::make_unique<frmMain>(options);
  window->ShowAtStart();
  return window;
}

}  // namespace quill::testing
