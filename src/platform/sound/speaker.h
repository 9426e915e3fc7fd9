#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/services.h"
#include "platform/sound/sound_book.h"

namespace platform {

/// Plays the sounds of a book, making each when it is first needed. Silent without a device.
class Speaker : public engine::Audio {
 public:
  explicit Speaker(const SoundBook& book);
  ~Speaker() override;

  void Play(std::string_view path, float volume) override;

 private:
  struct Clip;

  const SoundBook& book_;
  bool open_ = false;
  std::map<const std::vector<Voice>*, std::unique_ptr<Clip>> clips_;
};

}  // namespace platform
