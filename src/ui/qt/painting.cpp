// Paints a display list the way the platform's graphics methods draw: aliased, in whole pixels,
// pens of DrawWidth pixels, hatched fills and raster-operation pens.
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/qt/internal.h"

namespace ui::qt {

namespace {
constexpr double kPi = 3.14159265358979323846;

QColor rgb(Color c) {
  return QColor(redOf(c), greenOf(c), blueOf(c));
}

// The pen of a graphics call. Wide pens are solid, as the platform draws them.
QPen penOf(const DrawOp& op) {
  QPen pen(rgb(op.color));
  if (op.drawWidth > 1) {
    pen.setWidth(op.drawWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  } else {
    pen.setWidth(0);
    pen.setStyle(penOfStyle(op.drawStyle));
  }
  if (op.drawStyle == 5) pen.setStyle(Qt::NoPen);  // transparent
  return pen;
}

// DrawMode: the raster operation between pen and screen.
QPainter::CompositionMode compositionOf(int mode, bool rasterOps) {
  QPainter::CompositionMode m = QPainter::CompositionMode_SourceOver;
  if (rasterOps) {
    switch (mode) {
      case 6:
        m = QPainter::RasterOp_NotDestination;
        break;
      case 7:
        m = QPainter::RasterOp_SourceXorDestination;
        break;
      case 9:
        m = QPainter::RasterOp_SourceAndDestination;
        break;
      case 10:
        m = QPainter::RasterOp_NotSourceXorDestination;
        break;
      case 15:
        m = QPainter::RasterOp_SourceOrDestination;
        break;
      case 4:
        m = QPainter::RasterOp_NotSource;
        break;
      default:
        break;
    }
  }
  return m;
}

void setDrawMode(QPainter& p, int mode, bool rasterOps) {
  p.setCompositionMode(compositionOf(mode, rasterOps));
}

QBrush fillOf(const DrawOp& op) {
  Qt::BrushStyle style = brushOfFillStyle(op.fillStyle);
  if (style == Qt::NoBrush) return Qt::NoBrush;
  return QBrush(rgb(op.fillColor), style);
}

// To the nearest pixel, halves away from zero, as std::lround, without a call for each end of
// each line: a diagram has hundreds of thousands of them.
int toPixel(double v) {
  if (!(std::abs(v) < 2147483647.0)) return static_cast<int>(std::lround(v));
  const long whole = static_cast<long>(v);  // towards zero, exactly
  const double rest = v - static_cast<double>(whole);
  return static_cast<int>(rest >= 0.5 ? whole + 1 : rest <= -0.5 ? whole - 1 : whole);
}

QStringList linesOf(const std::string& text) {
  return toQtLines(text).split('\n');
}

// Lines and points of one thin solid pen, in one colour and one raster operation, gathered so
// that Qt is asked once for a run of them: set pen by pen and drawn one by one, a diagram of
// hundreds of thousands of short lines spends most of its painting on the pen. In a run every
// operation has the same source, so that the order within it changes no pixel, whatever the
// operation; and Qt draws each line of a thin pen on its own, as it would were it alone.
// Painted over the screen (not combined with it), a line or point drawn again at once adds
// nothing and is left out: lines shorter than a pixel fall on one pixel many times in a row.
class ThinRun {
 public:
  ThinRun(QPainter& p, bool rasterOps) : p_(p), rasterOps_(rasterOps) {}

  // A line or point of one pixel's width drawn solid (a point has no style).
  static bool takes(const DrawOp& op) {
    if (op.drawWidth > 1) return false;
    return op.kind == DrawOp::Kind::Point || (op.kind == DrawOp::Kind::Line && op.drawStyle == 0);
  }
  void add(const DrawOp& op, QPoint a, QPoint b) {
    if (op.color != color_ || op.drawMode != mode_) {
      flush();
      color_ = op.color;
      mode_ = op.drawMode;
      over_ = compositionOf(mode_, rasterOps_) == QPainter::CompositionMode_SourceOver;
    }
    if (a == b) {
      if (!over_ || points_.empty() || points_.back() != a) points_.push_back(a);
    } else {
      const QLine line(a, b);
      if (!over_ || lines_.empty() || lines_.back() != line) lines_.push_back(line);
    }
  }
  void flush() {
    if (lines_.empty() && points_.empty()) return;
    setDrawMode(p_, mode_, rasterOps_);
    p_.setPen(QPen(rgb(color_), 0));
    p_.setBrush(Qt::NoBrush);
    if (!lines_.empty()) p_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
    if (!points_.empty()) p_.drawPoints(points_.data(), static_cast<int>(points_.size()));
    lines_.clear();
    points_.clear();
  }

 private:
  QPainter& p_;
  bool rasterOps_;
  Color color_ = 0;
  int mode_ = 13;
  bool over_ = true;
  std::vector<QLine> lines_;
  std::vector<QPoint> points_;
};
}  // namespace

Qt::BrushStyle brushOfFillStyle(int fillStyle) {
  switch (fillStyle) {
    case 0:
      return Qt::SolidPattern;
    case 2:
      return Qt::HorPattern;
    case 3:
      return Qt::VerPattern;
    case 4:
      return Qt::BDiagPattern;  // upward diagonal
    case 5:
      return Qt::FDiagPattern;  // downward diagonal
    case 6:
      return Qt::CrossPattern;
    case 7:
      return Qt::DiagCrossPattern;
    default:
      return Qt::NoBrush;
  }
}

Qt::PenStyle penOfStyle(int style) {
  switch (style) {
    case 1:
      return Qt::DashLine;
    case 2:
      return Qt::DotLine;
    case 3:
      return Qt::DashDotLine;
    case 4:
      return Qt::DashDotDotLine;
    case 5:
      return Qt::NoPen;
    default:
      return Qt::SolidLine;
  }
}

void paintDisplayList(QPainter& p, const std::vector<DrawOp>& ops, const PaintScale& scale,
                      Color backColor) {
  const double k = scale.pixelsPerTwip;
  auto X = [k](double t) { return toPixel(t * k); };
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  ThinRun thin(p, scale.rasterOps);
  for (const DrawOp& op : ops) {
    if (op.drawMode == 11) continue;  // Nop
    if (ThinRun::takes(op)) {
      const QPoint a(X(op.x1), X(op.y1));
      thin.add(op, a, op.kind == DrawOp::Kind::Point ? a : QPoint(X(op.x2), X(op.y2)));
      continue;
    }
    thin.flush();
    setDrawMode(p, op.drawMode, scale.rasterOps);
    switch (op.kind) {
      case DrawOp::Kind::Line: {
        p.setPen(penOf(op));
        p.setBrush(Qt::NoBrush);
        QPoint a(X(op.x1), X(op.y1)), b(X(op.x2), X(op.y2));
        if (a == b)
          p.drawPoint(a);
        else
          p.drawLine(a, b);
        break;
      }
      case DrawOp::Kind::Box: {
        int l = X(std::min(op.x1, op.x2)), t = X(std::min(op.y1, op.y2));
        int r = X(std::max(op.x1, op.x2)), b = X(std::max(op.y1, op.y2));
        if (op.filled) {
          p.fillRect(QRect(QPoint(l, t), QPoint(r, b)), rgb(op.color));
          break;
        }
        QBrush fill = fillOf(op);
        if (fill.style() != Qt::NoBrush) p.fillRect(QRect(QPoint(l, t), QPoint(r, b)), fill);
        p.setPen(penOf(op));
        p.setBrush(Qt::NoBrush);
        p.drawRect(l, t, r - l, b - t);
        break;
      }
      case DrawOp::Kind::Circle: {
        double cx = op.x1 * k, cy = op.y1 * k, r = op.radius() * k;
        double rx = r, ry = r * op.aspect();
        if (op.aspect() > 1) {  // the radius is the longer, vertical axis
          ry = r;
          rx = r / op.aspect();
        }
        QRectF box(cx - rx, cy - ry, 2 * rx, 2 * ry);
        p.setPen(penOf(op));
        if (!op.arc()) {
          p.setBrush(fillOf(op));
          p.drawEllipse(box);
          break;
        }
        double s = std::abs(op.start()), e = std::abs(op.end());
        double span = e - s;
        if (span <= 0) span += 2 * kPi;
        int a16 = static_cast<int>(std::lround(s * 180 / kPi * 16));
        int s16 = static_cast<int>(std::lround(span * 180 / kPi * 16));
        bool toStart = op.start() < 0, toEnd = op.end() < 0;
        if (toStart && toEnd) {
          p.setBrush(fillOf(op));
          p.drawPie(box, a16, s16);
          break;
        }
        p.setBrush(Qt::NoBrush);
        p.drawArc(box, a16, s16);
        // A negative angle draws the radius to that end too (y grows downwards here).
        auto end = [&](double a) { return QPointF(cx + rx * std::cos(a), cy - ry * std::sin(a)); };
        if (toStart) p.drawLine(QPointF(cx, cy), end(s));
        if (toEnd) p.drawLine(QPointF(cx, cy), end(e));
        break;
      }
      case DrawOp::Kind::Point: {
        int w = std::max<int>(1, op.drawWidth);
        QPoint at(X(op.x1), X(op.y1));
        if (w == 1) {
          p.setPen(QPen(rgb(op.color), 0));
          p.drawPoint(at);
        } else {
          p.fillRect(QRect(at.x() - w / 2, at.y() - w / 2, w, w), rgb(op.color));
        }
        break;
      }
      case DrawOp::Kind::Text: {
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        QFont font = qfont(op.font(), scale.fontDpi);
        p.setFont(font);
        QFontMetricsF fm(font, p.device());
        int x = X(op.x1), y = X(op.y1);
        if (!op.fontTransparent())
          p.fillRect(QRect(QPoint(x, y), QPoint(X(op.x2) - 1, X(op.y2) - 1)), rgb(backColor));
        p.setPen(rgb(op.color));
        double line = 0;
        for (const QString& text : linesOf(op.text())) {
          p.drawText(QPointF(x, y + line + fm.ascent()), text);
          line += fm.height();
        }
        break;
      }
      case DrawOp::Kind::Picture: {
        QImage img = imageOf(op.picture());
        if (img.isNull()) break;
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawImage(QRect(QPoint(X(op.x1), X(op.y1)), QPoint(X(op.x2) - 1, X(op.y2) - 1)), img);
        break;
      }
    }
  }
  thin.flush();
  p.restore();
}

}  // namespace ui::qt
