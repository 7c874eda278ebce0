#include "frame3d/load_preview.h"

#include <cmath>
#include <initializer_list>
#include <map>
#include <tuple>

#include "app/file_function.h"
#include "app/mod_file_functions.h"
#include "app/shared_state.h"
#include "runtime/array.h"
#include "runtime/files.h"

namespace kvt {

namespace {

constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kCyan = ui::RGB(0, 255, 255);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr ui::Color kYellow = ui::RGB(255, 255, 0);
constexpr ui::Color kDarkBlue = ui::RGB(0, 0, 192);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kMagenta = ui::RGB(255, 0, 255);
constexpr ui::Color kLightBlue = ui::RGB(128, 128, 255);

using Place = LOADPREVIEWFRM::Place;

struct Segment {
  double x1, y1, x2, y2;
  ui::Color color;
};
struct Symbol {
  int component;
  Place place;
  std::vector<Segment> segments;
};

Symbol fixed(int k, ui::Color c, std::initializer_list<std::array<double, 4>> segs,
             Place place = Place::Fixed) {
  Symbol s{k, place, {}};
  for (const auto& g : segs) s.segments.push_back({g[0], g[1], g[2], g[3], c});
  return s;
}

// The symbols in the order the sketch lists them.
const std::vector<Symbol>& symbols() {
  static const std::vector<Symbol> table = [] {
    std::vector<Symbol> t = {
        fixed(1, kRed,
              {{2400, 1560, 2400, 1200}, {2760, 1920, 2760, 1560}, {3120, 2280, 3120, 1920},
               {3480, 2640, 3480, 2280}, {3840, 3000, 3840, 2640}, {4200, 3360, 4200, 3000},
               {2400, 1200, 4200, 3000}}),
        fixed(2, kCyan, {{3000, 720, 3000, 2160}, {3000, 1560, 2880, 1440}, {3000, 1560, 3120, 1440}}),
        fixed(3, kCyan, {{3360, 1080, 3360, 2520}, {3360, 1920, 3240, 1800}, {3360, 1920, 3480, 1800}}),
        fixed(4, kGreen, {{3360, 2760, 2880, 2280}, {2880, 2280, 2880, 2400}, {2880, 2280, 3000, 2280}},
              Place::Mid),
        fixed(4, kGreen, {{2400, 1560, 1920, 1080}, {1920, 1080, 1920, 1200}, {1920, 1080, 2040, 1080}},
              Place::AtIp),
        fixed(4, kGreen, {{4200, 3360, 4680, 3840}, {4200, 3360, 4200, 3480}, {4200, 3360, 4320, 3360}},
              Place::AtTp),
        fixed(5, kGreen, {{3360, 2760, 2880, 2280}, {3360, 2760, 3360, 2640}, {3360, 2760, 3240, 2760}},
              Place::Mid),
        fixed(5, kGreen, {{2280, 1680, 2640, 2040}, {2640, 1920, 2640, 2040}, {2520, 2040, 2640, 2040}},
              Place::AtIp),
        fixed(5, kGreen, {{4200, 3360, 4680, 3840}, {4680, 3840, 4680, 3720}, {4560, 3840, 4680, 3840}},
              Place::AtTp),
        fixed(6, kYellow,
              {{2400, 1560, 2400, 840}, {2400, 840, 4200, 3360}, {2760, 1920, 2760, 1320},
               {3240, 2400, 3240, 2040}}),
        fixed(7, kDarkBlue,
              {{4200, 3360, 4200, 2640}, {2400, 1560, 4200, 2640}, {3600, 2280, 3600, 2760},
               {3000, 1920, 3000, 2160}}),
        fixed(23, kGreen, {{2400, 1560, 1800, 1560}, {2280, 1440, 2400, 1560}, {2280, 1680, 2400, 1560}}),
        fixed(24, kGreen, {{2400, 1560, 2880, 1080}, {2880, 1080, 2880, 1200}, {2880, 1080, 2760, 1080}}),
        fixed(25, kGreen, {{2400, 1560, 2400, 840}, {2400, 840, 2280, 960}, {2400, 840, 2520, 960}}),
        fixed(26, kGreen, {{4920, 3360, 4200, 3360}, {4920, 3360, 4800, 3240}, {4920, 3360, 4800, 3480}}),
        fixed(27, kGreen, {{4200, 3360, 4680, 2880}, {4680, 2880, 4680, 3000}, {4680, 2880, 4560, 2880}}),
        fixed(28, kGreen, {{4200, 3360, 4200, 2640}, {4200, 2640, 4320, 2760}, {4080, 2760, 4200, 2640}}),
        fixed(12, kRed,
              {{5640, 1560, 5880, 1320}, {6000, 1920, 6240, 1680}, {6360, 2280, 6600, 2040},
               {6720, 2640, 6960, 2400}, {7080, 3000, 7320, 2760}, {7440, 3360, 7680, 3120},
               {5880, 1320, 7680, 3120}}),
        fixed(13, kCyan, {{6360, 2160, 7200, 1320}, {6840, 1680, 6840, 1560}, {6840, 1680, 6960, 1680}}),
        fixed(14, kCyan, {{6600, 2520, 7440, 1680}, {7080, 2040, 7080, 1920}, {7080, 2040, 7200, 2040}}),
        fixed(15, kGreen, {{6600, 2760, 6120, 2280}, {6120, 2280, 6240, 2280}, {6120, 2280, 6120, 2400}},
              Place::Mid),
        fixed(15, kGreen, {{5640, 1560, 5160, 1080}, {5160, 1080, 5160, 1200}, {5160, 1080, 5280, 1080}},
              Place::AtIp),
        fixed(15, kGreen, {{7440, 3360, 7920, 3840}, {7440, 3360, 7440, 3480}, {7440, 3360, 7560, 3360}},
              Place::AtTp),
        fixed(16, kGreen, {{6600, 2760, 6120, 2280}, {6600, 2760, 6480, 2760}, {6600, 2760, 6600, 2640}},
              Place::Mid),
        fixed(16, kGreen, {{5520, 1680, 5880, 2040}, {5880, 1920, 5880, 2040}, {5760, 2040, 5880, 2040}},
              Place::AtIp),
        fixed(16, kGreen, {{7440, 3360, 7920, 3840}, {7920, 3840, 7920, 3720}, {7920, 3840, 7800, 3840}},
              Place::AtTp),
        fixed(17, kYellow,
              {{5640, 1560, 6240, 960}, {6240, 960, 7440, 3360}, {6000, 1920, 6480, 1440},
               {6720, 2640, 6960, 2400}}),
        fixed(18, kDarkBlue, {{7440, 3360, 8160, 2640}, {5640, 1560, 8160, 2640}}),
        fixed(29, kGreen,
              {{5640, 1560, 5040, 1560}, {5520, 1680, 5640, 1560}, {5520, 1440, 5640, 1560},
               {5520, 1440, 5520, 1680}, {5520, 1560, 5400, 1440}, {5520, 1560, 5400, 1680},
               {5400, 1440, 5400, 1680}}),
        fixed(30, kGreen,
              {{5640, 1560, 6240, 960}, {6120, 1080, 6120, 1200}, {6120, 1080, 6000, 1080},
               {6000, 1080, 6120, 1200}, {6240, 960, 6120, 960}, {6240, 960, 6240, 1080},
               {6120, 960, 6240, 1080}}),
        fixed(31, kGreen,
              {{5640, 1560, 5640, 840}, {5640, 840, 5520, 960}, {5640, 840, 5760, 960},
               {5520, 960, 5760, 960}, {5520, 840, 5760, 840}, {5640, 720, 5520, 840},
               {5640, 720, 5760, 840}}),
        fixed(32, kGreen,
              {{7440, 3360, 8040, 3360}, {8040, 3240, 8040, 3480}, {8160, 3360, 8040, 3240},
               {8160, 3360, 8040, 3480}, {8160, 3240, 8160, 3480}, {8160, 3480, 8280, 3360},
               {8160, 3240, 8280, 3360}}),
        fixed(33, kGreen,
              {{7440, 3360, 8040, 2760}, {7920, 2880, 7920, 3000}, {7920, 2880, 7800, 2880},
               {7800, 2880, 7920, 3000}, {8040, 2880, 7920, 2760}, {8040, 2760, 8040, 2880},
               {8040, 2760, 7920, 2760}}),
        fixed(34, kGreen,
              {{7440, 3360, 7440, 2640}, {7440, 2640, 7560, 2760}, {7320, 2760, 7440, 2640},
               {7320, 2760, 7560, 2760}, {7320, 2640, 7560, 2640}, {7440, 2520, 7320, 2640},
               {7440, 2520, 7560, 2640}}),
    };
    // Component 18's two inner ordinates are drawn in plain blue.
    for (Symbol& s : t)
      if (s.component == 18) {
        s.segments.push_back({6840, 2760, 7320, 2280, kBlue});
        s.segments.push_back({6240, 2160, 6480, 1920, kBlue});
      }
    return t;
  }();
  return table;
}

using Key = std::tuple<double, double, double, double, ui::Color>;

// Line index of every distinct segment, in the order of first appearance: symbols that list the
// same segment in the same colour (the axial loads along the member and at T.P) share one line.
const std::map<Key, int>& lineIndex() {
  static const std::map<Key, int> index = [] {
    std::map<Key, int> m;
    int next = 0;
    for (const Symbol& s : symbols())
      for (const Segment& g : s.segments)
        if (m.emplace(Key{g.x1, g.y1, g.x2, g.y2, g.color}, next).second) ++next;
    return m;
  }();
  return index;
}

// The distance component of an axial load.
int distanceOf(int axial) {
  switch (axial) {
    case 4:
      return 10;
    case 5:
      return 11;
    case 15:
      return 21;
    default:
      return 22;
  }
}

// Member lengths from the 3D member file: row i of the file is member i; the closing record
// ends the rows. A file that cannot be read as a whole gives no rows.
std::vector<double> memberLengths() {
  const std::string apm12 = R"(C:\KVT\apm12.cvl)";
  std::vector<double> lengths;
  if (!FileExists(apm12)) return lengths;
  runtime::ScopedFile in(apm12, runtime::OpenMode::Input);
  runtime::LineInput(in);
  for (;;) {
    std::vector<double> f = recordFields(runtime::LineInput(in));
    if (f.empty() || f[0] == 0) break;
    if (f.size() < 8) runtime::raise(runtime::errInputPastEnd);
    lengths.push_back(std::sqrt(f[3] * f[3] + f[4] * f[4] + f[5] * f[5]));
  }
  return lengths;
}

}  // namespace

std::vector<int> LOADPREVIEWFRM::symbolLines(int component, Place place) {
  std::vector<int> lines;
  for (const Symbol& s : symbols())
    if (s.component == component && s.place == place)
      for (const Segment& g : s.segments) lines.push_back(lineIndex().at({g.x1, g.y1, g.x2, g.y2, g.color}));
  return lines;
}

LOADPREVIEWFRM::LOADPREVIEWFRM()
    : ui::Form("LOADPREVIEWFRM"),
      Label1(*this, "Label1", {1680, 240, 2775, 255}, "Vertical Loads acting on member"),
      Label2(*this, "Label2", {4920, 240, 2655, 255}, "Lateral Loads acting on member"),
      Label3(*this, "Label3", {1320, 1560, 375, 255}, "I.P"),
      Label4(*this, "Label4", {3240, 3360, 375, 255}, "T.P"),
      Label5(*this, "Label5", {4680, 1440, 375, 255}, "I.P"),
      Label6(*this, "Label6", {6720, 3360, 375, 255}, "T.P"),
      Label7(*this, "Label7", {7560, 360, 375, 255}, " Z"),
      Label8(*this, "Label8", {9120, 1560, 375, 255}, " X"),
      Label9(*this, "Label9", {9000, 480, 375, 255}, " Y"),
      Label10(*this, "Label10", {720, 4080, 6975, 495},
              "Above figure just gives an idea, which loads are acting on the member.  The "
              "figure are not to scale  When any load is \"-ve\" then the above direction of "
              "load is assumed to be reversed.   "),
      MemberLeft(*this, "MemberLeft", 2400, 1560, 4200, 3360),
      MemberRight(*this, "MemberRight", 5640, 1560, 7440, 3360),
      AxisZ(*this, "AxisZ", 8040, 1320, 8040, 360),
      AxisX(*this, "AxisX", 8040, 1320, 9120, 1320),
      AxisY(*this, "AxisY", 8040, 1320, 8760, 600),
      Line1(*this, "Line1"),
      Command1(*this, "Command1", {8640, 4080, 975, 375}, "EXIT") {
  setCaption("LOAD PREVIEW FORM FOR SELECTED MEMBER");
  setClientSize(9975, 4935);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  Label1.setForeColor(kRed);
  Label2.setForeColor(kRed);
  for (ui::Label* l : {&Label3, &Label4, &Label5, &Label6}) l->setForeColor(kMagenta);
  for (ui::Label* l : {&Label7, &Label8, &Label9}) {
    l->setForeColor(kRed);
    l->setFontBold(true);
  }
  Label10.setForeColor(kBlue);
  Label10.setWordWrap(true);
  for (ui::Line* l : {&MemberLeft, &MemberRight}) {
    l->setBorderColor(kLightBlue);
    l->setBorderWidth(4);
  }
  for (ui::Line* l : {&AxisZ, &AxisX, &AxisY}) {
    l->setBorderColor(kMagenta);
    l->setBorderWidth(3);
  }
  for (const Symbol& s : symbols())
    for (const Segment& g : s.segments) {
      int i = lineIndex().at({g.x1, g.y1, g.x2, g.y2, g.color});
      if (Line1.exists(i)) continue;
      ui::Line& l = Line1.add(i, g.x1, g.y1, g.x2, g.y2);
      l.setBorderColor(g.color);
      l.setVisible(false);
    }
  Command1.Click = [this] {
    for (auto& [i, line] : Line1) line->setVisible(false);
    Unload();
  };
}

void LOADPREVIEWFRM::showSymbol(int component, Place place) {
  for (int i : symbolLines(component, place)) Line1(i).setVisible(true);
}

void LOADPREVIEWFRM::Form_Load() {
  loadProgramIcon();
  const std::vector<double> lengths = memberLengths();
  // The member on show, as the load form's number box last gave it.
  const int m = runtime::CLng(spaceFrameLoads().loadMember);
  if (m < 0 || m > SpaceFrameLoads::lastSlot) return;
  const double length = m >= 1 && m <= static_cast<int>(lengths.size()) ? lengths[m - 1] : 0;
  auto value = [m](int k) { return spaceFrameLoads().loadComponent(k)(m); };
  for (const Symbol& s : symbols()) {
    if (s.place != Place::Fixed && s.place != Place::Mid) continue;
    const int k = s.component;
    if (s.place == Place::Fixed) {
      if (value(k) != 0) showSymbol(k, Place::Fixed);
      continue;
    }
    if (value(k) == 0) continue;
    const double d = value(distanceOf(k));
    if (d == 0) showSymbol(k, Place::AtIp);
    if (d > 0 && d < length - 0.1) showSymbol(k, Place::Mid);
    if (d >= length - 0.1 && d < length + 0.1) showSymbol(k, Place::AtTp);
  }
}

}  // namespace kvt
