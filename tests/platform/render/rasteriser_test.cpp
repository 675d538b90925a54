// The two ways of drawing that pay only on software are taken only there, known by the name that
// GL gives its renderer; fences are used only where GL offers them.

#include <gtest/gtest.h>

#include "platform/render/rasteriser.h"

namespace {

TEST(Rasteriser, SoftwareIsKnownByItsRenderersName) {
  struct Case {
    const char* renderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
      {"Software Rasterizer", true},
      {"swrast", true},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"zink (AMD Radeon RX 6600 (RADV NAVI23))", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Rasteriser::Of(c.renderer, "4.5", true).software, c.software) << c.renderer;
  }
}

TEST(Rasteriser, FencesComeWithVersionThreePointTwoOrTheirExtension) {
  struct Case {
    const char* version;
    bool extension;
    bool fences;
  };
  const Case cases[] = {
      {"4.5 (Compatibility Profile) Mesa 22.3.6", false, true},
      {"3.2.0 NVIDIA 535.54", false, true},
      {"3.1 Mesa 22.3.6", false, false},
      {"3.1 Mesa 22.3.6", true, true},
      {"2.1 Mesa 10.0", false, false},
      {"10.0", false, true},
      {"", false, false},
      {"banana", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Rasteriser::Of("llvmpipe", c.version, c.extension).fences, c.fences)
        << c.version << (c.extension ? " with GL_ARB_sync" : "");
  }
}

}  // namespace
