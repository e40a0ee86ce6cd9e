// Record-file definitions and key encoding: what a record file holds (record
// length, keys of typed segments) and how key values become byte strings
// that sort correctly when compared as BLOBs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::recordengine {

enum class SegmentType : std::uint8_t { kInt32, kChars, kCharsFolded };

struct Segment {
  int offset = 0;
  int length = 0;
  SegmentType type = SegmentType::kChars;
};

struct KeyDefinition {
  std::vector<Segment> segments;
  bool unique = false;
  // Bytes of the key's value in a key buffer: its segments side by side.
  int Length() const;
};

inline constexpr int kMaxRecordLength = 32767;
inline constexpr int kMinVariableLength = 4;
inline constexpr int kMaxKeys = 24;

struct FileDefinition {
  int recordLength = 0;  // 0 = variable length
  std::vector<KeyDefinition> keys;
  bool IsVariable() const { return recordLength == 0; }
  // The shortest record the file takes: every key segment must lie inside.
  int MinimumLength() const;
  // Whether a record of this length belongs in the file: the record length
  // of a fixed file, MinimumLength to kMaxRecordLength for a variable one.
  bool Fits(std::size_t length) const;
};

// Parses the text form "96;i32@0 U;c8@4 D;c2@12+i32@14+c8@4 D" (the record
// length or "var", then one key per ';': segments joined by '+', each a type
// i32, cN or ciN with '@' and its offset, then U for unique or D for
// duplicates). Nothing on any error: a bad type, a segment outside the
// record, no keys, too many keys.
std::optional<FileDefinition> ParseDefinition(std::string_view text);
std::string DefinitionText(const FileDefinition& definition);

// The sortable form of key `key` of a record. A record too short for a
// segment gives zero bytes for what is missing; callers check Fits first.
std::string EncodeFromRecord(const KeyDefinition& key, std::span<const std::uint8_t> record);
// Whether encoded is the sortable form of key `key` of the record, as
// EncodeFromRecord would give it; compared in place, nothing is built.
bool RecordHasKey(const KeyDefinition& key, std::span<const std::uint8_t> record,
                  std::string_view encoded);
// The sortable form of a key value as a key buffer holds it (Length() bytes).
std::string EncodeFromKeyValue(const KeyDefinition& key, std::span<const std::uint8_t> value);
// Copies the key's segments out of a record into out (Length() bytes);
// bytes the record does not hold become zero.
void ExtractKeyValue(const KeyDefinition& key, std::span<const std::uint8_t> record,
                     std::span<std::uint8_t> out);

}  // namespace platform::recordengine
