#include <QFontDatabase>
#include <QKeyEvent>
#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <mutex>

#include "runtime/text.h"
#include "ui/qt/internal.h"

namespace ui::qt {

// ---- text ---------------------------------------------------------------------------------

QString toQtLines(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return qs(out);
}

std::string fromQtLines(const QString& text) {
  std::string in = ls(text), out;
  out.reserve(in.size() + in.size() / 16);
  for (char ch : in) {
    if (ch == '\n')
      out += "\r\n";
    else
      out += ch;
  }
  return out;
}

int toQtPos(const std::string& text, int pos) {
  int q = 0;
  int n = std::min(pos, static_cast<int>(text.size()));
  for (int i = 0; i < n; ++i) {
    if (text[i] == '\r' && i + 1 < static_cast<int>(text.size()) && text[i + 1] == '\n') {
      if (i + 1 < n) ++i;  // CR LF counts once
      ++q;
      continue;
    }
    ++q;
  }
  return q;
}

int FromQtPositions::operator()(int qtPos) {
  const int n = static_cast<int>(text_.size());
  for (; at_ < n && qtAt_ < qtPos; ++qtAt_)
    at_ += text_[at_] == '\r' && at_ + 1 < n && text_[at_ + 1] == '\n' ? 2 : 1;
  return at_;
}

int fromQtPos(const std::string& text, int qtPos) {
  return FromQtPositions(text)(qtPos);
}

QString withoutMnemonic(const QString& caption) {
  QString out;
  out.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return out;
}

Qt::Alignment horizontalAlignment(int alignment) {
  switch (alignment) {
    case 1:
      return Qt::AlignRight;
    case 2:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

// ---- colours and fonts --------------------------------------------------------------------

QColor qcolor(Color c) {
  Color r = resolveColor(c);
  return QColor(redOf(r), greenOf(r), blueOf(r));
}

namespace {

// The first family of a list that this machine has.
QString firstInstalled(std::initializer_list<const char*> names, const char* fallback) {
  QStringList have = QFontDatabase::families();
  for (const char* n : names)
    if (have.contains(QString::fromLatin1(n), Qt::CaseInsensitive)) return QString::fromLatin1(n);
  return QString::fromLatin1(fallback);
}

QString familyFor(const std::string& name) {
  static std::mutex lock;
  static std::map<std::string, QString> cache;
  std::lock_guard<std::mutex> guard(lock);
  std::string key = runtime::LCase(name);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  QString family;
  static const char* const sans[] = {
      "ms sans serif", "microsoft sans serif", "tahoma",         "arial",  "verdana", "segoe ui",
      "helvetica",     "ms shell dlg",         "ms shell dlg 2", "system", ""};
  static const char* const mono[] = {"courier new", "courier",        "fixedsys",
                                     "terminal",    "lucida console", "consolas"};
  static const char* const serif[] = {"times new roman", "times", "ms serif", "georgia"};
  if (std::find(std::begin(sans), std::end(sans), key) != std::end(sans))
    family = firstInstalled({"Liberation Sans", "Arimo", "DejaVu Sans", "FreeSans"}, "Sans Serif");
  else if (std::find(std::begin(mono), std::end(mono), key) != std::end(mono))
    family =
        firstInstalled({"Liberation Mono", "Cousine", "DejaVu Sans Mono", "FreeMono"}, "Monospace");
  else if (std::find(std::begin(serif), std::end(serif), key) != std::end(serif))
    family = firstInstalled({"Liberation Serif", "Tinos", "DejaVu Serif", "FreeSerif"}, "Serif");
  else if (QFontDatabase::families().contains(qs(name), Qt::CaseInsensitive))
    family = qs(name);
  else
    family = firstInstalled({"Liberation Sans", "DejaVu Sans"}, "Sans Serif");
  cache[key] = family;
  return family;
}

// MS Sans Serif, the platform's dialog face, is narrower than the Arial-like face it maps to:
// at the same size "Design Slender  Column" is a tenth wider and no longer fits the button the
// layouts give it. Its faces are therefore taken a size smaller, which matches their widths
// (8.25 pt: 10 pixels for the original's 11-pixel cell).
double sizeScaleFor(const std::string& name) {
  static const char* const narrow[] = {"ms sans serif", "microsoft sans serif", "ms shell dlg",
                                       "ms shell dlg 2", "system", ""};
  std::string key = runtime::LCase(name);
  return std::find(std::begin(narrow), std::end(narrow), key) != std::end(narrow) ? 0.91 : 1.0;
}

}  // namespace

QFont qfont(const Font& f, double dpi) {
  QFont q(familyFor(f.name));
  q.setPixelSize(
      std::max(1, static_cast<int>(std::lround(f.size * sizeScaleFor(f.name) * dpi / 72.0))));
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  q.setStrikeOut(f.strikethrough);
  return q;
}

Font fromQFont(const QFont& q) {
  Font f;
  f.name = ls(q.family());
  f.size = q.pointSizeF() > 0 ? q.pointSizeF() : q.pixelSize() * 72.0 / 96.0;
  f.bold = q.bold();
  f.italic = q.italic();
  f.underline = q.underline();
  f.strikethrough = q.strikeOut();
  return f;
}

// ---- keys and mouse -----------------------------------------------------------------------

int keyCodeOf(const QKeyEvent& e) {
  int k = e.key();
  bool keypad = e.modifiers() & Qt::KeypadModifier;
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9)
    return keypad ? 96 + (k - Qt::Key_0) : '0' + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return vbKeyF1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vbKeyReturn;
    case Qt::Key_Escape:
      return vbKeyEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return vbKeyTab;
    case Qt::Key_Backspace:
      return vbKeyBack;
    case Qt::Key_Delete:
      return vbKeyDelete;
    case Qt::Key_Insert:
      return vbKeyInsert;
    case Qt::Key_Left:
      return vbKeyLeft;
    case Qt::Key_Up:
      return vbKeyUp;
    case Qt::Key_Right:
      return vbKeyRight;
    case Qt::Key_Down:
      return vbKeyDown;
    case Qt::Key_Home:
      return vbKeyHome;
    case Qt::Key_End:
      return vbKeyEnd;
    case Qt::Key_PageUp:
      return vbKeyPageUp;
    case Qt::Key_PageDown:
      return vbKeyPageDown;
    case Qt::Key_Shift:
      return vbKeyShift;
    case Qt::Key_Control:
      return vbKeyControl;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
      return vbKeyMenu;
    case Qt::Key_Space:
      return vbKeySpace;
    case Qt::Key_CapsLock:
      return vbKeyCapital;
    case Qt::Key_NumLock:
      return vbKeyNumlock;
    case Qt::Key_ScrollLock:
      return 145;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_Print:
      return 44;
    case Qt::Key_Menu:
      return 93;
    case Qt::Key_Clear:
      return 12;
    case Qt::Key_Asterisk:
      return keypad ? 106 : '8';
    case Qt::Key_Plus:
      return keypad ? 107 : 187;
    case Qt::Key_Minus:
      return keypad ? 109 : 189;
    case Qt::Key_Period:
      return keypad ? 110 : 190;
    case Qt::Key_Slash:
      return keypad ? 111 : 191;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
      return 186;
    case Qt::Key_Equal:
      return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less:
      return 188;
    case Qt::Key_Underscore:
      return 189;
    case Qt::Key_Greater:
      return 190;
    case Qt::Key_Question:
      return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
      return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
      return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
      return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
      return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
      return 222;
    // The shifted digits of a US keyboard are typed with their digit keys.
    case Qt::Key_Exclam:
      return '1';
    case Qt::Key_At:
      return '2';
    case Qt::Key_NumberSign:
      return '3';
    case Qt::Key_Dollar:
      return '4';
    case Qt::Key_Percent:
      return '5';
    case Qt::Key_AsciiCircum:
      return '6';
    case Qt::Key_Ampersand:
      return '7';
    case Qt::Key_ParenLeft:
      return '9';
    case Qt::Key_ParenRight:
      return '0';
    default:
      return 0;
  }
}

char charOf(const QKeyEvent& e) {
  // Alt with a key types nothing (Ctrl with Alt is AltGr, which does).
  if ((e.modifiers() & Qt::AltModifier) && !(e.modifiers() & Qt::ControlModifier)) return 0;
  QString t = e.text();
  if (t.size() != 1) return 0;
  char16_t u = t[0].unicode();
  if (u == 127 || u > 255) return 0;  // Delete types nothing; others are no Latin-1
  return static_cast<char>(u);
}

int shiftOf(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? vbShiftMask : 0) | (m & Qt::ControlModifier ? vbCtrlMask : 0) |
         (m & Qt::AltModifier ? vbAltMask : 0);
}

int buttonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return vbLeftButton;
    case Qt::RightButton:
      return vbRightButton;
    case Qt::MiddleButton:
      return vbMiddleButton;
    default:
      return 0;
  }
}

int buttonsOf(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? vbLeftButton : 0) | (b & Qt::RightButton ? vbRightButton : 0) |
         (b & Qt::MiddleButton ? vbMiddleButton : 0);
}

std::optional<QCursor> cursorOf(int pointer) {
  switch (pointer) {
    case 1:
      return QCursor(Qt::ArrowCursor);
    case 2:
      return QCursor(Qt::CrossCursor);
    case 3:
      return QCursor(Qt::IBeamCursor);
    case 4:
      return QCursor(Qt::ArrowCursor);
    case 5:
    case 15:
      return QCursor(Qt::SizeAllCursor);
    case 6:
      return QCursor(Qt::SizeBDiagCursor);
    case 7:
      return QCursor(Qt::SizeVerCursor);
    case 8:
      return QCursor(Qt::SizeFDiagCursor);
    case 9:
      return QCursor(Qt::SizeHorCursor);
    case 10:
      return QCursor(Qt::UpArrowCursor);
    case 11:
      return QCursor(Qt::WaitCursor);
    case 12:
      return QCursor(Qt::ForbiddenCursor);
    case 13:
      return QCursor(Qt::BusyCursor);
    case 14:
      return QCursor(Qt::WhatsThisCursor);
    default:
      return std::nullopt;
  }
}

// ---- pictures -----------------------------------------------------------------------------

namespace {
struct Decoded {
  std::weak_ptr<const Picture> source;
  QImage image;
};
std::map<const Picture*, Decoded>& pictureCache() {
  static std::map<const Picture*, Decoded> cache;
  return cache;
}
}  // namespace

QImage imageOf(const PicturePtr& p) {
  if (!p || p->empty()) return {};
  auto& cache = pictureCache();
  auto it = cache.find(p.get());
  if (it != cache.end() && it->second.source.lock() == p) return it->second.image;
  // Forget pictures nobody holds any more before adding one.
  for (auto i = cache.begin(); i != cache.end();)
    i = i->second.source.expired() ? cache.erase(i) : std::next(i);
  QImage img;
  const char* format = p->format == "jpeg" ? "JPG"
                       : p->format.empty() ? nullptr
                                           : p->format.c_str();
  auto data = reinterpret_cast<const uchar*>(p->bytes.data());
  auto size = static_cast<int>(p->bytes.size());
  if (!img.loadFromData(data, size, format)) img.loadFromData(data, size);
  cache[p.get()] = Decoded{p, img};
  return img;
}

QPixmap pixmapOf(const PicturePtr& p) {
  QImage img = imageOf(p);
  return img.isNull() ? QPixmap() : QPixmap::fromImage(img);
}

// ---- file dialog filters ------------------------------------------------------------------

QStringList qtNameFilters(const std::string& filter) {
  QStringList parts = qs(filter).split('|');
  if (parts.size() == 1 && !parts[0].isEmpty()) parts << parts[0];  // a bare "*.obj"
  QStringList out;
  static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString desc = parts[i].trimmed();
    QStringList patterns;
    for (QString pat : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      pat = pat.trimmed();
      if (pat == QLatin1String("*.*")) pat = QStringLiteral("*");
      if (!pat.isEmpty()) patterns << pat;
    }
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    desc.remove(trailingPatterns);
    if (desc.isEmpty()) desc = parts[i + 1].trimmed();
    out << desc + QStringLiteral(" (") + patterns.join(' ') + QLatin1Char(')');
  }
  return out;
}

}  // namespace ui::qt
