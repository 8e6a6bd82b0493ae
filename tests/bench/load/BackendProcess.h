#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace tovalin {

// A `tovalin-backend serve` on a fresh database in a temporary folder of its own, for one run of
// a measurement: over plain HTTP, or over HTTPS with a self-signed certificate for 127.0.0.1 made
// afresh in that folder. It is stopped, and its folder removed, when this goes; the system ends it
// too should the thread that made this die first.
class BackendProcess {
 public:
  enum class Scheme { Http, Https };

  struct Options {
    Scheme scheme = Scheme::Http;
    rlim_t addressSpace = RLIM_INFINITY;  // Its limit in bytes, past which allocations fail.
    bool logRequests = false;             // One line for each request, as without --quiet.
    // Its standard error goes to a file in the folder, for log(), rather than to this one's.
    bool keepLog = false;
  };

  // Starts `program` and waits until it listens. Throws std::runtime_error when it does not.
  explicit BackendProcess(const std::string& program, Options options);
  explicit BackendProcess(const std::string& program, Scheme scheme = Scheme::Http)
      : BackendProcess(program, Options{.scheme = scheme}) {}
  ~BackendProcess();
  BackendProcess(const BackendProcess&) = delete;
  BackendProcess& operator=(const BackendProcess&) = delete;

  int port() const { return port_; }
  pid_t pid() const { return pid_; }  // -1 once it has ended.

  // The PEM file of its certificate, which a client may trust; "" over plain HTTP.
  const std::string& certificate() const { return certificate_; }

  // How it ended, such as "exited with status 1", or "" while it runs.
  std::string Ended();

  // What it has written to its standard error so far, when it is kept; "" once it has stopped.
  std::string log() const;

  // Asks it to stop and waits, killing it when it takes too long; then removes the folder. ""
  // when it stopped as asked and in time, else what went wrong. Does nothing the second time.
  std::string Stop();

 private:
  std::filesystem::path folder_;
  pid_t pid_ = -1;
  int output_ = -1;  // Its standard output, kept open so that it never writes to a closed pipe.
  std::string certificate_;
  std::filesystem::path log_;  // Its standard error, when it is kept.
  int port_ = 0;
  int status_ = 0;  // As waitpid() gave it, once it has ended.
};

}  // namespace tovalin
