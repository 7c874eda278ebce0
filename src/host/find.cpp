#include "host/find.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <optional>

#include "host/attributes.h"
#include "host/names.h"
#include "host/path.h"
#include "host/state.h"
#include "runtime/error.h"

namespace fs = std::filesystem;

namespace host {
namespace {

// An entry as listed; a link that leads out of the drive, or nowhere, is not listed.
std::optional<detail::Match> describe(const fs::path& entry, const fs::path& base,
                                      std::string name) {
  std::error_code ec;
  fs::path target = entry;
  if (fs::is_symlink(fs::symlink_status(entry, ec))) {
    auto followed = detail::followLinks(entry);
    if (!followed || !isWithin(*followed, base)) return std::nullopt;
    target = *followed;
  }
  auto status = fs::status(target, ec);
  if (ec || !fs::exists(status)) return std::nullopt;
  detail::Match m{{}, entry, target};
  m.found.name = std::move(name);
  m.found.attributes = attributesOf(target);
  if (fs::is_regular_file(status)) m.found.size = fs::file_size(target, ec);
  auto mtime = fs::last_write_time(target, ec);
  if (!ec) m.found.modified = std::chrono::file_clock::to_sys(mtime);
  return m;
}

bool passes(int attributes, int filter) {
  if ((attributes & vbDirectory) && !(filter & vbDirectory)) return false;
  if ((attributes & vbHidden) && !(filter & vbHidden)) return false;
  if ((attributes & vbSystem) && !(filter & vbSystem)) return false;
  return true;
}

struct Listing {
  std::mutex mutex;
  bool running = false;
  std::vector<std::string> names;
  std::size_t next = 0;
};

Listing& listing() {
  static Listing l;
  return l;
}

std::string nextName(Listing& l) {
  if (!l.running) runtime::raise(runtime::errInvalidCall);
  if (l.next < l.names.size()) return l.names[l.next++];
  l.running = false;
  return "";
}

}  // namespace

namespace detail {

SearchResult search(std::string_view pattern) {
  SearchResult out;
  Path p = Path::parse(pattern, true);
  if (p.endsInSeparator || p.names.empty()) return out;
  const std::string& last = p.names.back();
  if (!hasWildcards(last)) {
    Located at = locate(p);
    out.folderMissing = at.presence == Presence::FolderMissing;
    if (at.presence != Presence::Found) return out;
    if (auto m = describe(at.entry, p.base, at.storedNames.back())) out.matches.push_back(*m);
    return out;
  }
  Located folder = locate(p, p.names.size() - 1);
  std::error_code ec;
  if (folder.presence != Presence::Found || !fs::is_directory(folder.real, ec)) {
    out.folderMissing = true;
    return out;
  }
  bool atRoot = p.onDrive && p.names.size() == 1;
  for (fs::directory_iterator it(folder.real, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = diskToProgram(it->path().filename().string());
    if (atRoot && isSideFileName(name)) continue;
    if (!matchesPattern(name, last)) continue;
    if (auto m = describe(it->path(), p.base, std::move(name))) out.matches.push_back(*m);
  }
  std::sort(out.matches.begin(), out.matches.end(),
            [](const Match& a, const Match& b) { return nameLess(a.found.name, b.found.name); });
  if (!atRoot) {
    // A folder below the root lists itself and its parent first.
    std::vector<Match> dots;
    fs::path parent = p.names.size() > 1 ? folder.real.parent_path() : folder.real;
    if (matchesPattern(".", last))
      if (auto m = describe(folder.real, p.base, ".")) dots.push_back(*m);
    if (matchesPattern("..", last))
      if (auto m = describe(parent, p.base, "..")) dots.push_back(*m);
    out.matches.insert(out.matches.begin(), dots.begin(), dots.end());
  }
  return out;
}

void resetDirListing() {
  auto& l = listing();
  std::lock_guard lock(l.mutex);
  l.running = false;
  l.names.clear();
  l.next = 0;
}

}  // namespace detail

std::vector<FoundEntry> findFiles(std::string_view pattern) {
  std::vector<FoundEntry> out;
  try {
    for (auto& m : detail::search(pattern).matches) out.push_back(std::move(m.found));
  } catch (const runtime::Error&) {
  }
  return out;
}

std::string Dir(std::string_view pattern, int attributeFilter) {
  std::string full(pattern);
  if (full.empty() || full.back() == '\\' || full.back() == '/') full += '*';
  std::vector<std::string> names;
  try {
    for (auto& m : detail::search(full).matches)
      if (passes(m.found.attributes, attributeFilter)) names.push_back(std::move(m.found.name));
  } catch (const runtime::Error& e) {
    if (e.number() != runtime::errPathNotFound) throw;  // another drive reads as missing
  }
  auto& l = listing();
  std::lock_guard lock(l.mutex);
  l.running = true;
  l.names = std::move(names);
  l.next = 0;
  return nextName(l);
}

std::string Dir() {
  auto& l = listing();
  std::lock_guard lock(l.mutex);
  return nextName(l);
}

}  // namespace host
