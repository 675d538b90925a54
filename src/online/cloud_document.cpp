/*
 * Turns the saved values into an XML backup and back again. Building walks the table from
 * CloudValues and writes one attribute per entry, in table order. Restoring parses the bytes,
 * converts every value into a list of pending writes, and touches the store once the whole list
 * has been read. The table drives both directions, so its order and types decide how an existing
 * backup is understood.
 */
#include "online/cloud_document.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "core/energy.h"
#include "online/cloud_values.h"
#include "platform/store/preference_store.h"
#include "platform/store/xml.h"

namespace {

// Fighters and drones from the third begin above the lowest grade. A backup carries that grade
// for one that was never evolved, as the device that made it showed.
struct BaseGrade {
  std::string_view key;
  int grade;
};

// Applied when a backup is written, not when it is read: a stored 0 under "playerGrade5" goes out
// as "2", and the store itself stays at 0.
constexpr BaseGrade kBaseGrades[] = {
    {"playerGrade3", 1}, {"playerGrade4", 1}, {"playerGrade5", 2}, {"playerGrade6", 2},
    {"playerGrade7", 3}, {"playerGrade8", 3}, {"droneGrade3", 1},  {"droneGrade4", 1},
    {"droneGrade5", 2},  {"droneGrade6", 2},  {"droneGrade7", 3},  {"droneGrade8", 3},
};

constexpr std::string_view kBeginnerTimeKey = "beginnerTime";
constexpr std::string_view kEnergyKey = "energy";

// Without a victory on stage 20 the special missions are introduced again, which needs their
// results to be absent.
constexpr std::string_view kSpecialMissionGateKey = "20";
constexpr std::string_view kSpecialMissionResultKeys[] = {"sMissionResult_1", "sMissionResult_2",
                                                          "sMissionResult_3", "sMissionResult_4"};

// What a document lacks reads as this, whatever the value's type.
constexpr std::string_view kMissingValue = "0";

using Value = std::variant<int, float, std::string>;

std::string Written(const PreferenceStore& store, const CloudValue& entry, DateTime localNow) {
  switch (entry.type) {
    case CloudType::Int: {
      const int value = store.GetInt(entry.key);
      for (const BaseGrade& base : kBaseGrades) {
        if (value == 0 && entry.key == base.key) {
          return std::to_string(base.grade);
        }
      }
      return std::to_string(value);
    }
    case CloudType::Float:
      return fmt::format("{}", store.GetFloat(entry.key));
    case CloudType::Text:
      // Without a stored time the backup would carry whatever the store gives for an absent key;
      // the device's present time stands in.
      if (entry.key == kBeginnerTimeKey && !store.Has(entry.key)) {
        return localNow.Format(kCloudTimeForm);
      }
      return store.GetText(entry.key);
  }
  return {};
}

std::optional<int> ReadInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number: "12a" stops early and is refused, as are a leading space,
  // an empty text and a value too large for an int.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

// Older backups wrote the decimal separator of the device's region, so a comma reads as a point.
std::optional<float> ReadFloat(std::string text) {
  // "0,5" reads as 0.5. No grouping is recognised, so "1,234" reads as 1.234.
  std::ranges::replace(text, ',', '.');
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and "nan", which the finite test keeps out of the save.
  if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<Value> Read(CloudType type, std::string_view text) {
  switch (type) {
    case CloudType::Int:
      return ReadInt(text);
    case CloudType::Float:
      return ReadFloat(std::string(text));
    case CloudType::Text:
      return std::string(text);
  }
  return std::nullopt;
}

// The key is a view, so the text it points to must outlive the list. The alternative held by the
// value selects the store's setter in Apply.
struct Write {
  std::string_view key;
  Value value;
};

// Every write that the document asks for, or nothing when one of its values cannot be read.
std::optional<std::vector<Write>> Writes(const XmlElement& save) {
  const auto values = CloudValues();
  std::vector<Write> writes;
  for (int position = 0; position < kCloudValuesByPosition; ++position) {
    const CloudValue& entry = values[position];
    // The attribute's name is not looked at here. A document that ends early gives "0" for the
    // remaining positions, so those values are overwritten, not kept.
    const std::string_view text = position < std::ssize(save.attributes)
                                      ? std::string_view(save.attributes[position].second)
                                      : kMissingValue;
    std::optional<Value> value = Read(entry.type, text);
    if (!value) {
      return std::nullopt;
    }
    // A backup with no energy, or one too short to hold it, restores the starting amount.
    if (entry.key == kEnergyKey && *value == Value(0)) {
      value = Energy::kStartingEnergy;
    }
    writes.push_back({entry.key, std::move(*value)});
  }
  for (const CloudValue& entry : values.subspan(kCloudValuesByPosition)) {
    // Unlike the values read by position, one that is absent here causes no write, so the store
    // keeps what it has.
    if (const std::string* text = save.FindAttribute(entry.attribute)) {
      std::optional<Value> value = Read(entry.type, *text);
      if (!value) {
        return std::nullopt;
      }
      writes.push_back({entry.key, std::move(*value)});
    }
  }
  return writes;
}

void Apply(const Write& write, PreferenceStore& store) {
  if (const int* number = std::get_if<int>(&write.value)) {
    store.SetInt(write.key, *number);
  } else if (const float* real = std::get_if<float>(&write.value)) {
    store.SetFloat(write.key, *real);
  } else {
    store.SetText(write.key, std::get<std::string>(write.value));
  }
}

}  // namespace

std::string BuildCloudDocument(const PreferenceStore& store, DateTime localNow) {
  XmlElement save{.name = "Save"};
  for (const CloudValue& entry : CloudValues()) {
    save.attributes.emplace_back(entry.attribute, Written(store, entry, localNow));
  }
  return WriteXml(XmlElement{.name = "ROOT", .children = {std::move(save)}});
}

bool RestoreCloudDocument(std::string_view bytes, PreferenceStore& store) {
  XmlElement root;
  try {
    root = ParseXml(bytes, "cloud save");
  } catch (const std::runtime_error&) {
    return false;
  }
  const XmlElement* save = root.FindElement("Save");
  if (save == nullptr) {
    return false;
  }
  // Reading everything before the first write is what makes a restore all or nothing; converting
  // inside the loop below would leave a half-restored save on a bad value.
  const std::optional<std::vector<Write>> writes = Writes(*save);
  if (!writes) {
    return false;
  }
  for (const Write& write : *writes) {
    Apply(write, store);
  }
  // Has to follow the writes, so that the test sees the restored value.
  if (store.GetInt(kSpecialMissionGateKey) == 0) {
    for (const std::string_view key : kSpecialMissionResultKeys) {
      store.Delete(key);
    }
  }
  return true;
}
