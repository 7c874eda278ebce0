#include "runtime/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>

#include "runtime/disk_sync.h"
#include "runtime/numbers.h"
#include "runtime/error.h"
#include "runtime/path_resolver.h"
#include "runtime/save_together.h"
#include "runtime/temporary_ledger.h"
#include "runtime/text.h"

namespace runtime {

namespace {

constexpr int kMaxFileNumber = 511;
constexpr std::size_t kFlushSize = 1 << 16;

struct OpenFile {
  OpenMode mode = OpenMode::Input;
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;

  // Input: the whole file is read at Open; a Ctrl-Z ends it as on the platform.
  std::string data;
  std::size_t length = 0;  // bytes on disk
  std::size_t pos = 0;
  bool afterComma = false;  // the last Input # field ended at a comma

  // Output / Append: bytes not yet written, to go at writePos.
  std::string pending;
  off_t writePos = 0;
  PrintFormatter printer;
  // Output: the file is written under `temporary` and put in place of `target` at Close, so that
  // the file it replaces stays whole until the new one is. A write that failed leaves `failed`
  // set: the temporary is then dropped and the old file kept.
  std::filesystem::path temporary, target;
  std::string programPath;  // as the program named it, for telling which file was not saved
  int failed = 0;

  // Binary / Random
  off_t position = 0;  // next byte, 0-based
  bool hitEnd = false;
  bool readOnly = false;
  Long recordLength = 128;
};

[[noreturn]] void raiseWriteError(int error) {
  raise(writeErrorNumber(error));
}

// Room left for the file statements' writes when a test has limited it (a full disk).
std::optional<std::uintmax_t>& writeRoom() {
  static std::optional<std::uintmax_t> room;
  return room;
}

std::optional<std::string>& lastFailure() {
  static std::optional<std::string> path;
  return path;
}

FileReplacer& replacer() {
  static FileReplacer replace;
  return replace;
}

void writeAll(int fd, const char* bytes, std::size_t count, off_t at) {
  while (count > 0) {
    std::size_t ask = count;
    if (auto& room = writeRoom()) {
      if (*room == 0) raiseWriteError(ENOSPC);
      ask = static_cast<std::size_t>(std::min<std::uintmax_t>(ask, *room));
    }
    ssize_t n = ::pwrite(fd, bytes, ask, at);
    if (n > 0 && writeRoom()) *writeRoom() -= static_cast<std::uintmax_t>(n);
    if (n < 0) {
      if (errno == EINTR) continue;
      raiseWriteError(errno);
    }
    bytes += n;
    count -= static_cast<std::size_t>(n);
    at += n;
  }
}

void flush(OpenFile& f) {
  if (f.failed) {
    f.pending.clear();
    raise(f.failed);
  }
  if (f.pending.empty()) return;
  std::string bytes;
  bytes.swap(f.pending);
  try {
    writeAll(f.fd, bytes.data(), bytes.size(), f.writePos);
  } catch (const Error& e) {
    f.failed = e.number();
    lastFailure() = f.programPath;
    throw;
  }
  f.writePos += static_cast<off_t>(bytes.size());
}


std::uint64_t& changedBySaves() {
  static std::uint64_t n = 0;
  return n;
}

// Puts a written temporary in place of its file, the attributes of the file it replaces kept.
void replaceWith(const std::filesystem::path& temporary, const std::filesystem::path& target) {
  if (replacer()) {
    replacer()(temporary, target);
  } else if (::rename(temporary.c_str(), target.c_str()) != 0) {
    raise(errPathFileAccess);
  }
  ++changedBySaves();
}

// Puts a written temporary in place of a file a save replaces, as Close does outside a set saved
// together: its data on the disk before the rename, and the rename on the disk after it, so that
// a machine stop leaves the old file or the new one whole, never a file emptied by the stop. A
// file new to its folder replaces nothing and is renamed as it is.
void replaceOnDisk(const std::filesystem::path& temporary, const std::filesystem::path& target) {
  std::error_code ec;
  const bool replaces = std::filesystem::exists(target, ec);
  if (replaces) raiseUnlessSynced(syncFile(temporary));
  replaceWith(temporary, target);
  // Once renamed the new file is in place whatever the folder's sync says.
  if (replaces) syncFolder(target.parent_path());
}

void dropTemporary(OpenFile& f) {
  if (!f.temporary.empty()) ::unlink(f.temporary.c_str());
  f.temporary.clear();
}

class FileTable {
 public:
  ~FileTable() {
    // A file left open when the program ends is still written out.
    for (auto& slot : slots_) {
      if (!slot) continue;
      try {
        closeFile(*slot);
      } catch (...) {
      }
    }
  }

  OpenFile& get(int number) {
    if (number < 1 || number > kMaxFileNumber || !slots_[number]) raise(errBadFileNameOrNumber);
    return *slots_[number];
  }
  std::unique_ptr<OpenFile>& slot(int number) { return slots_[number]; }

  static void closeFile(OpenFile& f) {
    if (f.fd < 0) return;
    int fd = f.fd;
    try {
      flush(f);
    } catch (...) {
      f.fd = -1;
      ::close(fd);
      dropTemporary(f);
      throw;
    }
    f.fd = -1;
    if (::close(fd) != 0 && errno != EINTR) {
      f.failed = writeErrorNumber(errno);
      lastFailure() = f.programPath;
      dropTemporary(f);
      raise(f.failed);
    }
    if (f.temporary.empty()) return;
    try {
      // A file of a set saved together waits for the others.
      if (!SaveTogether::deferPlacement(f.temporary, f.target, f.programPath))
        replaceOnDisk(f.temporary, f.target);
    } catch (...) {
      lastFailure() = f.programPath;
      dropTemporary(f);
      throw;
    }
    f.temporary.clear();
  }

 private:
  std::array<std::unique_ptr<OpenFile>, kMaxFileNumber + 1> slots_;
};

FileTable& table() {
  static FileTable files;
  return files;
}

OpenFile& sequentialInput(int number) {
  OpenFile& f = table().get(number);
  if (f.mode != OpenMode::Input) raise(errBadFileMode);
  return f;
}

OpenFile& sequentialOutput(int number) {
  OpenFile& f = table().get(number);
  if (f.mode != OpenMode::Output && f.mode != OpenMode::Append) raise(errBadFileMode);
  return f;
}

OpenFile& binaryFile(int number) {
  OpenFile& f = table().get(number);
  if (f.mode != OpenMode::Binary && f.mode != OpenMode::Random) raise(errBadFileMode);
  return f;
}

void output(OpenFile& f, std::string_view bytes) {
  f.pending.append(bytes);
  if (f.pending.size() >= kFlushSize) flush(f);
}

bool writes(OpenMode mode) {
  return mode == OpenMode::Output || mode == OpenMode::Append;
}

[[noreturn]] void raiseOpenError(int error, const std::filesystem::path& real, bool reading) {
  switch (error) {
    case ENOENT: {
      std::error_code ec;
      std::filesystem::path parent = real.parent_path();
      bool folderThere = parent.empty() || std::filesystem::is_directory(parent, ec);
      raise(reading && folderThere ? errFileNotFound : errPathNotFound);
    }
    case ENOTDIR:
      raise(errPathNotFound);
    case ENAMETOOLONG:
      raise(errBadFileNameOrNumber);
    case EMFILE:
    case ENFILE:
      raise(errTooManyFiles);
    default:
      raise(errPathFileAccess);
  }
}

// --- Input # fields ---

struct Field {
  std::string text;
  bool quoted = false;
};

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
  return c == '\r' || c == '\n';
}

void skipLineEnd(OpenFile& f) {
  f.pos += lineEndLength(f.data, f.pos);
}

Field readField(int number, bool numeric) {
  OpenFile& f = sequentialInput(number);
  const std::string& d = f.data;
  std::size_t& i = f.pos;
  for (;;) {
    while (i < d.size() && isBlank(d[i])) ++i;
    if (!f.afterComma && i < d.size() && isLineEnd(d[i])) {
      ++i;
      continue;
    }
    break;
  }
  Field field;
  if (i >= d.size()) {
    if (!f.afterComma) raise(errInputPastEnd);
    f.afterComma = false;  // "a," at the very end: one more, empty field
    return field;
  }
  if (d[i] == '"') {
    field.quoted = true;
    std::size_t end = d.find('"', i + 1);
    if (end == std::string::npos) end = d.size();
    field.text = d.substr(i + 1, end - i - 1);
    i = std::min(end + 1, d.size());
    while (i < d.size() && d[i] != ',' && !isLineEnd(d[i])) ++i;
  } else {
    std::size_t start = i;
    while (i < d.size() && d[i] != ',' && !isLineEnd(d[i]) && !(numeric && isBlank(d[i]))) ++i;
    std::size_t end = i;
    while (end > start && isBlank(d[end - 1])) --end;
    field.text = d.substr(start, end - start);
    while (i < d.size() && isBlank(d[i])) ++i;
  }
  f.afterComma = false;
  if (i < d.size() && d[i] == ',') {
    ++i;
    f.afterComma = true;
  } else if (i < d.size() && isLineEnd(d[i])) {
    skipLineEnd(f);
  }
  return field;
}

double fieldNumber(const Field& field) {
  if (!field.quoted) {
    if (equalsText(field.text, "#TRUE#")) return -1;
    if (equalsText(field.text, "#FALSE#")) return 0;
  }
  return Val(field.text);
}

}  // namespace

int writeErrorNumber(int error) noexcept {
  return error == ENOSPC || error == EDQUOT ? errDiskFull : errDeviceIo;
}

void detail::writeWhole(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    std::size_t ask = bytes.size();
    if (auto& room = writeRoom()) {
      if (*room == 0) raiseWriteError(ENOSPC);
      ask = static_cast<std::size_t>(std::min<std::uintmax_t>(ask, *room));
    }
    const ssize_t n = ::write(fd, bytes.data(), ask);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) raiseWriteError(errno);
    if (n == 0) raise(errDeviceIo);
    if (writeRoom()) *writeRoom() -= static_cast<std::uintmax_t>(n);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void detail::putWrittenInPlace(const std::filesystem::path& temporary,
                               const std::filesystem::path& target) {
  replaceWith(temporary, target);
}

std::optional<std::string> takeLastSaveFailure() {
  std::optional<std::string> path;
  path.swap(lastFailure());
  return path;
}

void setFileReplacer(FileReplacer replace) { replacer() = std::move(replace); }

std::uint64_t filesChangedBySaves() { return changedBySaves(); }

void detail::countFileChanged() { ++changedBySaves(); }

void limitWriteRoom(std::optional<std::uintmax_t> bytes) { writeRoom() = bytes; }

std::filesystem::path createBeside(const std::filesystem::path& target, std::string_view mark,
                                   unsigned mode, int& fd) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::mt19937_64 random(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path candidate = target;
    candidate += mark;
    for (int i = 0; i < 6; ++i) candidate += kLetters[random() % (sizeof kLetters - 1)];
    // Named in the ledger first, so that a save killed at any point leaves nothing a start cannot
    // tell from the user's own files.
    fd = openNewTemporary(candidate, mode);
    if (fd >= 0) {
      // Held while it is written, so that the clearing at a start leaves a save under way alone.
      ::flock(fd, LOCK_SH | LOCK_NB);
      return candidate;
    }
    if (errno != EEXIST) return {};
  }
  errno = EEXIST;
  return {};
}

std::string_view withoutTemporarySuffixes(std::string_view name) {
  constexpr std::size_t kSuffix = 7;  // "~" and six letters or digits
  while (name.size() > kSuffix && name[name.size() - kSuffix] == '~' &&
         std::all_of(name.end() - (kSuffix - 1), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
    name.remove_suffix(kSuffix);
  return name;
}

void SaveWholeFile(std::string_view path, std::string_view bytes) {
  const int number = FreeFile();
  Open(path, OpenMode::Output, number);
  try {
    OpenFile& f = table().get(number);
    f.pending.append(bytes);
    flush(f);
  } catch (...) {
    try {
      Close(number);
    } catch (...) {
    }
    throw;
  }
  Close(number);
}

Integer FreeFile(int range) {
  int first = range == 1 ? 256 : 1;
  int last = range == 1 ? 511 : 255;
  for (int n = first; n <= last; ++n)
    if (!table().slot(n)) return static_cast<Integer>(n);
  raise(errTooManyFiles);
}

namespace {

// Output is written beside its file and put in its place at Close, unless the file is itself a
// staged temporary.
enum class Placement { Beside, InPlace };

void openFile(std::string_view path, OpenMode mode, int fileNumber, Long recordLength,
              Placement placement) {
  if (fileNumber < 1 || fileNumber > kMaxFileNumber) raise(errBadFileNameOrNumber);
  if (table().slot(fileNumber)) raise(errFileAlreadyOpen);
  if (path.empty()) raise(errPathFileAccess);
  if (mode == OpenMode::Random && recordLength < 1) raise(errBadRecordLength);
  bool reading = mode == OpenMode::Input;
  std::filesystem::path real = resolvePath(path, reading ? PathUse::Read : PathUse::Create);

  struct stat st {};
  bool exists = ::stat(real.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) raise(errPathFileAccess);
  for (int n = 1; n <= kMaxFileNumber; ++n) {
    const auto& other = table().slot(n);
    if (!other || !(writes(mode) || writes(other->mode))) continue;
    // A file being written under a temporary is open under the name it will take.
    if ((exists && other->device == st.st_dev && other->inode == st.st_ino) ||
        (!other->target.empty() && other->target == real))
      raise(errFileAlreadyOpen);
  }
  // The read-only attribute is the write bits: honoured even where the process could ignore it.
  bool readOnly = exists && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  if (writes(mode) && readOnly) raise(errPathFileAccess);

  auto f = std::make_unique<OpenFile>();
  f->mode = mode;
  f->recordLength = recordLength;
  int flags = O_CLOEXEC;
  switch (mode) {
    case OpenMode::Input:
      flags |= O_RDONLY;
      break;
    case OpenMode::Output:
      flags |= O_WRONLY | O_CREAT | O_TRUNC;
      break;
    case OpenMode::Append:
      flags |= O_WRONLY | O_CREAT;
      break;
    case OpenMode::Binary:
    case OpenMode::Random:
      flags |= readOnly ? O_RDONLY : (O_RDWR | O_CREAT);
      break;
  }
  int fd = -1;
  if (mode == OpenMode::Output) f->programPath = std::string(path);
  if (mode == OpenMode::Output && placement == Placement::Beside &&
      (!exists || S_ISREG(st.st_mode))) {
    // Written beside the file and put in its place at Close: the old file stays whole if the
    // new one cannot be written out (a full disk), and a reader never sees half of either.
    f->target = real;
    f->temporary = createBeside(real, "~", 0666, fd);
    if (fd < 0) raiseOpenError(errno, real, false);
    if (exists) ::fchmod(fd, st.st_mode & 07777);
  } else {
    fd = ::open(real.c_str(), flags, 0666);
    // A staged temporary is held while it is written, as one made beside its file is.
    if (fd >= 0 && mode == OpenMode::Output && placement == Placement::InPlace)
      ::flock(fd, LOCK_SH | LOCK_NB);
  }
  if (fd < 0) raiseOpenError(errno, real, reading);
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    dropTemporary(*f);
    raise(errPathFileAccess);
  }
  f->fd = fd;
  f->device = st.st_dev;
  f->inode = st.st_ino;
  f->readOnly = readOnly;
  if (mode == OpenMode::Input) {
    f->length = static_cast<std::size_t>(st.st_size);
    f->data.resize(f->length);
    std::size_t got = 0;
    while (got < f->length) {
      ssize_t n = ::read(fd, f->data.data() + got, f->length - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    f->data.resize(got);
    asReadText(f->data);
    ::close(fd);
    f->fd = -1;
  } else if (mode == OpenMode::Append) {
    f->writePos = st.st_size;
  }
  table().slot(fileNumber) = std::move(f);
}

// `bytes` from UTF-16 with its mark (either order); false, `bytes` untouched, without one.
// `lost` tells whether a character the code page lacks was read.
bool fromUtf16(std::string& bytes, bool& lost) {
  const bool little = bytes.starts_with("\xFF\xFE");
  if (!little && !bytes.starts_with("\xFE\xFF")) return false;
  auto unit = [&](std::size_t i) -> unsigned {
    const auto lo = static_cast<unsigned char>(bytes[little ? i : i + 1]);
    const auto hi = static_cast<unsigned char>(bytes[little ? i + 1 : i]);
    return hi << 8 | lo;
  };
  std::string text;
  text.reserve(bytes.size() / 2);
  // A last odd byte is half a character: a file cut short loses it, as another editor would.
  const std::size_t end = bytes.size() - (bytes.size() % 2);
  for (std::size_t i = 2; i < end; i += 2) {
    const unsigned u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 2 < end) {
      const unsigned low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) i += 2;  // one character outside the code page
      text += '?';
      lost = true;
    } else {
      // A character the code page lacks stands as "?", as the platform shows it.
      text += codePageByte(u);
      lost = lost || (text.back() == '?' && u != '?');
    }
  }
  bytes = std::move(text);
  return true;
}

}  // namespace

bool asCodePageText(std::string& bytes) {
  bool lost = false;
  if (fromUtf16(bytes, lost)) return lost;
  if (!bytes.starts_with("\xEF\xBB\xBF")) return false;
  // A "?" of UTF-8 is the byte itself: any more in the text stand for characters lacked.
  const auto marks = std::count(bytes.begin(), bytes.end(), '?');
  bytes = utf8ToLatin1(std::string_view(bytes).substr(3));
  return std::count(bytes.begin(), bytes.end(), '?') > marks;
}

void asReadText(std::string& bytes) {
  // The Ctrl-Z below is a character of the text a marked file holds.
  asCodePageText(bytes);
  if (const std::size_t eofMark = bytes.find('\x1A'); eofMark != std::string::npos)
    bytes.resize(eofMark);
}

void Open(std::string_view path, OpenMode mode, int fileNumber, Long recordLength) {
  openFile(path, mode, fileNumber, recordLength, Placement::Beside);
}

void OpenStagedOutput(std::string_view path, int fileNumber) {
  openFile(path, OpenMode::Output, fileNumber, 128, Placement::InPlace);
}

void Close(int fileNumber) {
  if (fileNumber < 1 || fileNumber > kMaxFileNumber) raise(errBadFileNameOrNumber);
  std::unique_ptr<OpenFile> f = std::move(table().slot(fileNumber));
  if (f) FileTable::closeFile(*f);
}

void Close() {
  int failure = 0;
  for (int n = 1; n <= kMaxFileNumber; ++n) {
    try {
      Close(n);
    } catch (const Error& e) {
      if (failure == 0) failure = e.number();
    }
  }
  if (failure != 0) raise(failure);
}

void Abandon(int fileNumber) noexcept {
  if (fileNumber < 1 || fileNumber > kMaxFileNumber) return;
  std::unique_ptr<OpenFile> f = std::move(table().slot(fileNumber));
  if (!f) return;
  if (f->fd >= 0) ::close(f->fd);
  f->fd = -1;
  dropTemporary(*f);
}

bool isOpen(int fileNumber) {
  return fileNumber >= 1 && fileNumber <= kMaxFileNumber && table().slot(fileNumber) != nullptr;
}

bool Eof(int fileNumber) {
  OpenFile& f = table().get(fileNumber);
  switch (f.mode) {
    case OpenMode::Input:
      return f.pos >= f.data.size();
    case OpenMode::Binary:
    case OpenMode::Random:
      return f.hitEnd;
    default:
      raise(errBadFileMode);
  }
}

Long Lof(int fileNumber) {
  OpenFile& f = table().get(fileNumber);
  if (f.mode == OpenMode::Input) return static_cast<Long>(f.length);
  struct stat st {};
  off_t size = ::fstat(f.fd, &st) == 0 ? st.st_size : 0;
  if (writes(f.mode)) size = std::max<off_t>(size, f.writePos + f.pending.size());
  return static_cast<Long>(size);
}

Long Loc(int fileNumber) {
  OpenFile& f = table().get(fileNumber);
  switch (f.mode) {
    case OpenMode::Input:
      return static_cast<Long>((f.pos + 127) / 128);
    case OpenMode::Output:
    case OpenMode::Append:
      return static_cast<Long>((f.writePos + static_cast<off_t>(f.pending.size()) + 127) / 128);
    case OpenMode::Binary:
      return static_cast<Long>(f.position);
    case OpenMode::Random:
      return static_cast<Long>(f.position / f.recordLength);
  }
  return 0;
}

Long Seek(int fileNumber) {
  OpenFile& f = table().get(fileNumber);
  switch (f.mode) {
    case OpenMode::Input:
      return static_cast<Long>(f.pos + 1);
    case OpenMode::Output:
    case OpenMode::Append:
      return static_cast<Long>(f.writePos + static_cast<off_t>(f.pending.size()) + 1);
    case OpenMode::Binary:
      return static_cast<Long>(f.position + 1);
    case OpenMode::Random:
      return static_cast<Long>(f.position / f.recordLength + 1);
  }
  return 0;
}

void Seek(int fileNumber, Long position) {
  OpenFile& f = table().get(fileNumber);
  if (position < 1) raise(errBadRecordNumber);
  switch (f.mode) {
    case OpenMode::Input:
      f.pos = std::min(static_cast<std::size_t>(position - 1), f.data.size());
      f.afterComma = false;
      break;
    case OpenMode::Output:
    case OpenMode::Append:
      flush(f);
      f.writePos = position - 1;
      break;
    case OpenMode::Binary:
      f.position = position - 1;
      break;
    case OpenMode::Random:
      f.position = static_cast<off_t>(position - 1) * f.recordLength;
      break;
  }
}

namespace detail {

void printItems(int fileNumber, std::span<const PrintItem> items) {
  OpenFile& f = sequentialOutput(fileNumber);
  std::string line;
  f.printer.print(items, line);
  output(f, line);
}

void writeItems(int fileNumber, std::span<const PrintItem> items) {
  OpenFile& f = sequentialOutput(fileNumber);
  using K = PrintItem::Kind;
  std::string line;
  line.reserve(24 * items.size() + 2);
  bool first = true;
  for (const PrintItem& item : items) {
    if (item.kind == K::Semi || item.kind == K::Comma || item.kind == K::Tab || item.kind == K::Spc)
      continue;
    if (!first) line += ',';
    first = false;
    switch (item.kind) {
      case K::Text:
        line.append("\"").append(item.text).append("\"");
        break;
      case K::Number:
        appendWriteNumberText(line, item.number);
        break;
      case K::Single:
        appendWriteNumberText(line, static_cast<Single>(item.number));
        break;
      case K::Whole:
        line += std::to_string(item.whole);
        break;
      case K::Boolean:
        line += item.whole != 0 ? "#TRUE#" : "#FALSE#";
        break;
      case K::Null:
        line += "#NULL#";
        break;
      default:
        break;
    }
  }
  line += "\r\n";
  f.printer.reset();
  output(f, line);
}

void inputItem(int fileNumber, double& value) {
  value = fieldNumber(readField(fileNumber, true));
}
void inputItem(int fileNumber, Single& value) {
  value = CSng(fieldNumber(readField(fileNumber, true)));
}
void inputItem(int fileNumber, Integer& value) {
  value = CInt(fieldNumber(readField(fileNumber, true)));
}
void inputItem(int fileNumber, Long& value) {
  value = CLng(fieldNumber(readField(fileNumber, true)));
}
void inputItem(int fileNumber, Byte& value) {
  value = CByte(fieldNumber(readField(fileNumber, true)));
}

void inputItem(int fileNumber, bool& value) {
  Field field = readField(fileNumber, true);
  if (equalsText(field.text, "True")) {
    value = true;
  } else if (equalsText(field.text, "False")) {
    value = false;
  } else {
    value = fieldNumber(field) != 0;
  }
}

void inputItem(int fileNumber, std::string& value) {
  Field field = readField(fileNumber, false);
  if (!field.quoted && equalsText(field.text, "#TRUE#")) {
    value = "True";
  } else if (!field.quoted && equalsText(field.text, "#FALSE#")) {
    value = "False";
  } else if (!field.quoted && equalsText(field.text, "#NULL#")) {
    value.clear();
  } else {
    value = std::move(field.text);
  }
}

void inputItem(int fileNumber, Variant& value) {
  Field field = readField(fileNumber, false);
  if (field.quoted) {
    value = Variant(std::move(field.text));
  } else if (field.text.empty()) {
    value = Variant();
  } else if (equalsText(field.text, "#NULL#")) {
    value = Variant::null();
  } else if (equalsText(field.text, "#TRUE#") || equalsText(field.text, "#FALSE#")) {
    value = Variant(equalsText(field.text, "#TRUE#"));
  } else if (IsNumeric(field.text)) {
    value = Variant(CDbl(field.text));
  } else {
    value = Variant(std::move(field.text));
  }
}

void putBytes(int fileNumber, Long position, std::string_view bytes) {
  OpenFile& f = binaryFile(fileNumber);
  if (position < 0) raise(errBadRecordNumber);
  if (f.mode == OpenMode::Random && static_cast<Long>(bytes.size()) > f.recordLength)
    raise(errBadRecordLength);
  if (position > 0)
    f.position = f.mode == OpenMode::Random ? static_cast<off_t>(position - 1) * f.recordLength
                                            : static_cast<off_t>(position - 1);
  if (f.readOnly) raise(errPathFileAccess);
  writeAll(f.fd, bytes.data(), bytes.size(), f.position);
  f.position += f.mode == OpenMode::Random ? f.recordLength : static_cast<off_t>(bytes.size());
}

void getBytes(int fileNumber, Long position, char* bytes, std::size_t count) {
  OpenFile& f = binaryFile(fileNumber);
  if (position < 0) raise(errBadRecordNumber);
  if (position > 0)
    f.position = f.mode == OpenMode::Random ? static_cast<off_t>(position - 1) * f.recordLength
                                            : static_cast<off_t>(position - 1);
  std::size_t got = 0;
  while (got < count) {
    ssize_t n = ::pread(f.fd, bytes + got, count - got, f.position + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  // Past the end a Get leaves zeros and sets EOF.
  std::fill(bytes + got, bytes + count, '\0');
  f.hitEnd = got < count;
  f.position += f.mode == OpenMode::Random ? f.recordLength : static_cast<off_t>(count);
}

}  // namespace detail

std::string LineInput(int fileNumber) {
  std::string line;
  LineInput(fileNumber, line);
  return line;
}

void LineInput(int fileNumber, std::string& line) {
  OpenFile& f = sequentialInput(fileNumber);
  if (f.pos >= f.data.size()) raise(errInputPastEnd);
  std::size_t end = f.data.find_first_of("\r\n", f.pos);
  if (end == std::string::npos) end = f.data.size();
  // Into the caller's own text, so that a reader going through a long file reuses its room.
  line.assign(f.data, f.pos, end - f.pos);
  f.pos = end;
  skipLineEnd(f);
  f.afterComma = false;
}

std::string InputRest(int fileNumber) {
  OpenFile& f = table().get(fileNumber);
  if (f.mode != OpenMode::Input) raise(errBadFileMode);
  std::string out = f.data.substr(f.pos);
  f.pos = f.data.size();
  return out;
}

std::string InputString(Long count, int fileNumber) {
  if (count < 0) raise(errInvalidCall);
  OpenFile& f = table().get(fileNumber);
  if (f.mode == OpenMode::Input) {
    if (f.data.size() - f.pos < static_cast<std::size_t>(count)) raise(errInputPastEnd);
    std::string out = f.data.substr(f.pos, static_cast<std::size_t>(count));
    f.pos += static_cast<std::size_t>(count);
    return out;
  }
  if (f.mode != OpenMode::Binary) raise(errBadFileMode);
  struct stat st {};
  off_t size = ::fstat(f.fd, &st) == 0 ? st.st_size : 0;
  if (size - f.position < count) raise(errInputPastEnd);
  std::string out(static_cast<std::size_t>(count), '\0');
  detail::getBytes(fileNumber, 0, out.data(), out.size());
  return out;
}

}  // namespace runtime
