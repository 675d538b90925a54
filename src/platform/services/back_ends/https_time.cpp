#include "platform/services/back_ends/https_time.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <list>
#include <mutex>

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
      if (curl.Complete() && curl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {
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
  template <class Function>
  static Function Find(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
  }

  explicit Curl(void* library)
      : global_init(Find<decltype(global_init)>(library, "curl_global_init")),
        easy_init(Find<decltype(easy_init)>(library, "curl_easy_init")),
        easy_cleanup(Find<decltype(easy_cleanup)>(library, "curl_easy_cleanup")),
        easy_setopt(Find<decltype(easy_setopt)>(library, "curl_easy_setopt")),
        easy_getinfo(Find<decltype(easy_getinfo)>(library, "curl_easy_getinfo")),
        easy_header(Find<decltype(easy_header)>(library, "curl_easy_header")),
        multi_init(Find<decltype(multi_init)>(library, "curl_multi_init")),
        multi_cleanup(Find<decltype(multi_cleanup)>(library, "curl_multi_cleanup")),
        multi_add_handle(Find<decltype(multi_add_handle)>(library, "curl_multi_add_handle")),
        multi_remove_handle(
            Find<decltype(multi_remove_handle)>(library, "curl_multi_remove_handle")),
        multi_perform(Find<decltype(multi_perform)>(library, "curl_multi_perform")),
        multi_poll(Find<decltype(multi_poll)>(library, "curl_multi_poll")) {}

  bool Complete() const {
    return global_init && easy_init && easy_cleanup && easy_setopt && easy_getinfo && easy_header &&
           multi_init && multi_cleanup && multi_add_handle && multi_remove_handle &&
           multi_perform && multi_poll;
  }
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

// No server's answer is worth waiting longer for, whatever the setting asks.
constexpr double kLongestTimeoutMilliseconds = 3'600'000;

long TimeoutMilliseconds(float seconds) {
  return std::lround(std::clamp(double{seconds} * 1000, 1.0, kLongestTimeoutMilliseconds));
}

class HttpsTime final : public NetworkTime {
 public:
  HttpsTime(ServiceContext& context, const Settings& settings)
      : context(context),
        servers(settings.List("time.servers")),
        certificateFile(settings.Text("time.certificate_file")),
        timeoutMilliseconds(TimeoutMilliseconds(settings.Float("time.timeout_seconds"))) {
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

std::unique_ptr<NetworkTime> MakeHttpsTime(ServiceContext& context, const Settings& settings) {
  return std::make_unique<HttpsTime>(context, settings);
}

bool AcceptsDeviceTime(const Settings& settings) {
  const std::vector<std::string> servers = settings.List("time.servers");
  return std::find(servers.begin(), servers.end(), kDeviceWord) != servers.end();
}
