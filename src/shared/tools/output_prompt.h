// What opening a list output and the hardcopy share: the prompt for the
// output name and the error mask that the user must see.
#pragma once

#include <cstdint>
#include <string>

namespace tools::internal {

// Turns ShadowOnPopups on while it lives and puts it back afterwards.
class PopupShadowSwitch {
 public:
  PopupShadowSwitch();
  ~PopupShadowSwitch();
  PopupShadowSwitch(const PopupShadowSwitch&) = delete;
  PopupShadowSwitch& operator=(const PopupShadowSwitch&) = delete;

 private:
  bool saved_;
};

// Shows askMask with name in its field 1 and edits it until Enter with a
// name that is not blank (true; name trimmed) or Esc (false; name as it
// was offered, or as Ctrl-F2 last wrote it). An empty
// entry keeps the prompt, with a beep when beepOnEmpty. With
// defaultParameter above 0, Ctrl-F2 writes the name into that parameter of
// QD.PRM (the output offered by later runs) and the prompt stays.
bool AskOutputName(std::string& name, std::int16_t askMask, bool beepOnEmpty, int defaultParameter = 0);

// Shows errMask and waits for a key (what was typed ahead is dropped), so
// that the message is seen before the caller goes on.
void WaitOnErrorMask(std::int16_t errMask);

}  // namespace tools::internal
