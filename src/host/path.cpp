#include "host/path.h"

#include <dirent.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cctype>
#include <memory>

#include "host/drive.h"
#include "host/names.h"
#include "host/process.h"
#include "host/state.h"
#include "runtime/error.h"

namespace fs = std::filesystem;

namespace host {
namespace {

using runtime::raise;

std::vector<std::string> split(std::string_view text, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(sep, start);
    if (end == text.npos) end = text.size();
    if (end > start) parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

bool forbidden(char ch, bool wildcardsAllowed) {
  auto c = static_cast<unsigned char>(ch);
  if (c < 0x20) return true;
  switch (ch) {
    case '<':
    case '>':
    case ':':
    case '"':
    case '|':
      return true;
    case '*':
    case '?':
      return !wildcardsAllowed;
    default:
      return false;
  }
}

// The names of a real folder as program text, for matching a real path against it.
std::vector<std::string> realNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& part : folder.relative_path()) {
    auto n = part.string();
    if (!n.empty()) names.push_back(diskToProgram(n));
  }
  return names;
}

// A path beginning with '/' inside one of the real folders the suite may use: the names after it.
std::optional<std::vector<std::string>> underBase(const std::vector<std::string>& parts,
                                                  const fs::path& base) {
  auto baseNames = realNames(base);
  if (parts.size() < baseNames.size() ||
      !std::equal(baseNames.begin(), baseNames.end(), parts.begin()))
    return std::nullopt;
  return std::vector<std::string>(parts.begin() + static_cast<std::ptrdiff_t>(baseNames.size()),
                                  parts.end());
}

std::string stripTrailingPointsAndBlanks(std::string name) {
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  return name;
}

// Whether a name on disk is the program name, without regard to case. A plain ASCII name on
// disk reads as itself, so most are compared where they lie.
bool sameName(std::string_view disk, std::string_view name) {
  if (std::all_of(disk.begin(), disk.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return namesEqual(disk, name);
  return namesEqual(diskToProgram(disk), name);
}

std::optional<std::string> findEntry(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  std::string exact = programToDisk(name);
  if (fs::exists(fs::symlink_status(folder / exact, ec))) return exact;
  // Another case of the name: the folder read as it lies (a name that is missing is looked for
  // often, by every file the suite makes).
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* entry = ::readdir(dir.get())) {
    std::string_view disk = entry->d_name;
    if (disk == "." || disk == ".." || !sameName(disk, name)) continue;
    if (!best || disk < *best) best = std::string(disk);
  }
  return best;
}

}  // namespace

namespace detail {
std::optional<fs::path> followLinks(const fs::path& link) {
  std::error_code ec;
  fs::path p = link;
  for (int hops = 0; hops < 40; ++hops) {
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
    fs::path target = fs::read_symlink(p, ec);
    if (ec) return std::nullopt;
    p = fs::weakly_canonical(target.is_absolute() ? target : p.parent_path() / target, ec);
    if (ec) return std::nullopt;
  }
  return std::nullopt;
}
}  // namespace detail

bool isWithin(const fs::path& inner, const fs::path& outer) {
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (o->empty()) continue;  // a trailing separator
    if (i == inner.end() || *i != *o) return false;
  }
  return true;
}

Path Path::parse(std::string_view text, bool wildcardsInLastName) {
  if (text.empty()) raise(runtime::errBadFileNameOrNumber);
  Path p;
  p.endsInSeparator = text.back() == '\\' || text.back() == '/';
  std::vector<std::string> rest;
  bool fromCurrent = false;
  bool decided = false;

  if (text.front() == '/') {
    std::string slashed(text);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    auto parts = split(slashed, '/');
    fs::path root = Drive::root();
    if (auto names = underBase(parts, root)) {
      p.base = root, rest = std::move(*names), decided = true;
    } else if (auto folder = programFolderPath(); !folder.empty()) {
      if (auto inProgram = underBase(parts, folder)) {
        p.base = folder, p.onDrive = false, rest = std::move(*inProgram), decided = true;
      }
    }
    if (!decided) {
      fs::path settings = settingsFolderPath();
      if (auto inSettings = underBase(parts, settings)) {
        p.base = settings, p.onDrive = false, rest = std::move(*inSettings), decided = true;
      }
    }
  }

  if (!decided) {
    std::string s(text);
    std::replace(s.begin(), s.end(), '/', '\\');
    std::string_view v = s;
    if (v.size() >= 2 && v[1] == ':' && std::isalpha(static_cast<unsigned char>(v[0]))) {
      if (upperLatin1(v[0]) != 'C') raise(runtime::errPathNotFound);
      v.remove_prefix(2);
      fromCurrent = v.empty() || v.front() != '\\';
    } else if (v.substr(0, 2) == "\\\\") {
      raise(runtime::errPathNotFound);  // no network shares
    } else {
      fromCurrent = v.front() != '\\';
    }
    p.base = Drive::root();
    rest = split(v, '\\');
  }

  if (fromCurrent) p.names = detail::currentFolder();
  for (std::size_t i = 0; i < rest.size(); ++i) {
    std::string& name = rest[i];
    bool last = i + 1 == rest.size();
    if (name == ".") continue;
    if (name == "..") {
      if (p.names.empty()) raise(runtime::errPathFileAccess);
      p.names.pop_back();
      continue;
    }
    bool pattern = last && wildcardsInLastName && !p.endsInSeparator;
    if (std::any_of(name.begin(), name.end(), [&](char c) { return forbidden(c, pattern); }))
      raise(runtime::errBadFileNameOrNumber);
    if (!pattern) name = stripTrailingPointsAndBlanks(std::move(name));
    if (name.empty()) raise(runtime::errBadFileNameOrNumber);
    p.names.push_back(std::move(name));
  }
  return p;
}

std::string Path::text() const {
  std::string t = "C:\\";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i) t += '\\';
    t += names[i];
  }
  return t;
}

Located locate(const Path& path, std::size_t depth) {
  depth = std::min(depth, path.names.size());
  Located out;
  fs::path current = path.base;
  std::error_code ec;
  for (std::size_t i = 0; i < depth; ++i) {
    const std::string& name = path.names[i];
    bool last = i + 1 == depth;
    if (i == 0 && path.onDrive && detail::isSideFileName(name)) raise(runtime::errPathFileAccess);
    auto disk = findEntry(current, name);
    if (!disk) {
      out.presence = last ? Presence::Missing : Presence::FolderMissing;
      out.real = out.entry = current / programToDisk(name);
      out.storedNames.push_back(name);
      return out;
    }
    fs::path next = current / *disk;
    out.entry = next;
    out.storedNames.push_back(diskToProgram(*disk));
    auto status = fs::symlink_status(next, ec);
    if (fs::is_symlink(status)) {
      auto target = detail::followLinks(next);
      if (!target || !isWithin(*target, path.base)) raise(runtime::errPathFileAccess);
      next = *target;
      status = fs::status(next, ec);
      if (!fs::exists(status)) {
        out.presence = last ? Presence::Missing : Presence::FolderMissing;
        out.real = next;
        return out;
      }
    }
    if (!last && !fs::is_directory(status)) {
      out.presence = Presence::FolderMissing;
      out.real = next;
      return out;
    }
    current = next;
  }
  out.presence = Presence::Found;
  out.real = current;
  if (depth == 0) out.entry = current;
  return out;
}

Located locate(std::string_view programPath) {
  return locate(Path::parse(programPath));
}

fs::path resolve(std::string_view programPath, runtime::PathUse use) {
  Located at = locate(Path::parse(programPath));
  switch (at.presence) {
    case Presence::FolderMissing:
      raise(runtime::errPathNotFound);
    case Presence::Missing:
      if (use == runtime::PathUse::Read) raise(runtime::errFileNotFound);
      return at.real;
    case Presence::Found:
      break;
  }
  std::error_code ec;
  if (fs::is_directory(at.real, ec)) raise(runtime::errPathFileAccess);
  return at.real;
}

std::optional<std::string> whyOffTheDrive(std::string_view programPath) {
  static const std::string kOutside =
      "it lies outside drive C:, where the suite keeps every file it writes";
  Path p;
  try {
    p = Path::parse(programPath);
  } catch (const runtime::Error& e) {
    // ".." past the root; another drive or a share.
    if (e.number() == runtime::errPathFileAccess || e.number() == runtime::errPathNotFound)
      return kOutside;
    return std::nullopt;
  }
  // The suite's own records at the root are refused for a reason of their own.
  if (p.onDrive && !p.names.empty() && detail::isSideFileName(p.names.front())) return std::nullopt;
  try {
    locate(p);
  } catch (const runtime::Error& e) {
    if (e.number() == runtime::errPathFileAccess) return kOutside;  // a link out of the drive
  }
  return std::nullopt;
}

std::optional<std::string> whyReadOnlyDrive(std::string_view programPath) {
  try {
    const fs::path root = Drive::root();
    // The folder the file is (or would be) in: the nearest one there on the way to it.
    fs::path folder = root;
    const std::string text(programPath);
    const std::size_t cut = text.find_last_of("\\/");
    if (cut != std::string::npos)
      if (auto real = realPath(text.substr(0, cut + 1))) folder = *real;
    struct statvfs fsInfo {};
    const bool mountedReadOnly =
        ::statvfs(folder.c_str(), &fsInfo) == 0 && (fsInfo.f_flag & ST_RDONLY) != 0;
    const auto refuses = [](const fs::path& p) {
      return ::access(p.c_str(), W_OK) != 0 && (errno == EROFS || errno == EACCES || errno == EPERM);
    };
    if (mountedReadOnly || (refuses(root) && refuses(folder))) return "the drive is read-only";
  } catch (...) {
  }
  return std::nullopt;
}

std::optional<fs::path> realPath(std::string_view programPath) {
  try {
    Located at = locate(Path::parse(programPath));
    if (at.presence == Presence::Found) return at.real;
  } catch (const runtime::Error&) {
  }
  return std::nullopt;
}

std::optional<std::string> programPath(const fs::path& real) {
  std::error_code ec;
  fs::path full = fs::weakly_canonical(fs::absolute(real, ec), ec);
  fs::path root = Drive::root();
  if (ec || !isWithin(full, root)) return std::nullopt;
  std::string text = "C:\\";
  bool first = true;
  for (const auto& part : full.lexically_relative(root)) {
    std::string n = part.string();
    if (n.empty() || n == ".") continue;
    if (!first) text += '\\';
    text += diskToProgram(n);
    first = false;
  }
  return text;
}

void ChDir(std::string_view programPath) {
  Path p = Path::parse(programPath);
  if (!p.onDrive) raise(runtime::errPathNotFound);
  Located at = locate(p);
  std::error_code ec;
  if (at.presence != Presence::Found || !fs::is_directory(at.real, ec))
    raise(runtime::errPathNotFound);
  detail::setCurrentFolder(std::move(at.storedNames));
}

std::string CurDir() {
  Path p;
  p.names = detail::currentFolder();
  return p.text();
}

}  // namespace host
