#include "platform/render/rasteriser.h"

#include <array>
#include <charconv>

namespace {

// Mesa's software rasterisers name themselves so, also beneath a layer that turns GL into Vulkan.
constexpr std::array<std::string_view, 4> kSoftwareNames = {"llvmpipe", "softpipe", "swrast",
                                                            "Software Rasterizer"};

// Fences are part of GL from 3.2 on. GL_VERSION starts with "major.minor".
bool FencesInVersion(std::string_view version) {
  int major = 0;
  int minor = 0;
  const char* end = version.data() + version.size();
  const auto [afterMajor, majorError] = std::from_chars(version.data(), end, major);
  if (majorError != std::errc() || afterMajor == end || *afterMajor != '.') {
    return false;
  }
  const auto [afterMinor, minorError] = std::from_chars(afterMajor + 1, end, minor);
  return minorError == std::errc() && (major > 3 || (major == 3 && minor >= 2));
}

}  // namespace

Rasteriser Rasteriser::Of(std::string_view renderer, std::string_view version, bool syncExtension) {
  bool software = false;
  for (const std::string_view name : kSoftwareNames) {
    software = software || renderer.find(name) != std::string_view::npos;
  }
  return {.software = software, .fences = syncExtension || FencesInVersion(version)};
}
