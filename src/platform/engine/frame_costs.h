#pragma once

#include <array>
#include <chrono>
#include <string>

// Where the time of the current frame went, for `--timings` and the benchmarks. The costly, rare
// pieces of work (reading a scene, decoding a picture, setting a text, uploading pixels) each time
// themselves into their bucket; the frame loop reads and resets the ledger once a frame.
class FrameCosts {
 public:
  enum Bucket {
    Assembly,
    Decoding,
    Typesetting,
    Uploading,
    Painting,
    Submitting,
    Presenting,
    // Making pictures ahead of their use, in time that a frame has to spare.
    Preparing
  };
  static constexpr int kBuckets = 8;

  // Adds the time from its making to its end to a bucket.
  class Timer {
   public:
    explicit Timer(Bucket bucket) : bucket_(bucket) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { Add(bucket_, std::chrono::steady_clock::now() - start_); }

   private:
    Bucket bucket_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  };

  static void Add(Bucket bucket, std::chrono::steady_clock::duration spent) {
    Ledger()[bucket] += std::chrono::duration<double, std::milli>(spent).count();
  }

  // In milliseconds since the last Reset.
  static const std::array<double, kBuckets>& Spent() { return Ledger(); }
  static void Reset() { Ledger() = {}; }
  static void Restore(const std::array<double, kBuckets>& spent) { Ledger() = spent; }

  // Such as "assembly 12.0, decoding 3.5" for the buckets of more than `least` milliseconds.
  static std::string Describe(double least = 0.5);

 private:
  static std::array<double, kBuckets>& Ledger() {
    // Only the frame thread times itself; loading threads would need their own.
    thread_local std::array<double, kBuckets> ledger{};
    return ledger;
  }
};
