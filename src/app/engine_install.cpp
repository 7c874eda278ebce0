#include "app/engine_install.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include <bit>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "app/engine_launch.h"
#include "host/attributes.h"
#include "host/engine_table.h"
#include "host/drive.h"
#include "host/fileops.h"
#include "host/file_digest.h"
#include "host/path.h"
#include "host/records.h"
#include "host/process.h"
#include "runtime/error.h"
#include "runtime/files.h"

namespace kvt {

const std::vector<std::string>& engineNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const host::EngineEntry& e : host::engineTable()) n.push_back(e.name);
    return n;
  }();
  return names;
}

namespace {

namespace fs = std::filesystem;

// What a quick look tells of a file: its size and the time it was last written. A file whose
// look is the one recorded when the suite installed it is taken as unchanged without reading it.
struct Look {
  std::uintmax_t size = 0;
  std::int64_t written = 0;  // nanoseconds of the file clock
  bool operator==(const Look&) const = default;
};

std::optional<Look> lookAt(const fs::path& file) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) return std::nullopt;
  const fs::file_time_type written = fs::last_write_time(file, ec);
  if (ec) return std::nullopt;
  return Look{size,
              std::chrono::duration_cast<std::chrono::nanoseconds>(written.time_since_epoch()).count()};
}

// The checksum of the current records: eight bytes a step, enough to tell our own copy from any
// other file, and cheap enough to take over every engine on a fresh drive.
std::optional<std::uint64_t> checksumOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::uint64_t hash = 0x9e3779b97f4a7c15ull;
  std::uint64_t length = 0;
  std::vector<char> buffer(1 << 20);
  while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
    const auto got = static_cast<std::size_t>(in.gcount());
    std::size_t i = 0;
    for (; i + 8 <= got; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, buffer.data() + i, 8);
      hash = std::rotl(hash ^ (word * 0xff51afd7ed558ccdull), 31) * 0xc4ceb9fe1a85ec53ull;
    }
    for (; i < got; ++i)
      hash = (hash ^ static_cast<unsigned char>(buffer[i])) * 1099511628211ull;
    length += got;
  }
  return hash ^ length;
}

// The stand-in that earlier builds installed before they kept a record: it carries the line
// it writes into its report. No user's program carries that.
bool isEarlierStandIn(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return bytes.find(" ran; its calculation is not available yet.") != std::string::npos;
}

fs::path recordFile() {
  return host::Drive::root() / ".kvt-engines";
}

// What the suite installed under an engine name (upper case): the checksum of the file, and
// the looks of its source and of the installed copy just after it was installed. A line of an
// earlier build carries only a byte checksum.
struct Installed {
  std::uint64_t sum = 0;
  bool byteSum = false;
  std::optional<Look> source, copy;
  bool operator==(const Installed&) const = default;
};
using Record = std::map<std::string, Installed>;

Record readRecord() {
  Record record;
  std::istringstream in(host::readRecordFile(recordFile()).value_or(std::string()));
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string name, sum;
    if (!(fields >> name >> sum)) continue;
    try {
      Installed entry;
      entry.sum = std::stoull(sum, nullptr, 16);
      Look source, copy;
      if (fields >> source.size >> source.written >> copy.size >> copy.written)
        entry.source = source, entry.copy = copy;
      else
        entry.byteSum = true;
      record[name] = entry;
    } catch (...) {
      // A damaged line only makes that engine count as the user's.
    }
  }
  return record;
}

void writeRecord(const Record& record) {
  std::ostringstream out;
  for (const auto& [name, entry] : record) {
    if (entry.byteSum) {
      out << name << ' ' << std::hex << entry.sum << std::dec << '\n';
      continue;
    }
    const Look source = entry.source.value_or(Look{}), copy = entry.copy.value_or(Look{});
    out << name << ' ' << std::hex << entry.sum << std::dec << ' ' << source.size << ' '
        << source.written << ' ' << copy.size << ' ' << copy.written << '\n';
  }
  try {
    host::writeRecordFile(recordFile(), out.str());
    // Kept out of the suite's listings of C:\.
    host::setAttributesOf(recordFile(), host::vbHidden);
  } catch (...) {
    // Without the record the next start only counts the engines as the user's own.
  }
}

// Copies `source` to the engine `name` of the working folder (`place`, when it is there already)
// whole: written beside it first, held locked so that no start of another copy takes it for a
// killed save's temporary, then renamed into its place. Another copy of the suite on this drive
// that starts or reads the engine meanwhile finds the old file whole or the new one, never one
// half written, and an engine running from the old file goes on undisturbed.
void putInPlace(const fs::path& source, fs::path place, const std::string& name) {
  if (place.empty()) {
    const std::optional<fs::path> folder = host::realPath("C:\\KVT");
    if (!folder) runtime::raise(runtime::errPathNotFound);
    place = *folder / name;
  }
  int fd = -1;
  const fs::path temporary = runtime::createBeside(place, "~", 0755, fd);
  if (temporary.empty()) runtime::raise(runtime::errPathFileAccess);
  ::flock(fd, LOCK_EX | LOCK_NB);
  bool whole = false;
  {
    std::ifstream in(source, std::ios::binary);
    char buffer[1 << 16];
    whole = static_cast<bool>(in);
    while (whole && in) {
      in.read(buffer, sizeof buffer);
      const char* at = buffer;
      std::streamsize left = in.gcount();
      while (left > 0) {
        const ssize_t n = ::write(fd, at, static_cast<std::size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
          whole = false;
          break;
        }
        at += n;
        left -= n;
      }
    }
    if (whole && in.bad()) whole = false;
  }
  std::error_code ec;
  if (whole) fs::rename(temporary, place, ec);
  if (!whole || ec) fs::remove(temporary, ec);
  ::close(fd);
  if (!whole || ec) runtime::raise(runtime::errPathFileAccess);
}

}  // namespace

int installEngines() {
  if (!host::folderExists("C:\\KVT")) return 0;
  fs::path folder = host::programFolderPath() / "engines";
  fs::path standin = folder / "kvt_engine_standin";
  std::error_code ec;
  Record record = readRecord();
  const Record before = record;
  // The stand-in serves many names: its look and checksum are taken once.
  std::map<fs::path, std::optional<Look>> sourceLooks;
  std::map<fs::path, std::optional<std::uint64_t>> sourceSums;
  auto sourceSum = [&](const fs::path& source) {
    auto found = sourceSums.find(source);
    if (found == sourceSums.end()) found = sourceSums.emplace(source, checksumOf(source)).first;
    return found->second;
  };
  int copied = 0;
  for (const std::string& name : engineNames()) {
    // A real engine built under its own name wins over the stand-in.
    fs::path source = folder / name;
    if (!fs::exists(source, ec)) source = standin;
    auto look = sourceLooks.find(source);
    if (look == sourceLooks.end()) look = sourceLooks.emplace(source, lookAt(source)).first;
    const std::optional<Look> sourceLook = look->second;
    if (!sourceLook) continue;
    std::string target = kWorkingFolder + name;
    const std::optional<fs::path> real = host::realPath(target);
    const bool present = real && fs::exists(*real, ec);
    auto mine = record.find(name);
    // Nothing changed since the suite installed it: the same source, and its copy untouched.
    if (present && mine != record.end() && mine->second.source == sourceLook &&
        mine->second.copy && mine->second.copy == lookAt(*real))
      continue;
    const std::optional<std::uint64_t> sum = sourceSum(source);
    if (!sum) continue;
    if (present) {
      const bool recorded = mine != record.end();
      const std::optional<std::uint64_t> presentSum = checksumOf(*real);
      std::optional<std::uint64_t> presentRecordedSum = presentSum;
      if (recorded && mine->second.byteSum) presentRecordedSum = host::fnv1aOfFile(*real);
      bool ours = (recorded && presentRecordedSum && mine->second.sum == *presentRecordedSum) ||
                  (!recorded && isEarlierStandIn(*real));
      if (presentSum && *presentSum == *sum) {
        // Already the engine we would install.
        record[name] = Installed{*sum, false, sourceLook, lookAt(*real)};
        continue;
      }
      if (!ours) {
        record.erase(name);  // the user's file: keep it, and never count it as ours later
        continue;
      }
    }
    try {
      putInPlace(source, real && present ? *real : fs::path(), name);
      auto installed = host::realPath(target);
      if (installed) {
        fs::permissions(*installed,
                        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                        fs::perm_options::add, ec);
        record[name] = Installed{*sum, false, sourceLook, lookAt(*installed)};
      }
      ++copied;
    } catch (...) {
      // An engine that cannot be installed is reported when it is started.
    }
  }
  if (record != before) writeRecord(record);
  return copied;
}

}  // namespace kvt
