#include "frame2d/frame_files.h"

#include <exception>
#include <initializer_list>

#include "app/file_function.h"
#include "app/engine_launch.h"
#include "app/mod_file_functions.h"
#include "host/fileops.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/save_together.h"
#include "runtime/text.h"

namespace kvt::frame2d {

using runtime::Integer;
using runtime::OpenMode;

namespace {

// The files a writer opened. close() puts them in place and raises the first failure (a full
// disk) there, where the save was asked for; a writer left by an error gives its files up, so
// the files they were to replace stay as they were. The destructor never raises.
class OpenedFiles {
 public:
  OpenedFiles() : exceptions_(std::uncaught_exceptions()) {}
  OpenedFiles(const OpenedFiles&) = delete;
  OpenedFiles& operator=(const OpenedFiles&) = delete;
  int open(const std::string& path, OpenMode mode) {
    int number = runtime::FreeFile();
    runtime::Open(path, mode, number);
    numbers_.push_back(number);
    return number;
  }
  void close() {
    int failure = 0;
    for (int number : numbers_) {
      try {
        runtime::Close(number);
      } catch (const runtime::Error& e) {
        if (failure == 0) failure = e.number();
      }
    }
    numbers_.clear();
    if (failure != 0) runtime::raise(failure);
  }
  ~OpenedFiles() {
    const bool leftByError = std::uncaught_exceptions() > exceptions_;
    for (int number : numbers_) {
      if (leftByError) {
        runtime::Abandon(number);
        continue;
      }
      try {
        runtime::Close(number);
      } catch (...) {
      }
    }
  }

 private:
  std::vector<int> numbers_;
  int exceptions_;
};

// Field i of a record; a shorter row is a run-time error for the caller.
double field(const std::vector<double>& fields, std::size_t i) {
  if (i >= fields.size()) runtime::raise(runtime::errSubscript);
  return fields[i];
}

const Integer kZero = 0;
const Integer kEnd = -1;

void writeMemberRow(int file, const FrameModel2D& m, int i) {
  runtime::Write(file, static_cast<Integer>(m.memberIndex(i) + 1), m.memberIp(i), m.memberTp(i),
                 m.memberDx(i), m.memberDy(i), m.memberWidth(i), m.memberDepth(i));
}

void writeMemberEndRows(int file) {
  runtime::Write(file, kZero, kZero, kZero, kZero, kZero, kZero, kZero);
  runtime::Write(file, kEnd, kZero, kZero, kZero, kZero, kZero, kZero);
}

// The support rows of a source into a target; no source leaves the target empty.
void copySupportRows(const std::string& source, const std::string& target) {
  if (IsReadableFile(source)) {
    WriteSupportRows(ReadSupportRows(source), target);
    return;
  }
  OpenedFiles files;
  files.open(target, OpenMode::Output);
  files.close();
}

// The supports of the frame saved: those Finish asked, when it asked any since the last save,
// into the set and the working COOD.DAT; else the working COOD.DAT's into the set. Then the note
// naming the set the working files are of.
void SaveSupportsWithSet(runtime::SaveTogether& together, const FrameFileSet& set,
                         InputPair pair) {
  shared().supportQuery.supportFilePath = set.sup;
  if (host::fileExists(kCoodFromFinish)) {
    copySupportRows(kCoodFromFinish, set.sup);
    copySupportRows(kCoodFromFinish, kCoodFromSaved);
    together.remove(kCoodFromFinish);
  } else {
    copySupportRows(kCoodSource, set.sup);
  }
  WritePlaneSetNote(set.base, pair);
}

}  // namespace

SupportRows ReadSupportRows(const std::string& source) {
  SupportRows rows;
  if (!IsReadableFile(source)) return rows;
  OpenedFiles files;
  int in = files.open(source, OpenMode::Input);
  while (!runtime::Eof(in)) {
    auto fields = recordFields(runtime::LineInput(in));
    if (runtime::CInt(field(fields, 0)) < 0) break;
    rows.push_back({field(fields, 0), field(fields, 1), field(fields, 2), field(fields, 3)});
  }
  files.close();
  return rows;
}

void WriteSupportRows(const SupportRows& rows, const std::string& target) {
  OpenedFiles files;
  int out = files.open(target, OpenMode::Output);
  for (const auto& r : rows) runtime::Write(out, r[0], r[1], r[2], r[3]);
  runtime::Write(out, kEnd, kZero, kZero, kZero);
  files.close();
}

void WritePlaneSetNote(const std::string& base, InputPair pair) {
  // Each input pair keeps the set it was last saved with, so that a chain whose files were not
  // the last saved can name its own set to save again.
  const std::string own = kPlaneSetPairKeys[pair == InputPair::Truss ? 0 : 1];
  std::vector<std::string> kept;
  if (IsReadableFile(kPlaneSetNote)) {
    OpenedFiles files;
    const int in = files.open(kPlaneSetNote, OpenMode::Input);
    if (!runtime::Eof(in)) runtime::LineInput(in);
    while (!runtime::Eof(in)) {
      const std::string line = runtime::LineInput(in);
      for (const char* key : kPlaneSetPairKeys)
        if (key != own && runtime::equalsText(line.substr(0, std::string(key).size()), key))
          kept.push_back(line);
    }
    files.close();
  }
  OpenedFiles files;
  const int out = files.open(kPlaneSetNote, OpenMode::Output);
  runtime::Print(out, base);
  runtime::Print(out, own + base);
  for (const std::string& line : kept) runtime::Print(out, line);
  files.close();
}

void DropPendingSupports() {
  try {
    if (host::fileExists(kCoodFromFinish)) host::Kill(kCoodFromFinish);
  } catch (const runtime::Error&) {
    // Taken by no save but the next Finish's, which writes it anew.
  }
}

FrameFileSet FrameFileSet::fromBase(const std::string& base) {
  return {base, base + ".dat", base + "prop.txt", base + "xy.txt", base + ".sup"};
}

const char* inputDatPath(InputPair pair) {
  return pair == InputPair::Truss ? kTinput1Dat : kTinput2Dat;
}
const char* inputLodPath(InputPair pair) {
  return pair == InputPair::Truss ? kTinput1Lod : kTinput2Lod;
}

void WriteMemberFiles(const FrameModel2D& model, int members, Integer frameJoints,
                      const std::string& setDat, const std::string& inputDat) {
  OpenedFiles files;
  int set = files.open(setDat, OpenMode::Output);
  int input = files.open(inputDat, OpenMode::Output);
  runtime::Write(input, frameJoints);
  for (int i = 0; i < members; ++i) {
    writeMemberRow(set, model, i);
    writeMemberRow(input, model, i);
  }
  writeMemberEndRows(set);
  writeMemberEndRows(input);
  files.close();
}

void WriteLoadFiles(const FrameModel2D& model, int members, const std::string& setProp,
                    const std::string& inputLod, bool allInputRows) {
  OpenedFiles files;
  int lod = files.open(inputLod, OpenMode::Output);
  int prop = files.open(setProp, OpenMode::Output);
  for (int i = 0; i < members; ++i) {
    for (Integer k = 1; k <= FrameModel2D::loadCount; ++k) {
      double value = model.load(k, i);
      runtime::Write(prop, k, value);
      if (allInputRows || value != 0) runtime::Write(lod, k, value);
    }
    runtime::Write(prop, kZero, kZero);
    runtime::Write(lod, kZero, kZero);
  }
  runtime::Write(lod, kZero, kZero);
  files.close();
}

void WriteXyFile(const FrameModel2D& m, int members, double frameJoints, const std::string& setXy) {
  WriteXyFile(m, members, frameJoints, setXy, m.drawingScale);
}

void WriteXyFile(const FrameModel2D& m, int members, double frameJoints, const std::string& setXy,
                 double scaleColumn) {
  OpenedFiles files;
  int xy = files.open(setXy, OpenMode::Output);
  runtime::Write(xy, frameJoints);
  for (int i = 0; i < members; ++i)
    runtime::Write(xy, m.memberX1(i), m.memberY1(i), m.memberX2(i), m.memberY2(i), m.memberIp(i),
                   m.memberTp(i), m.memberWidth(i), m.memberDepth(i), scaleColumn);
  runtime::Write(xy, kEnd);
  files.close();
}

void SaveFrameFiles(FrameModel2D& model, int members, const std::string& frameJointText,
                    const FrameFileSet& set) {
  for (int i = 0; i < members; ++i) model.memberIndex(i) = static_cast<Integer>(i);
  Integer frameJoints = 0;
  try {
    frameJoints = runtime::CInt(frameJointText);
  } catch (const runtime::Error&) {
    // A joint count that is no number leaves both member files empty rather than stale. Only
    // then: a save that fails on the way (a full disk) keeps the files it was to replace.
    runtime::SaveTogether together(kWorkingFolder);
    OpenedFiles files;
    files.open(set.dat, OpenMode::Output);
    files.open(kTinput2Dat, OpenMode::Output);
    files.close();
    together.commit();
    throw;
  }
  runtime::SaveTogether together(kWorkingFolder);
  WriteMemberFiles(model, members, frameJoints, set.dat, kTinput2Dat);
  WriteLoadFiles(model, members, set.prop, kTinput2Lod);
  WriteXyFile(model, members, runtime::CDbl(frameJointText), set.xy);
  SaveSupportsWithSet(together, set, InputPair::Frame);
  together.commit();
}

void SaveTrussFiles(const FrameModel2D& model, int members, const std::string& frameJointText,
                    double scaleFactor, bool allInputRows, const FrameFileSet& set) {
  // Read before anything is opened: a count that is no number leaves every file as it was.
  const Integer frameJoints = runtime::CInt(runtime::CDbl(frameJointText));
  const double frameJointValue = runtime::CDbl(frameJointText);
  runtime::SaveTogether together(kWorkingFolder);
  WriteMemberFiles(model, members, frameJoints, set.dat, kTinput1Dat);
  WriteLoadFiles(model, members, set.prop, kTinput1Lod, allInputRows);
  WriteXyFile(model, members, frameJointValue, set.xy, scaleFactor);
  SaveSupportsWithSet(together, set, InputPair::Truss);
  together.commit();
}

void ReadFrameXyFile(const std::string& path) {
  FrameModel2D& m = frameModel2D();
  m.membersRead = 0;
  if (!IsReadableFile(path)) return;
  OpenedFiles files;
  int in = files.open(path, OpenMode::Input);
  if (runtime::Eof(in)) return;
  m.frameJointCount = runtime::CInt(field(recordFields(runtime::LineInput(in)), 0));
  while (!runtime::Eof(in)) {
    auto f = recordFields(runtime::LineInput(in));
    if (field(f, 0) < 0) break;
    int i = m.membersRead;
    m.memberX1(i) = field(f, 0);
    m.memberY1(i) = field(f, 1);
    m.memberX2(i) = field(f, 2);
    m.memberY2(i) = field(f, 3);
    m.memberIp(i) = field(f, 4);
    m.memberTp(i) = field(f, 5);
    m.memberWidth(i) = field(f, 6);
    m.memberDepth(i) = field(f, 7);
    m.drawingScale = field(f, 8);
    m.membersRead = static_cast<Integer>(m.membersRead + 1);
  }
}

PropRead ReadFramePropFile(const std::string& path) {
  FrameModel2D& m = frameModel2D();
  if (!IsReadableFile(path)) return PropRead::Missing;
  if (m.membersRead > kPropImageMembers) return PropRead::TooLarge;
  int rows = 0;
  {
    OpenedFiles files;
    int in = files.open(path, OpenMode::Input);
    while (rows < 22 * m.membersRead) {
      if (runtime::Eof(in)) return PropRead::TooShort;
      auto f = recordFields(runtime::LineInput(in));
      if (f.size() < 2) return PropRead::TooShort;
      m.propFileImage(rows, 0) = f[0];
      m.propFileImage(rows, 1) = f[1];
      ++rows;
    }
  }
  for (int j = 0; 22 * j < rows; ++j)
    for (int k = 1; k <= FrameModel2D::loadCount; ++k)
      m.load(k, j) = m.propFileImage(22 * j + k - 1, 1);
  return PropRead::Filled;
}

void AppendCoordinateRows(const std::string& source) {
  copySupportRows(source, shared().supportQuery.supportFilePath);
}

void WriteCoodFromSupportFile(const std::string& source) {
  shared().supportQuery.supportFilePath = kCoodFromSaved;
  copySupportRows(source, kCoodFromSaved);
}

void ClearSupportRows() {
  OpenedFiles files;
  runtime::Write(files.open(kCoodFromSaved, OpenMode::Output), kEnd, kZero, kZero, kZero);
  files.close();
}

}  // namespace kvt::frame2d
