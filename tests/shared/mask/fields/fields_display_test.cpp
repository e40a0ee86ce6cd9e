/*
 * Checks how values travel between bound variables and the cells of a form on the screen. A test
 * shows its field definitions first, binds variables to field numbers, and then lets DisplayFields
 * write the values into the cells or ReadFields parse the cells back into the variables. Two
 * tables run this path once in each direction over the field types. The single tests cover refused
 * bindings, field numbers, flags, filters, type changes and colours. Field number 0 stands for all
 * fields, and a number outside the form changes nothing.
 */
#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "shared/mask/fields/fields_fixture.h"

namespace fieldstest {
namespace {

namespace ft = mask::fieldtype;
using Value = std::variant<std::int16_t, std::int32_t, double, std::string>;

// Binds a variable of the value's kind to field 1 and keeps it alive.
struct Bound {
  // Only the member that matches the kind of the bound value is used; the others keep their
  // initial values.
  std::int16_t i16 = 0;
  std::int32_t i32 = 0;
  Real48 real{};
  std::string text;

  // Copies the value into the matching member and binds that member, not the variant, so after
  // ReadFields the result is found in the member. Returns what the binding call returns: false if
  // field 1 does not take this kind of variable.
  bool Bind(const Value& v) {
    if (const auto* x = std::get_if<std::int16_t>(&v)) {
      i16 = *x;
      return mask::BindField(1, i16);
    }
    if (const auto* x = std::get_if<std::int32_t>(&v)) {
      i32 = *x;
      return mask::BindField(1, i32);
    }
    if (const auto* x = std::get_if<double>(&v)) {
      real = Real48::FromDouble(*x);
      return mask::BindField(1, real);
    }
    text = std::get<std::string>(v);
    return mask::BindStringField(1, text);
  }
};

// The text in shown has exactly length characters, because the test compares it with all cells of
// the field, blanks included.
struct ShowCase {
  std::int16_t type, length, decimals;
  Value value;
  std::string shown;
};

class DisplayFormat : public FieldsTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(DisplayFormat, ShowsTheValueInTheFieldsForm) {
  const ShowCase& c = GetParam();
  // The field has to exist before Bind, which is checked against the type and length of the shown
  // definition.
  ShowFields({Def(1, c.type, c.length, c.decimals)});
  Bound bound;
  ASSERT_TRUE(bound.Bind(c.value));
  mask::DisplayFields(0);
  EXPECT_EQ(Cells(1), c.shown);
  EXPECT_EQ(Attr(2, 10), 0x1F);  // painted with the normal attribute
}

// Numbers stand at the right edge. One that needs more cells than the field has fills it with its
// sign: 100000 takes six cells, so five show "+++++", and -1234.5 with two decimals takes eight,
// so six show "------". Text is padded or cut on the right. The bytes \x81 and \x9a are the small
// and capital u umlaut of the DOS code page. The literals before "BER" and "ber" are split because
// B and E would otherwise count as further hex digits.
INSTANTIATE_TEST_SUITE_P(
    EveryType, DisplayFormat,
    ::testing::Values(
        ShowCase{ft::kInt16, 5, 0, std::int16_t{42}, "   42"},
        ShowCase{ft::kInt16, 5, 0, std::int16_t{-17}, "  -17"},
        ShowCase{ft::kInt16, 5, 0, std::int16_t{-32768}, "-----"},
        ShowCase{ft::kInt32, 5, 0, std::int32_t{100000}, "+++++"},
        ShowCase{ft::kInt32, 7, 0, std::int32_t{-100000}, "-100000"},
        ShowCase{ft::kReal, 8, 2, 1234.5, " 1234.50"},
        ShowCase{ft::kReal, 6, 2, 1234.5, "++++++"},
        ShowCase{ft::kReal2, 6, 2, -1234.5, "------"},
        ShowCase{ft::kReal, 6, 2, 2.345, "  2.35"},    // rounded as typed, not as stored
        ShowCase{ft::kReal, 6, 2, -2.345, " -2.35"},
        ShowCase{ft::kReal, 6, 2, -0.001, "  0.00"},   // rounded to zero: no sign
        ShowCase{ft::kReal, 4, 0, 99.5, " 100"},
        ShowCase{ft::kReal, 10, 3, 1e7, "++++++++++"},
        ShowCase{ft::kReal, 12, 3, 1e7, "10000000.000"},
        ShowCase{ft::kText, 6, 0, std::string("ABC"), "ABC   "},
        ShowCase{ft::kText, 3, 0, std::string("ABCDEF"), "ABC"},
        ShowCase{ft::kUpperText, 6, 0, std::string("M\x81ller"), "M\x9aLLER"},
        ShowCase{ft::kLowerText, 6, 0, std::string("\x9a" "BER"), "\x81" "ber  "},
        ShowCase{ft::kDate6, 8, 0, std::string("991205"), "05.12.99"},
        ShowCase{ft::kDate6, 8, 0, std::string(""), "  .  .  "},
        ShowCase{ft::kDate8, 10, 0, std::string("19991205"), "05.12.1999"},
        ShowCase{ft::kTime4, 5, 0, std::string("0930"), "09:30"},
        ShowCase{ft::kTime6, 8, 0, std::string("093015"), "09:30:15"}));

// The alternative held by stored selects both the variable that is bound and the comparison made
// afterwards, so it has to suit type.
struct ReadCase {
  std::int16_t type, length, decimals;
  std::string cells;
  Value stored;
};

class ReadFormat : public FieldsTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadFormat, StoresTheCellsInTheVariable) {
  const ReadCase& c = GetParam();
  ShowFields({Def(1, c.type, c.length, c.decimals)});
  Bound bound;
  // Start from a value that no case reads back.
  ASSERT_TRUE(bound.Bind(std::visit([](auto v) -> Value {
    using T = decltype(v);
    if constexpr (std::is_same_v<T, std::string>) return std::string("??");
    else return T{7};
  }, c.stored)));
  // The cells are set directly, without DisplayFields, so the result depends on this text alone.
  SetCells(1, c.cells);
  mask::ReadFields(0);
  if (const auto* x = std::get_if<std::int16_t>(&c.stored)) {
    EXPECT_EQ(bound.i16, *x);
  }
  if (const auto* x = std::get_if<std::int32_t>(&c.stored)) {
    EXPECT_EQ(bound.i32, *x);
  }
  if (const auto* x = std::get_if<double>(&c.stored)) {
    // Both sides are Real48: the text "   -0.05" must give exactly the value that converting the
    // double -0.05 gives.
    EXPECT_EQ(bound.real, Real48::FromDouble(*x));
  }
  if (const auto* x = std::get_if<std::string>(&c.stored)) {
    EXPECT_EQ(bound.text, *x);
  }
}

// Blanks before a number are skipped, but a text that is no number up to the last cell stores 0,
// as "  12a" does. Dates and times lose their separators, and dates are turned round to start with
// the year. A blank or a letter in them becomes the digit 0: " 5.12.99" gives "991205" and " 9:3x"
// gives "0930".
INSTANTIATE_TEST_SUITE_P(
    EveryType, ReadFormat,
    ::testing::Values(
        ReadCase{ft::kInt16, 5, 0, "  -17", std::int16_t{-17}},
        ReadCase{ft::kInt16, 5, 0, "  12a", std::int16_t{0}},
        ReadCase{ft::kInt16, 5, 0, " 12  ", std::int16_t{0}},  // a trailing blank is no number
        ReadCase{ft::kInt16, 5, 0, "     ", std::int16_t{0}},
        ReadCase{ft::kInt16, 6, 0, "-32768", std::int16_t{-32768}},
        ReadCase{ft::kInt32, 7, 0, " 100000", std::int32_t{100000}},
        ReadCase{ft::kReal, 8, 2, "   12.50", 12.5},
        ReadCase{ft::kReal, 8, 2, "   -0.05", -0.05},
        ReadCase{ft::kReal, 8, 2, "   1.2.3", 0.0},
        ReadCase{ft::kReal2, 8, 2, "        ", 0.0},
        ReadCase{ft::kText, 6, 0, "ABC   ", std::string("ABC   ")},  // the string gets the field's length
        ReadCase{ft::kUpperText, 6, 0, "M\x9aLLER", std::string("M\x9aLLER")},
        ReadCase{ft::kDate6, 8, 0, " 5.12.99", std::string("991205")},
        ReadCase{ft::kDate6, 8, 0, "  .  .  ", std::string("000000")},
        ReadCase{ft::kDate8, 10, 0, "29.02.2000", std::string("20000229")},
        ReadCase{ft::kTime4, 5, 0, " 9:3x", std::string("0930")},
        ReadCase{ft::kTime6, 8, 0, "23:59:58", std::string("235958")}));

TEST_F(FieldsTest, BindingRefusesAVariableOfTheWrongKindOrSize) {
  ShowFields({Def(1, ft::kInt16, 5), Def(2, ft::kText, 6), Def(3, ft::kDate8, 10), Def(4, ft::kDate6, 8)});
  std::int16_t i16 = 0;
  std::int32_t i32 = 0;
  Real48 real{};
  std::array<char, 6> six{};
  std::array<std::uint8_t, 5> five{};
  EXPECT_FALSE(mask::BindField(1, i32));
  EXPECT_FALSE(mask::BindField(1, real));
  EXPECT_TRUE(mask::BindField(1, i16));
  EXPECT_FALSE(mask::BindField(2, five));   // shorter than the field
  EXPECT_TRUE(mask::BindField(2, six));
  EXPECT_FALSE(mask::BindField(2, i16));
  EXPECT_FALSE(mask::BindField(3, six));    // YYYYMMDD needs 8
  // Six characters are enough although the field has eight cells, because the two separators are
  // not stored.
  EXPECT_TRUE(mask::BindField(4, six));
  // Out of range field numbers.
  EXPECT_FALSE(mask::BindField(0, i16));
  EXPECT_FALSE(mask::BindField(5, i16));
  EXPECT_FALSE(mask::BindField(-1, i16));
}

TEST_F(FieldsTest, FixedStorageIsNeverWrittenPastItsEnd) {
  ShowFields({Def(1, ft::kText, 4)});
  // X and Y stand behind the four characters handed over as the span. They must still be there
  // after the read, which gives "WXYZ" followed by "XY".
  std::array<char, 6> storage = {'a', 'b', 'c', 'd', 'X', 'Y'};
  ASSERT_TRUE(mask::BindField(1, std::span<char>(storage.data(), 4)));
  SetCells(1, "WXYZ");
  mask::ReadFields(1);
  EXPECT_EQ(std::string(storage.data(), 6), "WXYZXY");
}

// The flag in the definition follows the latest binding: the same field is bound first to a
// std::string and then to a character array.
TEST_F(FieldsTest, StringBindingSetsFlagSixAndPlainBindingClearsIt) {
  ShowFields({Def(1, ft::kText, 6)});
  std::string s;
  std::array<char, 6> chars{};
  ASSERT_TRUE(mask::BindStringField(1, s));
  EXPECT_TRUE(mask::TestFlags(DefOf(1).flags, fmt::kFlagStringBinding));
  ASSERT_TRUE(mask::BindField(1, chars));
  EXPECT_FALSE(mask::TestFlags(DefOf(1).flags, fmt::kFlagStringBinding));
}

TEST_F(FieldsTest, SingleFieldNumbersActOnThatFieldOnly) {
  ShowFields({Def(1, ft::kText, 3), Def(2, ft::kText, 3), Def(3, ft::kText, 3)});
  std::string a = "AAA", b = "BBB", c = "CCC";
  mask::BindStringField(1, a);
  mask::BindStringField(2, b);
  mask::BindStringField(3, c);
  mask::DisplayFields(3);
  EXPECT_EQ(Cells(1) + Cells(2) + Cells(3), "      CCC");
  mask::DisplayFields(0);
  // Clearing blanks the cells but leaves the variable alone: c still holds "CCC" in the comparison
  // after the read.
  mask::ClearFields(3);
  EXPECT_EQ(Cells(1) + Cells(2) + Cells(3), "AAABBB   ");
  SetCells(1, "xxx");
  SetCells(2, "yyy");
  // Fields 1 and 2 both have new cells, but only b takes its text. The "xxx" of field 1 stays on
  // the screen and does not reach a.
  mask::ReadFields(2);
  EXPECT_EQ(a + b + c, "AAAyyyCCC");
  mask::DisplayFields(4);  // out of range: nothing
  mask::ClearFields(-1);
  EXPECT_EQ(Cells(1) + Cells(2) + Cells(3), "xxxyyy   ");
}

TEST_F(FieldsTest, UnboundAndOutputFields) {
  // The last argument of Def holds the flags. With 0 the field lacks kInput, which makes field 2
  // an output field.
  ShowFields({Def(1, ft::kText, 3), Def(2, ft::kText, 3, 0, 0)});
  SetCells(1, "old");
  std::string out = "OUT";
  mask::BindStringField(2, out);
  mask::DisplayFields(0);
  EXPECT_EQ(Cells(1), "old");  // unbound: not displayed
  EXPECT_EQ(Cells(2), "OUT");  // output field: displayed ...
  SetCells(2, "new");
  mask::ReadFields(0);
  EXPECT_EQ(out, "OUT");       // ... but never read back
  // Clearing skips the unbound field 1, just as displaying does, while the output field is
  // blanked.
  mask::ClearFields(0);
  EXPECT_EQ(Cells(1), "old");
  EXPECT_EQ(Cells(2), "   ");
}

TEST_F(FieldsTest, FieldLengthAndFilters) {
  ShowFields({Def(1, ft::kText, 7)});
  EXPECT_EQ(mask::GetFieldLength(1), 7);
  EXPECT_EQ(mask::GetFieldLength(0), 0);
  EXPECT_EQ(mask::GetFieldLength(2), 0);
  mask::SetFieldChars(1, mask::CharSetOf("01"));
  EXPECT_TRUE(mask::AllowedCharsAt(1)->on);
  // An empty set switches the filter off again; it does not mean that no character is allowed.
  mask::SetFieldChars(1, mask::CharSet{});
  EXPECT_FALSE(mask::AllowedCharsAt(1)->on);
  mask::SetFieldChars(2, mask::CharSetOf("01"));  // beyond the field count
  // The entry can be looked up although the form has one field, so the test can see that the call
  // above left it unchanged.
  EXPECT_FALSE(mask::AllowedCharsAt(2)->on);
}

TEST_F(FieldsTest, SetFieldTypeTakesOnlyKnownTypes) {
  ShowFields({Def(1, ft::kText, 6), Def(2, ft::kInt16, 6)});
  // The type comes as a plain number and is checked first. 7 is no known type, so both definitions
  // keep theirs, while 2 and 31 are taken.
  mask::SetFieldType(0, 7);
  EXPECT_EQ(DefOf(1).type, ft::kText);
  EXPECT_EQ(DefOf(2).type, ft::kInt16);
  mask::SetFieldType(0, 2);
  EXPECT_EQ(DefOf(1).type, ft::kUpperText);
  EXPECT_EQ(DefOf(2).type, ft::kUpperText);
  mask::SetFieldType(1, 31);
  EXPECT_EQ(DefOf(1).type, ft::kDate8);
  mask::SetFieldType(3, 1);  // out of range: nothing
  EXPECT_EQ(DefOf(1).type, ft::kDate8);
}

TEST_F(FieldsTest, ABindingThatNoLongerFitsItsTypeIsLeftAlone) {
  ShowFields({Def(1, ft::kInt16, 6)});
  std::int16_t value = 42;
  ASSERT_TRUE(mask::BindField(1, value));
  // The binding was valid when it was made, and changing the type does not remove it.
  // DisplayFields and ReadFields must therefore check it again: otherwise 42 would be written over
  // the cells or text would be stored in a whole number.
  mask::SetFieldType(1, ft::kText);
  SetCells(1, "abcdef");
  mask::DisplayFields(1);
  mask::ReadFields(1);
  EXPECT_EQ(Cells(1), "abcdef");
  EXPECT_EQ(value, 42);
}

// Painting changes the attributes of the cells on the screen, setting changes normalAttr in the
// definition. After modes 0 and 2 both are checked, to show that the other one stayed as it was.
TEST_F(FieldsTest, SetFieldColourModes) {
  ShowFields({Def(1, ft::kText, 2), Def(2, ft::kText, 2)});
  mask::SetFieldColour(1, 0x4E, 0);  // paint only
  EXPECT_EQ(Attr(2, 10), 0x4E);
  EXPECT_EQ(DefOf(1).normalAttr, 0x1F);
  mask::SetFieldColour(1, 0x2A, 2);  // set only
  EXPECT_EQ(Attr(2, 10), 0x4E);
  EXPECT_EQ(DefOf(1).normalAttr, 0x2A);
  mask::SetFieldColour(0, 0x3B, 1);  // both, all fields
  EXPECT_EQ(Attr(2, 11), 0x3B);
  EXPECT_EQ(Attr(3, 11), 0x3B);
  EXPECT_EQ(DefOf(2).normalAttr, 0x3B);
  mask::SetFieldColour(0, 0x11, 3);  // unknown mode: nothing
  EXPECT_EQ(Attr(3, 10), 0x3B);
  mask::SetFieldColour(1, 0x5C, -4);  // below 0 paints
  EXPECT_EQ(Attr(2, 10), 0x5C);
}

// The parts are only moved, not checked, so a month "ab" passes through. In "99 2 5" the year is
// 99, the month " 2" and the day " 5". A text that is too short is filled with blanks.
TEST_F(FieldsTest, DateAndTimeTextsMoveTheCharactersAsTheyStand) {
  EXPECT_EQ(mask::FormatDate6("99 2 5"), " 5. 2.99");
  EXPECT_EQ(mask::FormatDate8("2024ab31"), "31.ab.2024");
  EXPECT_EQ(mask::FormatTime4("1"), "1 :  ");
  EXPECT_EQ(mask::FormatTime6("235959"), "23:59:59");
  // All bits of the second argument must be set in the first: 0x45 contains 0x40 and 0x01, but not
  // the 0x02 that 0x43 also asks for.
  EXPECT_TRUE(mask::TestFlags(0x45, 0x41));
  EXPECT_FALSE(mask::TestFlags(0x45, 0x43));
}

// Reading back what a field shows for a value never changes the value: not
// for the overflow marker, not for a value with more decimals than shown.
TEST_F(FieldsTest, ReadingBackTheShownTextKeepsTheValue) {
  ShowFields({Def(1, ft::kInt32, 5), Def(2, ft::kReal, 6, 2), Def(3, ft::kReal, 8, 2), Def(4, ft::kInt16, 5)});
  std::int32_t wide = 100000;
  // 0.125 is shown with two decimals as 0.13, so parsing the unchanged cells would store 0.13 and
  // lose the third decimal.
  Real48 big = Real48::FromDouble(1234.5), fine = Real48::FromDouble(0.125);
  std::int16_t low = -32768;
  mask::BindField(1, wide);
  mask::BindField(2, big);
  mask::BindField(3, fine);
  mask::BindField(4, low);
  mask::DisplayFields(0);
  ASSERT_EQ(Cells(1), "+++++");
  ASSERT_EQ(Cells(2), "++++++");
  ASSERT_EQ(Cells(3), "    0.13");
  ASSERT_EQ(Cells(4), "-----");
  mask::ReadFields(0);
  EXPECT_EQ(wide, 100000);
  EXPECT_EQ(big, Real48::FromDouble(1234.5));
  EXPECT_EQ(fine, Real48::FromDouble(0.125));
  EXPECT_EQ(low, -32768);
  SetCells(3, "    0.12");  // a changed text is read
  mask::ReadFields(3);
  EXPECT_EQ(fine, Real48::FromDouble(0.12));
}

TEST_F(FieldsTest, AWholeNumberOutsideItsVariableNeverWraps) {
  ShowFields({Def(1, ft::kInt16, 6), Def(2, ft::kInt32, 11)});
  std::int16_t small = 5;
  std::int32_t large = 6;
  mask::BindField(1, small);
  mask::BindField(2, large);
  // 40000 is above 32767 and would wrap to -25536 in 16 bits; the second text is above the 32-bit
  // limit. Both variables keep their old values, unlike a text that is no number, which stores 0.
  SetCells(1, " 40000");
  SetCells(2, "99999999999");
  mask::ReadFields(0);
  EXPECT_EQ(small, 5);
  EXPECT_EQ(large, 6);
  // The largest 16-bit value is still taken, so the limit itself belongs to the valid range.
  SetCells(1, " 32767");
  mask::ReadFields(0);
  EXPECT_EQ(small, 32767);
}

}  // namespace
}  // namespace fieldstest
