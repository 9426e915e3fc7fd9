/*
 * Turns a recipe's text into voices, and voices into 16-bit samples. ParseVoices splits the text
 * at commas and refuses numbers that are not above zero, so AddVoice can divide by a parsed
 * voice's length, pitch and attack without a test. Synthesize adds the voices into one float
 * buffer, each at its own start, and only then squeezes the sum into the range of a sample.
 */
#include "platform/sound/synth.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "engine/random.h"
#include "platform/recipe_files.h"

namespace platform {
namespace {

using Wave = Voice::Wave;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kFlutterRate = 27;
constexpr float kMaxSeconds = 4;
constexpr float kMaxPitch = 6000;
/// Leaves room for the many clips that a battle plays at once.
constexpr float kPeak = 0.45f * 32767;

const std::map<std::string_view, Wave> kWaves{
    {"sine", Wave::kSine}, {"triangle", Wave::kTriangle}, {"square", Wave::kSquare},
    {"saw", Wave::kSaw},   {"bell", Wave::kBell},         {"noise", Wave::kNoise}};
const std::map<std::string_view, float Voice::*> kOptions{{"at", &Voice::at},
                                                          {"attack", &Voice::attack},
                                                          {"gain", &Voice::gain},
                                                          {"flutter", &Voice::flutter}};

[[noreturn]] void Refuse(std::string_view words) {
  throw std::runtime_error(fmt::format("can't make sense of \"{}\"", words));
}

float ParseNumber(std::string_view word, float max) {
  float number = 0;
  const char* end = word.data() + word.size();
  // A failed or overflowing number leaves 0, which is refused like NaN and an explicit 0, so
  // "at=0" is an error: leave the option out instead.
  if (std::from_chars(word.data(), end, number).ptr != end || !(number > 0 && number <= max)) {
    Refuse(word);
  }
  return number;
}

Voice ParseVoice(std::string_view line) {
  const auto words = Split(line);
  if (words.size() < 3 || !kWaves.contains(words[0])) Refuse(line);
  const auto pitches = Split(words[1], '>');
  if (pitches.empty() || pitches.size() > 2) Refuse(words[1]);
  // A single pitch is both front and back: "440" holds 440, while "3000>800" slides.
  Voice voice{kWaves.at(words[0]), ParseNumber(pitches.front(), kMaxPitch),
              ParseNumber(pitches.back(), kMaxPitch), ParseNumber(words[2], kMaxSeconds)};
  for (std::size_t i = 3; i < words.size(); ++i) {
    const auto option = Split(words[i], '=');
    if (option.size() != 2 || !kOptions.contains(option[0])) Refuse(words[i]);
    voice.*kOptions.at(option[0]) = ParseNumber(option[1], kMaxSeconds);
  }
  return voice;
}

class Oscillator {
 public:
  explicit Oscillator(Wave wave) : wave_(wave) {}

  /// `life` falls from 1 to 0 over the voice. Each wave has only its first few overtones, which
  /// keeps it soft.
  float Next(float pitch, float life) {
    const float step = kTurn * pitch / kSampleRate;
    phase_ += step;
    switch (wave_) {
      case Wave::kSine:
        return Partial(1);
      case Wave::kTriangle:
        return 0.85f * (Partial(1) - Partial(3) / 9 + Partial(5) / 25);
      case Wave::kSquare:
        return Partial(1) + Partial(3) / 3 + Partial(5) / 5;
      case Wave::kSaw:
        return 0.6f * (Partial(1) + Partial(2) / 2 + Partial(3) / 3 + Partial(4) / 4);
      case Wave::kBell:
        // The overtones carry extra factors of life, so they die away before the ground tone does.
        return 0.7f * Partial(1) + life * (0.3f * Partial(2.76) + 0.15f * life * Partial(5.4));
      case Wave::kNoise:
        return Noise(step);
    }
    return 0;
  }

 private:
  float Partial(double multiple) const { return static_cast<float>(std::sin(phase_ * multiple)); }

  /// White noise through a band-pass filter, about equally loud at any pitch.
  float Noise(float step) {
    low_ += step * band_;
    band_ += step * (random_.Float(-1, 1) - low_ - band_);
    // The band widens with step, and the level of the noise let through grows with its square
    // root, which this divides out.
    return band_ / std::sqrt(step);
  }

  Wave wave_;
  double phase_ = 0;
  float low_ = 0;
  float band_ = 0;
  engine::Random random_{1};
};

void AddVoice(const Voice& voice, std::vector<float>& mix) {
  const auto first = static_cast<std::size_t>(voice.at * kSampleRate);
  const auto count = static_cast<std::size_t>(voice.length * kSampleRate);
  // Only ever grows, as voices may overlap or leave gaps: a voice at 0.5 with length 0.25 covers
  // samples 22050 to 33074.
  mix.resize(std::max(mix.size(), first + count));
  Oscillator oscillator(voice.wave);
  for (std::size_t i = 0; i < count; ++i) {
    const float time = static_cast<float>(i) / kSampleRate;
    const float life = 1 - time / voice.length;
    // Slides by equal ratios in equal times: from 800 to 200 hertz it passes 400 halfway.
    const float pitch = voice.last_pitch * std::pow(voice.first_pitch / voice.last_pitch, life);
    const float tremolo = 1 - voice.flutter * (1 + std::sin(kTurn * kFlutterRate * time)) / 2;
    // Starts at 0 and falls to about 0 at the end, which avoids clicks; once the attack is over,
    // half of the life leaves a quarter of the level.
    const float envelope = std::min(time / voice.attack, 1.0f) * life * life;
    mix[first + i] += oscillator.Next(pitch, life) * envelope * tremolo * voice.gain;
  }
}

}  // namespace

std::vector<Voice> ParseVoices(std::string_view recipe) {
  std::vector<Voice> voices;
  // Split drops empty pieces, so a trailing comma is ignored, but a recipe of nothing else is
  // refused below.
  for (const std::string_view line : Split(recipe, ',')) voices.push_back(ParseVoice(line));
  if (voices.empty()) Refuse(recipe);
  return voices;
}

std::vector<std::int16_t> Synthesize(const std::vector<Voice>& voices) {
  std::vector<float> mix;
  for (const Voice& voice : voices) AddVoice(voice, mix);
  std::vector<std::int16_t> samples(mix.size());
  std::ranges::transform(mix, samples.begin(), [](float level) {
    // tanh stays within -1 and 1 however many voices add up, so samples stay within 14745 either
    // way and the cast can't overflow.
    return static_cast<std::int16_t>(std::tanh(level) * kPeak);
  });
  return samples;
}

}  // namespace platform
