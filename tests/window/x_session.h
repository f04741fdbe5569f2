// A private X server with a window manager for the tests that need real
// window frames: Xvfb on a display number it picks itself, with one screen of
// the size asked ("1280x1024x24": width, height and depth), and openbox on
// it. Both end with the session.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace quill::testing {

class XSession {
 public:
  explicit XSession(const std::string& screen = "1280x1024x24") { Start(screen); }
  ~XSession() {
    Stop(wm_);
    Stop(server_);
  }
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Empty when the session runs; otherwise why it could not start.
  const std::string& Failure() const { return failure_; }
  const std::string& Display() const { return display_; }

 private:
  static std::string Find(const char* program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
      const std::size_t end = std::min(dirs.find(':', start), dirs.size());
      const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / program;
      if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
      start = end + 1;
    }
    return {};
  }

  // Starts a program with its output thrown away and `keep_fd` left open.
  static pid_t Spawn(const std::vector<std::string>& args, const std::string& display, int keep_fd = -1) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test that crashes leaves no server behind
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    for (int fd = 3; fd < 1024; ++fd)
      if (fd != keep_fd) ::close(fd);
    if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }

  static void Stop(pid_t& pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
      if (::waitpid(pid, nullptr, WNOHANG) == pid) {
        pid = 0;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    pid = 0;
  }

  void Start(const std::string& screen) {
    const std::string xvfb = Find("Xvfb"), openbox = Find("openbox");
    if (xvfb.empty() || openbox.empty()) {
      failure_ = "Xvfb or openbox is not installed (scripts/setup.sh installs them)";
      return;
    }
    int ready[2];
    if (::pipe(ready) != 0) {
      failure_ = "no pipe for Xvfb";
      return;
    }
    // Xvfb writes the display number it took once it accepts clients.
    server_ = Spawn({xvfb, "-displayfd", std::to_string(ready[1]), "-screen", "0", screen, "-nolisten",
                     "tcp", "-noreset"},
                    {}, ready[1]);
    ::close(ready[1]);
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline && number.find('\n') == std::string::npos) {
      if (::poll(&wait, 1, 200) <= 0) continue;
      char buffer[16];
      const ssize_t n = ::read(ready[0], buffer, sizeof buffer);
      if (n <= 0) break;
      number.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(ready[0]);
    if (number.empty() || number.find('\n') == std::string::npos) {
      failure_ = "Xvfb did not start";
      Stop(server_);
      return;
    }
    display_ = ":" + number.substr(0, number.find('\n'));
    wm_ = Spawn({openbox, "--sm-disable"}, display_);
  }

  pid_t server_ = 0, wm_ = 0;
  std::string display_, failure_;
};

}  // namespace quill::testing
