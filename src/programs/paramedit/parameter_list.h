// The editor's list: the listed records of the parameter file in 11 lines,
// on the shared row window over the file as a record source whose steps
// pass over unlisted records.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "programs/paramedit/prm_record_file.h"
#include "shared/listwindow/row_window.h"

namespace programs::paramedit {

inline constexpr int kListLines = 11;
inline constexpr std::size_t kTypeNameSize = 10;

// One line of the list; Number 0 is an empty line.
struct ParameterListRow {
  std::int32_t Number;
  std::int16_t ValueType;
  char TypeName[kTypeNameSize];
  char Description[params::kParameterTextSize];
  char Value[params::kParameterTextSize];
};

using TypeNameText = std::array<char, kTypeNameSize>;
// The editor's name of a type code, blank-padded; "----------" for codes
// outside the table.
TypeNameText ParameterTypeNameText(std::int16_t type);

// A record of the editor's list: a typed record marked 'J'.
inline bool IsListed(const ParameterRecord& rec) { return rec.ValueType > 0 && rec.Listed == 'J'; }

// The parameter file as the list reads it: gets and steps through the
// listed records only, each read into the editor's record buffer.
class ListedParameters final : public listwindow::RecordSource {
 public:
  ListedParameters(PrmRecordFile& file, ParameterRecord& current) : file_(file), current_(current) {}
  bool Get(std::int16_t op, std::span<std::uint8_t> record) override;
  bool GetAt(std::int32_t position, std::span<std::uint8_t> record) override;
  std::int32_t Position() override { return file_.CurrentNumber(); }

 private:
  PrmRecordFile& file_;
  ParameterRecord& current_;
};

// The module state of the editor, alive for the whole run.
struct ParameterEditor {
  std::string fileName;  // after the name prompt blank-padded to field 1's length
  ParameterRecord current = params::EmptyParameterRecord(0);
  PrmRecordFile file;
  std::array<ParameterListRow, kListLines> rows{};
  ListedParameters records{file, current};
  listwindow::RowWindow window;

  ParameterEditor();
};

ParameterEditor& Editor();
// A fresh editor state, as at program start (closing the file first).
void ResetParameterEditor();

// Shows the list mask and binds its line fields to the rows.
void BindParameterList();
// Line k from the record buffer.
void FillParameterListRow(int k);

}  // namespace programs::paramedit
