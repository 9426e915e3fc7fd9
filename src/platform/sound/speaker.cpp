/*
 * Plays sounds through SDL_mixer: Play looks up the voices in the book, synthesizes them into a
 * clip on first use and starts that clip on a free channel. Clips are kept under the address of
 * their voices, so the book must outlive the speaker.
 */
#include "platform/sound/speaker.h"

#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/log.h"
#include "platform/sdl.h"

namespace platform {
namespace {

constexpr int kChannels = 12;
constexpr int kBufferSamples = 1024;
/// The same clip started again sooner would only sound louder.
constexpr Uint64 kMinRepeatMilliseconds = 50;

}  // namespace

struct Speaker::Clip {
  explicit Clip(const std::vector<Voice>& voices)
      : samples(Synthesize(voices)),
        chunk(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                static_cast<Uint32>(samples.size() * sizeof(samples[0])))) {}

  // The chunk plays straight from this memory without a copy, so samples must stay declared before
  // it: built first, freed last.
  std::vector<std::int16_t> samples;
  Owned<Mix_Chunk, Mix_FreeChunk> chunk;
  Uint64 next_start = 0;
};

Speaker::Speaker(const SoundBook& book) : book_(book) {
  open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
          Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
  if (open_) {
    Mix_AllocateChannels(kChannels);
  } else {
    engine::Log(fmt::format("Playing without sound: {}", SDL_GetError()));
  }
}

Speaker::~Speaker() {
  // Freeing a chunk stops the channels that play it, so this comes before the mixer closes.
  clips_.clear();
  if (open_) Mix_CloseAudio();
}

void Speaker::Play(std::string_view path, float volume) {
  const std::vector<Voice>* voices = book_.Find(path);
  if (!open_ || !voices || !(volume > 0)) return;
  std::unique_ptr<Clip>& clip = clips_[voices];
  if (!clip) clip = std::make_unique<Clip>(*voices);

  const Uint64 now = SDL_GetTicks64();
  const int channel = Mix_GroupAvailable(-1);
  // With all channels busy the new sound is dropped rather than cutting off another.
  if (now < clip->next_start || channel < 0) return;
  clip->next_start = now + kMinRepeatMilliseconds;
  Mix_Volume(channel, static_cast<int>(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
  Mix_PlayChannel(channel, clip->chunk.get(), 0);
}

}  // namespace platform
