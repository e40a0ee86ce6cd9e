// The parameter-file sources in data/ compile, and the programs read their
// defaults from the compiled files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "shared/params/parameter_file.h"
#include "support/temp_dir.h"
#include "tools/paramc/param_compiler.h"

namespace {

using namespace params;

// Binary mode keeps line ends and bytes above 7Fh as they are in the source. A name that cannot be
// opened gives an empty text.
std::string DataFile(const std::string& name) {
  std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/data/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The named sources compiled into `file` in dir, which QVPATH names.
class CompiledData : public ::testing::Test {
 protected:
  // The directory member is declared last in the class but is built before this body runs, so its
  // path can be used here. The variable is set before the unit is initialised and before a test
  // reads a parameter. Each test gets a fixture of its own, and with it a fresh directory.
  CompiledData() {
    ::setenv("QVPATH", dir_.path().c_str(), 1);
    InitParameterFileUnit();
  }
  // The variable is removed before the directory member is destroyed, so it does not go on naming
  // a directory that is gone.
  ~CompiledData() override { ::unsetenv("QVPATH"); }

  // The sources are compiled in the order given, and a later one may set values that an earlier
  // one defined. Errors are reported as failures but do not stop the test; the file is written
  // even then, from whatever bytes came back.
  void Compile(const std::string& file, const std::vector<std::string>& sources) {
    std::vector<paramc::ParameterSource> texts;
    for (const std::string& name : sources) texts.push_back({name, DataFile(name)});
    std::vector<std::string> errors;
    std::vector<std::uint8_t> bytes = paramc::CompileParameterSources(texts, errors);
    for (const std::string& error : errors) ADD_FAILURE() << error;
    dir_.Write(file, std::string(bytes.begin(), bytes.end()));
  }

  testsupport::TempDir dir_;
};

// One row of the table below: the number to read, the type its record must carry and the expected
// text. Numbers and reals are listed as text too, since the test first reads them into a string.
struct Default {
  int number;
  std::int16_t type;
  const char* value;  // as a string variable reads it
};

// Every number the programs read from QD.PRM, with the type they read it as
// and the value a new installation starts with.
const Default kDefaults[] = {
    {3, kTypeString, "LPT1"},        {13, kTypeString, ""},          {14, kTypeString, "12"},
    {15, kTypeInteger2, "2"},        {18, kTypeStringUpper, "N"},    {19, kTypeString, ""},
    {21, kTypeInteger2, "1"},        {22, kTypeInteger2, "0"},       {23, kTypeString, "LPT1"},
    {31, kTypeStringUpper, "NETTO"}, {32, kTypeStringUpper, "NETTO"}, {33, kTypeReal, "19.0000"},
    {34, kTypeString, "4900"},       {35, kTypeString, "8400"},      {36, kTypeString, ""},
    {38, kTypeStringUpper, "K"},     {39, kTypeInteger4, "1"},       {40, kTypeStringUpper, "N"},
    {61, kTypeInteger2, "1"},        {62, kTypeInteger2, "0"},       {63, kTypeString, "LPT1"},
    {71, kTypeInteger4, "0"},        {72, kTypeString, "St\x81" "ck"}, {73, kTypeStringUpper, "BRUTTO"},
    {81, kTypeInteger2, "1"},        {82, kTypeInteger2, "0"},       {83, kTypeString, "LPT1"},
    {101, kTypeInteger2, "1"},       {102, kTypeInteger2, "0"},      {103, kTypeString, "LPT1"},
    {112, kTypeStringUpper, "NETTO"}, {113, kTypeString, "1576"},    {114, kTypeString, "1776"},
    {222, kTypeInteger2, "0"},       {223, kTypeString, "LPT1"},     {229, kTypeStringUpper, "NETTO"},
    {231, kTypeInteger4, "1"},       {232, kTypeInteger4, "1"},      {233, kTypeInteger4, "1"},
    {235, kTypeInteger2, "0"},       {240, kTypeStringUpper, "N"},   {261, kTypeInteger2, "1"},
    {263, kTypeString, "LPT1"},      {278, kTypeStringUpper, "BRUTTO"}, {400, kTypeInteger2, "0"},
    {401, kTypeInteger2, "0"},       {402, kTypeInteger2, "0"},      {500, kTypeString, ""},
    {501, kTypeString, ""},          {502, kTypeString, ""},         {503, kTypeString, ""},
    {504, kTypeString, ""},          {505, kTypeString, ""},         {506, kTypeString, ""},
    {507, kTypeString, ""},
};

TEST_F(CompiledData, EveryParameterTheProgramsReadHasItsDefault) {
  Compile("QD.PRM", {"QD.PRM.src"});
  for (const Default& d : kDefaults) {
    // Many defaults are empty, so the variable starts with a text that no row expects. A read that
    // leaves it untouched then fails the comparison.
    std::string value = "unread";
    EXPECT_TRUE(ReadParameter("QD.PRM", d.number, value)) << d.number;
    EXPECT_EQ(value, d.value) << d.number;
    // This looks at the record of the latest read, so it must come before the next ReadParameter
    // call.
    EXPECT_EQ(LastParameterRecord().ValueType, d.type) << d.number;
    EXPECT_EQ(LastParameterRecord().Listed, 'J') << d.number;
  }
  // The same parameters are now read into typed variables, where the type of the variable selects
  // the conversion: number 15, read as "2" above, arrives as the integer 2. Starting from -1 shows
  // that the value was really stored.
  std::int16_t margin = -1;
  EXPECT_TRUE(ReadParameter("QD.PRM", 15, margin));
  EXPECT_EQ(margin, 2);
  platform::real48::Real48 rate;
  EXPECT_TRUE(ReadParameter("QD.PRM", 33, rate));
  // 19 has an exact binary form, so comparing for equality without a tolerance is sound.
  EXPECT_EQ(rate.ToDouble(), 19.0);
  std::int32_t firstEntry = 0;
  EXPECT_TRUE(ReadParameter("QD.PRM", 39, firstEntry));
  EXPECT_EQ(firstEntry, 1);
}

TEST_F(CompiledData, TheDemoCompanySetsNameAndSender) {
  // The demo source must come second, because it only gives new values to parameters that the
  // first source defines.
  Compile("QD.PRM", {"QD.PRM.src", "demo/QD.PRM.src"});
  std::string name;
  EXPECT_TRUE(ReadParameter("QD.PRM", 19, name));
  EXPECT_EQ(name, "B\x81robedarf Sommer GmbH");
  // These eight parameters are empty in the table of defaults, so a text in each of them can only
  // come from the demo source.
  for (int number = 500; number <= 507; ++number) {
    std::string sender;
    EXPECT_TRUE(ReadParameter("QD.PRM", number, sender));
    EXPECT_FALSE(sender.empty()) << number;
  }
  std::string unit;
  EXPECT_TRUE(ReadParameter("QD.PRM", 72, unit));
  // The literal is split because a \x escape takes in every hex digit that follows, and the c of
  // "ck" is one.
  EXPECT_EQ(unit, "St\x81" "ck") << "what the demo does not set keeps its default";
}

TEST_F(CompiledData, RestartValuesCanBeWrittenAndReset) {
  Compile("TV.PRM", {"TV.PRM.src"});
  // Each mode owns two neighbouring parameters, a text and a number: 1 and 2, then 11 and 12. The
  // second round still expects empty values, so it also shows that writing the first pair left the
  // other alone.
  for (int mode : {1, 11}) {
    std::string text = "x";
    std::int32_t number = -1;
    EXPECT_TRUE(ReadParameter("TV.PRM", mode, text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(ReadParameter("TV.PRM", mode + 1, number));
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(WriteParameter("TV.PRM", mode, "EDIT"));
    EXPECT_TRUE(WriteParameter("TV.PRM", mode + 1, 4711));
    EXPECT_TRUE(ReadParameter("TV.PRM", mode, text));
    EXPECT_EQ(text, "EDIT");
    EXPECT_TRUE(ReadParameter("TV.PRM", mode + 1, number));
    EXPECT_EQ(number, 4711);
    // Thirty blanks fill the whole width of the value, which overwrites what is left of the longer
    // text and puts the parameter back to empty.
    EXPECT_TRUE(WriteParameter("TV.PRM", mode, std::string(30, ' ')));
    EXPECT_TRUE(WriteParameter("TV.PRM", mode + 1, 0));
  }
  // The highest number is 12 and slot 0 exists too, which makes 13 records. The writes replace
  // records in place and do not lengthen the file.
  EXPECT_EQ(dir_.Read("TV.PRM").size(), 13 * kParameterRecordSize);
}

}  // namespace
