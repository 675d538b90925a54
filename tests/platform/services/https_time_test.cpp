/*
 * Asks a local HTTPS server for the time through the real services and checks whose Date header is
 * believed. The fixture writes the server's self-signed certificate to a file, points the settings
 * at it, and builds the services anew for each list of servers. Answers reach the callback through
 * DeliverAnswers, which the tests call in a loop as a game would on its frames. The server counts
 * its requests, which shows who was asked and who was not.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "platform/scratch_folder.h"
#include "platform/services/services.h"
#include "platform/store/settings.h"

namespace {

using namespace std::chrono_literals;

// What /good states in its Date header; /later is a day ahead, so a wrong winner shows.
const DateTime kServerTime(2024, 3, 5, 7, 8, 9);

// A loopback HTTPS server with a certificate made on the spot. Its paths are its behaviours.
class TimeServer {
 public:
  TimeServer() {
    SignCertificate();
    server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    Answer("/good", 200, "Tue, 05 Mar 2024 07:08:09 GMT");
    Answer("/later", 200, "Wed, 06 Mar 2024 07:08:09 GMT");
    Answer("/malformed", 200, "2024-03-05 07:08:09");
    Answer("/error", 503, "Wed, 06 Mar 2024 07:08:09 GMT");
    Answer("/none", 200, "");
    // Holds the request until the destructor lets it go. It is counted first, so that a test can
    // wait for its arrival.
    server->Get("/silent", [this](const auto&, auto&) {
      ++requests;
      closed.wait();
    });
    // Binding before the thread starts makes the port known here; the loop below then waits until
    // the server runs.
    port = server->bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) {
      std::this_thread::sleep_for(1ms);
    }
  }

  ~TimeServer() {
    // Handlers held in /silent must be let go first, or the join below would wait for them for
    // ever.
    closing.set_value();
    server->stop();
    thread.join();
  }

  std::string Url(std::string_view path) const {
    return fmt::format("https://127.0.0.1:{}/{}", port, path);
  }

  void WriteCertificate(const std::filesystem::path& file) const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(file.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(out.get(), certificate.get());
  }

  std::atomic<int> requests = 0;

 private:
  void SignCertificate() {
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same and the certificate's own key signs it, so it can serve as
    // its own root.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Comes last, because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
  }

  void Answer(const std::string& path, int status, const std::string& date) {
    server->Get(path, [=, this](const httplib::Request&, httplib::Response& response) {
      ++requests;
      response.status = status;
      response.set_content("A page nobody reads.", "text/plain");
      if (!date.empty()) {
        response.set_header("Date", date);
      }
    });
  }

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{
      EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
  std::promise<void> closing;
  // Taken from the promise above, which must therefore be declared first. It is shared so that
  // several held requests can wait on it.
  std::shared_future<void> closed = closing.get_future();
  std::unique_ptr<httplib::SSLServer> server;
  int port = 0;
  std::thread thread;
};

class HttpsTimeTest : public testing::Test {
 protected:
  HttpsTimeTest() {
    setenv("no_proxy", "*", 1);
    server.WriteCertificate(folder.path / "trusted.pem");
    // The single quotes make a TOML literal string, so the odd characters in the scratch folder's
    // name need no escaping.
    settings.Override("time.certificate_file",
                      fmt::format("'{}/trusted.pem'", folder.path.string()));
  }

  std::unique_ptr<Services> ServicesAsking(const std::vector<std::string>& servers) {
    // fmt prints a vector of strings as ["a", "b"], which is also how TOML writes an array.
    settings.Override("time.servers", fmt::format("{}", servers));
    return Services::Real(settings, folder.path);
  }

  // Pumps frames until the first answer, for at most 20000 waits of a millisecond; with no answer,
  // at(0) throws. The callback must run on the thread that calls DeliverAnswers.
  std::optional<DateTime> Fetch(const std::vector<std::string>& servers) {
    const auto services = ServicesAsking(servers);
    std::vector<std::optional<DateTime>> answers;
    services->networkTime->Fetch([&, frameThread = std::this_thread::get_id()](auto time) {
      EXPECT_EQ(std::this_thread::get_id(), frameThread);
      answers.push_back(time);
    });
    for (int frame = 0; frame < 20000 && answers.empty(); ++frame) {
      std::this_thread::sleep_for(1ms);
      services->DeliverAnswers();
    }
    return answers.at(0);
  }

  ScratchFolder folder;
  Settings settings = Settings::Load({ORVALIS_CONTENT "/settings.toml"});
  TimeServer server;
};

TEST_F(HttpsTimeTest, TheFirstGoodHeaderWins) {
  EXPECT_EQ(Fetch({server.Url("good"), server.Url("later"), "device"}), kServerTime);
  EXPECT_EQ(server.requests, 1);
}

TEST_F(HttpsTimeTest, ABadServerIsSkipped) {
  const TimeServer untrusted;
  // This server is destroyed at the end of the statement, which leaves a URL where nobody listens.
  const std::string refusing = TimeServer().Url("good");
  for (const std::string& bad : {server.Url("none"), server.Url("malformed"), server.Url("error"),
                                 refusing, untrusted.Url("later")}) {
    EXPECT_EQ(Fetch({bad}), std::nullopt) << bad;
    EXPECT_EQ(Fetch({bad, server.Url("good")}), kServerTime) << bad;
  }
  // Its certificate is not the one in the settings, so the handshake fails before a handler can
  // run.
  EXPECT_EQ(untrusted.requests, 0);
}

TEST_F(HttpsTimeTest, AfterATimeOutTheDeviceAnswers) {
  settings.Override("time.timeout_seconds", "0.2");
  const DateTime before = SystemClock().UtcNow();
  const std::optional<DateTime> answer = Fetch({server.Url("silent"), "device"});
  ASSERT_TRUE(answer.has_value());
  EXPECT_GE(*answer, before);
  EXPECT_LT(*answer - before, 3);
}

TEST_F(HttpsTimeTest, QuittingDoesNotWaitForAServer) {
  settings.Override("time.timeout_seconds", "30");
  auto services = ServicesAsking({server.Url("silent"), server.Url("silent")});
  services->networkTime->Fetch([](auto) { ADD_FAILURE(); });
  // Waits until the request has arrived; otherwise there might be nothing yet for the reset to
  // interrupt.
  for (int frame = 0; frame < 20000 && server.requests == 0; ++frame) {
    std::this_thread::sleep_for(1ms);
    services->DeliverAnswers();
  }
  const auto start = std::chrono::steady_clock::now();
  services.reset();
  // Far below the time-out of 30 seconds, so the reset must break the open request off.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  // Breaking off the first server must not send the client on to the second.
  EXPECT_EQ(server.requests, 1);
}

}  // namespace
