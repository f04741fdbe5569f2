// Writes the program's own sound files: short synthesized 16-bit mono waves.
//   make_sounds <folder>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Builds each sound in memory from a list of tones, then writes it to the given folder as one wave
// file, since the header needs the sample byte count up front.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Tone {
  // Zero hz makes a pause. Volume is a fraction of full scale and must not exceed 1, or the 16-bit
  // cast overflows.
  double hz, seconds, volume;
};

void WriteWave(const std::string& path, const std::vector<Tone>& tones) {
  std::vector<std::int16_t> samples;
  for (const Tone& t : tones) {
    const int n = static_cast<int>(t.seconds * kRate);
    for (int i = 0; i < n; ++i) {
      // Ramps linearly over 220.5 samples at both ends of each tone, so neighbours meet near zero:
      // i = 0 gives 0, i = 110 about 0.5.
      const double fade = std::min(1.0, std::min(i, n - i) / (0.01 * kRate));  // no clicks
      const double v = t.hz > 0 ? std::sin(2 * kPi * t.hz * i / kRate) * t.volume * fade : 0.0;
      samples.push_back(static_cast<std::int16_t>(v * 32767));
    }
  }
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size skips the first 8 of the 44 header bytes, hence 36.
  u32(36 + data);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(data);
  out.write(reinterpret_cast<const char*>(samples.data()), data);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds <folder>\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  WriteWave(folder + "ring 2.alr", {{880, 0.08, 0.5}, {0, 0.04, 0}, {1175, 0.08, 0.5}});
  // The closing zero-hz tone keeps 0.6 seconds of silence in the file.
  WriteWave(folder + "fanfare.win", {{523, 0.15, 0.4}, {659, 0.15, 0.4}, {784, 0.15, 0.4}, {1047, 0.4, 0.4}, {0, 0.6, 0}});
  WriteWave(folder + "snapshot.wav", {{2000, 0.03, 0.4}, {0, 0.02, 0}, {1500, 0.03, 0.4}});
  WriteWave(folder + "chime.ano", {{660, 0.2, 0.4}, {990, 0.3, 0.3}});
  return 0;
}
