/*
 * Turns a text definition of a record layout and its keys into structures and back, and converts
 * key fields between raw record bytes and an encoded form whose plain byte order is the key order.
 * Parsing works outside in: definition, key, segment, number, and a failure at any level rejects
 * the whole text. Encoding and matching walk a key's segments in order and read bytes missing from
 * a short record as zero. The functions keep no shared state; the segment limits checked in
 * parsing are what the fixed padding buffers rely on.
 */
#include "platform/recordengine/keys.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/cp437/cp437.h"

namespace platform::recordengine {

namespace {

// Succeeds only if the whole text is a number that fits an int. Comparing end with the end of the
// text rejects leftovers such as "12x"; empty text and overflow come back through ec. A minus sign
// is accepted, so callers check the range themselves.
std::optional<int> ParseNumber(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Yields at least one part, and keeps empty ones: "128;" gives "128" and "". The parts are views
// into text, so they live only as long as its characters do.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// "i32@0", "c8@4", "ci30@4".
std::optional<Segment> ParseSegment(std::string_view text) {
  std::size_t at = text.find('@');
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view type = text.substr(0, at);
  std::optional<int> offset = ParseNumber(text.substr(at + 1));
  // ParseNumber lets "-4" through, so negative offsets are stopped here, before they are cast to
  // size_t elsewhere.
  if (!offset || *offset < 0) return std::nullopt;
  Segment segment;
  segment.offset = *offset;
  std::optional<int> length;
  if (type == "i32") {
    segment.type = SegmentType::kInt32;
    length = 4;
  } else if (type.starts_with("ci")) {
    segment.type = SegmentType::kCharsFolded;
    length = ParseNumber(type.substr(2));
  } else if (type.starts_with("c")) {
    segment.type = SegmentType::kChars;
    length = ParseNumber(type.substr(1));
  }
  // An unknown type leaves length empty and is rejected here too. The cap of 255 keeps a segment
  // within the 256-byte padded buffers used below.
  if (!length || *length < 1 || *length > 255) return std::nullopt;
  segment.length = *length;
  return segment;
}

std::optional<KeyDefinition> ParseKey(std::string_view text) {
  // The flag follows the last blank, so blanks around '+' are allowed: "i32@0 + c8@4 U" splits
  // into "i32@0 + c8@4" and "U". The caller trims text first, otherwise a trailing blank would
  // leave an empty flag.
  std::size_t blank = text.rfind(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  std::string_view flag = text.substr(blank + 1);
  if (flag != "U" && flag != "D") return std::nullopt;
  KeyDefinition key;
  key.unique = flag == "U";
  for (std::string_view part : Split(Trim(text.substr(0, blank)), '+')) {
    std::optional<Segment> segment = ParseSegment(Trim(part));
    if (!segment) return std::nullopt;
    key.segments.push_back(*segment);
  }
  if (key.Length() > 255) return std::nullopt;
  return key;
}

// Appends exactly segment.length bytes, chosen so that comparing them as unsigned bytes gives the
// value order. For integers, -1 becomes 7F FF FF FF, 0 becomes 80 00 00 00 and 1 becomes 80 00 00
// 01. The caller must supply the full segment length at bytes.
void AppendSegment(std::string& out, const Segment& segment, const std::uint8_t* bytes) {
  switch (segment.type) {
    case SegmentType::kInt32:
      // Little-endian signed -> big-endian with the sign bit flipped.
      out.push_back(static_cast<char>(bytes[3] ^ 0x80));
      out.push_back(static_cast<char>(bytes[2]));
      out.push_back(static_cast<char>(bytes[1]));
      out.push_back(static_cast<char>(bytes[0]));
      break;
    case SegmentType::kChars:
      out.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(segment.length));
      break;
    case SegmentType::kCharsFolded:
      for (int i = 0; i < segment.length; ++i) out.push_back(static_cast<char>(cp437::UpCaseChar(bytes[i])));
      break;
  }
}

// The segment's bytes of a record; a segment the record does not hold
// whole is taken from a zero-padded copy.
void AppendRecordSegment(std::string& out, const Segment& segment, std::span<const std::uint8_t> record) {
  const auto end = static_cast<std::size_t>(segment.offset) + static_cast<std::size_t>(segment.length);
  if (end <= record.size()) {
    AppendSegment(out, segment, record.data() + segment.offset);
    return;
  }
  std::uint8_t padded[256] = {};
  const auto offset = static_cast<std::size_t>(segment.offset);
  // With c8@4 and a 6-byte record, bytes 4 and 5 are copied and six zeros follow. A segment
  // starting at or past the record's end stays all zero, and the test keeps the iterator from
  // being moved beyond the record.
  if (offset < record.size()) std::copy(record.begin() + static_cast<std::ptrdiff_t>(offset), record.end(), padded);
  AppendSegment(out, segment, padded);
}

// Whether the segment's bytes (its whole length at bytes) give expected.
bool SegmentHasKey(const Segment& segment, const std::uint8_t* bytes, const char* expected) {
  // Read as unsigned, because a plain char of 0x80 or above may be negative and would then never
  // equal the record's byte. Each case below must mirror AppendSegment; expected is already
  // encoded, so only the record side is folded.
  const auto* want = reinterpret_cast<const std::uint8_t*>(expected);
  switch (segment.type) {
    case SegmentType::kInt32:
      return want[0] == (bytes[3] ^ 0x80) && want[1] == bytes[2] && want[2] == bytes[1] && want[3] == bytes[0];
    case SegmentType::kChars:
      return std::memcmp(bytes, want, static_cast<std::size_t>(segment.length)) == 0;
    case SegmentType::kCharsFolded:
      for (int i = 0; i < segment.length; ++i)
        if (cp437::UpCaseChar(bytes[i]) != want[i]) return false;
      return true;
  }
  return false;
}

std::string SegmentText(const Segment& segment) {
  std::string text;
  switch (segment.type) {
    case SegmentType::kInt32: text = "i32"; break;
    case SegmentType::kChars: text = "c" + std::to_string(segment.length); break;
    case SegmentType::kCharsFolded: text = "ci" + std::to_string(segment.length); break;
  }
  return text + "@" + std::to_string(segment.offset);
}

}  // namespace

int KeyDefinition::Length() const {
  int length = 0;
  for (const Segment& segment : segments) length += segment.length;
  return length;
}

// The furthest segment end over all keys: i32@0 and c8@4 end at 4 and 12, giving 12.
// Variable-length files are also held to at least kMinVariableLength.
int FileDefinition::MinimumLength() const {
  int minimum = 0;
  for (const KeyDefinition& key : keys)
    for (const Segment& segment : key.segments)
      minimum = std::max(minimum, segment.offset + segment.length);
  return IsVariable() ? std::max(minimum, kMinVariableLength) : minimum;
}

bool FileDefinition::Fits(std::size_t length) const {
  if (!IsVariable()) return length == static_cast<std::size_t>(recordLength);
  return length >= static_cast<std::size_t>(MinimumLength()) && length <= static_cast<std::size_t>(kMaxRecordLength);
}

std::optional<FileDefinition> ParseDefinition(std::string_view text) {
  std::vector<std::string_view> parts = Split(text, ';');
  // The first part is the record length, so this demands between one and kMaxKeys keys.
  if (parts.size() < 2 || parts.size() > kMaxKeys + 1) return std::nullopt;
  FileDefinition definition;
  std::string_view length = Trim(parts[0]);
  if (length != "var") {
    std::optional<int> value = ParseNumber(length);
    if (!value || *value < 1 || *value > kMaxRecordLength) return std::nullopt;
    definition.recordLength = *value;
  }
  for (std::size_t i = 1; i < parts.size(); ++i) {
    std::optional<KeyDefinition> key = ParseKey(Trim(parts[i]));
    if (!key) return std::nullopt;
    definition.keys.push_back(*key);
  }
  int limit = definition.IsVariable() ? kMaxRecordLength : definition.recordLength;
  // A key may not reach past the longest record the file can hold: "10;c8@4 U" needs 12 bytes and
  // is refused.
  if (definition.MinimumLength() > limit) return std::nullopt;
  return definition;
}

// Writes the form ParseDefinition reads, without optional blanks: "128; i32@0 + c8@4 U" comes back
// as "128;i32@0+c8@4 U".
std::string DefinitionText(const FileDefinition& definition) {
  std::string text =
      definition.IsVariable() ? std::string("var") : std::to_string(definition.recordLength);
  for (const KeyDefinition& key : definition.keys) {
    text += ";";
    for (std::size_t i = 0; i < key.segments.size(); ++i) {
      if (i > 0) text += "+";
      text += SegmentText(key.segments[i]);
    }
    text += key.unique ? " U" : " D";
  }
  return text;
}

// Segments are joined without separators; their fixed lengths keep the boundaries at the same
// place in every encoding of one key.
std::string EncodeFromRecord(const KeyDefinition& key, std::span<const std::uint8_t> record) {
  std::string out;
  out.reserve(static_cast<std::size_t>(key.Length()));
  for (const Segment& segment : key.segments) AppendRecordSegment(out, segment, record);
  return out;
}

// Gives the same answer as comparing EncodeFromRecord's result with encoded, but builds no string
// and stops at the first segment that differs.
bool RecordHasKey(const KeyDefinition& key, std::span<const std::uint8_t> record,
                  std::string_view encoded) {
  std::size_t at = 0;
  for (const Segment& segment : key.segments) {
    const auto length = static_cast<std::size_t>(segment.length);
    const auto offset = static_cast<std::size_t>(segment.offset);
    // at never passes encoded.size(), so the subtraction cannot wrap.
    if (encoded.size() - at < length) return false;
    const char* expected = encoded.data() + at;
    at += length;
    if (offset + length <= record.size()) {
      if (!SegmentHasKey(segment, record.data() + offset, expected)) return false;
      continue;
    }
    // A segment the record does not hold whole, from a zero-padded copy.
    std::uint8_t padded[256] = {};
    if (offset < record.size()) std::copy(record.begin() + static_cast<std::ptrdiff_t>(offset), record.end(), padded);
    if (!SegmentHasKey(segment, padded, expected)) return false;
  }
  // Left-over bytes mean encoded is longer than the key, which is no match.
  return at == encoded.size();
}

// Here value holds the raw segments packed back to back, as ExtractKeyValue writes them, so
// segment offsets play no part: for i32@0+c8@20 the characters start at byte 4. It must hold at
// least key.Length() bytes.
std::string EncodeFromKeyValue(const KeyDefinition& key, std::span<const std::uint8_t> value) {
  std::string out;
  out.reserve(static_cast<std::size_t>(key.Length()));
  std::size_t at = 0;
  for (const Segment& segment : key.segments) {
    AppendSegment(out, segment, value.data() + at);
    at += static_cast<std::size_t>(segment.length);
  }
  return out;
}

// Copies the bytes unencoded, with no folding or byte swapping. An out shorter than the key
// receives a truncated value; bytes of out beyond the key are left untouched.
void ExtractKeyValue(const KeyDefinition& key, std::span<const std::uint8_t> record,
                     std::span<std::uint8_t> out) {
  std::size_t at = 0;
  for (const Segment& segment : key.segments) {
    const auto length = static_cast<std::size_t>(segment.length);
    const auto offset = static_cast<std::size_t>(segment.offset);
    if (offset + length <= record.size() && length <= out.size() - at) {
      std::memcpy(out.data() + at, record.data() + offset, length);
      at += length;
      continue;
    }
    // Reached when the record or out is too short for the whole segment: missing record bytes
    // become zero, and copying stops once out is full.
    for (std::size_t i = 0; i < length && at < out.size(); ++i, ++at) {
      const std::size_t from = static_cast<std::size_t>(segment.offset) + i;
      out[at] = from < record.size() ? record[from] : std::uint8_t{0};
    }
  }
}

}  // namespace platform::recordengine
