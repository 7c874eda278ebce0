#include "host/temp_drive.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "host/drive.h"
#include "host/names.h"
#include "host/path.h"
#include "host/process.h"
#include "runtime/error.h"

namespace fs = std::filesystem;

namespace host {

TempDrive::TempDrive() {
  std::string pattern = (fs::temp_directory_path() / "kvt-drive-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) runtime::raise(runtime::errPathFileAccess);
  top_ = fs::canonical(pattern);
  root_ = top_ / "drive_c";
  program_ = top_ / "program";
  // Made by the first settings written, as the user's own is.
  settings_ = top_ / "config" / "kvt";
  fs::create_directories(root_);
  fs::create_directories(program_);
  if (Drive::isSet()) previousRoot_ = Drive::root();
  previousProgramFolder_ = programFolderPath();
  Drive::setRoot(root_);
  setProgramFolder(program_);
  previousSettingsFolder_ = setSettingsFolder(settings_);
}

TempDrive::~TempDrive() {
  if (previousRoot_) {
    try {
      Drive::setRoot(*previousRoot_);
    } catch (const runtime::Error&) {
      Drive::clearRoot();
    }
  } else {
    Drive::clearRoot();
  }
  setProgramFolder(previousProgramFolder_);
  setSettingsFolder(previousSettingsFolder_);
  std::error_code ec;
  // Read-only entries must not stop the clean-up of a test's drive.
  for (fs::recursive_directory_iterator it(top_, ec), end; !ec && it != end; it.increment(ec))
    fs::permissions(it->path(), fs::perms::owner_all,
                    fs::perm_options::add | fs::perm_options::nofollow, ec);
  fs::remove_all(top_, ec);
}

fs::path TempDrive::real(std::string_view programPath) const {
  std::string s(programPath);
  if (s.size() >= 2 && s[1] == ':') s.erase(0, 2);
  fs::path p = root_;
  std::size_t start = 0;
  while (start <= s.size()) {
    std::size_t end = s.find_first_of("\\/", start);
    if (end == s.npos) end = s.size();
    if (end > start) p /= programToDisk(s.substr(start, end - start));
    start = end + 1;
  }
  return p;
}

void TempDrive::write(std::string_view programPath, std::string_view bytes) const {
  fs::path p = real(programPath);
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void TempDrive::makeFolder(std::string_view programPath) const {
  fs::create_directories(real(programPath));
}

std::string TempDrive::read(std::string_view programPath) const {
  auto p = realPath(programPath);
  if (!p) return "";
  std::ifstream in(*p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool TempDrive::exists(std::string_view programPath) const {
  return realPath(programPath).has_value();
}

}  // namespace host
