// Every record file of the suite: its name, the title a program names it by
// when it does not open, its record length, its keys (the engine's
// definition text: i32 = signed int32, cN = N bytes, ciN = N characters
// without case, U = unique, D = duplicates) and how its unit differs from
// the others. The units and the data-directory set-up both read this table.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace records {

// What a unit's delete shows on its own.
enum class DeleteRule : std::uint8_t {
  kQuiet,              // nothing beyond the read's status box; the program reports
  kShowLastStatus,     // the last status after the delete (the read's a second time)
  kShowDeleteStatus,   // the delete's own status
  kCurrentRecord,      // deletes the current record (no position), shows its status
};

struct RecordFileDescription {
  const char* fileName;  // blank-padded to 12 characters
  const char* title;     // 12 characters, CP437; programs may name it otherwise
  std::int16_t recordLength;  // 0 = variable length
  const char* keys;           // the key part of the definition text
  DeleteRule deleteRule = DeleteRule::kQuiet;
  bool opensWithMessage = false;  // open failure shows message mask 6 itself
};

inline constexpr std::int16_t kMaxVariableLength = 32767;

inline constexpr RecordFileDescription kCashBookFile{
    "QDKB.000    ", " Kassenbuch ", 96, "i32@0 U;c8@4 D;c2@12+i32@14+c8@4 D;c4@38+c8@4 D",
    DeleteRule::kShowLastStatus};
inline constexpr RecordFileDescription kCostTypeFile{"QDKA.000    ", "Kostenarten ", 46, "c4@0 U;ci30@4 D"};
inline constexpr RecordFileDescription kBookingTextFile{"QDBT.000    ", "Buchungstext", 62, "c2@0 U;ci60@2 D"};
inline constexpr RecordFileDescription kCustomerFile{"QDKU.000    ", "   Kunden   ", 698,
                                                     "i32@0 U;ci20@44 D;c8@224 D;ci40@232 D"};
inline constexpr RecordFileDescription kSupplierFile{"QDLI.000    ", "Lieferanten ", 698,
                                                     "i32@0 U;ci20@44 D;c8@224 D;ci40@232 D"};
inline constexpr RecordFileDescription kClosingTextFile{"QDAT.000    ", "Abschlu\xE1text", 88, "c2@0+i32@2 U",
                                                        DeleteRule::kShowLastStatus, true};
inline constexpr RecordFileDescription kInvoiceFile{"QDF1.000    ", " Rechnungen ", 68, "i32@0 U;c8@4 D"};
inline constexpr RecordFileDescription kInvoicePositionFile{"QDF2.000    ", " Rech.-Pos. ", 28, "i32@0+i32@4 U"};
inline constexpr RecordFileDescription kInvoiceTextFile{"QDF3.000    ", "Rech.-Texte ", 88, "i32@0+i32@4 U"};
inline constexpr RecordFileDescription kArticleFile{"QDAR.000    ", "  Artikel   ", 208, "c10@0 U;ci40@10 D;i32@102 D"};
inline constexpr RecordFileDescription kIncomingInvoiceFile{"QDER.000    ", "Eing.-Rechn.", 84, "c8@14 D",
                                                            DeleteRule::kShowDeleteStatus};
inline constexpr RecordFileDescription kTextTemplateFile{"QDTV.000    ", "QDTV.000    ", 304, "i32@0 U",
                                                         DeleteRule::kQuiet, true};
inline constexpr RecordFileDescription kCustomerMemoFile{"QDTXKU.000  ", "QDTXKU.000  ", 0, "i32@0 U",
                                                         DeleteRule::kCurrentRecord};
inline constexpr RecordFileDescription kSupplierMemoFile{"QDTXLI.000  ", "QDTXLI.000  ", 0, "i32@0 U",
                                                         DeleteRule::kCurrentRecord};

// Every file a data directory holds, in the order above.
std::span<const RecordFileDescription> AllRecordFiles();

// The engine's definition text: record length (or "var") and the keys.
std::string DefinitionText(const RecordFileDescription& file);

// The file name without its padding blanks.
std::string TrimmedFileName(const RecordFileDescription& file);

}  // namespace records
