/*
 * Checks that Ui() answers message boxes with 1 while no interface is installed, and that a
 * RecordingUi receives the calls for as long as it is in scope.
 */
#include "engine/ui.h"

#include <gtest/gtest.h>

#include "support/fake_ui.h"

namespace quill {
namespace {

TEST(EngineUiTest, SilentWithoutAnInstalledInterface) {
  EXPECT_EQ(Ui().MessageBox("text", 0, "Quillmere"), 1);
  Ui().DoEvents();
  Ui().PlaySound("ring 2.alr", 0);
}

TEST(EngineUiTest, RecordingFakeReceivesCallsUntilRemoved) {
  {
    testing::RecordingUi ui;
    ui.answer = 6;
    EXPECT_EQ(Ui().MessageBox("Sure?", 36, "Quillmere"), 6);
    Ui().PlaySound("ring 2.alr", 0x7D007D00u);
    Ui().ShowSearchBanner(3);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].style, 36);
    ASSERT_EQ(ui.sounds.size(), 1u);
    EXPECT_EQ(ui.sounds[0].volume_word, 0x7D007D00u);
    EXPECT_EQ(ui.banners, std::vector<std::int32_t>{3});
  }
  // The fake was destroyed with its block, so the answer is 1 again, not 6.
  EXPECT_EQ(Ui().MessageBox("again", 4, "Quillmere"), 1);
}

}  // namespace
}  // namespace quill
