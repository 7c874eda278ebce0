#include "sketch/printing.h"

#include <algorithm>
#include <cmath>

#include "runtime/error.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt::sketch {

namespace {

double whole(double v) {
  return static_cast<double>(runtime::CLng(v));
}

std::string withoutAccessKey(const std::string& caption) {
  std::string s;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    s += caption[i];
  }
  return s;
}

// Puts the window's picture on the printer: each control at its place, a picture box with what
// is drawn on it, all scaled by `scale` from the window's client area.
class WindowImage {
 public:
  WindowImage(ui::Printer& p, double scale) : p_(p), s_(scale) {}

  void control(const ui::Control& c) {
    const ui::Rect r = placeOf(c);
    switch (c.kind()) {
      case ui::ControlKind::PictureBox: {
        const auto& box = dynamic_cast<const ui::PictureBox&>(c);
        fill(r, ui::resolveColor(box.backColor()));
        for (const ui::DrawOp& op : box.displayList()) drawOp(op, r);
        outline(r, 0x808080);
        break;
      }
      case ui::ControlKind::CommandButton:
        fill(r, ui::resolveColor(ui::vbButtonFace));
        outline(r, 0x808080);
        centredText(r, withoutAccessKey(c.state().text), c.font(), ui::resolveColor(c.foreColor()));
        break;
      case ui::ControlKind::Label:
        if (c.state().backStyle == 1) fill(r, ui::resolveColor(c.backColor()));
        centredText(r, c.state().text, c.font(), ui::resolveColor(c.foreColor()));
        break;
      case ui::ControlKind::TextBox:
        fill(r, ui::resolveColor(c.backColor()));
        outline(r, 0x808080);
        textLines(r, c.state().text, c.font(), ui::resolveColor(c.foreColor()));
        break;
      default:
        break;  // menus and the file dialog have no face in the client area
    }
  }

 private:
  static ui::Rect placeOf(const ui::Control& c) {
    ui::Rect r = c.rect();
    for (const ui::Control* k = c.container(); k; k = k->container()) {
      r.left += k->left();
      r.top += k->top();
    }
    return r;
  }
  double x(double v) const { return v * s_; }
  void fill(const ui::Rect& r, ui::Color c) {
    p_.Box(x(r.left), x(r.top), x(r.left + r.width), x(r.top + r.height), c, true);
  }
  void outline(const ui::Rect& r, ui::Color c) {
    p_.Box(x(r.left), x(r.top), x(r.left + r.width), x(r.top + r.height), c);
  }
  void text(double left, double top, const std::string& t, ui::Font f, ui::Color c) {
    f.size *= s_;
    const ui::Font oldFont = p_.font;
    const ui::Color oldColor = p_.ForeColor;
    p_.font = f;
    p_.ForeColor = c;
    p_.setCurrentX(left);
    p_.setCurrentY(top);
    p_.Print(t, false);
    p_.font = oldFont;
    p_.ForeColor = oldColor;
  }
  void centredText(const ui::Rect& r, const std::string& t, ui::Font f, ui::Color c) {
    if (t.empty()) return;
    ui::Font scaled = f;
    scaled.size *= s_;
    const ui::Font old = p_.font;
    p_.font = scaled;
    const double w = p_.TextWidth(t), h = p_.TextHeight(t);
    p_.font = old;
    text(x(r.left) + (x(r.width) - w) / 2, x(r.top) + (x(r.height) - h) / 2, t, f, c);
  }
  void textLines(const ui::Rect& r, const std::string& t, ui::Font f, ui::Color c) {
    double top = r.top + 30;
    for (const std::string& line : runtime::SplitFields(runtime::Replace(t, "\r\n", "\n"), '\n')) {
      ui::Font scaled = f;
      scaled.size *= s_;
      const ui::Font old = p_.font;
      p_.font = scaled;
      const double h = p_.TextHeight("X") / s_;
      p_.font = old;
      if (top + h > r.top + r.height) break;
      if (!line.empty()) text(x(r.left + 45), x(top), line, f, c);
      top += h;
    }
  }
  // An op of a picture box, moved to the box's place; what lies wholly outside the box is left
  // out, as the box clips it on screen.
  void drawOp(const ui::DrawOp& op, const ui::Rect& r) {
    auto inside = [&](double px, double py) {
      return px >= 0 && py >= 0 && px <= r.width && py <= r.height;
    };
    const double ox = r.left, oy = r.top;
    switch (op.kind) {
      case ui::DrawOp::Kind::Line:
      case ui::DrawOp::Kind::Box:
        if (!inside(op.x1, op.y1) && !inside(op.x2, op.y2)) return;
        p_.setDrawWidth(std::max<int>(1, op.drawWidth));
        p_.setDrawStyle(op.drawStyle);
        if (op.kind == ui::DrawOp::Kind::Line)
          p_.Line(x(ox + op.x1), x(oy + op.y1), x(ox + op.x2), x(oy + op.y2), op.color);
        else
          p_.Box(x(ox + op.x1), x(oy + op.y1), x(ox + op.x2), x(oy + op.y2), op.color, op.filled);
        p_.setDrawWidth(1);
        p_.setDrawStyle(0);
        break;
      case ui::DrawOp::Kind::Circle:
        if (!inside(op.x1, op.y1)) return;
        p_.setFillStyle(op.fillStyle);
        p_.setFillColor(op.fillColor);
        if (op.arc())
          p_.Circle(x(ox + op.x1), x(oy + op.y1), x(op.radius()), op.color, op.start(), op.end(),
                    op.aspect());
        else
          p_.Circle(x(ox + op.x1), x(oy + op.y1), x(op.radius()), op.color, std::nullopt,
                    std::nullopt, op.aspect());
        p_.setFillStyle(1);
        break;
      case ui::DrawOp::Kind::Point:
        if (inside(op.x1, op.y1)) p_.PSet(x(ox + op.x1), x(oy + op.y1), op.color);
        break;
      case ui::DrawOp::Kind::Text:
        if (inside(op.x1, op.y1)) text(x(ox + op.x1), x(oy + op.y1), op.text(), op.font(), op.color);
        break;
      case ui::DrawOp::Kind::Picture:
        if (inside(op.x1, op.y1))
          p_.PaintPicture(op.picture(), x(ox + op.x1), x(oy + op.y1), x(op.x2 - op.x1),
                          x(op.y2 - op.y1));
        break;
    }
  }

  ui::Printer& p_;
  double s_;
};

// The PDF stand-in used where no printer is installed has no port to name.
std::string printerAndPort(const ui::Printer& p) {
  return p.Port.empty() ? p.DeviceName : p.DeviceName + " on " + p.Port;
}

}  // namespace

void printFormImage(ui::Form& f) {
  ui::Printer& p = ui::app().printer();
  const double scale =
      std::min({1.0, p.scaleWidth() / f.clientWidth(), p.scaleHeight() / f.clientHeight()});
  WindowImage image(p, scale);
  // Picture boxes first, so that the controls lying on them print over them.
  for (const ui::Control* c : f.controls())
    if (c->kind() == ui::ControlKind::PictureBox && c->effectivelyVisible()) image.control(*c);
  for (const ui::Control* c : f.controls())
    if (c->kind() != ui::ControlKind::PictureBox && c->effectivelyVisible()) image.control(*c);
  p.EndDoc();
}

// ---- the sample page ----------------------------------------------------------------------

void PrintBoxedText(ui::Printer& p, const std::string& text, bool shaded) {
  const double x0 = p.currentX(), y0 = p.currentY();
  const double tw = p.TextWidth(text), th = p.TextHeight(text);
  const double x1 = whole(x0), y1 = whole(y0);
  const double x2 = whole(x0 + tw + 200), y2 = whole(y0 + th + 200);
  p.setCurrentX(whole(x0 + 100));
  p.setCurrentY(whole(y0 + 100));
  p.Print(text, true);
  p.Box(x1, y1, x2, y2);
  if (shaded)
    for (double y = y1; y <= y2; y += 50)
      for (double x = x1; x <= x2; x += 50) p.PSet(x, y);
  p.setCurrentX(p.scaleLeft());
  p.setCurrentY(y2 + 100);
}

void PrintCrossedOutText(ui::Printer& p, const std::string& text) {
  const double x0 = p.currentX(), y0 = p.currentY();
  const double tw = p.TextWidth(text), th = p.TextHeight(text);
  const double y = whole(y0 + th / 2), x1 = whole(x0), x2 = whole(x0 + tw);
  p.Print(text, true);
  p.Line(x1, y, x2, y);
  p.setCurrentX(p.scaleLeft());
  p.setCurrentY(p.currentY() + 100);
}

void PrintCircledText(ui::Printer& p, const std::string& text) {
  const double x0 = p.currentX(), y0 = p.currentY();
  const double tw = p.TextWidth(text);
  const double r = whole(tw / 2 + 100);
  const double cx = whole(x0 + r), cy = whole(y0 + r);
  p.setCurrentX(whole(x0 + 100));
  p.setCurrentY(whole(y0 + r));
  p.Print(text, true);
  p.Circle(cx, cy, r);
  p.setCurrentX(p.scaleLeft());
  p.setCurrentY(cy + r + 100);
}

void printSampleDocument() {
  ui::app().setMousePointer(ui::vbHourglass);
  ui::forms().show("frmPrinting", ui::vbModeless);
  if (ui::Form* progress = ui::forms().loadedForm("frmPrinting")) progress->Refresh();
  ui::Printer& p = ui::app().printer();
  // A sample that fails ends there; the page goes on with the next one.
  auto sample = [](const auto& print) {
    try {
      print();
    } catch (const runtime::Error&) {
    }
  };
  sample([&] { PrintBoxedText(p, "This text is in a box", false); });
  sample([&] { PrintBoxedText(p, "This text is in a shaded box", true); });
  sample([&] { PrintCrossedOutText(p, "This test is crossed out"); });
  sample([&] { PrintCircledText(p, "This text is in a circle"); });
  p.EndDoc();
  ui::MsgBox("Done Printing!", ui::vbInformation, "Printer Project");
  ui::forms().unload("frmPrinting");
  ui::app().setMousePointer(ui::vbDefault);
}

void showPrintSetup() {
  if (ui::app().backend().installedPrinters().empty()) {
    ui::MsgBox("No printer is installed.", ui::vbInformation);
    return;
  }
  ui::forms().show("frmPrintSetup", ui::vbModal);
}

// ---- the progress window ------------------------------------------------------------------

frmPrinting::frmPrinting()
    : ui::Form("frmPrinting"),
      lblPrinting(*this, "lblPrinting", {240, 240, 3855, 255}, "Printing Document on"),
      lblPrinterAndPort(*this, "lblPrinterAndPort", {240, 600, 3855, 495}),
      cmdCancel(*this, "cmdCancel", {1560, 1320, 1215, 375}, "Cancel") {
  setCaption("Printing............");
  setClientSize(4335, 1935);
  setBorderStyle(ui::BorderStyle::FixedDialog);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  lblPrinting.setAlignment(2);
  lblPrinterAndPort.setAlignment(2);
  lblPrinterAndPort.setWordWrap(true);
  cmdCancel.setCancel(true);
  cmdCancel.Click = [this] {
    ui::app().printer().KillDoc();
    Unload();
  };
}

void frmPrinting::Form_Load() {
  Refresh();
  lblPrinterAndPort.setCaption(printerAndPort(ui::app().printer()));
}

// ---- the set-up window --------------------------------------------------------------------

frmPrintSetup::frmPrintSetup()
    : ui::Form("frmPrintSetup"),
      lblPrinter(*this, "lblPrinter", {120, 180, 735, 255}, "&Printer:"),
      cboPrinter(*this, "cboPrinter", {960, 120, 4455, 315}),
      fraOrientation(*this, "fraOrientation", {120, 600, 1575, 735}),
      fraQuality(*this, "fraQuality", {1800, 600, 3615, 735}),
      optOrientation(*this, "optOrientation"),
      optPrintQuality(*this, "optPrintQuality"),
      fraPaper(*this, "fraPaper", {120, 1440, 3735, 1095}, "Paper"),
      lblSize(*this, "lblSize", {120, 300, 735, 255}, "Si&ze:", &fraPaper),
      lblSource(*this, "lblSource", {120, 660, 735, 255}, "&Source:", &fraPaper),
      cboSize(*this, "cboSize", {960, 240, 2655, 315}, "Combo1", &fraPaper),
      cboSource(*this, "cboSource", {960, 600, 2655, 315}, "Combo1", &fraPaper),
      cmdOK(*this, "cmdOK", {4080, 1500, 1335, 375}, "OK"),
      cmdCancel(*this, "cmdCancel", {4080, 2040, 1335, 375}, "Cancel") {
  setCaption("Print Setup");
  setClientSize(5535, 2655);
  setBorderStyle(ui::BorderStyle::FixedDialog);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  for (ui::Frame* fr : {&fraOrientation, &fraQuality}) fr->setBorderStyle(0);
  cboPrinter.setStyle(2);
  optOrientation.add(0, ui::Place{0, 60, 1455, 255}, "Potrait", &fraOrientation);
  optOrientation.add(1, ui::Place{0, 420, 1455, 255}, "&Landscape", &fraOrientation);
  optPrintQuality.add(0, ui::Place{0, 60, 1695, 255}, "optPrintQuality", &fraQuality);
  optPrintQuality.add(1, ui::Place{0, 420, 1695, 255}, "L&ow Resolution", &fraQuality);
  optPrintQuality.add(2, ui::Place{1800, 60, 1815, 255}, "&Medium Resolution", &fraQuality);
  optPrintQuality.add(3, ui::Place{1800, 420, 1815, 255}, "&High Resolution", &fraQuality);
  cmdOK.setDefault(true);
  cmdCancel.setCancel(true);
  cboPrinter.Click = [this] { cboPrinter_Click(); };
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdCancel.Click = [this] { Unload(); };
}

void frmPrintSetup::Form_Load() {
  ui::app().setMousePointer(ui::vbHourglass);
  const ui::Printer& p = ui::app().printer();
  for (const ui::InstalledPrinter& installed : ui::app().backend().installedPrinters())
    cboPrinter.AddItem(installed.deviceName + " on " + installed.port);
  for (int i = 0; i < cboPrinter.ListCount(); ++i)
    if (cboPrinter.List(i).rfind(p.DeviceName, 0) == 0) {
      cboPrinter.setListIndex(i);
      break;
    }
  for (const char* size : {"8.5 x 11 in.", "8.5 x 14 in.", "7.5 x 10.6 in."})
    cboSize.AddItem(size);
  for (const char* source :
       {"Upper Tray", "Envelope Manual Feed", "Manual Feed", "Lower Tray", "Envelope"})
    cboSource.AddItem(source);
  ShowPrinterSettings();
  ui::app().setMousePointer(ui::vbDefault);
}

void frmPrintSetup::ShowPrinterSettings() {
  const ui::Printer& p = ui::app().printer();
  optOrientation(p.Orientation == 1 ? 0 : 1).setValue(true);
  const int sizeEntry = p.PaperSize == 1 ? 0 : p.PaperSize == 5 ? 1 : p.PaperSize == 7 ? 2 : -1;
  if (sizeEntry >= 0) cboSize.setListIndex(sizeEntry);
  const int q = p.PrintQuality;
  const int quality = (q == -1 || q == 75)    ? 0
                      : q == -2               ? 1
                      : (q == -3 || q == 150) ? 2
                      : (q == -4 || q == 300) ? 3
                                              : -1;
  if (quality >= 0) optPrintQuality(quality).setValue(true);
  const int bins[] = {1, 6, 4, 2, 5};
  for (int i = 0; i < 5; ++i)
    if (p.PaperBin == bins[i]) cboSource.setListIndex(i);
}

void frmPrintSetup::cboPrinter_Click() {
  const std::string prefix = runtime::Left(cboPrinter.List(cboPrinter.listIndex()), 5);
  ui::Printer& p = ui::app().printer();
  for (const ui::InstalledPrinter& installed : ui::app().backend().installedPrinters())
    if (installed.deviceName.rfind(prefix, 0) == 0) {
      p.DeviceName = installed.deviceName;
      p.Port = installed.port;
      break;
    }
  ShowPrinterSettings();
}

void frmPrintSetup::cmdOK_Click() {
  ui::app().setMousePointer(ui::vbHourglass);
  ui::Printer& p = ui::app().printer();
  p.Orientation = optOrientation(0).value() ? 1 : 2;
  const int sizes[] = {1, 5, 7};
  if (cboSize.listIndex() >= 0 && cboSize.listIndex() <= 2) p.PaperSize = sizes[cboSize.listIndex()];
  for (int i = 0; i < 4; ++i)
    if (optPrintQuality(i).value()) p.PrintQuality = -1 - i;
  ui::app().setMousePointer(ui::vbDefault);
  Unload();
}

}  // namespace kvt::sketch
