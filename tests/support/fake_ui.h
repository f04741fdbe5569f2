// A recording stand-in for the windows, installed for the life of a test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui.h"

namespace quill::testing {

class RecordingUi : public EngineUi {
 public:
  struct Message {
    std::string text;
    int style;
    std::string title;
  };
  struct Sound {
    std::string file;
    std::uint32_t volume_word;
  };

  RecordingUi() { InstallEngineUi(this); }
  ~RecordingUi() override { InstallEngineUi(nullptr); }
  RecordingUi(const RecordingUi&) = delete;
  RecordingUi& operator=(const RecordingUi&) = delete;

  void DoEvents() override {
    ++do_events;
    if (on_do_events) on_do_events();
  }
  void SearchPolled() override {
    ++polls;
    if (on_poll) on_poll();
  }
  int MessageBox(const std::string& text, int style, const std::string& title) override {
    messages.push_back({text, style, title});
    return answer;
  }
  void SetBusyPointer(bool busy) override { busy_calls.push_back(busy); }
  void PlaySound(const std::string& file, std::uint32_t volume_word) override {
    sounds.push_back({file, volume_word});
  }
  void ShowSearchBanner(std::int32_t games_screened) override {
    banners.push_back(games_screened);
  }
  void SetSolutionsCountCaption(const std::string& caption) override {
    captions.push_back(caption);
  }

  int do_events = 0;
  void (*on_do_events)() = nullptr;  // runs inside DoEvents, e.g. to stop a search
  int polls = 0;
  void (*on_poll)() = nullptr;  // runs at every PollSearch of a search
  int answer = 1;                    // what MessageBox returns
  std::vector<Message> messages;
  std::vector<bool> busy_calls;
  std::vector<Sound> sounds;
  std::vector<std::int32_t> banners;
  std::vector<std::string> captions;
};

}  // namespace quill::testing
