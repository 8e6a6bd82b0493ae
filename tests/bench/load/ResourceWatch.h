#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <thread>

namespace tovalin {

// Watches a process on a thread of its own, from the time this is made until it goes: the peak of
// its resident memory, what it holds now, whether it still runs, and the memory that the kernel
// of this machine holds for TCP over what it held at the start, which a server's clients can make
// it hold as well as the server itself.
class ResourceWatch {
 public:
  explicit ResourceWatch(pid_t process);
  ~ResourceWatch();
  ResourceWatch(const ResourceWatch&) = delete;
  ResourceWatch& operator=(const ResourceWatch&) = delete;

  // In bytes. The peak is the kernel's own for the process, so no short peak is missed.
  std::size_t peakResident() const { return peakResident_; }
  std::size_t resident() const { return resident_; }  // 0 once it has ended.
  std::size_t peakKernelTcp() const { return peakKernelTcp_; }
  bool alive() const { return alive_; }

  // Whether the kernel's TCP memory has reached the mark below which it leaves every socket be;
  // beyond it, the connections of every program on the machine would be held back.
  bool kernelTcpHigh() const { return kernelTcpHigh_; }

 private:
  void Watch();
  bool Sample();  // Whether the process still runs.

  pid_t process_;
  std::size_t kernelTcpAtStart_ = 0;
  std::size_t kernelTcpMark_ = 0;
  std::atomic<std::size_t> peakResident_ = 0;
  std::atomic<std::size_t> resident_ = 0;
  std::atomic<std::size_t> peakKernelTcp_ = 0;
  std::atomic<bool> alive_ = true;
  std::atomic<bool> kernelTcpHigh_ = false;
  std::atomic<bool> ending_ = false;
  std::thread thread_;
};

}  // namespace tovalin
