#pragma once

#include <array>
#include <vector>

#include "platform/platform.h"
#include "settings/language.h"

// The option panel, which the pause shares, and the language, account and video menus behind it.
class Options : public Component {
 public:
  enum class Purpose { Options, Pause };

  void ShowPanel(Purpose purpose);

  // Also stores the sensitivity.
  void HidePanel();

  void Go_Option();
  void Close_Option();
  void Close_OptionBackground();

  void Go_Language();
  void Close_Language();
  void Set_Language(int NUM_lang);

  void Go_AccountMenu();
  void Close_AccountMenu();

  // The end of a cloud restore attempt, and the save's confirmation.

  void Go_YoutubeMenu();
  void Close_YoutubeMenu();

  // The badges that point at the account and video menus until each has been opened.
  void ShowHints();

  void Bind(Binder& bind) override;
  void OnStart() override;

 private:
  enum OptionHint : int {
    OptionHint_AccountSeen = 1,
    OptionHint_VideoSeen = 2,
    OptionHint_AllSeen = 3
  };

  void NoteSeen(OptionHint hint);
  void ShowLobbyBehind(bool shown);

  Ref<Object> OBJ_OptionMenu;
  Ref<Label> optionTitle_;
  Ref<Label> versionLabel_;
  std::vector<Ref<Object>> lobbyOnly_;
  Ref<Object> obj_KoreaTerms;
  Ref<Object> OBJ_LanguageMenu;
  std::array<Ref<Button>, kLanguages.size()> languageButton_;
  Ref<Object> OBJ_AccountMenu;
  Ref<Object> OBJ_YoutubeMenu;
};
