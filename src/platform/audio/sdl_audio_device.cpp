#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/audio/audio_device.h"
#include "platform/audio/output_limiter.h"
#include "platform/engine/library_function.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 48;
constexpr int kVoicesPerClip = 4;
constexpr int kForever = -1;
constexpr std::string_view kStreamedFolder = "music/";

// SDL_mixer brings every codec that it knows, with the libraries of each, where the game's clips
// are all WAV: it is loaded when the sound output opens, not with the game.
struct Mixer {
  // Loaded, with every function, or null.
  static std::unique_ptr<Mixer> Load(const char* file) {
    void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      fmt::print(stderr, "No sound: {}\n", dlerror());
      return nullptr;
    }
    auto mixer = std::make_unique<Mixer>(library);
    if (!mixer->complete) {
      fmt::print(stderr, "No sound: {} lacks a function that the game uses\n", file);
      dlclose(library);
      return nullptr;
    }
    return mixer;
  }

  explicit Mixer(void* library)
      : complete(FindAll(
            library, std::pair{&OpenAudioDevice, "Mix_OpenAudioDevice"},
            std::pair{&CloseAudio, "Mix_CloseAudio"},
            std::pair{&AllocateChannels, "Mix_AllocateChannels"},
            std::pair{&SetPostMix, "Mix_SetPostMix"}, std::pair{&LoadWAV, "Mix_LoadWAV"},
            std::pair{&FreeChunk, "Mix_FreeChunk"}, std::pair{&LoadMUS, "Mix_LoadMUS"},
            std::pair{&FreeMusic, "Mix_FreeMusic"}, std::pair{&PlayChannel, "Mix_PlayChannel"},
            std::pair{&PlayMusic, "Mix_PlayMusic"}, std::pair{&HaltChannel, "Mix_HaltChannel"},
            std::pair{&Playing, "Mix_Playing"}, std::pair{&Volume, "Mix_Volume"},
            std::pair{&VolumeMusic, "Mix_VolumeMusic"})) {}

  // What each function of SDL_mixer's that is used here is, named as SDL_mixer names it.
  decltype(&::Mix_OpenAudioDevice) OpenAudioDevice;
  decltype(&::Mix_CloseAudio) CloseAudio;
  decltype(&::Mix_AllocateChannels) AllocateChannels;
  decltype(&::Mix_SetPostMix) SetPostMix;
  decltype(&::Mix_LoadWAV) LoadWAV;
  decltype(&::Mix_FreeChunk) FreeChunk;
  decltype(&::Mix_LoadMUS) LoadMUS;
  decltype(&::Mix_FreeMusic) FreeMusic;
  decltype(&::Mix_PlayChannel) PlayChannel;
  decltype(&::Mix_PlayMusic) PlayMusic;
  decltype(&::Mix_HaltChannel) HaltChannel;
  decltype(&::Mix_Playing) Playing;
  decltype(&::Mix_Volume) Volume;
  decltype(&::Mix_VolumeMusic) VolumeMusic;

 private:
  // Every function above found.
  bool complete;
};

struct MixerDeleter {
  const Mixer* mixer;
  void operator()(Mix_Chunk* chunk) const { mixer->FreeChunk(chunk); }
  void operator()(Mix_Music* music) const { mixer->FreeMusic(music); }
};

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// Effects are loaded at their first use and kept. Music is streamed from its file, one piece at a
// time: a new piece ends the one before. Takes over a mixer that is already open.
class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice(std::unique_ptr<Mixer> loaded, std::filesystem::path clips)
      : mixer(std::move(loaded)), clipFolder(std::move(clips)) {
    mixer->AllocateChannels(kChannels);
    mixer->SetPostMix(&SdlAudioDevice::LimitOutput, &limiter);
  }

  ~SdlAudioDevice() override {
    mixer->HaltChannel(-1);
    music.reset();
    effects.clear();
    mixer->SetPostMix(nullptr, nullptr);
    mixer->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice Play(std::string_view clip, float volume, bool loop) override {
    if (unreadable.contains(clip)) {
      return kNoVoice;
    }
    return clip.starts_with(kStreamedFolder) ? PlayMusic(clip, volume, loop)
                                             : PlayEffect(clip, volume, loop);
  }

  void SetVolume(Voice voice, float volume) override {
    if (IsMusic(voice)) {
      mixer->VolumeMusic(MixerVolume(volume));
    } else if (const auto channel = ChannelOf(voice)) {
      mixer->Volume(*channel, MixerVolume(volume));
    }
  }

  void Stop(Voice voice) override {
    if (IsMusic(voice)) {
      music.reset();
    } else if (const auto channel = ChannelOf(voice)) {
      mixer->HaltChannel(*channel);
    }
  }

  void SetSilenced(bool silenced) override { limiter.SetSilenced(silenced); }

 private:
  // What a mixer channel was last given; it may have finished since.
  struct Playing {
    Voice voice = kNoVoice;
    const Mix_Chunk* effect = nullptr;
    bool loops = false;
  };

  static void LimitOutput(void* limiter, Uint8* stream, int bytes) {
    static_cast<OutputLimiter*>(limiter)->Process(
        {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
  }

  Voice PlayMusic(std::string_view clip, float volume, bool loop) {
    music.reset(mixer->LoadMUS(FileOf(clip).c_str()));
    mixer->VolumeMusic(MixerVolume(volume));
    if (!music || mixer->PlayMusic(music.get(), loop ? kForever : 1) != 0) {
      return GiveUpOn(clip);
    }
    musicVoice = ++lastVoice;
    return musicVoice;
  }

  Voice PlayEffect(std::string_view clip, float volume, bool loop) {
    auto& effect =
        effects.try_emplace(std::string(clip), nullptr, MixerDeleter{mixer.get()}).first->second;
    if (!effect) {
      effect.reset(mixer->LoadWAV(FileOf(clip).c_str()));
    }
    if (!effect) {
      return GiveUpOn(clip);
    }
    const int channel = ChooseChannel(effect.get());
    mixer->HaltChannel(channel);
    mixer->Volume(channel, MixerVolume(volume));
    if (mixer->PlayChannel(channel, effect.get(), loop ? kForever : 0) < 0) {
      return GiveUpOn(clip);
    }
    channels[channel] = {++lastVoice, effect.get(), loop};
    return lastVoice;
  }

  // A clip that has its share of voices gives up one of its own; any other takes a free channel,
  // or else the one that will be missed least.
  int ChooseChannel(const Mix_Chunk* effect) const {
    std::optional<int> free;
    std::optional<int> weakest;
    std::optional<int> weakestOfClip;
    int voicesOfClip = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
      if (mixer->Playing(channel) == 0) {
        free = channel;
        continue;
      }
      weakest = LessMissed(weakest.value_or(channel), channel);
      if (channels[channel].effect == effect) {
        ++voicesOfClip;
        weakestOfClip = LessMissed(weakestOfClip.value_or(channel), channel);
      }
    }
    if (voicesOfClip >= kVoicesPerClip && weakestOfClip) {
      return *weakestOfClip;
    }
    // With no channel free, every one has been weighed.
    return free.value_or(weakest.value_or(0));
  }

  // An older sound has mostly died away, but a loop would never come back.
  int LessMissed(int first, int second) const {
    return std::ranges::min(first, second, {}, [this](int channel) {
      return std::pair(channels[channel].loops, channels[channel].voice);
    });
  }

  bool IsMusic(Voice voice) const { return music && voice == musicVoice; }

  std::optional<int> ChannelOf(Voice voice) const {
    const auto* playing = std::ranges::find(channels, voice, &Playing::voice);
    if (voice == kNoVoice || playing == channels.end()) {
      return std::nullopt;
    }
    return static_cast<int>(playing - channels.begin());
  }

  std::filesystem::path FileOf(std::string_view clip) const {
    return clipFolder / fmt::format("{}.wav", clip);
  }

  // A lost sound is not worth ending the game for: it is reported once and stays silent.
  Voice GiveUpOn(std::string_view clip) {
    fmt::print(stderr, "Cannot play {}: {}\n", FileOf(clip).string(), Mix_GetError());
    unreadable.emplace(clip);
    return kNoVoice;
  }

  // Its library stays loaded for the rest of the run, as libcurl's does.
  std::unique_ptr<Mixer> mixer;
  std::filesystem::path clipFolder;
  OutputLimiter limiter{kSampleRate};
  std::map<std::string, std::unique_ptr<Mix_Chunk, MixerDeleter>> effects;
  std::set<std::string, std::less<>> unreadable;
  std::array<Playing, kChannels> channels;
  std::unique_ptr<Mix_Music, MixerDeleter> music{nullptr, {mixer.get()}};
  Voice musicVoice = kNoVoice;
  Voice lastVoice = kNoVoice;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice(const std::filesystem::path& clipFolder,
                                             const char* mixerLibrary) {
  std::unique_ptr<Mixer> mixer = Mixer::Load(mixerLibrary);
  if (!mixer || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return nullptr;
  }
  // Floats can pass full scale on their way to the limiter, so SDL may not pick another format.
  constexpr int kNoFormatChanges = 0;
  if (mixer->OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr,
                             kNoFormatChanges) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<SdlAudioDevice>(std::move(mixer), clipFolder);
}
