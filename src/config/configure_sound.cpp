// The Sound page: the alert and win sound files, their volumes, the switch
// for all game sounds, and the test buttons. The announcer and cell-click
// rows lie below the page's edge and are never seen.
#include <algorithm>

#include "config/configure.h"
#include "config/configure_page_helpers.h"
#include "engine/options.h"
#include "engine/util.h"
#include "game/settings.h"
#include "platform/sound.h"

namespace quill {
namespace {

constexpr std::int32_t kRed = 0x0000FF;

// One row of the page: the test button at x 8, the list at x 88 and the
// volume bar at x 192.
struct SoundRow {
  int top;
  const char* caption;
  CommandButton** button;
  ComboBox** list;
  int volume;
};

}  // namespace

void frmConfigure::BuildSoundPage() {
  SurfaceWidget* page = picTabSound();
  page->SetSurfaceSize(313, 129);
  auto* heading = new Label("Volume", page, Qt::AlignHCenter | Qt::AlignTop);
  Place(*heading, 192, 8, 113, 16);
  const SoundRow rows[4] = {{24, "Alert", &cmdTestAlert, &cmbSoundAlert, 2},
                            {64, "Win", &cmdTestWin, &cmbSoundWin, 3},
                            {136, "Announcer", &cmdTestAnnouncer, &cmbSoundAnnouncer, 0},
                            {160, "Cell Clicks", &cmdTestClicks, &cmbDiceSound, 1}};
  for (const SoundRow& row : rows) {
    *row.button = new CommandButton(row.caption, page);
    Place(**row.button, 8, row.top, 73, 25);
    *row.list = new ComboBox(page);
    Place(**row.list, 88, row.top + 1, 97, 23);
    hsbVolume[row.volume] = new ScrollBar(Qt::Horizontal, 0, 255, 1, 20, page, false);
    Place(*hsbVolume[row.volume], 192, row.top + 4, 113, 17);
    const int i = row.volume;
    hsbVolume[i]->Change = [this, i] { hsbVolume_Change(i); };
  }
  cmdTestAlert->Click = [this] { cmdTest_Click(2); };
  cmdTestWin->Click = [this] { cmdTest_Click(3); };
  for (ComboBox* list : {cmbSoundAlert, cmbSoundWin, cmbSoundAnnouncer})
    list->Click = [this, list] { cmbSound_Click(list); };

  chkDisableAllSound = new CheckBox(" Disable all game sounds", page);
  Place(*chkDisableAllSound, 80, 104, 220, 17);
  SetTextColor(*chkDisableAllSound, kRed);
  chkDisableAllSound->Click = [this] { chkDisableAllSound_Click(); };
}

void frmConfigure::cmbSound_Click(ComboBox* box) {
  const std::int32_t chosen = box->ListIndex();
  if (box == cmbSoundAlert)
    AlertSound = chosen;
  else if (box == cmbSoundWin)
    WinSound = chosen;
  else if (box == cmbSoundAnnouncer)
    AnnouncerSound = chosen;
}

void frmConfigure::chkDisableAllSound_Click() { DisableAllSound = FlagOf(*chkDisableAllSound); }

void frmConfigure::hsbVolume_Change(int index) {
  if (index < 0 || index > 3) return;
  Volume[index] = hsbVolume[index]->value() * 256;
}

void frmConfigure::cmdTest_Click(int volume_index) {
  // The test plays even with all game sounds off: it is asked for.
  const bool alert = volume_index == 2;
  const std::int32_t chosen = alert ? AlertSound : WinSound;
  const std::vector<std::string>& list = alert ? AlertSounds : WinSounds;
  if (chosen <= 0 || chosen >= static_cast<std::int32_t>(list.size())) return;
  SetWaveVolume(VolumeWord(std::clamp(Volume[volume_index], 0, 65535)));
  PlaySoundFile(AppFolder + list[chosen]);
}

}  // namespace quill
