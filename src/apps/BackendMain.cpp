/*
 * Runs the backend from the command line: one subcommand serves the game, and the others make a
 * single change to the database and exit. The options are bound to local variables of main, which
 * the parse fills before the branch of the named subcommand reads them. Serving blocks until a
 * signal arrives, while the other commands open a Store for one call and turn its refusal into an
 * exception. The two handlers at the end of main then choose the exit status.
 */
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "backend/BackendServer.h"
#include "backend/Store.h"

namespace {

using namespace tovalin;

constexpr int kFailure = 1;
constexpr std::size_t kCouponLetters = 12;  // What the game's coupon panel takes.

// Each connection takes a descriptor, so the server may open as many as the system lets it.
void RaiseFileLimit() {
  // Lifts the soft limit to the hard one, which needs no privilege. This has to happen before the
  // server is made, because Admission reads the soft limit once, in its constructor. If either
  // call fails, the old limit simply stays.
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
}

// Answers until the program is interrupted or terminated.
void Serve(const BackendServer::Options& options, int port) {
  RaiseFileLimit();
  // sigwait can only collect signals that are blocked; left unblocked, SIGINT or SIGTERM would end
  // the process by default and server.Stop() would never run.
  sigset_t stopping;
  sigemptyset(&stopping);
  sigaddset(&stopping, SIGINT);
  sigaddset(&stopping, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopping, nullptr);  // Before the threads start, so all inherit it.

  BackendServer server(options);
  server.Start(port);
  // The port is asked of the server and not taken from the argument, since port 0 lets the system
  // pick one. std::endl flushes, so a program that reads this line through a pipe gets it at once.
  std::cout << "Listening on " << (options.tls ? "https" : "http")
            << "://127.0.0.1:" << server.port() << std::endl;
  int signal = 0;
  sigwait(&stopping, &signal);
  server.Stop();
}

void CheckCouponCode(const std::string& code) {
  // The test below 0x80 keeps the answer independent of the locale, in which isalnum may accept
  // bytes above ASCII. The unsigned char parameter matters too, as isalnum is undefined for
  // negative values.
  const bool plain = std::ranges::all_of(
      code, [](unsigned char letter) { return std::isalnum(letter) != 0 && letter < 0x80; });
  if (code.size() != kCouponLetters || !plain) {
    throw std::runtime_error("a coupon code is 12 letters and digits: " + code);
  }
}

// Turns a store's false into an exception, which main reports as one line with status 1.
void Require(bool done, const std::string& failure) {
  if (!done) throw std::runtime_error(failure);
}

}  // namespace

// Only declaring the options can throw, before anything runs.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  CLI::App app("The backend of the village of cats: accounts, cloud saves and coupons.",
               "tovalin-backend");
  // Exactly one subcommand must be named, which is why the commands can share variables such as
  // database and uid, and why one if-else chain after the parse is enough.
  app.require_subcommand(1);
  std::string database;
  const auto addDatabase = [&database](CLI::App* command) {
    command->add_option("--db", database, "The SQLite file, made when missing")
        ->required()
        ->type_name("FILE");
  };

  CLI::App* serve = app.add_subcommand("serve", "Answer the game on 127.0.0.1");
  addDatabase(serve);
  int port = 0;
  std::string certificate;
  std::string key;
  bool quiet = false;
  serve->add_option("--port", port, "The port, or 0 for a free one")->check(CLI::Range(0, 65535));
  CLI::Option* certificateOption =
      serve->add_option("--cert", certificate, "Speak HTTPS with this PEM certificate")
          ->type_name("FILE");
  CLI::Option* keyOption =
      serve->add_option("--key", key, "The certificate's PEM private key")->type_name("FILE");
  // Each option needs the other, so giving one alone is a parse error, and the code after the
  // parse looks only at the certificate to decide on TLS.
  certificateOption->needs(keyOption);
  keyOption->needs(certificateOption);
  serve->add_flag("--quiet", quiet, "Log no line for each request");
  // Counted in MiB here and in bytes in the options, hence the shift by 20 each way: 64 becomes
  // 67108864 bytes. The upper bound of 2^20 MiB is 2^40 bytes, which a 64-bit size_t holds.
  std::size_t memory = HttpServer::kDefaultMemoryBudget >> 20;
  serve
      ->add_option("--memory", memory,
                   "What it may hold for its clients at once, in MiB: bodies, answers, TLS "
                   "streams and waiting requests")
      ->check(CLI::Range(std::size_t{64}, std::size_t{1} << 20))
      ->type_name("MIB")
      ->capture_default_str();

  CLI::App* addCoupon =
      app.add_subcommand("add-coupon", "Add a coupon that each account redeems once");
  addDatabase(addCoupon);
  std::string code;
  CouponGift gift;
  addCoupon->add_option("code", code, "Twelve letters and digits")->required();
  for (const auto& [name, field, what] :
       {std::tuple{"--box0", &gift.box0, "Paid toy boxes"},
        {"--box1", &gift.box1, "Free toy boxes"},
        {"--cash0", &gift.cash0, "One-hour income coupons"},
        {"--cash1", &gift.cash1, "Twelve-hour income coupons"},
        {"--gem", &gift.gem, "Gems"},
        {"--money", &gift.money, "Coins, at the unit of --a"},
        {"--a", &gift.a, "The unit of --money: coins are money × 1000^a"}}) {
    // Each pointer leads into gift, so parsing writes straight into the coupon. With --money 5 --a
    // 2 the coupon is worth 5 × 1000^2, or 5000000 coins.
    addCoupon->add_option(name, *field, what)->check(CLI::NonNegativeNumber);
  }

  std::string uid;
  CLI::App* ban = app.add_subcommand("ban", "Report an account as banned");
  CLI::App* unban = app.add_subcommand("unban", "Lift an account's ban");
  for (CLI::App* command : {ban, unban}) {
    addDatabase(command);
    command->add_option("uid", uid, "The account")->required();
  }

  CLI::App* setValue = app.add_subcommand("set-value", "Change a remote value");
  addDatabase(setValue);
  std::string name;
  int value = 0;
  setValue->add_option("name", name, "tutorialGems or reviewGems")->required();
  setValue->add_option("value", value, "A whole number")->required();

  try {
    app.parse(argc, argv);
    if (serve->parsed()) {
      BackendServer::Options options{
          .database = database, .logRequests = !quiet, .memoryBudget = memory << 20};
      if (!certificate.empty()) options.tls = TlsFiles{certificate, key};
      Serve(options, port);
    } else if (addCoupon->parsed()) {
      // Comes before the Store is made, so a malformed code never opens the database.
      CheckCouponCode(code);
      Require(Store(database).AddCoupon(code, gift), "there is a coupon " + code + " already");
    } else if (ban->parsed() || unban->parsed()) {
      // One call serves both commands: ban->parsed() is true for ban and false for unban, and that
      // is the state to set.
      Require(Store(database).SetBanned(uid, ban->parsed()), "there is no account " + uid);
    } else if (setValue->parsed()) {
      Require(Store(database).SetRemoteValue(name, value), "there is no remote value " + name);
    }
    return 0;
  } catch (const CLI::ParseError& error) {
    // This handler must stand before the general one, because a ParseError is a std::exception as
    // well. A request for help also arrives here, and app.exit prints it and gives status 0.
    return app.exit(error);
  } catch (const std::exception& error) {
    std::cerr << app.get_name() << ": " << error.what() << '\n';
    return kFailure;
  }
}
