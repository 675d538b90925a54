/*
 * Handles contact with the player outside the game: bug mails, the request for a rating, and
 * links. A mail starts as a MailReport gathered from the device, the sign-in and the hub; free
 * functions turn it into an address, which the device then opens. The rating request moves through
 * stored steps: OfferReviewIfDue asks ReviewStepAfter whether the progress calls for the next one,
 * and opens the popup if so. The ways out of the popup pass through Close_Review, which releases
 * the back lock and reports the stars.
 */
#include "settings/support.h"

#include <cctype>
#include <vector>

#include <fmt/format.h>

#include "core/game_mnger.h"
#include "core/popup.h"
#include "online/social_mnger.h"
#include "platform/services/services.h"
#include "platform/store/settings.h"
#include "settings/language.h"
#include "settings/localizing_mnger.h"
#include "settings/settings_prefs.h"
#include "shop/shop_prefs.h"

REGISTER_COMPONENT(Support);

namespace {

// These numbers are stored, so existing values must keep their meaning. Done and Rated both end
// the asking, as ReviewStepAfter has no case for them.
enum ReviewPrompt : int {
  ReviewPrompt_NotAsked,
  ReviewPrompt_Once,
  ReviewPrompt_Twice,
  ReviewPrompt_Done,
  ReviewPrompt_Rated = 9,
};

constexpr float kFiveStars = 5;

std::string Info(const MailReport& report, std::string_view separator) {
  return fmt::format("{}{}{}{}{}{}{}", report.lastClearLevel - 1, separator, report.coins,
                     separator, report.gems, separator, report.stars);
}

}  // namespace

// Works byte by byte, so a UTF-8 letter becomes several escapes: "é" turns into "%C3%A9", and a
// line break into "%0A". A space becomes "%20" and not "+", which a mailto address would show as a
// plus sign.
std::string EscapeURL(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    // isalnum is undefined for negative values other than EOF, which a plain char can hold for
    // bytes above 127.
    const auto byte = static_cast<unsigned char>(character);
    if (std::isalnum(byte) != 0 || character == '-' || character == '_' || character == '.' ||
        character == '*') {
      escaped += character;
    } else if (character == ' ') {
      escaped += "%20";
    } else {
      escaped += fmt::format("%{:02X}", byte);
    }
  }
  return escaped;
}

// Subject and body are escaped, but the recipients go in as they are, so they must already fit
// into an address.
std::string PhoneMailAddress(const MailReport& report, bool vip, std::string_view recipients) {
  const std::string subject =
      vip ? "[Orvalis VIP] Bug reporting & Feedback" : "[Orvalis] Bug reporting & Feedback";
  const std::string body = fmt::format(
      "Device Model : {}\nDevice OS : {}\nLanguage : {}\nVersion : {}\nUser : {}\nInfo : {}.b{}\n"
      "{}\n{}\n->\n\n\n\n\n\n",
      report.deviceModel, report.deviceSystem, report.systemLanguage, report.version, report.player,
      Info(report, "."), report.purchases, std::string(34, '_'), report.placeholder);
  return fmt::format("mailto:{}?subject={}&body={}", recipients, EscapeURL(subject),
                     EscapeURL(body));
}

// Builds a web address for a compose page instead of a mailto link. Here too the page and the
// recipients are inserted unescaped.
std::string PcMailAddress(const MailReport& report, std::string_view composePage,
                          std::string_view recipients) {
  const std::string body = fmt::format(
      "Language : {} / {}\nDevice OS : Google Play Games on PC\nInfo : {} / P_info : {}\n{}\n"
      "Click here to enter text.\n->\n\n",
      report.systemLanguage, report.version, Info(report, "/"), report.purchases,
      std::string(41, '_'));
  return fmt::format("{}?view=cm&fs=1&to={}&su={}&body={}", composePage, recipients,
                     EscapeURL("[Orvalis PC] Bug reporting & Feedback"), EscapeURL(body));
}

// Returns the step to store, or the same value when no request is due. At level 11 a 0 becomes 1,
// at 30 a 1 becomes 2, and at 51 a 2 becomes 3. With `indonesian` the first request waits for
// level 23 and goes straight to 2, so the next comes at 51. One call moves one step at most: a
// player at level 55 with a stored 0 needs three calls to reach 3.
int ReviewStepAfter(int review, int lastClearLevel, bool indonesian) {
  switch (review) {
    case ReviewPrompt_NotAsked:
      if (lastClearLevel >= (indonesian ? 23 : 11)) {
        return indonesian ? ReviewPrompt_Twice : ReviewPrompt_Once;
      }
      return review;
    case ReviewPrompt_Once:
      return lastClearLevel >= 30 ? ReviewPrompt_Twice : review;
    case ReviewPrompt_Twice:
      return lastClearLevel >= 51 ? ReviewPrompt_Done : review;
    default:
      return review;
  }
}

void Support::Bind(Binder& bind) {
  BIND(OBJ_review, reviewWindow_, reviewStars_, reviewRate_, reviewChosen_);
  OPERATIONS(&Support::Go_MailSend, &Support::Go_Review, &Support::Go_ReviewRate,
             &Support::Close_Review, &Support::Go_ReviewFeedback, &Support::Go_KoreanTerms,
             &Support::Go_Pelmora, &Support::Go_Moregame, &Support::Go_Youtube,
             &Support::Go_Youtube_Old);
}

void Support::OnStart() {
  reviewStars_->changed.Add([this] { ValueChangeCheck(); });
}

std::string Support::VersionText() {
  return "v" + Config().Text("application.version");
}

// The step is stored when the popup is scheduled, not when it is answered, so closing it without a
// rating does not bring the same request back.
void Support::OfferReviewIfDue() {
  const int review = kReviewPref.Get();
  const bool indonesian = GM->NUM_Language == static_cast<int>(Language::Indonesian);
  const int next = ReviewStepAfter(review, GM->NUM_lastClearLevel, indonesian);
  if (next == review) {
    return;
  }
  GM->AS_cancel->Play();
  CallAfter(0.5f, &Support::Go_Review);
  kReviewPref.Set(next);
}

void Support::Go_Review() {
  GM->OK_backLock = true;
  GM->OK_reviewPopup = true;
  reviewStars_->object->Show();
  reviewStars_->SetValue(0);
  reviewRate_->object->Show();
  // Called directly, so the button and the mark fit the cleared stars without relying on SetValue
  // to announce a change.
  ValueChangeCheck();
  DropIn(OBJ_review);
}

// Zero stars means that nothing is chosen yet, and the rating cannot be sent.
void Support::ValueChangeCheck() {
  const bool chosen = reviewStars_->Value() != 0;
  reviewRate_->SetInteractable(chosen);
  reviewChosen_->SetActive(chosen);
}

// Five stars lead to the store page; any lower rating just closes the popup, which still reports
// it.
void Support::Go_ReviewRate() {
  if (reviewStars_->Value() == kFiveStars) {
    Go_ReviewStore();
  } else {
    Close_Review();
  }
}

void Support::Go_ReviewStore() {
  // Overwrites the step that OfferReviewIfDue stored, so a player sent to the store is not asked
  // at the later levels.
  kReviewPref.Set(ReviewPrompt_Rated);
  Close_Review();
  Open(
      Config().Text(GM->GameVer == GameVersion::VIP ? "links.store_page_vip" : "links.store_page"));
}

void Support::Close_Review() {
  GM->OK_backLock = false;
  GM->OK_reviewPopup = false;
  OBJ_review->Hide();
  reviewStars_->object->Hide();
  reviewRate_->object->Hide();
  // Reads the stars after hiding them; a popup closed without a choice reports 0.
  GM->social->Event_ReviewStar(reviewStars_->Value());
}

void Support::Go_ReviewYes() {
  reviewStars_->object->Show();
  reviewRate_->object->Hide();
}

void Support::Go_ReviewNo() {
  reviewStars_->object->Hide();
  reviewRate_->object->Show();
}

void Support::Go_ReviewFeedback() {
  Close_Review();
  Go_MailSend();
}

void Support::Go_MailSend() {
  // Relies on the preference that GooglePlayGamesPC writes when it is created, rather than asking
  // the device again.
  if (kPcEditionPref.Get() > 0) {
    Go_MailSendPC();
  } else {
    Go_MailSendAos();
  }
}

void Support::Go_MailSendAos() {
  Open(PhoneMailAddress(Report(), GM->GameVer == GameVersion::VIP,
                        Config().Text("links.support_mail")));
}

void Support::Go_MailSendPC() {
  Open(PcMailAddress(Report(), Config().Text("links.web_mail"),
                     Config().Text("links.support_mail")));
}

// Takes a snapshot at the moment of sending. The language is that of the device, not the one
// chosen in the game, and the player's name stays empty without a sign-in.
MailReport Support::Report() const {
  const Device& device = *Outside().device;
  const SignIn& signIn = *Outside().signIn;
  const std::string& locale = device.Locale();
  return {
      .deviceModel = device.Model(),
      .deviceSystem = device.System(),
      .systemLanguage = std::string(SystemLanguageName(locale)),
      .version = VersionText(),
      .player = signIn.IsSignedIn() ? signIn.DisplayName() : "",
      .lastClearLevel = GM->NUM_lastClearLevel,
      .coins = GM->NUM_coin,
      .gems = GM->NUM_gem,
      .stars = GM->NUM_stars,
      .purchases = kPayUserPref.Get(),
      .placeholder = GM->LocalMng->STR_Etc[0],
  };
}

void Support::Go_KoreanTerms() {
  Open(Config().Text("links.terms"));
}

void Support::Go_Pelmora() {
  Open(Config().Text("links.other_game_page"));
  GM->social->Event_BannerClick();
}

void Support::Go_Moregame() {
  Open(Config().Text("links.maker_page"));
}

void Support::Go_Youtube(const std::string& URL) {
  Open(URL);
}

// `num` is a position in the configured list, so reordering that list changes which video a button
// opens. A number outside it opens nothing and reports no click.
void Support::Go_Youtube_Old(int num) {
  const std::vector<std::string> videos = Config().List("links.videos");
  if (num >= 0 && num < std::ssize(videos)) {
    Open(videos[num]);
    GM->social->Event_BannerClick();
  }
}

void Support::Open(const std::string& address) {
  Outside().device->OpenUrl(address);
}
