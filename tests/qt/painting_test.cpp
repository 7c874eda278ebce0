// The display list as the Qt backend paints it: thin lines are painted in runs, so a list must
// give the pixels its operations give painted one at a time, in the order drawn; and a drawing
// reaches the window of the surface it was drawn on, whichever surface was drawn on before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <map>
#include <string>
#include <vector>

#include "qt_fixture.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/qt/internal.h"
#include "ui/qt/qt_backend.h"

namespace {

ui::DrawOp line(double x1, double y1, double x2, double y2, ui::Color color, int mode = 13,
                int width = 1, int style = 0) {
  ui::DrawOp op;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  op.color = color;
  op.drawMode = static_cast<std::int16_t>(mode);
  op.drawWidth = static_cast<std::int16_t>(width);
  op.drawStyle = static_cast<std::int16_t>(style);
  return op;
}

ui::DrawOp point(double x, double y, ui::Color color, int mode = 13) {
  ui::DrawOp op = line(x, y, x, y, color, mode);
  op.kind = ui::DrawOp::Kind::Point;
  return op;
}

ui::DrawOp box(double x1, double y1, double x2, double y2, ui::Color color) {
  ui::DrawOp op = line(x1, y1, x2, y2, color);
  op.kind = ui::DrawOp::Kind::Box;
  op.filled = true;
  return op;
}

// Short lines along a slope, several to a pixel, as a diagram's curve is drawn.
void curve(std::vector<ui::DrawOp>& ops, double x, double y, ui::Color color, int mode = 13) {
  for (int j = 0; j < 60; ++j)
    ops.push_back(line(x + j * 0.5, y - j * 0.3, x + j * 0.5 + 0.5, y - j * 0.3 - 0.3, color, mode));
}

QImage painted(const std::vector<ui::DrawOp>& ops, bool oneByOne) {
  QImage image(120, 80, QImage::Format_RGB32);
  image.fill(QColor(240, 240, 240));
  QPainter p(&image);
  if (oneByOne) {
    for (const ui::DrawOp& op : ops) ui::qt::paintDisplayList(p, {op}, {}, ui::vbButtonFace);
  } else {
    ui::qt::paintDisplayList(p, ops, {}, ui::vbButtonFace);
  }
  return image;
}

TEST(DisplayListPainting, GivesThePixelsOfItsOperationsPaintedOneByOne) {
  const ui::Color red = ui::vbRed, blue = ui::vbBlue, green = 0x00C000, white = ui::vbWhite;
  std::map<std::string, std::vector<ui::DrawOp>> lists;
  {
    // Runs of one pen broken by other colours, a box over them and a curve over the box.
    auto& ops = lists["copy pen"];
    curve(ops, 150, 600, red);
    ops.push_back(line(0, 300, 1500, 300, blue));
    curve(ops, 300, 600, red);
    ops.push_back(box(450, 150, 900, 750, green));
    curve(ops, 600, 600, red);
    ops.push_back(point(615, 300, red));
    ops.push_back(point(615, 300, blue));
    ops.push_back(line(0, 900, 1800, 900, red, 13, 1, 1));  // dashed
    ops.push_back(line(0, 1050, 1800, 1050, red, 13, 3));    // wide
    ops.push_back(line(0, 1080, 1800, 1080, red));
  }
  {
    // Xor: a line, curve or point drawn twice takes itself away; drawn three times it stays.
    auto& ops = lists["xor pen"];
    ops.push_back(box(0, 0, 1800, 600, white));
    curve(ops, 150, 450, red, 7);
    curve(ops, 150, 450, red, 7);
    curve(ops, 600, 450, red, 7);
    for (int i = 0; i < 3; ++i) ops.push_back(line(0, 150, 1800, 150, blue, 7));
    for (int i = 0; i < 2; ++i) ops.push_back(line(0, 300, 1800, 300, blue, 7));
    for (int i = 0; i < 2; ++i) ops.push_back(point(900, 525, blue, 7));
    ops.push_back(point(915, 525, blue, 7));
    ops.push_back(line(0, 150, 1800, 150, blue));  // copy pen between xor runs
    ops.push_back(line(750, 0, 750, 1200, blue, 7));
  }
  {
    // Invert and no-operation pens among copy-pen lines.
    auto& ops = lists["invert and nop"];
    curve(ops, 150, 600, red, 6);
    curve(ops, 150, 600, red, 6);
    ops.push_back(line(0, 450, 1800, 450, green, 11));
    curve(ops, 150, 600, red);
    ops.push_back(line(0, 450, 1800, 450, red, 6));
    ops.push_back(line(0, 450, 1800, 450, blue, 6));
  }
  for (const auto& [name, ops] : lists) {
    const QImage whole = painted(ops, false), single = painted(ops, true);
    EXPECT_EQ(whole, single) << name;
    EXPECT_NE(whole, painted({}, false)) << name << ": nothing was painted";
  }
}

// A form with a picture box, drawn on in turn.
class TwoSurfacesForm : public ui::Form {
 public:
  TwoSurfacesForm() : ui::Form("twosurfacesfrm") {
    setClientSize(4500, 3000);
    setStartUpPosition(ui::StartUpPosition::Manual);
    setAutoRedraw(true);
    Picture1.setAutoRedraw(true);
  }
  ui::PictureBox Picture1{*this, "Picture1", {2400, 300, 1800, 1500}};
};

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

class SurfaceRepaint : public ::testing::Test {
 protected:
  void SetUp() override {
    backend();
    ui::app().reset();
    ui::app().setBackend(&backend());
  }
  void TearDown() override {
    ui::app().reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static void settle() {
    backend().flush();
    QCoreApplication::processEvents();
  }
  static QWidget* canvasOf(const ui::PictureBox& pb) {
    auto* peer = static_cast<ui::qt::ControlPeer*>(pb.peer);
    return peer ? peer->canvas.data() : nullptr;
  }
};

TEST_F(SurfaceRepaint, TheSurfaceDrawnOnIsRepaintedWhicheverWasDrawnOnBefore) {
  ui::forms().add<TwoSurfacesForm>("twosurfacesfrm");
  auto& f = static_cast<TwoSurfacesForm&>(*ui::forms().find("twosurfacesfrm"));
  for (int showing = 0; showing < 2; ++showing) {
    f.Show();
    settle();
    QWidget* client = backend().clientOf(f);
    QWidget* picture = canvasOf(f.Picture1);
    ASSERT_NE(client, nullptr);
    ASSERT_NE(picture, nullptr);
    PaintCounter onForm, onPicture;
    client->installEventFilter(&onForm);
    picture->installEventFilter(&onPicture);
    // The form's repaint covers the picture box too; the picture box's leaves the form alone.
    for (int round = 0; round < 2; ++round) {
      f.Line(0, 0, 1200, 1200 + round);
      settle();
      EXPECT_GE(onForm.paints, 1) << "showing " << showing << ", round " << round;
      onForm.paints = onPicture.paints = 0;
      for (int i = 0; i < 1000; ++i) f.Picture1.Line(i, 0, i, 600 + round);
      settle();
      EXPECT_GE(onPicture.paints, 1) << "showing " << showing << ", round " << round;
      EXPECT_EQ(onForm.paints, 0) << "showing " << showing << ", round " << round;
      onForm.paints = onPicture.paints = 0;
    }
    client->removeEventFilter(&onForm);
    picture->removeEventFilter(&onPicture);
    // Shown again, the form has new windows: drawings reach them, not the ones that went.
    f.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
