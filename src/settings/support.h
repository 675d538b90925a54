#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

// What a support mail reports besides the player's own words.
struct MailReport {
  std::string deviceModel;
  std::string deviceSystem;
  std::string systemLanguage;
  std::string version;
  std::string player;
  int lastClearLevel = 1;
  int coins = 0;
  int gems = 0;
  int stars = 0;
  int purchases = 0;
  std::string placeholder;
};

// Escapes a text for an address, with spaces as "%20", which every mail program reads as spaces.
std::string EscapeURL(std::string_view text);

// The address that opens the device's mail program, or the web mail page of the PC edition.
std::string PhoneMailAddress(const MailReport& report, bool vip, std::string_view recipients);
std::string PcMailAddress(const MailReport& report, std::string_view composePage,
                          std::string_view recipients);

// The stored "review" after a stage clear has brought the first stage without a record to
// `lastClearLevel`; equal to `review` when no prompt is due.
int ReviewStepAfter(int review, int lastClearLevel, bool indonesian);

// The support mail, the rating prompt and the outside links.
class Support : public Component {
 public:
  // Run when the map opens after a stage clear: shows the rating prompt at three milestones.
  void OfferReviewIfDue();

  void Go_MailSend();
  void Go_MailSendAos();
  void Go_MailSendPC();

  void Go_Review();
  void ValueChangeCheck();
  void Go_ReviewRate();
  void Go_ReviewStore();
  void Close_Review();
  void Go_ReviewYes();
  void Go_ReviewNo();
  void Go_ReviewFeedback();

  void Go_KoreanTerms();
  void Go_Pelmora();
  void Go_Moregame();
  void Go_Youtube(const std::string& URL);
  void Go_Youtube_Old(int num);

  // The text of the option menu's version label.
  static std::string VersionText();

  void Bind(Binder& bind) override;
  void OnStart() override;

 private:
  MailReport Report() const;
  static void Open(const std::string& address);

  Ref<Object> OBJ_review;
  Ref<Object> reviewWindow_;
  Ref<Slider> reviewStars_;
  Ref<Button> reviewRate_;
  Ref<Object> reviewChosen_;
};
