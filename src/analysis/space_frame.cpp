#include "analysis/space_frame.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "analysis/input_stamp.h"
#include "analysis/result_set.h"
#include "host/find.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace kvt::analysis {

using runtime::Integer;

namespace {

constexpr const char* kWorkingFolder = "C:\\KVT\\";
constexpr double kLeastModulus = 1;  // kN/m2: the least whole E, and the least G taken

// True when a listing with the plain-file filter finds it: folders and hidden files count as
// missing, as for every working file the suite reads.
bool plainFileExists(const std::string& path) {
  try {
    return !host::Dir(path, 0).empty();
  } catch (const runtime::Error&) {
    return false;
  }
}

std::string fileName(const std::string& path) {
  return path.substr(path.find_last_of('\\') + 1);
}

}  // namespace

SpaceAxes spaceMemberAxes(const SpaceMemberRecord& m) {
  SpaceAxes a;
  a.length = std::sqrt(m.projX * m.projX + m.projY * m.projY + m.projZ * m.projZ);
  const double cx = m.projX / a.length, cy = m.projY / a.length, cz = m.projZ / a.length;
  // Rounding can take cz a hair past 1 on a vertical member.
  const double cxy = std::sqrt(std::max(0.0, 1 - cz * cz));
  double c = 1, s = 0;  // a member parallel to Z keeps local y along global Y
  if (cx != 0 || cy != 0) {
    const double h = std::sqrt(cx * cx + cy * cy);
    c = cx / h;
    s = cy / h;
  }
  a.x = {cx, cy, cz};
  a.y = {-s, c, 0};
  a.z = {-c * cz, -s * cz, cxy};
  return a;
}

Eigen::Matrix<double, 12, 12> spaceMemberStiffness(const SpaceMemberRecord& m, const SpaceAxes& a,
                                                   double e, double g) {
  // Local order: translations at I, rotations at I, translations at T, rotations at T.
  enum { uI, vI, wI, rxI, ryI, rzI, uT, vT, wT, rxT, ryT, rzT };
  const double l = a.length;
  Eigen::Matrix<double, 12, 12> k = Eigen::Matrix<double, 12, 12>::Zero();
  auto set = [&k](int i, int j, double v) {
    k(i, j) = v;
    k(j, i) = v;
  };
  const double ea = e * m.area / l, gj = g * m.torsionConstant / l;
  set(uI, uI, ea), set(uT, uT, ea), set(uI, uT, -ea);
  set(rxI, rxI, gj), set(rxT, rxT, gj), set(rxI, rxT, -gj);
  const double z12 = 12 * e * m.inertia2 / (l * l * l), z6 = 6 * e * m.inertia2 / (l * l),
               z4 = 4 * e * m.inertia2 / l, z2 = 2 * e * m.inertia2 / l;
  set(vI, vI, z12), set(vT, vT, z12), set(vI, vT, -z12);
  set(vI, rzI, z6), set(vI, rzT, z6), set(vT, rzI, -z6), set(vT, rzT, -z6);
  set(rzI, rzI, z4), set(rzT, rzT, z4), set(rzI, rzT, z2);
  const double y12 = 12 * e * m.inertia1 / (l * l * l), y6 = 6 * e * m.inertia1 / (l * l),
               y4 = 4 * e * m.inertia1 / l, y2 = 2 * e * m.inertia1 / l;
  set(wI, wI, y12), set(wT, wT, y12), set(wI, wT, -y12);
  set(wI, ryI, -y6), set(wI, ryT, -y6), set(wT, ryI, y6), set(wT, ryT, y6);
  set(ryI, ryI, y4), set(ryT, ryT, y4), set(ryI, ryT, y2);

  Eigen::Matrix3d lambda;
  lambda.row(0) = a.x.transpose();
  lambda.row(1) = a.y.transpose();
  lambda.row(2) = a.z.transpose();
  Eigen::Matrix<double, 12, 12> r = Eigen::Matrix<double, 12, 12>::Zero();
  for (int b = 0; b < 4; ++b) r.block<3, 3>(3 * b, 3 * b) = lambda;
  const Eigen::Matrix<double, 12, 12> global = r.transpose() * k * r;

  // The record lists rotations at I, rotations at T, translations at I, translations at T.
  static constexpr int kLocalOf[12] = {3, 4, 5, 9, 10, 11, 0, 1, 2, 6, 7, 8};
  Eigen::Matrix<double, 12, 12> ordered;
  for (int p = 0; p < 12; ++p)
    for (int q = 0; q < 12; ++q) ordered(p, q) = global(kLocalOf[p], kLocalOf[q]);
  return ordered;
}

void SpaceLineReader::open(const std::string& path, const std::string& name) {
  close();
  path_ = path;
  name_ = name.empty() ? fileName(path) : name;
  line_ = 0;
  missing_ = !plainFileExists(path);
  if (missing_) return;
  fileNumber_ = runtime::FreeFile();
  runtime::Open(path, runtime::OpenMode::Input, fileNumber_);
}

void SpaceLineReader::close() {
  if (fileNumber_) runtime::Close(fileNumber_);
  fileNumber_ = 0;
}

std::string SpaceLineReader::name() const {
  return name_;
}

const std::vector<double>& SpaceLineReader::next(std::size_t minimum, const std::string& what) {
  if (missing_)
    throw std::runtime_error(name() + " is missing from the working folder C:\\KVT, so " + what +
                             " could not be read.");
  ++line_;
  if (runtime::Eof(fileNumber_))
    throw InputFault(name() + " ends before line " + std::to_string(line_) +
                     ", which should hold " + what + ".");
  runtime::LineInput(fileNumber_, text_);
  const std::string& text = text_;
  std::vector<double>& values = values_;
  values.clear();
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::string_view field = std::string_view(text).substr(start, comma - start);
    try {
      values.push_back(runtime::Val(field));
    } catch (const runtime::Error&) {
      throw InputFault("Line " + std::to_string(line_) + " of " + name() + " holds the number " +
                       runtime::Trim(field).substr(0, 40) + ", too large to be read.");
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (values.size() < minimum)
    throw InputFault("Line " + std::to_string(line_) + " of " + name() + " should hold " +
                        what + " (" + std::to_string(minimum) + " values) but holds " +
                        std::to_string(values.size()) + ".");
  return values;
}

int SpaceLineReader::places(std::size_t index) const {
  std::size_t start = 0;
  for (std::size_t i = 0; i < index; ++i) {
    start = text_.find(',', start);
    if (start == std::string::npos) return 0;
    ++start;
  }
  const std::size_t comma = text_.find(',', start);
  return writtenPlaces(std::string_view(text_).substr(start, comma - start));
}

std::string spaceBeyondMemberText(const std::string& member, const SpacePlacedLoad& load,
                                  double value, const PlaceAlongMember& place, Wording wording) {
  const std::string text = place.beyondText(
      member + ": " + load.name + " (" + runtime::CStr(value) + " kN)", "I.P");
  return wording == Wording::Capitals ? runtime::UCase(text) : text;
}

std::string spaceTakenAtEndText(const std::string& member, const SpaceLoadPlacing::Taken& t,
                                double value) {
  return runtime::UCase(
      t.place.takenText(member + ": " + t.load->name + " (" + runtime::CStr(value) + " kN)", "I.P"));
}

SpaceMemberRecord readSpaceMember(SpaceLineReader& in, const SpaceRunModel& model,
                                  bool endRecordAllowed) {
  const std::vector<double>& v = in.next(20, "a member record");
  SpaceMemberRecord m;
  m.memberNumber = v[0];
  m.projX = v[13], m.projY = v[14], m.projZ = v[15];
  for (int k = 0; k < 3; ++k) m.projPlaces[k] = in.places(13 + k);
  m.area = v[16], m.inertia1 = v[17], m.inertia2 = v[18], m.torsionConstant = v[19];
  if (endRecordAllowed && m.memberNumber <= 0) return m;
  const auto member = [&] {
    return "Member " + runtime::CStr(m.memberNumber) + " in " + in.name() + " (line " +
           std::to_string(in.line()) + ")";
  };
  for (int k = 0; k < 12; ++k) {
    const double number = std::nearbyint(v[1 + k]);
    if (!(number >= 1 && number <= model.fixedDofNumber))
      throw InputFault(member() + " has the freedom number " + runtime::CStr(v[1 + k]) +
                       "; freedom numbers run from 1 to " + std::to_string(model.fixedDofNumber) +
                       " (the restrained freedom).");
    m.dofNumbers[k] = static_cast<int>(number);
  }
  // The length itself, not the projections: projections of 1e-170 square to nothing.
  const double length = std::sqrt(m.projX * m.projX + m.projY * m.projY + m.projZ * m.projZ);
  if (!(length > 0))
    throw InputFault(member() + " has zero length: its two ends are at the same point.");
  if (!std::isfinite(length))
    throw InputFault(member() + " is too long: its projections are " + runtime::CStr(m.projX) +
                     ", " + runtime::CStr(m.projY) + " and " + runtime::CStr(m.projZ) + ".");
  return m;
}

bool assembleSpaceStiffness(SpaceRunModel& model) {
  model.stiffness.reset(model.dofCount);
  model.stiffness.reserve(78 * static_cast<std::size_t>(std::max(0, +model.spaceMemberCount)));
  model.places.clear();
  model.places.reserve(static_cast<std::size_t>(std::max(0, +model.spaceMemberCount)));
  for (int member = 0; member < model.spaceMemberCount; ++member) {
    const SpaceMemberRecord m = readSpaceMember(model.input4, model, false);
    // Each end by its rotations and translations: rotations at I, at T, translations at I, at T.
    const auto& d = m.dofNumbers;
    const SpaceAxes axes = spaceMemberAxes(m);
    const double e = model.elasticModulus, g = model.shearModulus;
    model.places.push_back({{d[0], d[1], d[2], d[6], d[7], d[8]},
                            {d[3], d[4], d[5], d[9], d[10], d[11]},
                            {m.projX, m.projY, m.projZ},
                            1,
                            {e * m.area != 0, g * m.torsionConstant != 0, e * m.inertia1 != 0,
                             e * m.inertia2 != 0},
                            {axes.y.x(), axes.y.y(), axes.y.z()}});
    const auto k = spaceMemberStiffness(m, axes, model.elasticModulus, model.shearModulus);
    if (!k.allFinite())
      throw InputFault("Member " + runtime::CStr(m.memberNumber) + " in " + model.input4.name() +
                       " (line " + std::to_string(model.input4.line()) +
                       ") has a stiffness that is not a finite number: check its projections, "
                       "area, inertias and torsion constant.");
    // Restrained freedoms carry the number past the last free one, which the solver drops.
    for (int p = 0; p < 12; ++p)
      for (int q = 0; q < 12; ++q)
        model.stiffness.add(m.dofNumbers[p] - 1, m.dofNumbers[q] - 1, k(p, q));
  }
  return model.stiffness.factorize();
}

namespace {

const char* const kFreedomLabels[6] = {
    "ROTATIONAL DISPLACEMENT +VE ALONG X", "ROTATIONAL DISPLACEMENT +VE ALONG Y",
    "ROTATIONAL DISPLACEMENT +VE ALONG Z", "LINEAR DISPACEMENT +VE ALONG X",
    "LINEAR DISPACEMENT +VE ALONG Y",      "LINEAR DISPACEMENT +VE ALONG Z"};

// The nine result files and the numbers the run writes them under.
constexpr std::pair<int, const char*> kResultFiles[] = {
    {kApm1Doc, "APM1.DOC"}, {kApm1Cvl, "APM1.CVL"},     {kEleDat, "ELE.DAT"},
    {kEle1Dat, "ELE1.DAT"}, {kMomentFix, "MOMENT.FIX"}, {kCol13, "COL13.CVL"},
    {kCol14, "COL14.CVL"},  {kCol15, "COL15.CVL"},     {kDisplDat, "DISPL.DAT"}};

// A count of the first line of a count file, within what the run's 16-bit counts hold.
Integer countFrom(SpaceLineReader& in, const std::string& what, int highest) {
  const double v = in.next(1, what)[0];
  const double n = std::nearbyint(v);
  if (!(n >= 0 && n <= highest))
    throw InputFault("Line 1 of " + in.name() + " gives " + what + " as " + runtime::CStr(v) +
                     "; it must be from 0 to " + std::to_string(highest) + ".");
  return static_cast<Integer>(n);
}

void runInOrder(SpaceRunModel& model, ResultSet& results, SpaceRunOutcome& outcome) {
  for (const auto& [number, name] : kResultFiles) results.open(name, number);
  model.fixedEndFile = results.path("APM1.CVL");
  struct CloseInputs {
    SpaceRunModel& m;
    ~CloseInputs() {
      for (SpaceLineReader* r : {&m.input4, &m.apm11, &m.apm12, &m.apm13}) r->close();
    }
  } closeInputs{model};
  const std::string folder = kWorkingFolder;
  // An input that the preparer did not complete is not the frame the user gave.
  if (RunMark::present(folder, "PREP3DF"))
    throw InputFault("INPUT4.DOC is not current: the last run of PREP3DF did not complete (" +
                     RunMark::reason(folder, "PREP3DF") + ").");
  // An input prepared before the frame's files last changed is the previous frame's.
  if (const auto changed = inputChangedSince(folder, "INPUT4.DOC"))
    throw InputFault("INPUT4.DOC is not current: it was prepared" +
                     (changed->frame.empty() ? std::string() : " for " + changed->frame) +
                     " before " + changed->file +
                     " was last written (a save since, not yet prepared): finish the load form of "
                     "the frame to prepare its input again, then run the analysis.");
  model.input4.open(folder + "INPUT4.DOC");
  model.apm11.open(folder + "APM11.CVL");
  model.apm12.open(folder + "APM12.CVL");
  model.apm13.open(folder + "APM13.CVL");

  model.spaceMemberCount = countFrom(model.apm11, "the number of members", 32767);
  // Six freedoms a joint, and the restrained number past them, within a 16-bit number.
  model.spaceJointCount = countFrom(model.apm12, "the number of free joints", 32766 / 6);
  model.dofCount = runtime::CInt(6.0 * model.spaceJointCount);
  model.loadCaseCount = 1;
  const std::vector<double> moduli = model.apm13.next(2, "E and G");
  if (!(std::abs(std::nearbyint(moduli[0])) <= 2147483647.0))
    throw InputFault("Line 1 of APM13.CVL gives E as " + runtime::CStr(moduli[0]) +
                     ", beyond what the run holds.");
  // Moduli of nothing, or of less than nothing, leave members without stiffness: that is bad
  // input, not a frame that cannot stand. E is taken as a whole number, so its least is 1 kN/m2,
  // and G is held to the same least (a G that vanishes gives torsion stiffness that underflows).
  if (!(std::nearbyint(moduli[0]) >= kLeastModulus))
    throw InputFault("Line 1 of APM13.CVL gives E as " + runtime::CStr(moduli[0]) +
                     ": the modulus of elasticity must be a whole number of kN/m2, at least 1.");
  if (!(moduli[1] >= kLeastModulus && std::isfinite(moduli[1])))
    throw InputFault("Line 1 of APM13.CVL gives G as " + runtime::CStr(moduli[1]) +
                     ": the modulus of rigidity must be a number of kN/m2, at least 1.");
  model.elasticModulus = runtime::CLng(moduli[0]);
  model.shearModulus = moduli[1];
  model.fixedDofNumber = runtime::CInt(model.dofCount + 1.0);

  const auto where = [](int dof) {
    return "JOINT NO. " + std::to_string(dof / 6 + 1) + " (" + kFreedomLabels[dof % 6] + ")";
  };
  const int moving = assembleSpaceStiffness(model)
                         ? roundOffMechanism(model.stiffness, model.places, model.dofCount)
                         : model.stiffness.unstableDof();
  if (moving >= 0) {
    outcome.status = RunEnd::Unstable;
    outcome.message = unstableStructureMessage(where(moving));
    runtime::Write(kApm1Doc, outcome.message);
    return;
  }
  ApplyMemberLoads(model, model.fixedDofNumber, model.loadCaseCount);
  if (const LinearMeaning meaning = solveSpaceDisplacements(model); !meaning.holds()) {
    // Nothing of the loads' files stays beside the line that says there are no results.
    for (const auto& [number, name] : kResultFiles) results.open(name, number);
    meaning.refuseUnlessHolds(where, static_cast<double>(model.elasticModulus));
  }
  writeSpaceResults(model);
}

}  // namespace

SpaceRunOutcome runSpaceFrame(SpaceRunModel& model) {
  std::vector<std::string> names;
  for (const auto& [number, name] : kResultFiles) names.emplace_back(name);
  ResultSet results(kWorkingFolder, names, "APM1.DOC");
  std::optional<RunMark> mark;
  const SpaceRunOutcome end = guardedRun(
      [&] {
        // Until the results are in place the design programs refuse them.
        mark.emplace(kWorkingFolder, "FRAME3D");
        SpaceRunOutcome outcome{RunEnd::Completed, {}};
        runInOrder(model, results, outcome);
        results.commit();
        if (outcome.completed()) mark->clear();
        return outcome;
      },
      "The 3D analysis stopped: ");
  if (!results.committed()) results.fail(end.message);
  if (!end.completed() && mark) mark->fail(end.message);
  return end;
}

const char* spaceFreedomLabel(int index) {
  return kFreedomLabels[index % 6];
}

}  // namespace kvt::analysis
