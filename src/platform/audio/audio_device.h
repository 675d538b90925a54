#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

// Plays the clips that the build renders from content/sound. A clip's name is its score's path
// without the ending: "music/lobby", "effects/click".
class AudioDevice {
 public:
  // One playing of a clip. Numbers are never reused, and kNoVoice is never playing.
  using Voice = std::uint64_t;
  static constexpr Voice kNoVoice = 0;

  virtual ~AudioDevice() = default;

  virtual Voice Play(std::string_view clip, float volume, bool loop) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void Stop(Voice voice) = 0;

  // Silences everything without stopping it, as behind an advertisement.
  virtual void SetSilenced(bool silenced) = 0;
};

// SDL_mixer, as the system names it.
inline constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// The machine's sound output, or nothing when it has none or the mixer library cannot be loaded.
std::unique_ptr<AudioDevice> OpenAudioDevice(const std::filesystem::path& clipFolder,
                                             const char* mixerLibrary = kMixerLibrary);
