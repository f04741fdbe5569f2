// One sound channel: a new sound replaces the one playing. Without an audio
// device nothing plays and nothing fails.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace quill {

// Sets the volume of both channels from a volume word (left in the low 16
// bits, right in the high 16 bits; the louder of the two is used).
void SetWaveVolume(std::uint32_t volume_word);
// Plays a wave file once or in a loop; a missing file plays nothing.
void PlaySoundFile(const std::string& path, bool loop = false);
// Stops whatever is playing.
void StopSound();

// Whether a wave output device answers a volume query (the Sound page
// disables its volume bars when none does). Tests may decide the answer.
bool WaveDeviceAnswers();
void SetWaveDeviceAnswer(std::function<bool()> answer);

// Tests watch what would be played: (path, loop, volume word); an empty path is a stop.
using SoundObserver = std::function<void(const std::string&, bool, std::uint32_t)>;
void SetSoundObserver(SoundObserver observer);

}  // namespace quill
