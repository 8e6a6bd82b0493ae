/*
 * Worker threads take jobs from one bounded queue in first-in order, with a single mutex guarding
 * both the queue and the stop flag.
 */
#include "backend/WorkQueue.h"

namespace tovalin {

WorkQueue::WorkQueue(int workers, std::size_t longest) : longest_(longest) {
  threads_.reserve(static_cast<std::size_t>(workers));
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

WorkQueue::~WorkQueue() { Stop(); }

bool WorkQueue::Push(Job job) {
  {
    std::lock_guard lock(mutex_);
    if (stopped_ || jobs_.size() >= longest_) return false;
    jobs_.push_back(std::move(job));
  }
  waiting_.notify_one();
  return true;
}

void WorkQueue::Stop() {
  std::deque<Job> dropped;
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    // Swapped out, so the dropped jobs are destroyed only after the lock is released and the
    // threads are joined.
    dropped.swap(jobs_);
  }
  waiting_.notify_all();
  for (std::thread& thread : threads_) {
    if (thread.joinable()) thread.join();
  }
  threads_.clear();
}

void WorkQueue::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      waiting_.wait(lock, [this] { return stopped_ || !jobs_.empty(); });
      if (stopped_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Runs without the lock, so Push and the other workers go on meanwhile.
    job();
  }
}

}  // namespace tovalin
