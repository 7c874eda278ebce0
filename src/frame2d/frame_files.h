// The saved plane-frame file set (<base>.dat, <base>prop.txt, <base>xy.txt, <base>.sup) and the
// fixed-name analysis input in C:\KVT (TINPUT2.DAT/.LOD, TINPUT1.DAT/.LOD, COOD.DAT). Every
// writer here is byte-exact record output; callers trap run-time errors themselves.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/file_function.h"
#include "app/shared_state.h"

namespace kvt::frame2d {

inline constexpr const char* kTinput2Dat = R"(c:\KVT\Tinput2.dat)";
inline constexpr const char* kTinput2Lod = R"(c:\KVT\Tinput2.lod)";
inline constexpr const char* kTinput1Dat = R"(c:\KVT\Tinput1.dat)";
inline constexpr const char* kTinput1Lod = R"(c:\KVT\Tinput1.lod)";
// The supports Finish asks wait here until the frame is saved: the working COOD.DAT, which the
// analysis reads, takes them only with the rest of the frame, in the same save. A cancelled or
// cut-short save leaves the working files all of the frame saved before.
inline constexpr const char* kCoodFromFinish = R"(c:\KVT\COOD.NEW)";
inline constexpr const char* kCoodSource = R"(c:\KVT\cood.dat)";
inline constexpr const char* kCoodFromSaved = R"(C:\KVT\COOD.dat)";

using kvt::FrameBaseName;
using kvt::IsReadableFile;
using kvt::recordFields;

// The four files of a saved set that share one base name.
struct FrameFileSet {
  std::string base, dat, prop, xy, sup;
  static FrameFileSet fromBase(const std::string& base);
  static FrameFileSet fromChosenPath(const std::string& chosenPath) {
    return fromBase(FrameBaseName(chosenPath));
  }
  std::vector<std::string> all() const { return {dat, prop, xy, sup}; }
  // What follows the base in each file's name: a save over another set asks when any is there.
  static std::vector<std::string> suffixes() { return {".dat", "prop.txt", "xy.txt", ".sup"}; }
};

// Which analysis input pair a set goes with: TINPUT2 for frames, beams, slabs and plates;
// TINPUT1 for trusses and non-rectangular sections.
enum class InputPair { Frame, Truss };
const char* inputDatPath(InputPair pair);
const char* inputLodPath(InputPair pair);

// Member rows of slots 0..members-1 (number, IP, TP, dx, dy, width, depth) and the two end rows,
// into the set's <base>.dat and the input member file; line 1 (frameJoints) goes to the input
// file only.
void WriteMemberFiles(const FrameModel2D& model, int members, runtime::Integer frameJoints,
                      const std::string& setDat, const std::string& inputDat);

// All 21 loads per member and "0,0" into <base>prop.txt; only non-zero loads (all 21 with
// allInputRows), "0,0" per member and one final "0,0" into the input load file.
void WriteLoadFiles(const FrameModel2D& model, int members, const std::string& setProp,
                    const std::string& inputLod, bool allInputRows = false);

// Line 1 frameJoints, nine numbers per member (ends, joints, width, depth, drawingScale), then
// the end row -1. Every save of a set writes it here, so a set saved again reads the same.
void WriteXyFile(const FrameModel2D& model, int members, double frameJoints,
                 const std::string& setXy);
// The same with the ninth value of every row given (the truss and beam editors keep their own
// scale).
void WriteXyFile(const FrameModel2D& model, int members, double frameJoints,
                 const std::string& setXy, double scaleColumn);

// SaveTrussFiles and SaveFrameFiles write the set and the input together: after a crash in the
// middle both are as they were, or both as saved.
// The truss editor's model write: the whole set, TINPUT1.DAT and TINPUT1.LOD (all 21 rows of a
// member with allInputRows, else its non-zero ones), then the support rows of c:\KVT\cood.dat
// into <base>.sup (supportFilePath is set to it). frameJointText is the text of the joint-count
// box: a text that is no number raises 13 before any file is opened.
void SaveTrussFiles(const FrameModel2D& model, int members, const std::string& frameJointText,
                    double scaleFactor, bool allInputRows, const FrameFileSet& set);

// The editor's Save of the whole set and the TINPUT2 pair, then the support rows of
// c:\KVT\cood.dat into <base>.sup (supportFilePath is set to it). frameJointText is the text of
// the frame-joint box: a text that is no number raises 13 before anything is written. The
// supports Finish asked (kCoodFromFinish) go into <base>.sup and the working COOD.DAT with the
// rest; without them the working COOD.DAT is copied into <base>.sup.
// Sets memberIndex of every saved slot.
void SaveFrameFiles(FrameModel2D& model, int members, const std::string& frameJointText,
                    const FrameFileSet& set);

// Fills frameJointCount, the end coordinates, joints, width, depth and drawingScale of a saved
// coordinate file and sets membersRead; a missing source leaves membersRead 0 and the rest as it
// was. A short row or a slot past the last raises to the caller.
void ReadFrameXyFile(const std::string& path);

// What ReadFramePropFile did with the loads.
enum class PropRead { Filled, Missing, TooShort, TooLarge };
// Fills propFileImage and the 21 loads of slots 0..membersRead-1 from a saved load file. Anything
// but Filled leaves every load as it was (TooLarge: more members than the image holds).
PropRead ReadFramePropFile(const std::string& path);
// Members whose loads fit the image of a load file.
inline constexpr int kPropImageMembers = 454;

// Writes the working set's note (kPlaneSetNote) naming `base`, saved with the input pair `pair`:
// its first line the set last saved, then for each pair the set last saved with it
// ("TINPUT2.DAT=C:\KVT\p1").
void WritePlaneSetNote(const std::string& base, InputPair pair);
inline constexpr const char* kPlaneSetPairKeys[] = {"TINPUT1.DAT=", "TINPUT2.DAT="};
// Forgets supports that Finish asked for a frame that was never saved (an editor opened anew).
void DropPendingSupports();
// The working set's note: the base name of the plane frame or truss whose set the working files
// were last saved with (PREP2DF and PREPTRUS compare the working files with that set).
inline constexpr const char* kPlaneSetNote = R"(C:\KVT\PLANE.SET)";

// The support rows of a COOD.DAT or a <base>.sup, four numbers each (joint and its three
// restraints), up to the row whose joint is below zero; none when the file is missing. A short
// row raises to the caller.
using SupportRows = std::vector<std::array<double, 4>>;
SupportRows ReadSupportRows(const std::string& source);
// Writes the rows, then -1,0,0,0.
void WriteSupportRows(const SupportRows& rows, const std::string& target);
// Copies the support rows of a COOD.DAT into the file named by supportFilePath, then -1,0,0,0.
void AppendCoordinateRows(const std::string& source);
// Sets supportFilePath to C:\KVT\COOD.dat and copies the rows of a <base>.sup into it.
void WriteCoodFromSupportFile(const std::string& source);
// Leaves COOD.DAT with its end row only: a beam's supports follow from its joint numbering, and
// support rows left by an earlier plane frame would mark the beam's files as a frame's.
void ClearSupportRows();

}  // namespace kvt::frame2d
