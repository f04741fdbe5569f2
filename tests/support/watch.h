// A watch on a thread of its own: once `patience` has passed without the
// watch being ended, it runs `fire`, and again every 50 ms until it ends.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace quill::testing {

class Watch {
 public:
  Watch(std::chrono::milliseconds patience, std::function<void()> fire)
      : fire_(std::move(fire)), thread_([this, patience] { Run(patience); }) {}
  ~Watch() { Stop(); }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

  void Stop() {
    {
      std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

 private:
  void Run(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    for (auto wait = patience; !wake_.wait_for(lock, wait, [this] { return stopped_; });
         wait = std::chrono::milliseconds(50))
      fire_();
  }

  std::function<void()> fire_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopped_ = false;
  std::thread thread_;  // last: it starts once the rest is made
};

}  // namespace quill::testing
