// "Calculate Loads" and "Earthquack load" of apmloadfrm: the uniform loads that the listed slab
// panels put on their supporting members, and the lateral load of every storey. Neither changes
// a member's loads: both list what they found for the user.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/engine_launch.h"
#include "app/file_function.h"
#include "app/mod_file_functions.h"
#include "app/save_failure.h"
#include "app/shared_state.h"
#include "design/core/seismic/is1893.h"
#include "design/core/slabs/slab_to_beam.h"
#include "frame3d/load_form.h"
#include "frame3d/load_generation.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/format.h"
#include "runtime/save_together.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

namespace frame3d {

// The 45-degree rule lives in the design library; this form keeps its lever arm of 0.333.
double slabSideUdl(double w, double lk, double ls, bool longSide) {
  return design::slabSideUdl(w, lk, ls, longSide, 0.333);
}

}  // namespace frame3d

namespace {

constexpr const char* kNotForGrids = "THIS COMMAND IS NOT APPLICABLE TO 2D GRID FRAME";

struct Point {
  double x, y;
};

// An answer that must be a number: the question is named when it is not.
double numberAnswer(const std::string& prompt, const std::string& what) {
  const std::string answer = ui::InputBox(prompt);
  // Read as every box is: "0,9" is no number (rather than 9), nor is 1e400.
  const std::optional<double> v = ui::boxNumber(answer);
  if (!v || !std::isfinite(*v)) {
    ui::MsgBox(what + " must be a number" + (answer.empty() ? "" : ", not \"" + answer + "\"") +
               ": nothing was calculated.");
    runtime::raise(runtime::errCancel);
  }
  return *v;
}

std::string listText(double v) {
  return runtime::CStr(v);
}

}  // namespace

void apmloadfrm::Command15_Click() {
  if (ui::MsgBox("Have you run command *APPLY* first?(If no then please click *NO*)",
                 ui::vbYesNo) == ui::vbNo)
    return;
  if (state.drawingFrameType != 1) {
    ui::MsgBox(kNotForGrids);
    return;
  }
  RichTextBox2.setVisible(true);
  RichTextBox2.setText("");
  const double w = numberAnswer("WRITE TOTAL LOAD ON SLAB IN KN/MT2", "The load on the slab");
  // A list still open for further slabs ends here, as the answer No would end it: it is read
  // next.
  if (state.panelListOpen) {
    endPanelList();
    for (ui::CommandButton* b :
         {&Command8, &Command9, &Command10, &Command11, &Command12, &Command13})
      b->setEnabled(true);
    Command20.setVisible(true);
    Command14.setEnabled(false);
  }
  // The members on each of the four sides of every panel, as the side files list them.
  std::string support[4];
  std::vector<std::pair<double, double>> detail;
  std::vector<std::string> skipped;
  // The slab load the sides' shares carry, and what their equivalent UDLs put on the members.
  double shared = 0, carried = 0;
  const std::string path = frameBase() + ".COR";
  if (FileExists(path)) {
    runtime::ScopedFile in(path, runtime::OpenMode::Input);
    const LinesTable& t = state.memberScreenCoords;
    for (int panelNumber = 1;; ++panelNumber) {
      const int n = runtime::CInt(runtime::Val(runtime::LineInput(in)));
      if (n == 0) break;
      // The members of the panel read back, apart from the members being picked.
      std::vector<int> members;
      std::string names;
      for (int j = 0; j < n; ++j) {
        const int m = runtime::CInt(runtime::Val(runtime::LineInput(in)));
        if (m < 0 || m > kLastSpaceMember) runtime::raise(runtime::errSubscript);
        members.push_back(m);
        names += (j ? ", " : "") + std::to_string(m);
      }
      std::vector<Point> ends;
      for (int m : members) ends.push_back({t.x1(m), t.y1(m)});
      for (int m : members) ends.push_back({t.x2(m), t.y2(m)});
      Point left = ends[0], top = ends[0], right = ends[0], bottom = ends[0];
      for (const Point& e : ends) {
        if (e.x <= left.x) left = e;
        if (e.y <= top.y) top = e;
        if (e.x > right.x) right = e;
        if (e.y > bottom.y) bottom = e;
      }
      const std::pair<Point, Point> sides[4] = {{left, bottom}, {left, top}, {top, right},
                                                {bottom, right}};
      auto onSide = [&](int side, int m) {
        const auto [a, b] = sides[side];
        const double x0 = std::min(a.x, b.x) - 125, x1 = std::max(a.x, b.x) + 125;
        const double y0 = std::min(a.y, b.y) - 125, y1 = std::max(a.y, b.y) + 125;
        auto inside = [&](double x, double y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
        return inside(t.x1(m), t.y1(m)) && inside(t.x2(m), t.y2(m));
      };
      double length[4] = {0, 0, 0, 0};
      for (int k = 0; k < 4; ++k) {
        for (int m : members)
          if (onSide(k, m)) {
            support[k] += std::to_string(m) + "\r\n";
            length[k] += state.drawingMemberLength(m);
          }
        support[k] += runtime::writeNumberText(length[k]) + "\r\n";
      }
      const double shortest = *std::min_element(length, length + 4);
      if (!(shortest > 0)) {
        const int side = static_cast<int>(std::min_element(length, length + 4) - length) + 1;
        skipped.push_back("slab panel " + std::to_string(panelNumber) + " (members " + names +
                          "): no member of length lies on its side " + std::to_string(side));
        continue;
      }
      for (int k = 0; k < 4; ++k) {
        const bool longSide = length[k] > shortest + 0.25;
        const double u = frame3d::slabSideUdl(w, length[k], shortest, longSide);
        for (int m : members)
          if (onSide(k, m)) detail.push_back({static_cast<double>(m), u});
        shared += std::abs(w) * shortest / 2 * (longSide ? length[k] - shortest / 2 : shortest / 2);
        carried += u * length[k];
      }
    }
  }
  std::string detailText;
  for (const auto& [m, u] : detail)
    detailText += runtime::writeNumberText(m) + "," + runtime::writeNumberText(u) + "\r\n";
  detailText += "0,0\r\n";
  // The four side files and the member loads go in place together: a slab shared cut short
  // leaves the loads of the last one whole. A drive that takes no writes (read-only, full) is
  // told, and the loads found are listed all the same.
  saveOrTell(R"(C:\KVT\SSUPPORT1.CVL)", [&] {
    runtime::SaveTogether together(kWorkingFolder);
    for (int k = 0; k < 4; ++k)
      runtime::SaveWholeFile("C:\\KVT\\SSUPPORT" + std::to_string(k + 1) + ".CVL", support[k]);
    runtime::SaveWholeFile(R"(C:\KVT\DETAIL.CVL)", detailText);
    together.commit();
  });
  // Each member once, at the place of its first row, with the loads of all its rows.
  std::string listing;
  std::vector<double> listed;
  for (const auto& [m, u] : detail) {
    if (std::find(listed.begin(), listed.end(), m) != listed.end()) continue;
    listed.push_back(m);
    double total = 0;
    for (const auto& [other, load] : detail)
      if (other == m) total += load;
    if (total != 0)
      listing += "UDL FROM SLAB ON MEMBER NO. " + listText(m) + " =" + listText(total) + "\r\n";
  }
  // What the equivalent loads mean, so that the engineer can judge the beams designed for them.
  if (!listing.empty())
    listing += "NOTE: EACH UDL GIVES A SIMPLY SUPPORTED SPAN THE MID-SPAN MOMENT OF ITS TRIANGULAR "
               "(SHORT SIDE) OR TRAPEZOIDAL (LONG SIDE) SHARE OF THE SLAB. ON CONTINUOUS BEAMS IT "
               "GIVES SPAN MOMENTS 3 TO 15 % BELOW THOSE OF THE REAL SHARES, AND SHEARS AND COLUMN "
               "LOADS ABOVE THEM: THESE UDLS PUT " + runtime::Format(carried, "0.00") +
               " KN ON THE MEMBERS FOR " + runtime::Format(shared, "0.00") +
               " KN OF SLAB.\r\n";
  RichTextBox2.setText(listing);
  if (!skipped.empty()) {
    std::string text = "The load of ";
    for (std::size_t i = 0; i < skipped.size(); ++i) text += (i ? "; " : "") + skipped[i];
    ui::MsgBox(text + ". Its load was not shared: apply the slab again with the members of all "
                      "four sides.");
  }
}

void apmloadfrm::Command16_Click() {
  if (state.drawingFrameType != 1) {
    ui::MsgBox("THIS COMMAND IS NOT APPLICABLE TO 2D GRID FRAME OR YOU HAVE NOT OPEN DRAWING");
    return;
  }
  if (!state.loadFileOpened || !state.drawingLoaded) {
    ui::MsgBox(" COMMAND 'OPEN EXISTING FILE' OR 'OPEN DRAWING' IS NOT EXECUTED");
    return;
  }
  RichTextBox2.setVisible(true);
  RichTextBox2.setText("");
  const std::string base = frameBase();
  const std::string geometryPath = base + ".CCC", storeyPath = base + ".CVL";
  // The seismic weight: concrete of every member and its vertical loads.
  double total = 0;
  if (FileExists(geometryPath)) {
    runtime::ScopedFile in(geometryPath, runtime::OpenMode::Input);
    const runtime::Integer n = runtime::CInt(runtime::Val(runtime::LineInput(in)));
    runtime::LineInput(in);
    std::vector<std::vector<double>> rows;
    for (int line = 3;; ++line) {
      if (runtime::Eof(in)) {
        ui::MsgBox("The geometry file " + geometryPath + " ends at line " +
                   std::to_string(line) + " before its zero row: save the frame again.");
        return;
      }
      const std::vector<double> f = recordFields(runtime::LineInput(in));
      if (f.empty() || f[0] == 0) break;
      if (f.size() < 8) {
        ui::MsgBox("The geometry file " + geometryPath + " holds fewer than 8 values on line " +
                   std::to_string(line) + ": save the frame again.");
        return;
      }
      rows.push_back(f);
    }
    for (int j = 1; j <= n; ++j) {
      const double width = j <= std::ssize(rows) ? rows[j - 1][6] : 0;
      const double depth = j <= std::ssize(rows) ? rows[j - 1][7] : 0;
      const double l = state.drawingMemberLength(j);
      auto load = [&](int k) { return state.loadRowValue[k - 1](j).value_or(0); };
      total += 25 * depth * width * l + l * load(1) + load(2) + load(3) + 0.5 * l * load(6) +
               0.5 * l * load(7);
    }
  }
  std::string storeysText;
  double storeys = 0, height = 0;
  if (FileExists(storeyPath)) {
    runtime::ScopedFile in(storeyPath, runtime::OpenMode::Input);
    const std::string line = runtime::Eof(in) ? std::string() : runtime::LineInput(in);
    const std::vector<double> f = recordFields(line);
    if (f.size() < 2 || line.find(',') == std::string::npos) {
      ui::MsgBox("The storey file " + storeyPath +
                 " should hold the number of storeys and the typical storey height on its first "
                 "line, as 3,3.5: correct it or delete it to be asked again.");
      return;
    }
    storeys = f[0], height = f[1];
    storeysText = runtime::CStr(storeys);
  } else {
    storeysText = ui::InputBox("WRITE NUMBER OF STOREY OF THE FRAME(WITH REFERENCE FROM GROUND LEVEL)");
    const std::optional<double> typed = ui::wholeNumber(storeysText);
    if (!typed) {
      ui::MsgBox("The number of storeys must be a whole number" +
                 (storeysText.empty() ? std::string() : ", not \"" + storeysText + "\"") +
                 ": nothing was calculated.");
      return;
    }
    storeys = *typed;
    height = numberAnswer("WRITE TYPICAL HEIGHT OF STOREY IN Mt", "The typical storey height");
    // Kept for the next time; a file that cannot be written is told, and the answers serve.
    saveOrTell(storeyPath, [&] {
      runtime::SaveWholeFile(storeyPath, runtime::writeNumberText(storeys) + "," +
                                             runtime::writeNumberText(height) + "\r\n");
    });
  }
  if (ui::MsgBox("Nmber of storey =" + storeysText + "  Typical height =" + runtime::CStr(height) +
                     "  open " + storeyPath +
                     " which shows --no. of storey,typical height--. Want to edit?",
                 ui::vbYesNo) == ui::vbYes)
    return;
  if (storeys == 0) {
    ui::MsgBox("NO NEED TO CALCULATE EARTHQUACK LOAD AS THE FRAME HAS ONLY GROUND FLOOR");
    return;
  }
  if (storeys < 0) {
    ui::MsgBox("The number of storeys cannot be " + storeysText + ": correct " + storeyPath +
               " or delete it to be asked again.");
    return;
  }
  const double reduced =
      design::seismic::liveLoadClassFactor(numberAnswer(
          " WRITE CLASS (1/2/3) FOR REDUCTION OF LIVE LOAD OF THE BUILDING", "The class")) *
      total;
  const double storeyWeight = reduced / storeys;
  const double z = design::seismic::zoneFactor(
      numberAnswer("WRITE THE EARTHQUACK ZONE TYPE 1/2/3/4/5", "The earthquake zone"));
  const double importance = design::seismic::importanceFactor(numberAnswer(
      "WRITE THE IMPORTANCE FACTOR OF THE STRUCTURE i.e 1/2/3", "The importance factor"));
  const double frameHeight = storeys * height;
  const double width = numberAnswer(
      "WRITE WIDTH OF FRAME IN Mt (i.e in direction of earth-quack load applied)",
      "The width of the frame");
  if (!(width > 0)) {
    ui::MsgBox("The width of the frame must be more than 0 m, not " + runtime::CStr(width) +
               ": nothing was calculated.");
    return;
  }
  const double period = design::seismic::infilledFramePeriod(frameHeight, width);
  // This listing has always carried the last branch of the spectrum on to 6 s.
  const double sa = design::seismic::spectrum(
      numberAnswer("WRITE TYPE SOIL i.e 1/2/3", "The soil type"), period, 6);
  const double baseShear = reduced * sa * (importance / 3) * (z / 2);
  const auto moments = design::seismic::storeyWeightMoments(storeys, height, storeyWeight);
  double sum = 0;
  std::string storeyText;
  for (const design::seismic::StoreyLoad& s : moments) {
    storeyText += runtime::writeNumberText(s.weightMoment) + "," +
                  runtime::writeNumberText(s.storey) + "," + runtime::writeNumberText(s.height) +
                  "\r\n";
    sum += s.weightMoment;
  }
  // The storeys' weight moments, a record for the user: one not written is told, and the loads
  // are listed all the same.
  saveOrTell(R"(C:\KVT\EARTHQUACKLOAD.CVL)",
             [&] { runtime::SaveWholeFile(R"(C:\KVT\EARTHQUACKLOAD.CVL)", storeyText); });
  if (!(sum != 0) || !std::isfinite(sum)) {
    ui::MsgBox("The storeys weigh nothing (no member weight or load was found, or every storey "
               "height is 0), so the base shear of " + runtime::CStr(baseShear) +
               " kN cannot be shared among them.");
    return;
  }
  std::string listing;
  for (const design::seismic::StoreyLoad& s : moments) {
    if (s.storey > kLastSpaceMember) break;
    const double load = baseShear * s.weightMoment / sum;
    listing += "EARTHQUACK LOAD AT HEIGTH " + listText(s.height) + "Mt = " + listText(load) + "\r\n";
  }
  // What the loads assume, so that the engineer can judge them.
  listing += "NOTE: BASE SHEAR " + runtime::Format(baseShear, "0.00") + " KN FROM A SEISMIC WEIGHT OF " +
             runtime::Format(reduced, "0.00") +
             " KN, WITH THE RESPONSE REDUCTION FACTOR R = 3 (AN ORDINARY MOMENT-RESISTING FRAME), "
             "THE PERIOD 0.09 H / SQRT(WIDTH) = " + runtime::Format(period, "0.000") +
             " S AND THE WEIGHT SHARED EQUALLY BETWEEN THE " + storeysText +
             " STOREYS, HOWEVER THEIR FLOORS DIFFER. GIVE EACH LOAD AS JOINT LOADS ALONG X OR Y AT "
             "ITS FLOOR: THE 3D ANALYSIS PUTS ITS WIND/EARTHQUAKE FACTOR ON THOSE.\r\n";
  RichTextBox2.setText(listing);
}

}  // namespace kvt
