#include "frame2d/load_panel.h"

#include <string>

namespace kvt {

void addLoadPanelControls(std::vector<std::unique_ptr<ui::Control>>& owned, ui::Form& form,
                          ui::PictureBox& panel) {
  struct Load {
    const char* name;
    const char* caption;
    const char* toolTip;
  };
  static const Load loads[] = {
      {"Option3", "udl", "show u.d.l"},       {"Option4", "pl", "show point load"},
      {"Option5", "tl", "show triangular load"}, {"Option6", "vdl", "show v.d.l"},
      {"Option7", "m", "show moment"},        {"Option8", "hide", "hide load"},
  };
  double left = 120;
  for (const Load& l : loads) {
    auto option = std::make_unique<ui::OptionButton>(form, l.name, ui::Place{left, 120, 735, 315},
                                                     l.caption, &panel);
    option->setToolTipText(l.toolTip);
    owned.push_back(std::move(option));
    left += 780;
  }
  int i = 0;
  for (const char* caption : {"+VE", "-VE", "<", ">", "UP", "DN"}) {
    owned.push_back(std::make_unique<ui::CommandButton>(
        form, "Picture2Button" + std::to_string(i++), ui::Place{left, 120, 615, 315}, caption,
        &panel));
    left += 660;
  }
  auto exit = std::make_unique<ui::CommandButton>(form, "Picture2Exit",
                                                  ui::Place{left, 120, 735, 315}, "Exit", &panel);
  exit->Click = [&panel] { panel.setVisible(false); };
  owned.push_back(std::move(exit));
  owned.push_back(std::make_unique<ui::Label>(
      form, "Picture2Label", ui::Place{120, 540, 2415, 255}, "Pointer shows member", &panel));
}

}  // namespace kvt
