/*
 * Instantiates every template and stage by name and measures every localized text, so broken
 * content is reported by its name.
 */
#include "game_fixture.h"
#include "settings/localizing_mnger.h"

using ContentTest = GameTest;

TEST_F(ContentTest, EveryTemplateAndStageLoads) {
  Play("start");
  for (const char* folder : {"templates/", "stages/"}) {
    for (const std::string& name : game.Game().assets.content.NamesUnder(folder)) {
      EXPECT_NO_THROW(Destroy(Template(name).InstantiateInactive())) << name;
      // Clears what Destroy has doomed after each name, so copies don't pile up over the loop.
      game.Game().scene.DestroyDoomed();
    }
  }
}

TEST_F(ContentTest, EveryCharacterOfEveryLanguageHasAGlyph) {
  Play("start");
  for (const LanguageInfo& language : kLanguages) {
    // The texts are read after this, in the language just applied.
    GM->LocalMng->Apply(language.language);
    for (const auto& [key, text] : GM->LocalMng->AllTexts()) {
      EXPECT_FALSE(game.Game().assets.typesetter.Measure({.text = text}).missesGlyphs)
          << language.fileName << " " << key;
    }
  }
}
