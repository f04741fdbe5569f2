/*
 * Plays wave files through one shared QSoundEffect and keeps the volume word beside it, so a
 * volume set before the first sound still applies. An installed observer takes the place of the
 * audio output: play and stop requests are reported to it with the current volume word and the
 * effect is left alone.
 */
#include "platform/sound.h"

#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>
#include <memory>

namespace quill {
namespace {

// Created on first use, so a program that never plays needs no audio back end.
std::unique_ptr<QSoundEffect> effect;
std::uint32_t volume_word = 0xFFFFFFFFu;
SoundObserver observer;
std::function<bool()> device_answer;

double VolumeOf(std::uint32_t word) {
  // For 0x80004000 the right half, 32768, is the larger, which gives a volume of about 0.5.
  const auto left = word & 0xFFFFu, right = word >> 16;
  return std::max(left, right) / 65535.0;
}

}  // namespace

bool WaveDeviceAnswers() {
  if (device_answer) return device_answer();
  return !QMediaDevices::audioOutputs().isEmpty();
}

void SetWaveDeviceAnswer(std::function<bool()> answer) { device_answer = std::move(answer); }

void SetSoundObserver(SoundObserver o) { observer = std::move(o); }

void SetWaveVolume(std::uint32_t word) {
  volume_word = word;
  if (effect) effect->setVolume(static_cast<float>(VolumeOf(word)));
}

void PlaySoundFile(const std::string& path, bool loop) {
  if (observer) {
    observer(path, loop, volume_word);
    return;
  }
  const QString file = QString::fromStdString(path);
  // A path that is not a file also silences the sound already playing.
  if (!QFileInfo(file).isFile()) {
    StopSound();
    return;
  }
  if (!effect) effect = std::make_unique<QSoundEffect>();
  // The one effect is reused, so the previous sound, perhaps an endless loop, is ended before the
  // source changes.
  effect->stop();
  effect->setSource(QUrl::fromLocalFile(file));
  effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
  effect->setVolume(static_cast<float>(VolumeOf(volume_word)));
  effect->play();
}

void StopSound() {
  if (observer) {
    observer({}, false, volume_word);
    return;
  }
  if (effect) effect->stop();
}

}  // namespace quill
