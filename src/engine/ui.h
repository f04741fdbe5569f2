// The engine's only calls on the user interface. The main window installs
// an implementation at start-up; tests install a recording fake. Without one,
// every call does nothing (message boxes answer 1, OK).
#pragma once

#include <cstdint>
#include <string>

namespace quill {

class EngineUi {
 public:
  virtual ~EngineUi() = default;

  // Lets the event loop run once, so the window stays alive during a search.
  virtual void DoEvents() {}

  // Told of every PollSearch, whether or not the event loop runs then: a
  // test bounds a search by its steps with it.
  virtual void SearchPolled() {}

  // Shows a modal message box; buttons and icon as a style sum
  // (0 OK, 4 Yes/No, 32 question, 64 information). Returns 1 OK, 2 cancel, 6 yes, 7 no.
  virtual int MessageBox(const std::string& text, int style, const std::string& title) {
    (void)text; (void)style; (void)title;
    return 1;
  }

  // Shows or ends the busy (hourglass) mouse pointer.
  virtual void SetBusyPointer(bool busy) { (void)busy; }

  // Sets the wave volume word, then plays a sound file of the program folder once.
  virtual void PlaySound(const std::string& fileName, std::uint32_t volumeWord) {
    (void)fileName; (void)volumeWord;
  }

  // Draws the generator's progress banner straight onto the board surface.
  virtual void ShowSearchBanner(std::int32_t gamesScreened) { (void)gamesScreened; }

  // Sets the caption of the solutions window's count label while solutions are listed.
  virtual void SetSolutionsCountCaption(const std::string& caption) { (void)caption; }
};

// The installed interface; never null.
EngineUi& Ui();
// Installs an interface (null restores the silent default). Not owned.
void InstallEngineUi(EngineUi* ui);

// Inside a search: lets the event loop run when it last ran here 10 ms ago or
// more, and tells whether the search must stop (Searching is not -1). Reads
// the steady clock on every call (tens of nanoseconds), so tight loops call
// it once every few hundred steps.
bool PollSearch();

}  // namespace quill
