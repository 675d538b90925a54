#include "platform/services/back_ends/https_time.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <list>

#include "platform/services/clock.h"

namespace {

constexpr std::string_view kDeviceWord = "device";
// The longest that quitting waits for a request to notice.
constexpr int kPollMilliseconds = 20;

using Request = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

std::size_t RefuseBody(char* /*bytes*/, std::size_t /*size*/, std::size_t /*count*/,
                       void* /*user*/) {
  return 0;
}

std::optional<DateTime> DateHeader(CURL* request) {
  curl_header* header = nullptr;
  if (curl_easy_header(request, "date", 0, CURLH_HEADER, -1, &header) != CURLHE_OK) {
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
    curl_global_init(CURL_GLOBAL_DEFAULT);
    context.eachFrame.emplace_back([this] { Collect(); });
  }

  ~HttpsTime() override {
    quitting = true;
    fetches.clear();
    curl_global_cleanup();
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

  Request Prepare(const std::string& server) const {
    Request request(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(request.get(), CURLOPT_URL, server.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(request.get(), CURLOPT_USERAGENT, "Orvalis");
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, timeoutMilliseconds);
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up waits for a name lookup that may hang for a minute.
    curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, RefuseBody);
    if (!certificateFile.empty()) {
      curl_easy_setopt(request.get(), CURLOPT_CAINFO, certificateFile.c_str());
      curl_easy_setopt(request.get(), CURLOPT_CAPATH, nullptr);
    }
    return request;
  }

  std::optional<DateTime> Ask(const std::string& server) const {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> loop(curl_multi_init(),
                                                                     curl_multi_cleanup);
    const Request request = Prepare(server);
    curl_multi_add_handle(loop.get(), request.get());
    int running = 0;
    while (!quitting && curl_multi_perform(loop.get(), &running) == CURLM_OK && running > 0) {
      curl_multi_poll(loop.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    curl_multi_remove_handle(loop.get(), request.get());

    // Refusing the body ends the transfer in an error, so the status alone tells how it went.
    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    return status >= 200 && status < 400 ? DateHeader(request.get()) : std::nullopt;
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
