#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr int kSampleRate = 44100;

/// One note or burst of noise, which swells quickly and dies away.
struct Voice {
  enum class Wave { kSine, kTriangle, kSquare, kSaw, kBell, kNoise };

  Wave wave = Wave::kSine;
  /// In hertz, sliding from one to the other. For noise, the middle of its band.
  float first_pitch = 440;
  float last_pitch = 440;
  // In seconds.
  float length = 0.2f;
  float at = 0;
  float attack = 0.004f;

  float gain = 0.5f;
  /// The depth of a tremolo, from 0 to 1.
  float flutter = 0;
};

/// Reads voices separated by commas, each "WAVE PITCH[>PITCH] LENGTH" and any of "at=", "attack=",
/// "gain=" and "flutter=", as in "noise 3000>800 0.15, sine 180>60 0.1 at=0.02 gain=0.4".
/// Throws std::runtime_error.
std::vector<Voice> ParseVoices(std::string_view recipe);

/// One channel at kSampleRate.
std::vector<std::int16_t> Synthesize(const std::vector<Voice>& voices);

}  // namespace platform
