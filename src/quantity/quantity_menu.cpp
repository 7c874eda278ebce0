#include "quantity/quantity_menu.h"

#include "app/shared_state.h"
#include "quantity/project_file.h"
#include "runtime/error.h"
#include "ui/application.h"

namespace kvt::quantity {

namespace {

struct MenuButton {
  const char* caption;
  const char* toolTip;
  const char* form;
  int tileWork;  // 1: leaves tileWork alone
};

constexpr MenuButton kButtons[13] = {
    {"Excavation", "open form to calculate qty for excavation and p.c.c", "QAExcavationfrm", 1},
    {"Foundation", "open form to calculate qty for foundation", "QAFoundationfrm", 1},
    {"Colunm", "open form to calculate qty for colunm", "QACOLUMNFRM", 1},
    {"Beam", "open form to calculate qty for beam", "QACOLUMNFRM", 1},
    {"Slab", "open form to calculate qty for slab", "QACOLUMNFRM", 1},
    {"Masnory", "open form to calculate qty for masnory", "QTYMASONARYFRM", 1},
    {"Int. Plaster", "open form to calculate qty for plaster", "QAPLASTERFRM", 1},
    {"Tile work", "open form to calculate qty for tile work", "QATILEFRM", -1},
    {"Dedo", "open form to calculate qty for dedo", "QATILEFRM", 0},
    {"Open Exel Sheet", "", "excelfrm", 1},
    {"Water Proofing", "", "QTWATERPROOFFRM", 1},
    {"Ext. Plaster", "", "QAOUTERPLASTERFRM", 1},
    {"Steel Structure", "", "QASTEELSTRUCTUREFRM", 1},
};

constexpr const char* kNotes[9] = {
    "1)  COST OF PRELIMINARY WORKS,SURVEYING, ETC @ 1/2% OF THE BUILDING COST",
    "2)  LEVELING AND DRESSING OF LAND @ 1/2% OF THE LAND COST",
    "3)  COST OF CONCRETE ROAD IS @ 4% OF THE BUILDING COST",
    "4)  COST OF SEWER AND SEWAGE DISPOSAL WORKS @  3% OF THE COST OF BUILDING",
    "5)  COAST OF WATER SUPPLY, BORE, OVERHEAD TANK, PUMP, LINE, ETC IS @ 5% COST OF THE "
    "BUILDING",
    "6)  EXTERNAL ELECTRIC SERVICE LINE COST IS @ 2% OF THE BUILDING COST",
    "7)  COST OF PROVIDING ARBORICULTURE IS @ 1/2% OF THE BUILDING COST",
    "8)  COST OF INTERNAL PLUMBING LINE, CP FITTING, SAINATARY WARE , LABOUR IS @ 4% OF THE "
    "BUILDING COST",
    "9)  COST OT INTERNAL ELECTRIC COST INCLUDING LABOUR AND MATERIAL IS 5% OF THE BUILDING COST",
};

}  // namespace

QUANTITYANALYSISFRM::QUANTITYANALYSISFRM()
    : ui::Form("QUANTITYANALYSISFRM"),
      Command1(*this, "Command1", {240, 3240, 4455, 495},
               "OPEN FILE TO COPY / PASTE DATA FOR THE PROJECT"),
      Command2(*this, "Command2", {4860, 3240, 2535, 495}, "DELET PROJECT FILE"),
      CommonDialog2(*this, "CommonDialog2") {
  setCaption("QUANTITY ESTIMATE");
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  setBorderStyle(ui::BorderStyle::FixedSingle);
  setMaxButton(false);
  // Three rows of buttons, five to a row.
  for (int i = 0; i < 13; ++i) {
    const double left = 240 + (i % 5) * 1860.0;
    const double top = 240 + (i / 5) * 960.0;
    auto b = std::make_unique<ui::CommandButton>(*this, "QACommand" + std::to_string(i + 1),
                                                 ui::Place{left, top, 1740, 795},
                                                 kButtons[i].caption);
    if (*kButtons[i].toolTip) b->setToolTipText(kButtons[i].toolTip);
    const MenuButton button = kButtons[i];
    b->Click = [button] {
      if (button.tileWork != 1)
        quantityRequest().tileWork = static_cast<runtime::Integer>(button.tileWork);
      ui::forms().show(button.form, ui::vbModeless);
    };
    qa_.push_back(std::move(b));
  }
  Command1.setToolTipText(
      "Makeing of project file by copy/paste required result from -detail calculation-.");
  Command2.setToolTipText("Delet project file.");
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };

  double top = 3960;
  auto note = [&](const std::string& text, bool bold) {
    auto l = std::make_unique<ui::Label>(*this, "Label" + std::to_string(notes_.size() + 1),
                                         ui::Place{240, top, 9060, 255}, text);
    l->setWordWrap(true);
    l->setFontBold(bold);
    notes_.push_back(std::move(l));
    top += 300;
  };
  note("BASIC NOTES THAT ARE TO BE CONCIDERED", true);
  top += 60;
  for (const char* n : kNotes) note(n, false);
  setClientSize(9540, top + 180);
}

void QUANTITYANALYSISFRM::Form_Load() {
  try {
    loadProgramIcon();
  } catch (const runtime::Error&) {
  }
  Command2.setEnabled(false);
}

void QUANTITYANALYSISFRM::Form_Unload(int& /*cancel*/) {
  ui::forms().show("mainfrm", ui::vbModeless);
}

void QUANTITYANALYSISFRM::Command1_Click() {
  if (openProjectFile(CommonDialog2, projectFilePath, true)) Command2.setEnabled(true);
}

void QUANTITYANALYSISFRM::Command2_Click() {
  deleteAsked(projectFilePath);
}

}  // namespace kvt::quantity
