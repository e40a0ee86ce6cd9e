/*
 * Deletes super-journals that a killed commit left beside the main database. The walk picks
 * regular files by name prefix, then by age, and only then reads the journals each one lists, so a
 * young file is never opened. A file goes only when no existing journal among those listed holds
 * its name near the end. That order of proof matters: SQLite takes a journal whose super-journal
 * is gone as already committed and does not roll it back, so an early removal could leave one
 * record file half changed.
 */
#include "platform/recordengine/superjournals.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace platform::recordengine {

namespace fs = std::filesystem;

namespace {

// What a journal's end must hold to name its super-journal: the name
// followed by its length, a checksum and the journal magic.
constexpr std::size_t kJournalTail = 8192;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Opened at the end, so that tellg gives the size: of 10000 bytes with a limit of 8192, reading
// starts at 1808; a file of 500 is read whole.
std::string ReadTail(const fs::path& path, std::size_t bytes) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::streamoff size = in.tellg();
  const std::streamoff from = size > static_cast<std::streamoff>(bytes) ? size - static_cast<std::streamoff>(bytes) : 0;
  in.seekg(from);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The journal names a super-journal lists, each ended by a zero byte.
std::vector<std::string> ListedJournals(const std::string& content) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\0', start);
    // A last name without its zero byte still counts; empty names are skipped below.
    if (end == std::string::npos) end = content.size();
    if (end > start) names.push_back(content.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

bool StillNamed(const fs::path& superJournal) {
  const std::string name = superJournal.string();
  for (const std::string& journal : ListedJournals(ReadAll(superJournal))) {
    std::error_code ec;
    if (!fs::exists(journal, ec)) continue;
    if (ReadTail(journal, kJournalTail).find(name) != std::string::npos) return true;
  }
  return false;
}

bool OlderThanGrace(const fs::path& path) {
  std::error_code ec;
  const fs::file_time_type written = fs::last_write_time(path, ec);
  // A time that cannot be read counts as young, so the file stays.
  return !ec && fs::file_time_type::clock::now() - written > kSuperJournalGrace;
}

}  // namespace

void RemoveStaleSuperJournals(const fs::path& mainPath) {
  const std::string prefix = mainPath.filename().string() + "-mj";
  // A bare file name has an empty parent, which cannot be opened as a directory.
  const fs::path dir = mainPath.has_parent_path() ? mainPath.parent_path() : fs::path(".");
  std::error_code ec;
  // increment sets ec anew, so a failed remove does not end the walk.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path path = it->path();
    if (!path.filename().string().starts_with(prefix) || !it->is_regular_file(ec)) continue;
    if (OlderThanGrace(path) && !StillNamed(path)) fs::remove(path, ec);
  }
}

}  // namespace platform::recordengine
