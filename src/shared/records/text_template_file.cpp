// The one unit of the letter templates (QDTV.000).
#include "shared/records/text_template_file.h"

namespace records {

void TextTemplateRecord::Clear() {
  FillBlanks();
  Set(kNumber, 0);
}

Unit<TextTemplateRecord>& TextTemplateUnit() { return TheUnit<TextTemplateRecord, kTextTemplateFile>(); }

}  // namespace records
