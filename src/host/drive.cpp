#include "host/drive.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>

#include "host/attributes.h"
#include "host/path.h"
#include "host/state.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/path_resolver.h"
#include "runtime/temporary_ledger.h"

namespace host {
namespace {

struct DriveState {
  std::mutex mutex;
  std::optional<std::filesystem::path> root;
  std::vector<std::string> currentFolder;
};

DriveState& state() {
  static DriveState s;
  return s;
}

std::filesystem::path prepare(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  auto canonical = std::filesystem::canonical(folder, ec);
  if (ec || !std::filesystem::is_directory(canonical)) runtime::raise(runtime::errPathNotFound);
  return canonical;
}

// A saved file takes the place of the old one with the old one's hidden and system bits, and the
// archive bit every written file carries.
void replaceFile(const std::filesystem::path& temporary, const std::filesystem::path& target) {
  std::error_code ec;
  int kept = 0;
  if (std::filesystem::exists(target, ec)) kept = attributesOf(target) & (vbHidden | vbSystem);
  std::filesystem::rename(temporary, target, ec);
  if (ec) runtime::raise(runtime::errPathFileAccess);
  if (kept) setAttributesOf(target, kept | vbArchive);
}

void install(const std::filesystem::path& root) {
  runtime::setPathResolver(
      [](std::string_view path, runtime::PathUse use) { return resolve(path, use); });
  runtime::setFileReplacer(replaceFile);
  // Among the records at the root, which the suite never lists or opens.
  runtime::setTemporaryLedgerFolder(root);
}

const char* nonEmptyEnv(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}

}  // namespace

std::filesystem::path Drive::root() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  if (!s.root) {
    s.root = prepare(defaultRoot());
    s.currentFolder.clear();
    install(*s.root);
  }
  return *s.root;
}

void Drive::setRoot(const std::filesystem::path& folder) {
  auto root = prepare(folder);
  {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.root = root;
    s.currentFolder.clear();
  }
  detail::resetDirListing();
  install(root);
}

void Drive::clearRoot() {
  {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.root.reset();
    s.currentFolder.clear();
  }
  detail::resetDirListing();
  runtime::setTemporaryLedgerFolder({});
}

bool Drive::isSet() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  return s.root.has_value();
}

std::filesystem::path Drive::defaultRoot() {
  if (const char* dir = nonEmptyEnv("KVT_DRIVE_C")) return dir;
  if (const char* data = nonEmptyEnv("XDG_DATA_HOME")) {
    std::filesystem::path p(data);
    if (p.is_absolute()) return p / "kvt" / "drive_c";
  }
  if (const char* home = nonEmptyEnv("HOME")) {
    return std::filesystem::path(home) / ".local" / "share" / "kvt" / "drive_c";
  }
  return std::filesystem::temp_directory_path() / "kvt" / "drive_c";
}

void Drive::configure(int argc, const char* const* argv) {
  if (auto dir = driveOption(argc, argv))
    setRoot(*dir);
  else
    setRoot(defaultRoot());
}

std::optional<std::filesystem::path> driveOption(int argc, const char* const* argv) {
  constexpr std::string_view kOption = "--drive-c";
  std::optional<std::filesystem::path> found;
  for (int i = 1; i < argc && argv[i]; ++i) {
    std::string_view arg = argv[i];
    if (arg == kOption && i + 1 < argc && argv[i + 1]) {
      found = argv[++i];
    } else if (arg.size() > kOption.size() + 1 && arg.substr(0, kOption.size()) == kOption &&
               arg[kOption.size()] == '=') {
      found = std::filesystem::path(arg.substr(kOption.size() + 1));
    }
  }
  return found;
}

namespace detail {

std::vector<std::string> currentFolder() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  return s.currentFolder;
}

void setCurrentFolder(std::vector<std::string> names) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.currentFolder = std::move(names);
}

}  // namespace detail
}  // namespace host
