#include "app/main_menu.h"

#include "app/plane_model.h"
#include "ui/application.h"

namespace kvt {

namespace {
// Where the client area stands on the screen, in twips.
constexpr double kClientLeft = 11385;
constexpr double kClientTop = 840;
}  // namespace

mainfrm::mainfrm()
    : ui::Form("mainfrm"),
      selectedmodtab(*this, "selectedmodtab", {840, 360, 2295, 495}),
      QUANTITYANALYSIS(*this, "QUANTITYANALYSIS", {840, 960, 2295, 495}, "Quantity Estimate") {
  setCaption("KVT SYSTEM");
  setClientSize(3855, 1770);
  // The window is placed by its frame, so the frame's borders come off the client's place.
  double side = (width() - clientWidth()) / 2;
  double captionAndTop = height() - clientHeight() - side;
  move(kClientLeft - side, kClientTop - captionAndTop);
  setStartUpPosition(ui::StartUpPosition::Manual);
  setMinButton(false);
  setMaxButton(false);
  setBackColor(ui::vbHighlightText);

  selectedmodtab.AddTab("Analysis");
  selectedmodtab.AddTab("Design");
  for (ui::Control* c :
       {static_cast<ui::Control*>(&selectedmodtab), static_cast<ui::Control*>(&QUANTITYANALYSIS)}) {
    c->setFontName("MS Sans Serif");
    c->setFontSize(12);
    c->setFontBold(true);
  }

  selectedmodtab.Click = [this] { selectedmodtab_Click(); };
  QUANTITYANALYSIS.Click = [this] { QUANTITYANALYSIS_Click(); };
}

void mainfrm::Form_Load() {
  loadProgramIcon();
}

void mainfrm::selectedmodtab_Click() {
  std::string chosen = selectedmodtab.selectedCaption();
  if (chosen == "Analysis")
    openInstead("mainanalysisfrm");
  else if (chosen == "Design")
    openInstead("Designfrm");
}

void mainfrm::QUANTITYANALYSIS_Click() {
  openInstead("QUANTITYANALYSISFRM");
}

void mainfrm::openInstead(const std::string& target) {
  showOnPlaneModel(target);
  // A window that is not built yet, or whose own load closed it again, is not on show: the menu
  // stays for another try.
  if (!ui::forms().isLoaded(target)) return;
  Unload();
}

}  // namespace kvt
