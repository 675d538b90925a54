/*
 * Builds a WAV file in memory as nested chunks and writes it in one go. Append lays numbers out
 * byte by byte, and Chunk puts a name and size before each body.
 */
#include "synth/wave_file.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

constexpr std::uint16_t kChannels = 2;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBytesPerFrame = kChannels * kBitsPerSample / 8;
constexpr std::uint16_t kIntegerSamples = 1;

// Writes the lowest byte first, as WAV requires, whatever the byte order of the machine.
template <typename Integer>
void Append(std::string& bytes, Integer value) {
  for (std::size_t byte = 0; byte < sizeof value; ++byte) {
    bytes.push_back(static_cast<char>(value >> (8 * byte)));
  }
}

// The size counts the body alone, without the eight bytes of name and size.
std::string Chunk(std::string name, const std::string& body) {
  Append(name, static_cast<std::uint32_t>(body.size()));
  return name + body;
}

}  // namespace

void WriteWaveFile(const std::filesystem::path& file, const Audio& audio) {
  std::string format;
  Append(format, kIntegerSamples);
  Append(format, kChannels);
  Append<std::uint32_t>(format, kSampleRate);
  Append<std::uint32_t>(format, kSampleRate * kBytesPerFrame);
  Append(format, kBytesPerFrame);
  Append(format, kBitsPerSample);

  std::string samples;
  for (const Frame& frame : audio) {
    for (float sample : {frame.left, frame.right}) {
      // Full scale maps evenly: 1 becomes 32767 and -1 becomes -32767.
      Append(samples, static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
    }
  }

  std::ofstream stream(file, std::ios::binary);
  stream << Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
  // Closing flushes the buffer, so a late write error also shows in the test below.
  stream.close();
  if (!stream) {
    throw std::runtime_error(file.string() + ": cannot be written");
  }
}

}  // namespace synth
