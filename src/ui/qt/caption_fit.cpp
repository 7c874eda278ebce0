#include "ui/qt/caption_fit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

#include "ui/qt/internal.h"

namespace ui::qt {

namespace {

constexpr int kButtonEdge = 2;  // pixels of a button's raised edge

QRect boxOf(const ControlState& s) {
  int l = px(s.rect.left), t = px(s.rect.top);
  return QRect(0, 0, std::max(0, px(s.rect.left + s.rect.width) - l),
               std::max(0, px(s.rect.top + s.rect.height) - t));
}

std::string describe(QSize needs, QSize has) {
  return "needs " + std::to_string(needs.width()) + " x " + std::to_string(needs.height()) +
         " px, has " + std::to_string(has.width()) + " x " + std::to_string(has.height());
}

// Text wrapped at word breaks within the width of `area`, as the backend paints labels and
// buttons, must stay within the area's width and within `height`.
std::string wrappedOverflow(const QFontMetrics& fm, const QString& text, QRect area, int height) {
  QRect r = fm.boundingRect(QRect(0, 0, std::max(1, area.width()), 100000),
                            Qt::TextWordWrap | Qt::TextShowMnemonic, text);
  // The last line's box ends a pixel under its lowest descender, so one pixel short still
  // shows every stroke.
  if (r.width() <= area.width() && r.height() <= height + 1) return {};
  return describe(r.size(), QSize(area.width(), height));
}

}  // namespace

std::string captionOverflow(const Control& c) {
  const ControlState& s = c.state();
  if (s.text.empty()) return {};
  QFontMetrics fm(qfont(s.font));
  QString text = toQtLines(s.text);
  QRect box = boxOf(s);
  QStyle* style = QApplication::style();
  switch (c.kind()) {
    case ControlKind::Label: {
      if (s.autoSize) return {};  // it grows to its caption
      if (s.borderStyle == 1) box.adjust(1, 1, -1, -1);
      return wrappedOverflow(fm, text, box, box.height());
    }
    case ControlKind::CommandButton: {
      QStyleOptionButton opt;
      opt.rect = box;
      opt.fontMetrics = fm;
      // The caption wraps within the style's contents width; centred in the height, it may
      // reach into the padding but not under the button's edge.
      return wrappedOverflow(fm, text, style->subElementRect(QStyle::SE_PushButtonContents, &opt),
                             box.height() - 2 * kButtonEdge);
    }
    case ControlKind::OptionButton:
    case ControlKind::CheckBox: {
      QStyleOptionButton opt;
      opt.rect = box;
      opt.fontMetrics = fm;
      opt.text = withoutMnemonic(text);
      QRect area = style->subElementRect(c.kind() == ControlKind::OptionButton
                                             ? QStyle::SE_RadioButtonContents
                                             : QStyle::SE_CheckBoxContents,
                                         &opt);
      // Their caption stands on one line, centred in the height.
      QSize needs(fm.horizontalAdvance(withoutMnemonic(text)), fm.height());
      if (needs.width() <= area.width() && needs.height() <= box.height()) return {};
      return describe(needs, QSize(area.width(), box.height()));
    }
    default:
      return {};
  }
}

}  // namespace ui::qt
