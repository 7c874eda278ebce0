#include "host/fileops.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "host/attributes.h"
#include "host/names.h"
#include "host/path.h"
#include "host/state.h"
#include "runtime/disk_sync.h"
#include "runtime/error.h"
#include "runtime/files.h"

namespace fs = std::filesystem;

namespace host {
namespace {

using runtime::raise;

bool isFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// The existing entry of a path: 53 when it or a folder on the way is missing.
Located existing(std::string_view programPath) {
  Located at = locate(Path::parse(programPath));
  if (at.presence != Presence::Found) raise(runtime::errFileNotFound);
  return at;
}

// Files that match a pattern for deletion: 76 when the folder is missing, 53 when none matches.
std::vector<detail::Match> filesToDelete(std::string_view pattern, bool hiddenAndSystem) {
  auto result = detail::search(pattern);
  if (result.folderMissing) raise(runtime::errPathNotFound);
  std::vector<detail::Match> files;
  for (auto& m : result.matches) {
    int a = m.found.attributes;
    if (a & vbDirectory) continue;
    if (!hiddenAndSystem && (a & (vbHidden | vbSystem))) continue;
    files.push_back(std::move(m));
  }
  if (files.empty()) raise(runtime::errFileNotFound);
  return files;
}

void removeFile(const detail::Match& m) {
  std::error_code ec;
  fs::remove(m.entry, ec);
  if (ec) raise(runtime::errPermissionDenied);
  attributesRemoved(m.entry);
}

struct CopyErrors {
  int targetRefused;  // read-only target, a folder, or the source itself
};

void copy(std::string_view source, std::string_view destination, bool overwrite,
          CopyErrors errors) {
  Located from = existing(source);
  if (isFolder(from.real)) raise(runtime::errFileNotFound);
  std::string target(destination);
  if (!target.empty() && (target.back() == '\\' || target.back() == '/'))
    target += from.storedNames.empty() ? std::string() : from.storedNames.back();
  Located to = locate(Path::parse(target));
  if (to.presence == Presence::FolderMissing) raise(runtime::errPathNotFound);
  std::error_code ec;
  if (to.presence == Presence::Found) {
    if (isFolder(to.real) || fs::equivalent(from.real, to.real, ec)) raise(errors.targetRefused);
    if (!overwrite) raise(runtime::errFileAlreadyExists);
    if (attributesOf(to.real) & vbReadOnly) raise(errors.targetRefused);
  }
  int attributes = attributesOf(from.real) | vbArchive;
  // Copied whole beside the target and then renamed over it: a copy cut short (a full disk, the
  // program killed) leaves the file that was there as it was.
  int fd = -1;
  const fs::path temporary = runtime::createBeside(to.real, "~", 0666, fd);
  if (fd < 0) raise(errno == ENOENT ? runtime::errPathNotFound : runtime::errPathFileAccess);
  ::close(fd);
  fs::copy_file(from.real, temporary, fs::copy_options::overwrite_existing, ec);
  // A copy over a file is on the disk before it replaces it, and the rename after: a machine
  // stop leaves the old file or the copy, never a file emptied by the stop.
  const bool replaces = to.presence == Presence::Found;
  int unsynced = 0;
  if (!ec && replaces) unsynced = runtime::syncFile(temporary);
  if (unsynced) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    runtime::raiseUnlessSynced(unsynced);
  }
  if (!ec) fs::rename(temporary, to.real, ec);
  if (!ec && replaces) runtime::syncFolder(to.real.parent_path());
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    raise(ec.value() == ENOSPC || ec.value() == EDQUOT ? runtime::errDiskFull
                                                       : runtime::errPathFileAccess);
  }
  setAttributesOf(to.real, attributes);
}

}  // namespace

bool folderExists(std::string_view programPath) {
  try {
    Located at = locate(Path::parse(programPath));
    return at.presence == Presence::Found && isFolder(at.real);
  } catch (const runtime::Error&) {
    return false;
  }
}

bool fileExists(std::string_view programPath) {
  try {
    Located at = locate(Path::parse(programPath));
    std::error_code ec;
    return at.presence == Presence::Found && fs::is_regular_file(at.real, ec);
  } catch (const runtime::Error&) {
    return false;
  }
}

void MkDir(std::string_view programPath) {
  Path p = Path::parse(programPath);
  if (p.names.empty()) raise(runtime::errPathFileAccess);
  Located at = locate(p);
  if (at.presence == Presence::Found) raise(runtime::errPathFileAccess);
  if (at.presence == Presence::FolderMissing) raise(runtime::errPathNotFound);
  std::error_code ec;
  if (!fs::create_directory(at.real, ec)) raise(runtime::errPathFileAccess);
}

void createFolder(std::string_view programPath) {
  Path p = Path::parse(programPath);
  Located at = locate(p);
  if (at.presence == Presence::Found) raise(runtime::errFileAlreadyExists);
  if (at.presence == Presence::FolderMissing) raise(runtime::errPathNotFound);
  std::error_code ec;
  if (!fs::create_directory(at.real, ec)) raise(runtime::errPathFileAccess);
}

void RmDir(std::string_view programPath) {
  Path p = Path::parse(programPath);
  Located at = locate(p);
  if (at.presence != Presence::Found || !isFolder(at.real)) raise(runtime::errPathNotFound);
  std::error_code ec;
  if (p.names.empty() || !fs::is_empty(at.real, ec) || (attributesOf(at.real) & vbReadOnly))
    raise(runtime::errPathFileAccess);
  fs::remove(at.entry, ec);
  if (ec) raise(runtime::errPathFileAccess);
  attributesRemoved(at.entry);
}

void Kill(std::string_view pattern) {
  for (const auto& m : filesToDelete(pattern, false)) {
    if (m.found.attributes & vbReadOnly) raise(runtime::errPathFileAccess);
    removeFile(m);
  }
}

void deleteFile(std::string_view pattern, bool force) {
  auto files = filesToDelete(pattern, true);
  for (const auto& m : files) {
    if ((m.found.attributes & vbReadOnly) && !force) raise(runtime::errPermissionDenied);
    removeFile(m);
  }
}

void Name(std::string_view oldPath, std::string_view newPath) {
  Path source = Path::parse(oldPath);
  Path target = Path::parse(newPath);
  Located from = locate(source);
  if (from.presence != Presence::Found) raise(runtime::errFileNotFound);
  if (source.names.empty() || target.names.empty()) raise(runtime::errPathFileAccess);
  Located to = locate(target);
  if (to.presence == Presence::FolderMissing) raise(runtime::errPathNotFound);
  fs::path destination = to.entry;
  if (to.presence == Presence::Found) {
    if (to.entry != from.entry) raise(runtime::errFileAlreadyExists);
    // The same entry under a new spelling: only its case changes.
    destination = to.entry.parent_path() / programToDisk(target.names.back());
  }
  if (isFolder(from.entry) && destination != from.entry && isWithin(destination, from.entry))
    raise(runtime::errPathFileAccess);
  std::error_code ec;
  fs::rename(from.entry, destination, ec);
  if (ec) raise(runtime::errPathFileAccess);
  attributesMoved(from.entry, destination);
}

void FileCopy(std::string_view source, std::string_view destination) {
  copy(source, destination, true, {runtime::errPathFileAccess});
}

void copyFile(std::string_view source, std::string_view destination, bool overwrite) {
  copy(source, destination, overwrite, {runtime::errPermissionDenied});
}

std::int64_t FileLen(std::string_view programPath) {
  Located at = existing(programPath);
  if (isFolder(at.real)) return 0;
  std::error_code ec;
  auto size = fs::file_size(at.real, ec);
  if (ec) raise(runtime::errPathFileAccess);
  return static_cast<std::int64_t>(size);
}

std::chrono::system_clock::time_point FileDateTime(std::string_view programPath) {
  Located at = existing(programPath);
  std::error_code ec;
  auto mtime = fs::last_write_time(at.real, ec);
  if (ec) raise(runtime::errPathFileAccess);
  return std::chrono::file_clock::to_sys(mtime);
}

}  // namespace host
