#include "programs/cashbook/partner_programs.h"

#include <string>
#include <string_view>

#include "platform/console/console.h"
#include "platform/dos/process.h"
#include "programs/cashbook/notice.h"
#include "shared/clock/screen_clock.h"
#include "shared/mask/screen.h"
#include "shared/records/customer_file.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/discard.h"

namespace programs::cashbook {

namespace {

constexpr int kClockRow = 1;
constexpr int kClockColumn = 60;

struct PartnerProgram {
  std::string_view name;  // without ".EXE"
  void (*closeFile)();
  bool (*openFile)();
};

void RunPartnerProgram(const PartnerProgram& program) {
  screenclock::StopClock();
  mask::PushScreen();
  program.closeFile();
  platform::console::HandScreenToChild();
  const int code = platform::dos::RunSiblingProgram(std::string(program.name) + ".EXE");
  tools::DiscardFlag(program.openFile());
  mask::PopScreen();
  if (code == platform::dos::kProgramNotStarted) {
    const std::string text = " Programm " + std::string(program.name) +
                             " nicht gefunden - bitte eine Taste dr\x81" "cken ";
    ShowNotice(text);
  }
  screenclock::StartClock(kClockRow, kClockColumn);
}

}  // namespace

void StartCustomerProgram() {
  RunPartnerProgram({"QDMODKU", records::CloseCustomerFile, records::OpenCustomerFile});
}

void StartSupplierProgram() {
  RunPartnerProgram({"QDMODLI", records::CloseSupplierFile, records::OpenSupplierFile});
}

}  // namespace programs::cashbook
