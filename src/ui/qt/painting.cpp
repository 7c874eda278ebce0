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
void setDrawMode(QPainter& p, int mode, bool rasterOps) {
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
  p.setCompositionMode(m);
}

QBrush fillOf(const DrawOp& op) {
  Qt::BrushStyle style = brushOfFillStyle(op.fillStyle);
  if (style == Qt::NoBrush) return Qt::NoBrush;
  return QBrush(rgb(op.fillColor), style);
}

QStringList linesOf(const std::string& text) {
  return toQtLines(text).split('\n');
}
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
  auto X = [k](double t) { return static_cast<int>(std::lround(t * k)); };
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  for (const DrawOp& op : ops) {
    setDrawMode(p, op.drawMode, scale.rasterOps);
    if (op.drawMode == 11) continue;  // Nop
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
  p.restore();
}

}  // namespace ui::qt
