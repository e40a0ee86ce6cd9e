// The placeholders of letter templates and form files. A field starts with
// the two ampersands of its name ("&&NAME1") and ends with the next "&"; its
// width from the first "&" to the closing one is the width of the value in
// the finished line. The character before the closing "&" picks the form:
//   "/"  right-aligned: the value trimmed, at the right end of the field;
//   AEh  variable length: the field becomes exactly the trimmed value and
//        the rest of the line moves;
//   else left-aligned: the value as it is, cut to the field.
// A name ending in "&" ("&&KUNR&") closes its own field.
//
//   texttools::PlaceholderLine line(templateLine);
//   texttools::ReplacePlaceholder("&&NAME1", name1, line);
//   ... every placeholder in its order ...
//   Write(line.Text());
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace texttools {

inline constexpr char kRightAlignedMark = '/';
inline constexpr char kVariableLengthMark = '\xAE';  // « in code page 437

// A line while its placeholders are filled: the text (at most 255
// characters) and which of its characters came from a value. A filled
// character is never taken for a placeholder or a closing "&" again, so a
// value that holds "&&ORT&" stays as it is.
class PlaceholderLine {
 public:
  explicit PlaceholderLine(std::string_view text);
  const std::string& Text() const { return text_; }
  bool IsFilled(std::size_t index) const { return index < filled_.size() && filled_[index]; }

 private:
  friend void ReplacePlaceholder(std::string_view name, std::string_view value, PlaceholderLine& line);
  bool AnyFilled(std::size_t from, std::size_t to) const;
  std::string text_;
  std::vector<bool> filled_;
};

// Fills every field of that name in the line. A name without a closing "&"
// after it ends the filling (fields filled before stay filled); a field
// that would take in filled characters is left as it stands. Once a field
// of the trimmed forms has trimmed the value, the later fields of the name
// in the line get the trimmed value (without the blanks a right-aligned
// field put in front of it).
void ReplacePlaceholder(std::string_view name, std::string_view value, PlaceholderLine& line);

}  // namespace texttools
