#pragma once
// Threads that share the calling thread's work on a batch of independent tasks: run(n, f)
// calls f(0) .. f(n-1), each exactly once, spread over the workers and the caller, and
// returns when all are done. Which thread runs which task is left to chance, so tasks must
// not depend on each other or on their thread; what they write must be theirs alone.
//
// The workers are started by the constructor and ended by the destructor; run() allocates
// nothing, takes no lock, and between batches the workers sleep (after spinning a few tenths of
// a millisecond, so batches that follow each other closely hand over fast). One thread at a
// time calls run().
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace synth::engine {

class workerpool {
 public:
  using taskfunction = void (*)(void* context, int task);

  static constexpr int maxtasks = 65535;  // per batch

  explicit workerpool(int threads);  // threads in all, the caller included: 1 starts none
  ~workerpool();
  workerpool(const workerpool&) = delete;
  workerpool& operator=(const workerpool&) = delete;

  int threads() const { return int(workers_.size()) + 1; }
  void run(int tasks, taskfunction f, void* context);  // tasks: 0..maxtasks

 private:
  void work(std::uint32_t seen);         // a worker's life, from the batch numbered `seen`
  bool takeandrun(std::uint32_t batch);  // runs one task of that batch; false when none is left

  std::vector<std::thread> workers_;
  // The batch's task and context, set before its ticket is published and kept until all its
  // tasks are done: whoever takes a ticket of the batch reads them.
  taskfunction task_ = nullptr;
  void* context_ = nullptr;
  int count_ = 0;  // the caller's copy of the batch's size
  // Batch number (high 32 bits), its size (next 16) and the next task (low 16): a worker
  // still about from an earlier batch can never take a task of a later one.
  std::atomic<std::uint64_t> ticket_{0};
  std::atomic<std::uint32_t> batch_{0};  // the batch number alone, for the workers to wait on
  std::atomic<int> finished_{0};         // tasks done in this batch
  std::atomic<bool> stopping_{false};
};

}  // namespace synth::engine
