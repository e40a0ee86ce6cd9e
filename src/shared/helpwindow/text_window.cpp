// The window on a text file, and the help text on Alt-H.
#include <string>

#include "platform/editor/editor.h"
#include "shared/helpwindow/help_window.h"
#include "shared/helpwindow/window_loop.h"
#include "shared/mask/keys.h"

namespace helpwindow {

namespace editor = platform::editor;

namespace {

constexpr internal::Frame kHelpFrame{2, 1, 22, 78};

// True for the help text in any directory and any case.
bool IsHelpText(std::string_view fileName) {
  const std::size_t slash = fileName.find_last_of("/\\");
  std::string_view base = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  std::string upper;
  for (char c : base) upper += static_cast<char>(mask::UpCaseChar(static_cast<std::uint8_t>(c)));
  return upper == kHelpTextFile;
}

}  // namespace

std::int16_t EditTextFile(std::string_view fileName, std::int16_t top, std::int16_t left,
                          std::int16_t height, std::int16_t width) {
  if (internal::IsWindowOpen()) return kWindowBusy;
  const internal::Frame frame{top, left, height, width};
  if (int init = internal::InitEditor(frame, editor::kMaxBufferSize); init != editor::kOk)
    return static_cast<std::int16_t>(init);
  const int load = editor::LoadFile(fileName);
  // A missing file is no error here: the window opens on an empty text. After any other load error
  // the editor has to be released, because InitEditor has already succeeded.
  if (load != editor::kOk && load != editor::kNoFile) {
    editor::Release();
    return static_cast<std::int16_t>(load);
  }
  // Marks the window as open until the function returns, so Alt-H pressed during RunWindow cannot
  // open a second one.
  const internal::OpenWindow open;
  internal::DrawFrame(frame);
  internal::WindowTarget target;
  target.readOnly = IsHelpText(fileName);
  target.save = [] { return editor::SaveFile("") == editor::kOk; };
  internal::RunWindow(frame, target);
  editor::Release();
  return kWindowDone;
}

void HelpHotKey(mask::KeyCode& key) {
  if (key != mask::key::kAltH || internal::IsWindowOpen()) return;
  // The window paints over the screen, so it opens only when the old contents could be saved;
  // otherwise there is a beep and nothing changes.
  if (!internal::SaveScreen()) {
    mask::Beep(0);
    return;
  }
  EditTextFile(kHelpTextFile, kHelpFrame.top, kHelpFrame.left, kHelpFrame.height, kHelpFrame.width);
  internal::RestoreScreen();
}

bool WindowOpen() { return internal::IsWindowOpen(); }

// Drops the editor's text without asking about unsaved changes.
void ResetHelpWindowModule() {
  internal::ResetWindowState();
  editor::Release();
}

}  // namespace helpwindow
