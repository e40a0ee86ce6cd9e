// The letter templates (QDTV.000): which template text becomes a letter,
// where the document goes and which command opens it. The file is prepared
// outside the programs (qdsetup) and only read, through its typed unit
// records::TextTemplateUnit() (typed_unit.h).
#pragma once

#include "shared/records/record_bytes.h"
#include "shared/records/record_files.h"
#include "shared/records/typed_unit.h"

namespace records {

// The output field's value for "the new document in the document directory".
inline constexpr std::string_view kNewDocumentOutput = "&&TV&";

struct TextTemplateRecord : RecordBytes<304> {
  static constexpr Int32Field kNumber{0};
  static constexpr TextField kTemplateFile{4, 60};        // the template text (a path is allowed)
  static constexpr TextField kDescription{64, 60};        // shown in the pick list
  static constexpr TextField kDocumentDirectory{124, 60};
  static constexpr TextField kCommand{184, 60};           // program, a blank, its arguments
  static constexpr TextField kOutput{244, 60};            // kNewDocumentOutput or a file or device name

  void Clear();  // blanks, number 0
};

Unit<TextTemplateRecord>& TextTemplateUnit();

}  // namespace records
