#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tovalin {

// Threads that work out answers, which wait for the database, in the order asked, and a queue of
// bounded length in front of them: work beyond it is refused rather than left to pile up.
class WorkQueue {
 public:
  using Job = std::function<void()>;

  WorkQueue(int workers, std::size_t longest);
  ~WorkQueue();  // Stops.
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;

  // Queues the job: false, dropping it, when the queue is full or stopped. A job must not throw.
  [[nodiscard]] bool Push(Job job);

  // Waits for the jobs under way, drops those that wait, and ends the threads.
  void Stop();

 private:
  void Work();

  const std::size_t longest_;
  std::mutex mutex_;
  std::condition_variable waiting_;
  std::deque<Job> jobs_;
  bool stopped_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace tovalin
