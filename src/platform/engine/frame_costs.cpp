/*
 * Lists the costly buckets of the calling thread's ledger as one line of text, empty if none
 * passes the threshold.
 */
#include "platform/engine/frame_costs.h"

#include <fmt/format.h>

std::string FrameCosts::Describe(double least) {
  // In the order of Bucket, whose values index it.
  static constexpr std::array<const char*, kBuckets> kNames = {
      "assembly", "decoding",   "typesetting", "uploading",
      "painting", "submitting", "presenting",  "preparing"};
  std::string text;
  for (int bucket = 0; bucket < kBuckets; ++bucket) {
    if (Spent()[bucket] > least) {
      text += fmt::format("{}{} {:.1f}", text.empty() ? "" : ", ", kNames[bucket], Spent()[bucket]);
    }
  }
  return text;
}
