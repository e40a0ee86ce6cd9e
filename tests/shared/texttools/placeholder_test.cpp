#include "shared/texttools/placeholder.h"

#include <gtest/gtest.h>

#include <string>

namespace texttools {
namespace {

std::string Filled(std::string_view line, std::string_view name, std::string_view value) {
  PlaceholderLine l(line);
  ReplacePlaceholder(name, value, l);
  return l.Text();
}

TEST(ReplacePlaceholder, TheThreeFormsAndTheirEdges) {
  struct Case {
    std::string_view line, name, value;
    std::string expected;
  };
  const Case cases[] = {
      // left-aligned: the value untrimmed in the span of 12
      {"Sehr geehrte &&ANREDE   &", "&&ANREDE", "Frau", "Sehr geehrte Frau        "},
      {"&&NAME1&", "&&NAME1", "  x", "  x     "},
      // right-aligned: trimmed, at the right end of the 13 characters
      {"&&ORT      /&", "&&ORT", "Bonn ", "         Bonn"},
      // variable length: the span of 9 becomes the trimmed value
      {"&&NAME1\xAE&,Rest", "&&NAME1", "Schulz   ", "Schulz,Rest"},
      {"a &&NAME1\xAE& b", "&&NAME1", "   ", "a  b"},
      // a value longer than the span is cut
      {"&&NAME1 &|", "&&NAME1", "Schulzenberg", "Schulzenb|"},
      {"&&NAME1/&|", "&&NAME1", "  Schulzenberg  ", "Schulzenb|"},
      // a name that ends in "&" is exactly as wide as itself
      {"Nr. &&KUNR&.", "&&KUNR&", "    42", "Nr.     42 ."},
      // the case of the name does not count
      {"&&name1  &", "&&NAME1", "ab", "ab        "},
      // no closing ampersand: the line stays
      {"Hallo &&NAME1 und so", "&&NAME1", "Meier", "Hallo &&NAME1 und so"},
      // two fields of the name are both filled
      {"&&NAME1 & &&NAME1/&", "&&NAME1", "ab", "ab" + std::string(15, ' ') + "ab"},
      // after a trimmed form the later fields get the trimmed value
      {"&&ORT /& &&ORT   &", "&&ORT", " Bonn", "    Bonn Bonn     "},
      {"&&ORT      /& &&ORT /&", "&&ORT", "Bonn", "         Bonn     Bonn"},
      // an empty value gives blanks
      {"[&&TELEFAX    &]", "&&TELEFAX", "", "[" + std::string(14, ' ') + "]"},
  };
  for (const auto& c : cases) EXPECT_EQ(Filled(c.line, c.name, c.value), c.expected) << c.line;
}

TEST(ReplacePlaceholder, FilledValuesAreNotSearchedAgain) {
  // A value that holds the name of its own field.
  EXPECT_EQ(Filled("&&NAME1 & &&NAME1 &", "&&NAME1", "&&NAME1&"), "&&NAME1&  &&NAME1& ");
  // A value that holds another placeholder, filled by a later call.
  PlaceholderLine line("&&NAME1       & &&ORT   &");
  ReplacePlaceholder("&&NAME1", "X &&ORT&", line);
  ReplacePlaceholder("&&ORT", "Bonn", line);
  EXPECT_EQ(line.Text(), "X &&ORT&        Bonn     ");
  // An "&" in a value does not close an earlier field of the template.
  PlaceholderLine open("&&ORT &&NAME1 &");
  ReplacePlaceholder("&&NAME1", "A&B", open);
  ReplacePlaceholder("&&ORT", "Bonn", open);
  EXPECT_EQ(open.Text(), "&&ORT A&B      ");
}

TEST(ReplacePlaceholder, TheVariableFormStaysWithin255Characters) {
  // The field at the end of a full line, its value longer than the field.
  const std::string head(240, 'x');
  const std::string line = head + "&&NAME1\xAE&" + std::string(6, 'y');  // 255 characters
  ASSERT_EQ(line.size(), 255u);
  PlaceholderLine l(line);
  ReplacePlaceholder("&&NAME1", std::string(40, 'v'), l);
  EXPECT_EQ(l.Text(), head + std::string(15, 'v'));
  EXPECT_TRUE(l.IsFilled(254));
  EXPECT_FALSE(l.IsFilled(239));

  // A longer line is cut to 255 when it is taken.
  EXPECT_EQ(PlaceholderLine(std::string(300, 'z')).Text().size(), 255u);
}

}  // namespace
}  // namespace texttools
