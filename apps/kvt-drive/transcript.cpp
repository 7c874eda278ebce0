#include "transcript.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "runtime/text.h"
#include "ui/application.h"
#include "ui/common_controls.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/richtext.h"

namespace kvt::drive {

std::string quoted(const std::string& text) {
  std::vector<std::string> parts;
  std::string run;
  bool inRun = false;
  auto closeRun = [&] {
    if (inRun) parts.push_back("\"" + run + "\"");
    run.clear();
    inRun = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != 0x7F) {
      inRun = true;
      run += c == '"' ? std::string("\"\"") : std::string(1, static_cast<char>(c));
      continue;
    }
    closeRun();
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      parts.push_back("vbCrLf");
      ++i;
    } else if (c == '\r') {
      parts.push_back("vbCr");
    } else if (c == '\n') {
      parts.push_back("vbLf");
    } else if (c == '\t') {
      parts.push_back("vbTab");
    } else {
      parts.push_back("Chr(" + std::to_string(c) + ")");
    }
  }
  closeRun();
  if (parts.empty()) return "\"\"";
  std::string r = parts[0];
  for (size_t i = 1; i < parts.size(); ++i) r += " & " + parts[i];
  return r;
}

std::string number(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity");
  double r = std::round(v * 10000.0) / 10000.0;
  if (r == 0) r = 0;  // no "-0"
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", r);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string colour(ui::Color c) {
  if (ui::isSystemColor(c)) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "&H%08X&", static_cast<unsigned>(c));
    return buf;
  }
  return "RGB(" + std::to_string(ui::redOf(c)) + "," + std::to_string(ui::greenOf(c)) + "," +
         std::to_string(ui::blueOf(c)) + ")";
}

std::string boolean(bool b) {
  return b ? "True" : "False";
}

namespace {

// Where a primitive lies: twips of the client area turned into the scale of a surface.
struct Scale {
  const ui::Surface* surface = nullptr;
  double x(double tx) const { return surface ? surface->fromTwipsX(tx) : tx; }
  double y(double ty) const { return surface ? surface->fromTwipsY(ty) : ty; }
  double length(double t) const { return surface ? std::abs(x(t) - x(0)) : t; }
};

std::string point(const Scale& s, double x, double y) {
  return "(" + number(s.x(x)) + "," + number(s.y(y)) + ")";
}

// What a primitive carries besides its place, written only where it differs from the plain pen.
std::string pen(const ui::DrawOp& op) {
  std::string r = " " + colour(op.color) + " width " + std::to_string(op.drawWidth);
  if (op.drawStyle != 0) r += " style " + std::to_string(op.drawStyle);
  if (op.drawMode != 13) r += " mode " + std::to_string(op.drawMode);
  return r;
}

std::string fill(const ui::DrawOp& op) {
  if (op.fillStyle == 1) return {};
  return " fill " + colour(op.fillColor) +
         (op.fillStyle == 0 ? std::string() : " fillstyle " + std::to_string(op.fillStyle));
}

std::string item(const ui::DrawOp& op, const Scale& s) {
  using K = ui::DrawOp::Kind;
  switch (op.kind) {
    case K::Line:
      return "line " + point(s, op.x1, op.y1) + "-" + point(s, op.x2, op.y2) + pen(op);
    case K::Box:
      return "box " + point(s, op.x1, op.y1) + "-" + point(s, op.x2, op.y2) + pen(op) +
             (op.filled ? " filled" : fill(op));
    case K::Circle: {
      std::string r = (op.arc() ? "arc " : "circle ") + point(s, op.x1, op.y1) + " radius " +
                      number(s.length(op.radius()));
      if (op.arc()) r += " from " + number(op.start()) + " to " + number(op.end());
      if (op.aspect() != 1) r += " aspect " + number(op.aspect());
      return r + pen(op) + fill(op);
    }
    case K::Point:
      return "point " + point(s, op.x1, op.y1) + pen(op);
    case K::Text:
      return "text " + point(s, op.x1, op.y1) + " " + colour(op.color) + " " +
             drive::quoted(op.text());
    case K::Picture:
      return "picture " + point(s, op.x1, op.y1) + "-" + point(s, op.x2, op.y2);
  }
  return "?";
}

std::string lower(const std::string& s) {
  return runtime::LCase(s);
}

}  // namespace

std::string drawItem(const ui::DrawOp& op, const ui::Surface& surface) {
  return item(op, Scale{&surface});
}

std::string drawItem(const ui::DrawOp& op) {
  return item(op, Scale{});
}

namespace {

Value text(std::string t) {
  return Value{std::move(t), true};
}
Value plain(std::string t) {
  return Value{std::move(t), false};
}
Value num(double v) {
  return plain(number(v));
}

bool hasCaption(ui::ControlKind k) {
  using K = ui::ControlKind;
  return k == K::Label || k == K::CommandButton || k == K::OptionButton || k == K::CheckBox ||
         k == K::Frame || k == K::Menu;
}

bool hasText(ui::ControlKind k) {
  using K = ui::ControlKind;
  return k == K::TextBox || k == K::ComboBox || k == K::ListBox || k == K::RichTextBox;
}

std::optional<Value> surfaceProperty(const ui::Surface& s, const std::string& p) {
  if (p == "scaleleft") return num(s.scaleLeft());
  if (p == "scaletop") return num(s.scaleTop());
  if (p == "scalewidth") return num(s.scaleWidth());
  if (p == "scaleheight") return num(s.scaleHeight());
  if (p == "currentx") return num(s.currentX());
  if (p == "currenty") return num(s.currentY());
  if (p == "drawwidth") return num(s.drawWidth());
  if (p == "autoredraw") return plain(boolean(s.autoRedraw()));
  return std::nullopt;
}

}  // namespace

std::optional<Value> controlProperty(ui::Control& c, const std::string& property,
                                     std::optional<int> index) {
  using K = ui::ControlKind;
  const std::string p = lower(property);
  const ui::ControlState& st = c.state();
  const K k = c.kind();
  // Only List and ItemData take an index.
  if (index && p != "list" && p != "itemdata") return std::nullopt;

  if (p == "enabled") return plain(boolean(c.enabled()));
  if (p == "visible") return plain(boolean(c.visible()));
  if (p == "left") return num(c.left());
  if (p == "top") return num(c.top());
  if (p == "width") return num(c.width());
  if (p == "height") return num(c.height());
  if (p == "forecolor") return plain(colour(c.foreColor()));
  if (p == "backcolor") return plain(colour(c.backColor()));
  if (p == "tag") return text(c.tag());
  if (p == "tooltiptext") return text(c.toolTipText());
  if (p == "tabindex") return num(c.tabIndex());
  if (p == "fontname") return text(c.font().name);
  if (p == "fontsize") return num(c.font().size);
  if (p == "fontbold") return plain(boolean(c.font().bold));

  if (p == "caption" && hasCaption(k)) return text(st.text);
  if (p == "text" && hasText(k))
    return text(k == K::ListBox ? static_cast<ui::ListBox&>(c).text() : st.text);

  if (p == "value") {
    switch (k) {
      case K::OptionButton:
        return plain(boolean(static_cast<ui::OptionButton&>(c).value()));
      case K::CommandButton:
        return plain(boolean(false));
      case K::CheckBox:
      case K::HScrollBar:
      case K::VScrollBar:
      case K::Slider:
        return num(st.value);
      case K::ProgressBar:
        return num(static_cast<ui::ProgressBar&>(c).value());
      default:
        return std::nullopt;
    }
  }

  if (k == K::ComboBox || k == K::ListBox) {
    auto& l = static_cast<ui::ListControl&>(c);
    if (p == "listcount") return num(l.ListCount());
    if (p == "listindex") return num(l.listIndex());
    if (p == "list" && index) return text(l.List(*index));
    if (p == "itemdata" && index) return num(static_cast<double>(l.ItemData(*index)));
  }
  if (k == K::TextBox || k == K::ComboBox || k == K::RichTextBox) {
    if (p == "selstart") return num(st.selStart);
    if (p == "sellength") return num(st.selLength);
    if (p == "locked") return plain(boolean(st.locked));
  }
  if (k == K::TextBox && p == "seltext") return text(static_cast<ui::TextBox&>(c).selText());
  if (k == K::Menu && p == "checked") return plain(boolean(static_cast<ui::Menu&>(c).checked()));
  if (k == K::Timer && p == "interval") return num(st.interval);
  if ((k == K::HScrollBar || k == K::VScrollBar || k == K::Slider) && (p == "min" || p == "max"))
    return num(p == "min" ? st.min : st.max);
  if (k == K::TabStrip && p == "selecteditem")
    return text(static_cast<ui::TabStrip&>(c).selectedCaption());
  if (k == K::Line) {
    auto& l = static_cast<ui::Line&>(c);
    if (p == "x1") return num(l.X1());
    if (p == "y1") return num(l.Y1());
    if (p == "x2") return num(l.X2());
    if (p == "y2") return num(l.Y2());
  }
  if ((k == K::Line || k == K::Shape) && p == "bordercolor") return plain(colour(st.borderColor));
  if (k == K::Shape && p == "fillcolor") return plain(colour(st.fillColor));
  if (k == K::StatusBar && p == "simpletext")
    return text(static_cast<ui::StatusBar&>(c).simpleText);
  if (k == K::PictureBox) return surfaceProperty(static_cast<ui::PictureBox&>(c), p);
  return std::nullopt;
}

std::optional<Value> formProperty(ui::Form& f, const std::string& property) {
  const std::string p = lower(property);
  if (p == "caption") return text(f.caption());
  if (p == "visible") return plain(boolean(f.visible()));
  if (p == "enabled") return plain(boolean(f.enabled()));
  if (p == "left") return num(f.left());
  if (p == "top") return num(f.top());
  if (p == "width") return num(f.width());
  if (p == "height") return num(f.height());
  if (p == "forecolor") return plain(colour(f.foreColor()));
  if (p == "backcolor") return plain(colour(f.backColor()));
  if (p == "windowstate") return num(static_cast<int>(f.windowState()));
  if (p == "mousepointer") return num(f.mousePointer());
  if (p == "activecontrol")
    return plain(f.activeControl() ? f.activeControl()->fullName() : std::string("Nothing"));
  return surfaceProperty(f, p);
}

std::string assignment(const std::string& name, const Value& v) {
  if (!v.isText) return name + " = " + v.text + "\n";
  if (v.text.find_first_of("\r\n") == std::string::npos)
    return name + " = " + drive::quoted(v.text) + "\n";
  std::vector<std::string> lines;
  std::string cur;
  for (size_t i = 0; i < v.text.size(); ++i) {
    char ch = v.text[i];
    if (ch == '\r' || ch == '\n') {
      lines.push_back(cur);
      cur.clear();
      if (ch == '\r' && i + 1 < v.text.size() && v.text[i + 1] == '\n') ++i;
    } else {
      cur += ch;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  std::ostringstream os;
  os << "--- " << name << " (" << lines.size() << " lines)\n";
  for (const std::string& l : lines) os << l << "\n";
  os << "--- end of text\n";
  return os.str();
}

}  // namespace kvt::drive
