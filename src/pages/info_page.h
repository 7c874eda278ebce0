// The one kind of information page: a captioned window of texts, figures and buttons made from
// a page description. Its buttons open further pages modally or show a note; a closing label
// closes it; nothing else happens on it.
#pragma once

#include <memory>
#include <vector>

#include "pages/page_description.h"
#include "ui/form.h"

namespace ui {
class Control;
class PictureBox;
}  // namespace ui

namespace kvt::pages {

class InfoPage : public ui::Form {
 public:
  explicit InfoPage(const PageDescription& description);
  ~InfoPage() override;

  const PageDescription& description() const { return description_; }
  // The picture box of a figure, by its place in the description.
  ui::PictureBox& figure(size_t index) const { return *figures_.at(index); }

 private:
  void Form_Load() override;
  void act(const PageControl& c);

  const PageDescription& description_;
  std::vector<std::unique_ptr<ui::Control>> owned_;
  std::vector<ui::PictureBox*> figures_;
  std::vector<ui::Control*> lockedLists_;
};

// Draws a figure's drawing (and the suite's mark under it, when it has one) on a surface.
void drawFigure(const PageFigure& figure, ui::PictureBox& box);

// The suite's mark under a figure: two posts and a lintel with the label, in the light colour.
constexpr ui::Color kMarkColour = ui::RGB(255, 224, 192);

}  // namespace kvt::pages
