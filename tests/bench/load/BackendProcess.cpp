/*
 * Starts a server program as a child process, learns its port from the first line it prints, and
 * shuts it down again. The constructor prepares the folder and arguments, forks, and reads the
 * pipe that is the child's standard output. Ended() and Stop() share pid_ and status_: a positive
 * pid_ means a child not yet waited for, and whichever call reaps it sets pid_ to -1. Stop() also
 * serves as the cleanup for a failed start, because a constructor that throws gets no destructor
 * call.
 */
#include "bench/load/BackendProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "base/Format.h"
#include "support/Certificates.h"

namespace tovalin {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kStartTime = std::chrono::seconds(10);  // Until it says where it listens.
constexpr auto kStopTime = std::chrono::seconds(10);   // From SIGTERM until it is killed.
constexpr auto kWaitStep = std::chrono::milliseconds(5);
constexpr std::string_view kListening = "Listening on http://127.0.0.1:";
constexpr std::string_view kListeningSecurely = "Listening on https://127.0.0.1:";
constexpr int kExecFailed = 127;

std::filesystem::path MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tovalin-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
  }
  return pattern;
}

std::string Describe(int status) {
  if (WIFEXITED(status)) return Format("exited with status {0}", WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return Format("ended by signal {0}", WTERMSIG(status));
  return "ended";
}

// Its first line, which says where it listens, or what came before it went quiet or ended.
std::string FirstLine(int output) {
  const Clock::time_point deadline = Clock::now() + kStartTime;
  std::string line;
  while (!line.ends_with('\n')) {
    // Rounded up, so that a remaining 0.4 ms polls for 1 ms instead of counting as expired.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) break;
    pollfd waiting{output, POLLIN, 0};
    // A timeout and an interrupting signal both return to the deadline check. A closed pipe counts
    // as ready, and the read then gives 0 and ends the loop.
    if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) continue;
    char letter = 0;
    if (read(output, &letter, 1) != 1) break;
    line += letter;
  }
  return line;
}

}  // namespace

BackendProcess::BackendProcess(const std::string& program, Options options)
    : folder_(MakeFolder()) {
  const std::string database = (folder_ / "backend.sqlite").string();
  // These are bare pointers, so the strings behind them must stay alive and unchanged until the
  // fork. Port 0 is never a usable result: the real one is read from the output.
  std::vector<const char*> arguments = {program.c_str(),  "serve",  "--db",
                                        database.c_str(), "--port", "0"};
  if (!options.logRequests) arguments.push_back("--quiet");
  const std::string key = (folder_ / "key.pem").string();
  if (options.scheme == Scheme::Https) {
    certificate_ = (folder_ / "certificate.pem").string();
    try {
      WriteCertificate(certificate_, key);
    } catch (...) {
      std::filesystem::remove_all(folder_);
      throw;
    }
    arguments.insert(arguments.end(), {"--cert", certificate_.c_str(), "--key", key.c_str()});
  }
  arguments.push_back(nullptr);
  int errors = -1;
  if (options.keepLog) {
    log_ = folder_ / "errors.log";
    errors = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  }
  int pipe[2];
  if ((options.keepLog && errors < 0) || pipe2(pipe, O_CLOEXEC) != 0) {
    // Saved first, since close() and remove_all() may overwrite errno.
    const int error = errno;
    if (errors >= 0) close(errors);
    std::filesystem::remove_all(folder_);
    throw std::system_error(error, std::generic_category(), "cannot make a pipe or a log");
  }
  const rlimit addressSpace{options.addressSpace, options.addressSpace};
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ == 0) {
    // Only calls that are safe between fork() and exec() here.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Had the parent died before prctl() took effect, its death signal would never come, so the
    // child checks for that itself.
    if (getppid() != parent) _exit(kExecFailed);
    // The copy that dup2() makes lacks the close-on-exec flag, so it survives execv() while both
    // original pipe ends close.
    dup2(pipe[1], STDOUT_FILENO);
    if (errors >= 0) dup2(errors, STDERR_FILENO);
    if (options.addressSpace != RLIM_INFINITY) setrlimit(RLIMIT_AS, &addressSpace);
    // A signal mask passes through execv(); an inherited block on SIGTERM would make Stop() run
    // into its time limit.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execv(program.c_str(), const_cast<char* const*>(arguments.data()));
    _exit(kExecFailed);
  }
  // While the parent held a write end too, the child's exit would not show as the end of the
  // output.
  close(pipe[1]);
  if (errors >= 0) close(errors);
  output_ = pipe[0];
  if (pid_ < 0) {
    Stop();
    throw std::runtime_error("cannot start " + program);
  }
  const std::string line = FirstLine(output_);
  const std::string_view listening =
      options.scheme == Scheme::Https ? kListeningSecurely : kListening;
  if (line.starts_with(listening)) port_ = std::atoi(line.c_str() + listening.size());
  if (port_ <= 0) {
    // Asked before Stop(), whose signals would otherwise become the reason for the ending.
    const std::string ended = Ended();
    Stop();
    throw std::runtime_error(Format("{0} did not say where it listens within {1} s{2}", program,
                                    kStartTime.count(), ended.empty() ? "" : "; it " + ended));
  }
}

BackendProcess::~BackendProcess() { Stop(); }

std::string BackendProcess::Ended() {
  if (pid_ < 0) return Describe(status_);
  // WNOHANG gives 0 while the child runs. Once reaped, its number may go to another process, so
  // pid_ must be dropped at once.
  if (waitpid(pid_, &status_, WNOHANG) != pid_) return "";
  pid_ = -1;
  return Describe(status_);
}

std::string BackendProcess::log() const {
  if (log_.empty() || folder_.empty()) return "";
  std::ifstream file(log_);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string BackendProcess::Stop() {
  std::string trouble;
  if (pid_ > 0) {
    if (const std::string ended = Ended(); !ended.empty()) {
      trouble = ended + " before it was asked to stop";
    } else {
      kill(pid_, SIGTERM);
      const Clock::time_point deadline = Clock::now() + kStopTime;
      while (Ended().empty() && Clock::now() < deadline) std::this_thread::sleep_for(kWaitStep);
      // Still positive only if the deadline passed, as Ended() sets it to -1 on reaping.
      if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
        pid_ = -1;
        trouble = Format("did not stop within {0} s of SIGTERM, and was killed", kStopTime.count());
      } else if (!WIFEXITED(status_) || WEXITSTATUS(status_) != 0) {
        trouble = Describe(status_) + " when asked to stop";
      }
    }
  }
  if (output_ >= 0) close(output_);
  output_ = -1;
  if (!folder_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    // An empty path makes a second Stop() skip the removal, and log() return "".
    folder_.clear();
  }
  return trouble;
}

}  // namespace tovalin
