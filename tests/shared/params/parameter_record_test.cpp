// The 68 bytes of a parameter record on disk, written out by hand: the
// layout other programs of the suite and every stored QD.PRM rely on, read
// and written through the encoder, the decoder and the file's own reader
// and writer.
#include "shared/params/parameter_record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "shared/params/parameter_file.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

using namespace params;

// A literal of exactly 68 bytes, zero bytes included.
template <std::size_t N>
std::string Record(const char (&bytes)[N]) {
  static_assert(N - 1 == kParameterRecordSize);
  return std::string(bytes, N - 1);
}

struct Pinned {
  std::int32_t number;
  std::int16_t type;
  const char* description;
  const char* value;
  char listed;
  std::string bytes;
  bool readable;     // ReadParameter gives true
  const char* read;  // what a string variable receives ("-" stays as it was)
};

// Record k of the table is parameter k of the file; record 0 is the empty
// slot every file starts with.
const Pinned kPinned[] = {
    {0, 0, "", "", ' ',
     Record("\x00\x00\x00\x00" "\x00\x00"
            "                              " "                              " " " " "),
     false, "-"},
    {1, kTypeString, "Firmenname", "K\x94ln Test", 'J',
     Record("\x01\x00\x00\x00" "\x01\x00"
            "Firmenname                    " "K\x94ln Test                     " "J" " "),
     true, "K\x94ln Test"},
    {2, kTypeStringUpper, "Ausgabe", "LPT1", 'J',
     Record("\x02\x00\x00\x00" "\x02\x00"
            "Ausgabe                       " "LPT1                          " "J" " "),
     true, "LPT1"},
    {3, kTypeStringLower, "Klein", "netto", 'N',
     Record("\x03\x00\x00\x00" "\x03\x00"
            "Klein                         " "netto                         " "N" " "),
     true, "netto"},
    {4, kTypeInteger2, "Liste", "-2", 'J',
     Record("\x04\x00\x00\x00" "\x0B\x00"
            "Liste                         " "-2                            " "J" " "),
     true, "-2"},
    {5, kTypeInteger4, "Erste Nummer", "70000", 'J',
     Record("\x05\x00\x00\x00" "\x0C\x00"
            "Erste Nummer                  " "70000                         " "J" " "),
     true, "70000"},
    {6, kTypeReal, "MwSt", "16.5000", 'J',
     Record("\x06\x00\x00\x00" "\x15\x00"
            "MwSt                          " "16.5000                       " "J" " "),
     true, "16.5000"},
    {7, kTypeReal8, "Doppelt", "1.5", 'J',
     Record("\x07\x00\x00\x00" "\x16\x00"
            "Doppelt                       " "1.5                           " "J" " "),
     true, "-"},
    {8, kTypeDate6, "Stichtag", "311299", 'J',
     Record("\x08\x00\x00\x00" "\x1E\x00"
            "Stichtag                      " "311299                        " "J" " "),
     true, "991231"},
    {9, kTypeDate8, "Beginn", "01022024", 'J',
     Record("\x09\x00\x00\x00" "\x1F\x00"
            "Beginn                        " "01022024                      " "J" " "),
     true, "20240201"},
    {10, kTypeTime4, "Uhrzeit", "0930", 'J',
     Record("\x0A\x00\x00\x00" "\x28\x00"
            "Uhrzeit                       " "0930                          " "J" " "),
     true, "0930"},
    {11, kTypeTime6, "Sekunden", "235959", 'J',
     Record("\x0B\x00\x00\x00" "\x29\x00"
            "Sekunden                      " "235959                        " "J" " "),
     true, "235959"},
    // The number field as stored, whatever the record's place: all four
    // bytes, low byte first.
    {0x01117012, kTypeString, "Nummer", "&&frei", 'J',
     Record("\x12\x70\x11\x01" "\x01\x00"
            "Nummer                        " "&&frei                        " "J" " "),
     true, "&&frei"},
    // A slot marked empty with a negative type.
    {13, -1, "alt", "weg", 'N',
     Record("\x0D\x00\x00\x00" "\xFF\xFF"
            "alt                           " "weg                           " "N" " "),
     false, "-"},
};

ParameterRecord RecordOf(const Pinned& p) {
  ParameterRecord rec = EmptyParameterRecord(p.number);
  rec.ValueType = p.type;
  SetParameterText(rec.Description, p.description);
  SetParameterText(rec.Value, p.value);
  rec.Listed = p.listed;
  return rec;
}

std::string Hex(const std::string& bytes) {
  std::string out;
  char cell[4];
  for (unsigned char c : bytes) {
    std::snprintf(cell, sizeof cell, "%02X ", c);
    out += cell;
  }
  return out;
}

TEST(ParameterRecordBytes, EncoderAndDecoderKeepTheLayout) {
  for (const Pinned& p : kPinned) {
    SCOPED_TRACE(p.number);
    const ParameterRecordBytes encoded = EncodeParameterRecord(RecordOf(p));
    EXPECT_EQ(Hex(std::string(encoded.begin(), encoded.end())), Hex(p.bytes));
    ParameterRecordBytes raw{};
    std::copy(p.bytes.begin(), p.bytes.end(), raw.begin());
    const ParameterRecord decoded = DecodeParameterRecord(raw);
    EXPECT_EQ(decoded.Number, p.number);
    EXPECT_EQ(decoded.ValueType, p.type);
    EXPECT_EQ(TrimmedParameterText(decoded.Description), p.description);
    EXPECT_EQ(TrimmedParameterText(decoded.Value), p.value);
    EXPECT_EQ(decoded.Listed, p.listed);
    EXPECT_EQ(decoded.Reserved, ' ');
  }
}

// A file of the pinned records read parameter by parameter, and each value
// written back as read: the file keeps every byte.
TEST(ParameterRecordBytes, TheFilesReaderAndWriterFindTheFieldsAtTheirPlaces) {
  testsupport::TempDir dir;
  testsupport::ScopedEnv qvpath("QVPATH", dir.path().string());
  std::string file;
  for (const Pinned& p : kPinned) file += p.bytes;
  dir.Write("QD.PRM", file);
  InitParameterFileUnit();
  for (int k = 1; k < static_cast<int>(std::size(kPinned)); ++k) {
    const Pinned& p = kPinned[k];
    SCOPED_TRACE(k);
    std::string value = "-";
    EXPECT_EQ(ReadParameter("QD.PRM", k, value), p.readable);
    EXPECT_EQ(value, p.read);
    if (p.readable && value != "-") {
      EXPECT_TRUE(WriteParameter("QD.PRM", k, value));
    }
  }
  EXPECT_EQ(Hex(dir.Read("QD.PRM")), Hex(file));
}

}  // namespace
