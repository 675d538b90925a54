/*
 * Renders the score named first into the wave file named second. It exits with 2 for a wrong
 * argument count and 1 after printing a caught exception.
 */
#include <fmt/core.h>

#include <exception>

#include "synth/renderer.h"
#include "synth/score_reader.h"
#include "synth/wave_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: orvalis-synth SCORE OUT.wav\n");
    return 2;
  }
  try {
    synth::WriteWaveFile(argv[2], synth::Render(synth::ReadScore(argv[1])));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return 0;
}
