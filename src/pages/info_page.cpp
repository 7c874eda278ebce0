#include "pages/info_page.h"

#include <algorithm>
#include <cmath>

#include "pages/text_fit.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

extern const unsigned char kPageIcon[];
extern const std::size_t kPageIconSize;

namespace kvt::pages {

namespace {

ui::Place placeOf(const ui::Rect& r) {
  return {r.left, r.top, r.width, r.height};
}

void drawMark(const PageFigure& figure, ui::PictureBox& box) {
  constexpr double kWidth = 3000, kHeight = 1500, kPost = 240;
  double x = std::max(0.0, figure.rect.width - kWidth - 240);
  double y = std::max(0.0, figure.rect.height - kHeight - 240);
  box.Box(x, y, x + kWidth, y + kPost, kMarkColour, true);
  box.Box(x + 120, y + kPost, x + 120 + kPost, y + kHeight, kMarkColour, true);
  box.Box(x + kWidth - 120 - kPost, y + kPost, x + kWidth - 120, y + kHeight, kMarkColour, true);
  ui::Font font{"Arial", 10, true, false, false, false};
  box.setFont(font);
  box.setForeColor(kMarkColour);
  box.setCurrentX(x + (kWidth - textWidth(font, figure.mark)) / 2);
  box.setCurrentY(y + kPost + 360);
  box.Print(figure.mark, false);
}

}  // namespace

void drawFigure(const PageFigure& figure, ui::PictureBox& box) {
  box.Cls();
  if (!figure.mark.empty()) drawMark(figure, box);
  for (const FigureOp& op : figure.ops) {
    box.setDrawWidth(std::max(1, op.width));
    box.setDrawStyle(op.style);
    switch (op.kind) {
      case FigureOp::Kind::Line:
        box.Line(op.x1, op.y1, op.x2, op.y2, op.color);
        break;
      case FigureOp::Kind::Box:
        box.Box(op.x1, op.y1, op.x2, op.y2, op.color, op.filled);
        break;
      case FigureOp::Kind::Circle:
        box.setFillStyle(op.filled ? 0 : 1);
        box.setFillColor(op.color);
        if (op.arc)
          box.Circle(op.x1, op.y1, op.radius, op.color, op.start, op.end, op.aspect);
        else
          box.Circle(op.x1, op.y1, op.radius, op.color, std::nullopt, std::nullopt, op.aspect);
        box.setFillStyle(1);
        break;
      case FigureOp::Kind::Text: {
        box.setFont(op.font);
        box.setForeColor(op.color);
        double y = op.y1;
        std::string::size_type start = 0;
        for (;;) {
          auto end = op.text.find("\r\n", start);
          box.setCurrentX(op.x1);
          box.setCurrentY(y);
          box.Print(op.text.substr(start, end == std::string::npos ? end : end - start), false);
          if (end == std::string::npos) break;
          start = end + 2;
          y += drawnLineHeight(op.font);
        }
        break;
      }
    }
  }
  box.setDrawWidth(1);
  box.setDrawStyle(0);
}

InfoPage::InfoPage(const PageDescription& description)
    : ui::Form(description.name), description_(description) {
  setCaption(description.caption);
  setClientSize(description.width, description.height);
  setBackColor(description.back);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  if (description.maximized) setWindowState(ui::WindowState::Maximized);
  if (!description.loadStep) setIcon(ui::pictureFromMemory(kPageIcon, kPageIconSize, "logo.ico"));

  for (const PageFigure& f : description.figures) {
    auto box = std::make_unique<ui::PictureBox>(*this, f.name, placeOf(f.rect));
    box->setBorderStyle(f.border ? 1 : 0);
    box->setBackColor(f.back);
    box->setAutoRedraw(true);
    box->setTabStop(false);
    figures_.push_back(box.get());
    owned_.push_back(std::move(box));
  }
  for (const PageFigure& f : description.figures)
    drawFigure(f, *figures_[static_cast<size_t>(&f - description.figures.data())]);

  for (const PageControl& c : description.controls) {
    ui::Control* container = c.figure >= 0 ? figures_.at(static_cast<size_t>(c.figure)) : nullptr;
    std::unique_ptr<ui::Control> made;
    switch (c.kind) {
      case PageControl::Kind::Label: {
        auto l = std::make_unique<ui::Label>(*this, c.name, placeOf(c.rect), c.text, container);
        l->setBackStyle(0);
        l->setWordWrap(true);
        l->setAlignment(c.alignment);
        made = std::move(l);
        break;
      }
      case PageControl::Kind::Button:
        made = std::make_unique<ui::CommandButton>(*this, c.name, placeOf(c.rect), c.text,
                                                   container);
        break;
      case PageControl::Kind::Option:
        made = std::make_unique<ui::OptionButton>(*this, c.name, placeOf(c.rect), c.text,
                                                  container);
        break;
      case PageControl::Kind::Combo: {
        auto b = std::make_unique<ui::ComboBox>(*this, c.name, placeOf(c.rect), c.text, container);
        if (c.locked) lockedLists_.push_back(b.get());
        made = std::move(b);
        break;
      }
    }
    made->setFont(c.font);
    if (c.kind == PageControl::Kind::Label) made->setForeColor(c.color);
    if (c.action != PageAction::None) {
      const PageControl* what = &c;
      made->Click = [this, what] { act(*what); };
    }
    owned_.push_back(std::move(made));
  }
}

InfoPage::~InfoPage() = default;

void InfoPage::Form_Load() {
  // A copied list that explains another form's list must not drop down.
  for (ui::Control* c : lockedLists_) c->setEnabled(false);
  if (description_.loadStep) loadProgramIcon();
}

void InfoPage::act(const PageControl& c) {
  switch (c.action) {
    case PageAction::Open:
      // A page that an opener showed modeless and that is still open is not opened twice.
      if (ui::forms().isLoaded(c.target)) return;
      ui::forms().show(c.target, ui::vbModal, this);
      break;
    case PageAction::Note:
      ui::MsgBox(c.target, ui::vbOKOnly);
      break;
    case PageAction::Close:
      Unload();
      break;
    case PageAction::None:
      break;
  }
}

}  // namespace kvt::pages
