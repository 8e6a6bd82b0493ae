#include "bench/load/ResourceWatch.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace tovalin {
namespace {

constexpr auto kSampleStep = std::chrono::milliseconds(20);
constexpr std::size_t kKibibyte = 1 << 10;

// The kernel's TCP memory now, in bytes, as /proc/net/sockstat counts it in pages.
std::size_t KernelTcp() {
  std::ifstream sockstat("/proc/net/sockstat");
  for (std::string line; std::getline(sockstat, line);) {
    if (!line.starts_with("TCP:")) continue;
    const std::size_t at = line.find(" mem ");
    if (at == std::string::npos) return 0;
    return std::stoull(line.substr(at + 5)) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  }
  return 0;
}

// The first of the kernel's three marks for TCP memory, in bytes; as good as none when unknown.
std::size_t KernelTcpMark() {
  std::ifstream marks("/proc/sys/net/ipv4/tcp_mem");
  std::size_t pages = 0;
  if (!(marks >> pages)) return SIZE_MAX;
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

ResourceWatch::ResourceWatch(pid_t process)
    : process_(process), kernelTcpAtStart_(KernelTcp()), kernelTcpMark_(KernelTcpMark()) {
  Sample();
  thread_ = std::thread([this] { Watch(); });
}

ResourceWatch::~ResourceWatch() {
  ending_ = true;
  thread_.join();
}

void ResourceWatch::Watch() {
  while (!ending_) {
    if (alive_ && !Sample()) {
      alive_ = false;
      resident_ = 0;
    }
    const std::size_t tcp = KernelTcp();
    peakKernelTcp_ = std::max<std::size_t>(peakKernelTcp_, tcp - std::min(tcp, kernelTcpAtStart_));
    kernelTcpHigh_ = tcp >= kernelTcpMark_;
    std::this_thread::sleep_for(kSampleStep);
  }
}

bool ResourceWatch::Sample() {
  std::ifstream status("/proc/" + std::to_string(process_) + "/status");
  bool running = false;
  for (std::string line; std::getline(status, line);) {
    std::istringstream fields(line);
    std::string name;
    std::string value;
    fields >> name >> value;
    if (name == "State:") running = value != "Z" && value != "X";
    if (name == "VmRSS:") resident_ = std::stoull(value) * kKibibyte;
    if (name == "VmHWM:") {
      peakResident_ = std::max<std::size_t>(peakResident_, std::stoull(value) * kKibibyte);
    }
  }
  return running;
}

}  // namespace tovalin
