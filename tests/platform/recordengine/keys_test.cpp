// The check of an index row against its record: a key value matches the
// record exactly when it is the record's own encoding, for every segment
// type and for a record too short for a segment.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "platform/recordengine/keys.h"

namespace recordengine_test {
namespace {

TEST(RecordHasKey, MatchesExactlyTheRecordsOwnEncoding) {
  const auto definition = re::ParseDefinition("var;i32@0 U;c4@4 D;ci4@8 D;c2@12+i32@14 D;c4@18 D");
  ASSERT_TRUE(definition);
  Bytes record(22, ' ');
  PutI32(record, 0, -7);
  PutText(record, 4, 4, "Abc1");
  PutText(record, 8, 4, "\x84" "bcd");  // a folded segment with a letter above 127
  PutText(record, 12, 2, "E ");
  PutI32(record, 14, 123456);
  PutText(record, 18, 4, "wxyz");
  const Bytes shortRecord(record.begin(), record.begin() + 20);  // half of the last key's segment
  for (std::size_t k = 0; k < definition->keys.size(); ++k) {
    SCOPED_TRACE("key " + std::to_string(k));
    const re::KeyDefinition& key = definition->keys[k];
    for (const Bytes* rec : {static_cast<const Bytes*>(&record), &shortRecord}) {
      const std::string own = re::EncodeFromRecord(key, *rec);
      EXPECT_TRUE(re::RecordHasKey(key, *rec, own));
      for (std::size_t at = 0; at < own.size(); ++at) {
        std::string other = own;
        other[at] = static_cast<char>(other[at] ^ 0x01);
        EXPECT_FALSE(re::RecordHasKey(key, *rec, other)) << "byte " << at;
      }
      EXPECT_FALSE(re::RecordHasKey(key, *rec, own.substr(0, own.size() - 1)));
      EXPECT_FALSE(re::RecordHasKey(key, *rec, own + '\0'));
    }
  }
}

}  // namespace
}  // namespace recordengine_test
