#include "platform/services/back_ends/https_time.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <list>
#include <mutex>

#include "platform/engine/library_function.h"
#include "platform/services/clock.h"

namespace {

constexpr std::string_view kDeviceWord = "device";
// The longest that quitting waits for a request to notice.
constexpr int kPollMilliseconds = 20;

// libcurl, with the libraries that it brings, takes longer to load than the rest of the game's
// libraries together: it is loaded on the first request, on the thread that asks, so that the
// game's start does not wait for it. Without it no server answers.
class Curl {
 public:
  // Loaded and set up, or null when it cannot be.
  static const Curl* Get() {
    static std::once_flag once;
    static Curl* loaded = nullptr;
    std::call_once(once, [] {
      void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
      if (library == nullptr) {
        return;
      }
      static Curl curl(library);
      if (curl.complete && curl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {
        loaded = &curl;
      }
    });
    return loaded;
  }

  // What each function of libcurl's that is used here is, named as libcurl names it.
  decltype(&::curl_global_init) global_init;
  decltype(&::curl_easy_init) easy_init;
  decltype(&::curl_easy_cleanup) easy_cleanup;
  decltype(&::curl_easy_setopt) easy_setopt;
  decltype(&::curl_easy_getinfo) easy_getinfo;
  decltype(&::curl_easy_header) easy_header;
  decltype(&::curl_multi_init) multi_init;
  decltype(&::curl_multi_cleanup) multi_cleanup;
  decltype(&::curl_multi_add_handle) multi_add_handle;
  decltype(&::curl_multi_remove_handle) multi_remove_handle;
  decltype(&::curl_multi_perform) multi_perform;
  decltype(&::curl_multi_poll) multi_poll;

 private:
  explicit Curl(void* library)
      : complete(FindAll(
            library, std::pair{&global_init, "curl_global_init"},
            std::pair{&easy_init, "curl_easy_init"}, std::pair{&easy_cleanup, "curl_easy_cleanup"},
            std::pair{&easy_setopt, "curl_easy_setopt"},
            std::pair{&easy_getinfo, "curl_easy_getinfo"},
            std::pair{&easy_header, "curl_easy_header"}, std::pair{&multi_init, "curl_multi_init"},
            std::pair{&multi_cleanup, "curl_multi_cleanup"},
            std::pair{&multi_add_handle, "curl_multi_add_handle"},
            std::pair{&multi_remove_handle, "curl_multi_remove_handle"},
            std::pair{&multi_perform, "curl_multi_perform"},
            std::pair{&multi_poll, "curl_multi_poll"})) {}

  // Every function above found.
  bool complete;
};

using Request = std::unique_ptr<CURL, void (*)(CURL*)>;

std::size_t RefuseBody(char* /*bytes*/, std::size_t /*size*/, std::size_t /*count*/,
                       void* /*user*/) {
  return 0;
}

std::optional<DateTime> DateHeader(const Curl& curl, CURL* request) {
  curl_header* header = nullptr;
  if (curl.easy_header(request, "date", 0, CURLH_HEADER, -1, &header) != CURLHE_OK) {
    return std::nullopt;
  }
  return DateTime::Parse(header->value, DateTime::kHttpDate);
}

class HttpsTime final : public NetworkTime {
 public:
  HttpsTime(ServiceContext& context, const Settings& settings)
      : context(context),
        servers(settings.List("time.servers")),
        certificateFile(settings.Text("time.certificate_file")),
        timeoutMilliseconds(RequestTimeoutMilliseconds(settings)) {
    context.eachFrame.emplace_back([this] { Collect(); });
  }

  // libcurl stays loaded and set up until the process ends.
  ~HttpsTime() override {
    quitting = true;
    fetches.clear();
  }

  void Fetch(std::function<void(std::optional<DateTime>)> answer) override {
    fetches.push_back({std::async(std::launch::async, [this] { return AskInTurn(); }),
                       context.answers.Expect(std::move(answer))});
  }

 private:
  struct RunningFetch {
    std::future<std::optional<DateTime>> result;
    std::function<void(std::optional<DateTime>)> finish;
  };

  void Collect() {
    fetches.remove_if([](RunningFetch& fetch) {
      const bool done = fetch.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
      if (done) {
        fetch.finish(fetch.result.get());
      }
      return done;
    });
  }

  std::optional<DateTime> AskInTurn() const {
    for (const std::string& server : servers) {
      if (quitting) {
        break;
      }
      if (server == kDeviceWord) {
        return deviceClock.UtcNow();
      }
      if (const std::optional<DateTime> time = Ask(server)) {
        return time;
      }
    }
    return std::nullopt;
  }

  Request Prepare(const Curl& curl, const std::string& server) const {
    Request request(curl.easy_init(), curl.easy_cleanup);
    curl.easy_setopt(request.get(), CURLOPT_URL, server.c_str());
    curl.easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "https");
    curl.easy_setopt(request.get(), CURLOPT_USERAGENT, "Orvalis");
    curl.easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, timeoutMilliseconds);
    curl.easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up waits for a name lookup that may hang for a minute.
    curl.easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);
    curl.easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, RefuseBody);
    if (!certificateFile.empty()) {
      curl.easy_setopt(request.get(), CURLOPT_CAINFO, certificateFile.c_str());
      curl.easy_setopt(request.get(), CURLOPT_CAPATH, nullptr);
    }
    return request;
  }

  std::optional<DateTime> Ask(const std::string& server) const {
    const Curl* curl = Curl::Get();
    if (curl == nullptr) {
      return std::nullopt;
    }
    const std::unique_ptr<CURLM, decltype(curl->multi_cleanup)> loop(curl->multi_init(),
                                                                     curl->multi_cleanup);
    const Request request = Prepare(*curl, server);
    curl->multi_add_handle(loop.get(), request.get());
    int running = 0;
    while (!quitting && curl->multi_perform(loop.get(), &running) == CURLM_OK && running > 0) {
      curl->multi_poll(loop.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    curl->multi_remove_handle(loop.get(), request.get());

    // Refusing the body ends the transfer in an error, so the status alone tells how it went.
    long status = 0;
    curl->easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    return status >= 200 && status < 400 ? DateHeader(*curl, request.get()) : std::nullopt;
  }

  ServiceContext& context;
  const std::vector<std::string> servers;
  const std::string certificateFile;
  const long timeoutMilliseconds;
  const SystemClock deviceClock;
  std::atomic<bool> quitting = false;
  std::list<RunningFetch> fetches;
};

}  // namespace

long RequestTimeoutMilliseconds(const Settings& settings) {
  // No server's answer is worth waiting longer for, whatever the setting asks.
  constexpr double kLongestTimeoutMilliseconds = 3'600'000;
  const double asked = double{settings.Float("time.timeout_seconds")} * 1000;
  return std::lround(std::clamp(asked, 1.0, kLongestTimeoutMilliseconds));
}

std::unique_ptr<NetworkTime> MakeHttpsTime(ServiceContext& context, const Settings& settings) {
  return std::make_unique<HttpsTime>(context, settings);
}

bool AcceptsDeviceTime(const Settings& settings) {
  const std::vector<std::string> servers = settings.List("time.servers");
  return std::find(servers.begin(), servers.end(), kDeviceWord) != servers.end();
}
