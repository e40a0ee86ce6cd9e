// The table of all record files.
#include "shared/records/record_files.h"

#include <array>

namespace records {

namespace {

constexpr std::array kAllFiles = {
    kCashBookFile,    kCostTypeFile,         kBookingTextFile,  kCustomerFile,     kSupplierFile,
    kClosingTextFile, kInvoiceFile,          kInvoicePositionFile, kInvoiceTextFile, kArticleFile,
    kIncomingInvoiceFile, kTextTemplateFile, kCustomerMemoFile, kSupplierMemoFile,
};

}  // namespace

std::span<const RecordFileDescription> AllRecordFiles() { return kAllFiles; }

std::string DefinitionText(const RecordFileDescription& file) {
  // The customer memo file gives "var;i32@0 U", the article file "208;c10@0 U;ci40@10 D;i32@102
  // D".
  std::string length = file.recordLength == 0 ? "var" : std::to_string(file.recordLength);
  return length + ";" + file.keys;
}

std::string TrimmedFileName(const RecordFileDescription& file) {
  std::string name = file.fileName;
  // In "QDKB.000    " the last non-blank is at index 7, so the erase starts at 8. For a name of
  // blanks only, npos + 1 wraps to 0 and everything goes.
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

}  // namespace records
