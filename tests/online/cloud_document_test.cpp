/*
 * Checks that a save can be written out as one XML document and read back into another store,
 * whole or not at all. BuildCloudDocument puts each table entry into an attribute of a single Save
 * element, and RestoreCloudDocument reads such a document into a store and returns false when it
 * refuses it. The fixture holds two stores in separate folders, so values pass between them only
 * through the document. The usual path is to build from the first store, alter the attributes or
 * the raw text, restore into the second and inspect what it now holds.
 */
#include "online/cloud_document.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <random>

#include "online/cloud_values.h"
#include "platform/scratch_folder.h"
#include "platform/store/preference_store.h"
#include "platform/store/xml.h"

namespace {

// The one-digit month, minute and second show whether the written time is padded: it has to read
// 2026-03-10 21:05:09.
const DateTime kNow{2026, 3, 10, 21, 5, 9};

class CloudDocumentTest : public testing::Test {
 protected:
  // A value for each entry that no other entry has.
  static void FillDistinctly(PreferenceStore& store) {
    // Counted from 1. An integer entry gets position * 7 - 2000, so place 285 holds -5 and place
    // 286 holds 2: both signs occur and none is zero, which a missing value could be mistaken for.
    // The quarter in the floats is exact in binary, so they can be compared for equality. The
    // texts carry markup characters, a letter outside ASCII and a line break, which all have to
    // survive the trip through an attribute.
    int position = 0;
    for (const CloudValue& entry : CloudValues()) {
      ++position;
      switch (entry.type) {
        case CloudType::Int:
          store.SetInt(entry.key, position * 7 - 2000);
          break;
        case CloudType::Float:
          store.SetFloat(entry.key, position + 0.25f);
          break;
        case CloudType::Text:
          store.SetText(entry.key, fmt::format("<\"{}\" & 'é'>\n", position));
          break;
      }
    }
  }

  // The pairs come back in document order, and the tests rely on that when they change a value by
  // its index. The size check only records a failure, so at() is what stops a document without
  // children.
  static std::vector<std::pair<std::string, std::string>> Attributes(const std::string& document) {
    const XmlElement root = ParseXml(document, "test");
    EXPECT_EQ(root.name, "ROOT");
    EXPECT_EQ(root.children.size(), 1u);
    return root.children.at(0).attributes;
  }

  // Everything the store holds, as a backup would carry it, and which names it has.
  static std::string Snapshot(const PreferenceStore& store) {
    // The fixed time makes two snapshots of an unchanged store equal. The names are added because
    // the document writes a default for an absent key, so a key newly stored with its default
    // would not show in the document alone.
    return BuildCloudDocument(store, kNow) + fmt::format("{}", fmt::join(store.Names(), ","));
  }

  // Declared before the stores because members are built in order and destroyed in reverse: each
  // folder exists before its store opens and outlives it.
  ScratchFolder deviceFolder;
  ScratchFolder otherFolder;
  PreferenceStore device{deviceFolder.path, {{"alpha", "bravo"}, "own.toml:1"}};
  PreferenceStore otherDevice{otherFolder.path, {{"alpha", "bravo"}, "own.toml:1"}};
};

TEST_F(CloudDocumentTest, AnEmptySaveGivesEveryValueWithItsDefault) {
  const auto attributes = Attributes(BuildCloudDocument(device, kNow));

  // Asserted rather than expected, since the loop below indexes by position and would run past the
  // end of a shorter list.
  ASSERT_EQ(attributes.size(), 659u);
  for (int position = 0; position < kCloudValueCount; ++position) {
    EXPECT_EQ(attributes[position].first, CloudValues()[position].attribute);
  }
  const std::map<std::string, std::string> expected = {
      {"beginnerTime", "2026-03-10 21:05:09"},
      {"playerGrade2", "0"},
      {"playerGrade3", "1"},
      {"playerGrade6", "2"},
      {"droneGrade4", "1"},
      {"droneGrade5", "2"},
      {"droneGrade8", "3"},
      {"coin", "0"},
      {"ControlSensitivity", "0"},
      {"Attend_Date", ""},
      {"Level90", "0"},
  };
  for (const auto& [name, value] : attributes) {
    if (expected.contains(name)) {
      EXPECT_EQ(value, expected.at(name)) << name;
    }
  }
}

TEST_F(CloudDocumentTest, ARestoreOnAnotherDeviceGivesBackEveryValue) {
  FillDistinctly(device);
  // A zero in this entry does not come back as zero but as 3, so the loop below checks it apart
  // from the others.
  device.SetInt("playerGrade7", 0);
  device.SetInt("energy", 35);
  device.SetText("Language", "device only");
  otherDevice.SetText("Language", "kept");

  const std::string document = BuildCloudDocument(device, kNow);
  EXPECT_THAT(document, testing::StartsWith("<ROOT><Save beginnerTime="));
  // The attribute name and the store key can differ: Level90 in the document is the key 90 in the
  // store.
  EXPECT_THAT(document, testing::HasSubstr(fmt::format(" Level90=\"{}\"", device.GetInt("90"))));
  ASSERT_TRUE(RestoreCloudDocument(document, otherDevice));

  for (const CloudValue& entry : CloudValues()) {
    if (entry.key == "playerGrade7") {
      EXPECT_EQ(otherDevice.GetInt(entry.key), 3);
    } else if (entry.type == CloudType::Int) {
      EXPECT_EQ(otherDevice.GetInt(entry.key), device.GetInt(entry.key)) << entry.key;
    } else if (entry.type == CloudType::Float) {
      EXPECT_EQ(otherDevice.GetFloat(entry.key), device.GetFloat(entry.key)) << entry.key;
    } else {
      EXPECT_EQ(otherDevice.GetText(entry.key), device.GetText(entry.key)) << entry.key;
    }
  }
  EXPECT_EQ(otherDevice.GetInt("energy"), 35);
  EXPECT_EQ(otherDevice.GetText("Language"), "kept");
}

TEST_F(CloudDocumentTest, AShortDocumentReadsZeroWhereItEndsAndLeavesLaterValuesAlone) {
  FillDistinctly(device);
  auto attributes = Attributes(BuildCloudDocument(device, kNow));
  // Keeps positions 0 to 599, so position 600 is the first one missing. Missing values among those
  // read by position become zero, while missing ones that are read by name leave the store as it
  // was.
  attributes.resize(600);
  const std::string shortDocument = WriteXml(
      XmlElement{.name = "ROOT", .children = {{.name = "Save", .attributes = attributes}}});
  otherDevice.SetInt("RandomBox_Mission", 4);
  otherDevice.SetInt("WorldRank3_Score", 1200);

  ASSERT_TRUE(RestoreCloudDocument(shortDocument, otherDevice));

  EXPECT_EQ(otherDevice.GetInt("InfinityRoket_Score"), device.GetInt("InfinityRoket_Score"));
  EXPECT_EQ(otherDevice.GetInt("VipReward"), 0);  // position 600
  EXPECT_TRUE(otherDevice.Has("Event_HalloweenPack"));
  // The fallback of 9 tells a stored zero from an absent key, which would give 9.
  EXPECT_EQ(otherDevice.GetInt("Event_HalloweenPack", 9), 0);
  EXPECT_EQ(otherDevice.GetInt("RandomBox_Mission"), 4);
  EXPECT_EQ(otherDevice.GetInt("WorldRank3_Score"), 1200);
  EXPECT_FALSE(otherDevice.Has("Event_NewYear"));
}

TEST_F(CloudDocumentTest, ATinyDocumentStillLeavesEveryKeyWithAValue) {
  // Names play no part before the values that are read by name: the second is the coins.
  ASSERT_TRUE(
      RestoreCloudDocument(R"(<Anything><Save when="then" x="12"/></Anything>)", otherDevice));

  EXPECT_EQ(otherDevice.GetText("beginnerTime"), "then");
  EXPECT_EQ(otherDevice.GetInt("coin"), 12);
  // A missing text value is stored as the digit zero, not as an empty string.
  EXPECT_EQ(otherDevice.GetText("Mission_7"), "0");
  EXPECT_EQ(otherDevice.GetInt("energy"), 100);
  // Stage 20 was never won, so the special missions will be introduced again.
  EXPECT_FALSE(otherDevice.Has("sMissionResult_1"));
  EXPECT_FALSE(otherDevice.Has("sMissionResult_4"));
}

TEST_F(CloudDocumentTest, FloatsAreWrittenWithAPointAndReadWithEitherSeparator) {
  device.SetFloat("ControlSensitivity", 1.75f);
  EXPECT_THAT(BuildCloudDocument(device, kNow), testing::HasSubstr("ControlSensitivity=\"1.75\""));

  auto attributes = Attributes(BuildCloudDocument(device, kNow));
  // Index 7 is ControlSensitivity, as the last check of this test confirms.
  attributes[7].second = "0,5";
  ASSERT_TRUE(RestoreCloudDocument(
      WriteXml({.name = "ROOT", .children = {{.name = "Save", .attributes = attributes}}}),
      otherDevice));
  EXPECT_EQ(otherDevice.GetFloat("ControlSensitivity"), 0.5f);
}

TEST_F(CloudDocumentTest, ABadDocumentChangesNothing) {
  // The target holds distinct values while the document is built from the empty store, so even a
  // partial restore of defaults would change the snapshot.
  FillDistinctly(otherDevice);
  auto attributes = Attributes(BuildCloudDocument(device, kNow));
  // Works on a copy of the attributes, so each document has exactly one bad value and is refused
  // for that value alone.
  const auto withValue = [&](int position, std::string value) {
    auto changed = attributes;
    changed[position].second = std::move(value);
    return WriteXml({.name = "ROOT", .children = {{.name = "Save", .attributes = changed}}});
  };
  const std::string before = Snapshot(otherDevice);

  for (const std::string& bad : {
           // The cases cover text that is no document, a wrong element, a repeated attribute, an
           // integer with a trailing letter, one too large for 32 bits, and floats that are not a
           // number or empty. The last one is bad only at position 654 of 659, so a restore that
           // wrote as it read would already have changed hundreds of values.
           std::string(""),
           std::string("not a document"),
           std::string("<ROOT><Other coin=\"1\"/></ROOT>"),
           std::string("<ROOT><Save coin=\"1\" coin=\"2\"/></ROOT>"),
           withValue(1, "12a"),
           withValue(1, "99999999999"),
           withValue(7, "nan"),
           withValue(7, ""),
           withValue(654, "-"),
       }) {
    EXPECT_FALSE(RestoreCloudDocument(bad, otherDevice)) << bad.substr(0, 80);
    EXPECT_EQ(Snapshot(otherDevice), before);
  }
}

// Whatever a damaged backup holds, the save takes all of it or none of it, and nothing crashes.
// ORVALIS_RESTORE_TRIALS sets a longer run by hand.
TEST_F(CloudDocumentTest, TruncatedAndMutatedDocumentsRestoreWholeOrNotAtAll) {
  FillDistinctly(device);
  const std::string document = BuildCloudDocument(device, kNow);
  otherDevice.SetInt("coin", -1);
  otherDevice.SetText("Language", "kept");
  // Makes this the state that each trial starts from, since Abandon at the end of a trial drops
  // what a restore has written.
  otherDevice.Commit();
  // Every value a restore writes is one that this save lacks, so a write shows in the names.
  const std::vector<std::string> before = otherDevice.Names();
  const char* longer = std::getenv("ORVALIS_RESTORE_TRIALS");
  const int trials = longer != nullptr ? std::max(1, std::atoi(longer)) : 3000;
  // A fixed seed, so a failing trial comes up again on the next run with the same library.
  std::mt19937 random(7);
  const auto anywhere = [&](const std::string& text) {
    // The range includes the size itself. Inserting there appends and erasing there removes
    // nothing, but overwriting needs the bounds check below.
    return std::uniform_int_distribution<std::size_t>(0, text.size())(random);
  };
  int restored = 0;
  for (int trial = 0; trial < trials; ++trial) {
    std::string damaged = document;
    // Even trials are cut short, and each trial then gets trial % 5 changes. Trial 4 is cut and
    // changed four times, while trial 5 is neither cut nor changed, so one trial in ten restores
    // the intact document.
    if (trial % 2 == 0) {
      damaged.resize(anywhere(document));
    }
    for (int change = trial % 5; change > 0; --change) {
      const std::size_t at = anywhere(damaged);
      // Fifteen characters without the terminator: markup, digits, separators, a control character
      // and a byte that never occurs in valid UTF-8.
      const char letter = "\"<>&=/ 0a9,.-\x01\xff"[random() % 15];
      switch (random() % 3) {
        case 0:
          damaged.insert(at, 1, letter);
          break;
        case 1:
          damaged.erase(at, 1);
          break;
        default:
          if (at < damaged.size()) {
            damaged[at] = letter;
          }
          break;
      }
    }
    if (RestoreCloudDocument(damaged, otherDevice)) {
      ++restored;
      for (int position = 0; position < kCloudValuesByPosition; ++position) {
        const std::string_view key = CloudValues()[position].key;
        // The sMissionResult_ keys may be absent after a good restore, as in the tiny document
        // above.
        EXPECT_TRUE(otherDevice.Has(key) || key.starts_with("sMissionResult_")) << key;
      }
    } else {
      EXPECT_EQ(otherDevice.Names(), before);
      EXPECT_EQ(otherDevice.GetInt("coin"), -1);
    }
    EXPECT_EQ(otherDevice.GetText("Language"), "kept");
    otherDevice.Abandon();
  }
  // Both outcomes have to occur, or one branch of the loop would have checked nothing.
  EXPECT_GT(restored, 0);
  EXPECT_LT(restored, trials);
  RecordProperty("restored", restored);
  RecordProperty("refused", trials - restored);
  if (longer != nullptr) {
    fmt::print("{} documents: {} restored whole, {} refused\n", trials, restored,
               trials - restored);
  }
}

}  // namespace
