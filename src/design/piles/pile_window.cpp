#include "design/piles/pile_window.h"

#include <cmath>

#include "runtime/error.h"
#include "runtime/numbers.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::piles {

namespace {

struct Box {
  const char* label;
  const char* initial;
};
// The boxes in order, with what a new window offers.
constexpr Box kBoxes[] = {
    {"Column load P (service) in KN", ""},
    {"Moment Mx in KN-M (pile loads vary along x)", "0"},
    {"Moment My in KN-M (pile loads vary along y)", "0"},
    {"Column side along x in mm", ""},
    {"Column side along y in mm", ""},
    {"Fck in N/mm2 (at least 20)", "25"},
    {"Fy in N/mm2", "415"},
    {"Pile diameter in mm (at least 300)", ""},
    {"Pile length in M", ""},
    {"Number of piles (2,4,5,6,7,8,9,10,11,12,15,18,21)", ""},
    {"Pile spacing c/c in M (0: three diameters)", "0"},
};

constexpr double kLabelX = 240, kBoxX = 5040, kRow = 405, kTop = 240;

}  // namespace

PILEGRPFRM::PILEGRPFRM()
    : ui::Form("PILEGRPFRM"),
      Option1(*this, "Option1", {240, kTop + 12 * kRow, 2400, 285}, "Clay (cohesive soil)"),
      Option2(*this, "Option2", {2760, kTop + 12 * kRow, 2400, 285}, "Sand (cohesionless soil)"),
      LayerHeading1(*this, "LayerHeading1", {1800, kTop + 13 * kRow, 2160, 285}, ""),
      LayerHeading2(*this, "LayerHeading2", {4080, kTop + 13 * kRow, 2160, 285}, ""),
      UnderReamedNote(*this, "UnderReamedNote", {240, kTop + 20 * kRow, 7200, 500},
                      "Under-reamed piles are not offered: their safe loads come from a table of "
                      "IS 2911 (Part 3) that cannot be derived by a formula."),
      Command1(*this, "Command1", {3600, kTop + 21 * kRow + 200, 1500, 405}, "OK"),
      Command2(*this, "Command2", {5280, kTop + 21 * kRow + 200, 1500, 405}, "Cancel") {
  setCaption("Friction piles under a pile cap: data for the design");
  setBorderStyle(ui::BorderStyle::FixedSingle);
  setMaxButton(false);
  for (int n = 1; n <= 11; ++n) {
    const double y = kTop + (n - 1) * kRow;
    labels_.push_back(std::make_unique<ui::Label>(*this, "Label" + std::to_string(n),
                                                  ui::Place{kLabelX, y + 30, 4700, 285},
                                                  kBoxes[n - 1].label));
    text_[n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(n),
                                             ui::Place{kBoxX, y, 1500, 285});
  }
  labels_.push_back(std::make_unique<ui::Label>(
      *this, "Label12", ui::Place{kLabelX, kTop + 11 * kRow + 30, 7000, 285},
      "Soil from the ground down, a layer a row (leave unused rows empty):"));
  labels_.push_back(std::make_unique<ui::Label>(
      *this, "Label13", ui::Place{kLabelX, kTop + 13 * kRow, 1500, 285}, "Thickness in M"));
  for (int r = 0; r < kLayerRows; ++r)
    for (int c = 0; c < 3; ++c)
      layer_[r * 3 + c] = std::make_unique<ui::TextBox>(
          *this, "Layer" + std::to_string(r + 1) + std::to_string(c + 1),
          ui::Place{kLabelX + c * 2280, kTop + (14 + r) * kRow, 1500, 285});
  UnderReamedNote.setWordWrap(true);
  Command1.setDefault(true);
  Command2.setCancel(true);
  Option1.Click = [this] { showSoilHeadings(); };
  Option2.Click = [this] { showSoilHeadings(); };
  Command1.Click = [this] { ok(); };
  Command2.Click = [this] { Unload(); };
  setClientSize(7680, kTop + 21 * kRow + 800);
  finishDesign();  // made outside the suite's registry, which would say this for it
}

void PILEGRPFRM::Form_Load() {
  data_.reset();
  for (int n = 1; n <= 11; ++n) Text(n).setText(kBoxes[n - 1].initial);
  for (auto& box : layer_) box->setText("");
  Option1.setValue(true);
  showSoilHeadings();
}

void PILEGRPFRM::showSoilHeadings() {
  const bool clay = Option1.value();
  LayerHeading1.setCaption(clay ? "Cohesion c in KN/M2" : "Unit weight in KN/M3");
  LayerHeading2.setCaption(clay ? "Adhesion factor" : "Angle of friction in degrees");
}

void PILEGRPFRM::ok() {
  // Each box's number, or the box named and the window kept with what was typed: a number
  // beyond what any number holds would otherwise end OK without a word.
  bool serves = true;
  auto value = [&serves](ui::TextBox& box, const std::string& caption) {
    if (!serves) return 0.0;
    double v = HUGE_VAL;
    try {
      v = runtime::Val(box.text());
    } catch (const runtime::Error&) {
    }
    serves = ui::valueServes(v, box, caption, ui::Need::AnySign);
    return v;
  };
  auto named = [&](int n) { return value(Text(n), kBoxes[n - 1].label); };
  design::PileGroupInput in;
  in.load = named(1);
  in.momentX = named(2);
  in.momentY = named(3);
  in.columnX = named(4);
  in.columnY = named(5);
  in.fck = named(6);
  in.fy = named(7);
  in.diameter = named(8);
  in.length = named(9);
  const double count = named(10);
  // Compared before it is converted: a count beyond an int has no conversion.
  in.count = count >= 0 && count <= 1000 && count == std::floor(count) ? static_cast<int>(count)
                                                                       : 0;
  in.spacing = named(11);
  in.clay = Option1.value();
  const std::string columns[] = {"Thickness in M", LayerHeading1.caption(),
                                 LayerHeading2.caption()};
  for (int r = 0; r < kLayerRows; ++r) {
    if (Layer(r, 0).text().empty() && Layer(r, 1).text().empty() && Layer(r, 2).text().empty())
      continue;
    design::SoilLayer layer{value(Layer(r, 0), columns[0]), value(Layer(r, 1), columns[1]),
                            value(Layer(r, 2), columns[2])};
    in.layers.push_back(layer);
  }
  if (!serves) return;
  // Bad data keeps the window open with what was typed, and says what to mend.
  if (const std::string fault = design::pileGroupInputFault(in); !fault.empty()) {
    ui::MsgBox(fault, ui::vbOKOnly | ui::vbExclamation, "KVT");
    return;
  }
  Unload();
  data_ = in;
}

std::optional<design::PileGroupInput> askPileGroup() {
  PILEGRPFRM window;
  window.ShowModal();
  return window.data();
}

}  // namespace kvt::piles
