/*
 * Runs a menu over a mask file: the topic texts are bound to the fields of the menu mask, the
 * field selection hands back keys, and Enter draws the page mask of the chosen topic. RunTxShow
 * opens the file first, lets the menu run on its own copy of the texts and closes the file
 * afterwards.
 */
#include "programs/display/txshow.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "shared/mask/fields.h"
#include "shared/mask/field_loop.h"
#include "shared/mask/keys.h"
#include "shared/mask/mask_file.h"
#include "shared/mask/screen.h"
#include "shared/mask/settings.h"

namespace programs::display {

namespace {

constexpr char kMaskFile[] = "TXSHOW.MSK";
constexpr std::int16_t kMenuMask = 1;
constexpr std::uint8_t kChosenAttr = 0x70;

using TopicText = std::array<char, kTopicTextLength>;

// Copies up to the terminating zero or 40 characters, whichever comes first, and fills the rest
// with blanks. The result has no terminator, so its length must come from the array.
constexpr TopicText Padded(const char* text) {
  TopicText out{};
  std::size_t i = 0;
  for (; text[i] != '\0' && i < out.size(); ++i) out[i] = text[i];
  for (; i < out.size(); ++i) out[i] = ' ';
  return out;
}

// CP437: \x84 ä, \x94 ö, \x81 ü.
constexpr std::array<TopicText, kTopicCount> kTopics = {
    Padded(" Blockbefehle"),
    Padded(" Bl\x84ttern im Text"),
    Padded(" Cursorsteuerung"),
    Padded(" Drucken des Textes"),
    Padded(" L\x94schen von Textstellen"),
    Padded(" Zeile l\x94schen/einf\x81gen"),
    Padded(" Speichern des Textes"),
    Padded(" Suchen von Textstellen"),
    Padded(" Verlassen des Textbearbeitung"),
};

// The menu: topic texts in fields 1-9, the highlight on the chosen one.
// Returns the key that ended it (Enter or Esc).
mask::KeyCode RunMenu(std::array<TopicText, kTopicCount>& texts) {
  mask::ShowMask(kMenuMask);
  // Fields count from 1 and the array from 0, so texts[0] belongs to field 1.
  for (int i = 0; i < kTopicCount; ++i)
    mask::BindField(static_cast<std::int16_t>(i + 1), std::span<char>(texts[static_cast<std::size_t>(i)]));
  mask::DisplayFields(0);
  std::int16_t topic = 1;
  mask::KeyCode key = 0;
  do {
    key = mask::SelectField(topic);
    // Down and PgUp set topic 1, Up and PgDn set topic 9, and the loop selects again from there.
    // Any other key except Enter and Esc leaves the topic alone.
    switch (key) {
      case mask::key::kDown:
      case mask::key::kPgUp:
        topic = 1;
        break;
      case mask::key::kUp:
      case mask::key::kPgDn:
        topic = kTopicCount;
        break;
      case mask::key::kEnter:
        mask::SetFieldColour(topic, kChosenAttr, 0);
        // Topic 3 shows mask 103. The loop then ends, because the key was Enter.
        mask::ShowMask(static_cast<std::int16_t>(kFirstTopicPage + topic));
        break;
      default:
        break;
    }
  } while (key != mask::key::kEnter && key != mask::key::kEsc);
  return key;
}

}  // namespace

const std::array<TopicText, kTopicCount>& TopicTexts() { return kTopics; }

int RunTxShow() {
  if (mask::OpenMaskFile(kMaskFile) != mask::kMaskFileOpened) return 1;
  mask::ShadowOnPopups() = true;
  // BindField is given writable characters, which the constant kTopics can't provide, hence the
  // copy.
  std::array<TopicText, kTopicCount> texts = kTopics;
  RunMenu(texts);
  mask::CloseMaskFile();
  return 0;
}

}  // namespace programs::display
