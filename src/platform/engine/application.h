#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/ui/label.h"

class Display;
class Services;
class Settings;

// The outside services (platform/services/services.h), the settings (platform/store/settings.h)
// and the screen (platform/render/display.h).
Services& Outside();
const Settings& Config();
const Display& Screen();

// What the game may ask of the program around it.
class Application {
 public:
  // At the end of this frame, replaces the scene by content/scenes/<name>.xml.
  static void LoadScene(const std::string& name);

  // Reads a scene in the background, so that LoadScene has little left to do.
  static void PreloadScene(const std::string& name);
  static bool IsScenePreloaded();

  static void Quit();

  static const std::filesystem::path& ContentFolder();

  // Where labels find their "@key" texts in this scene, and the language they are set in.
  static void SetTexts(TextSource source, std::string_view language);
};
