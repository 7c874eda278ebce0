#include "ui/surface.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

#include "runtime/error.h"
#include "ui/application.h"

namespace ui {

namespace {

// A line by what decides its pixels: its ends, width and style. A solid line is the same line
// from either end; a patterned one starts its pattern at its first end.
struct LineKey {
  double x1, y1, x2, y2;
  int width, style;
  bool operator==(const LineKey&) const = default;
};

LineKey keyOf(const DrawOp& op) {
  LineKey k{op.x1 + 0.0, op.y1 + 0.0, op.x2 + 0.0, op.y2 + 0.0, op.drawWidth, op.drawStyle};
  if (op.drawStyle == 0 && std::tie(k.x2, k.y2) < std::tie(k.x1, k.y1)) {
    std::swap(k.x1, k.x2);
    std::swap(k.y1, k.y2);
  }
  return k;
}

// The key's bits, mixed so that the low bits of the result (which pick the slot) depend on all
// of them: coordinates in whole twips differ only in the high bits of their doubles.
std::uint64_t hashOf(const LineKey& k) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint64_t bits) {
    h ^= bits;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
  };
  for (double v : {k.x1, k.y1, k.x2, k.y2}) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    mix(bits);
  }
  mix(static_cast<std::uint64_t>(k.width) << 32 | static_cast<std::uint32_t>(k.style));
  h *= 0xc4ceb9fe1a85ec53ull;
  h ^= h >> 33;
  return h == 0 ? 1 : h;  // 0 marks an empty slot
}

bool replaceable(const DrawOp& op) {
  return op.kind == DrawOp::Kind::Line && op.drawMode == 13;
}
// Twips per unit of each ScaleMode.
double twipsPerUnit(int mode) {
  switch (mode) {
    case 1:
      return 1;  // twips
    case 2:
      return 20;  // points
    case 3:
      return kTwipsPerPixel;  // pixels
    case 4:
      return 120;  // characters (horizontal)
    case 5:
      return 1440;  // inches
    case 6:
      return 1440 / 25.4;  // millimetres
    case 7:
      return 1440 / 2.54;  // centimetres
    default:
      return 1;
  }
}
}  // namespace

// Open addressing over flat slots, so that drawing a long list allocates nothing per line. A slot
// holds a key's hash and the serial of the line last drawn with that key (0: none now). Nothing
// is ever taken out: a slot is only pointed at a newer line, and every hit is checked against the
// list, so a stale slot costs a look and no more.
struct LineIndex {
  struct Slot {
    std::uint64_t hash = 0;  // 0: empty
    std::uint64_t serial = 0;
  };
  std::vector<Slot> slots;
  std::size_t used = 0;

  // Makes room for `count` more keys at once, so that no slot moves while a batch is looked up.
  void reserve(std::size_t count) {
    while (2 * (used + count) > slots.size()) grow();
  }

  void prefetch(std::uint64_t hash) const {
    __builtin_prefetch(&slots[hash & (slots.size() - 1)], 1);
  }
  Slot& slotFor(std::uint64_t hash) {
    if (2 * (used + 1) > slots.size()) grow();
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      Slot& s = slots[i];
      if (s.hash == hash) return s;
      if (s.hash == 0) {
        s.hash = hash;
        ++used;
        return s;
      }
    }
  }
  void grow() {
    std::vector<Slot> old(std::max<std::size_t>(1024, 2 * slots.size()));
    old.swap(slots);
    const std::size_t mask = slots.size() - 1;
    for (const Slot& s : old) {
      if (s.hash == 0 || s.serial == 0) continue;  // lines no longer drawn need no slot
      std::size_t i = s.hash & mask;
      while (slots[i].hash != 0) i = (i + 1) & mask;
      slots[i] = s;
    }
    used = static_cast<std::size_t>(
        std::count_if(slots.begin(), slots.end(), [](const Slot& s) { return s.hash != 0; }));
  }
  // Keeps room for a drawing as large as the one cleared, and not much more: a picture that
  // was once large does not make every small redraw after it clear a large table.
  void clear() {
    const std::size_t room = std::max<std::size_t>(1024, std::bit_ceil(4 * used));
    if (slots.size() > room)
      slots.assign(room, Slot{});
    else
      std::fill(slots.begin(), slots.end(), Slot{});
    used = 0;
  }
};

double Surface::unitsPerTwipX() const {
  if (ss_.scaleMode == 0 && ss_.scaleWidth) {
    double w = clientWidthTwips();
    return w == 0 ? 1 : *ss_.scaleWidth / w;
  }
  return 1 / twipsPerUnit(ss_.scaleMode);
}

double Surface::unitsPerTwipY() const {
  if (ss_.scaleMode == 0 && ss_.scaleHeight) {
    double h = clientHeightTwips();
    return h == 0 ? 1 : *ss_.scaleHeight / h;
  }
  // A character cell is 120 twips wide and 240 high.
  return ss_.scaleMode == 4 ? 1.0 / 240 : 1 / twipsPerUnit(ss_.scaleMode);
}

double Surface::toTwipsX(double x) const {
  return (x - ss_.scaleLeft) / unitsPerTwipX();
}
double Surface::toTwipsY(double y) const {
  return (y - ss_.scaleTop) / unitsPerTwipY();
}
double Surface::fromTwipsX(double tx) const {
  return tx * unitsPerTwipX() + ss_.scaleLeft;
}
double Surface::fromTwipsY(double ty) const {
  return ty * unitsPerTwipY() + ss_.scaleTop;
}

double Surface::scaleWidth() const {
  if (ss_.scaleMode == 0 && ss_.scaleWidth) return *ss_.scaleWidth;
  return clientWidthTwips() * unitsPerTwipX();
}
double Surface::scaleHeight() const {
  if (ss_.scaleMode == 0 && ss_.scaleHeight) return *ss_.scaleHeight;
  return clientHeightTwips() * unitsPerTwipY();
}

void Surface::setScaleMode(int m) {
  if (m < 0 || m > 7) runtime::raise(errInvalidPropertyValue, "Invalid property value");
  ss_.scaleMode = m;
  if (m != 0) {
    ss_.scaleLeft = ss_.scaleTop = 0;
    ss_.scaleWidth.reset();
    ss_.scaleHeight.reset();
  }
}

void Surface::Scale(double x1, double y1, double x2, double y2) {
  ss_.scaleMode = 0;
  ss_.scaleLeft = x1;
  ss_.scaleTop = y1;
  ss_.scaleWidth = x2 - x1;
  ss_.scaleHeight = y2 - y1;
}

void Surface::ScaleReset() {
  setScaleMode(1);
}

void Surface::toUserScale() {
  if (ss_.scaleMode == 0) return;
  ss_.scaleWidth = scaleWidth();
  ss_.scaleHeight = scaleHeight();
  ss_.scaleMode = 0;
}

void Surface::setScaleLeft(double v) {
  toUserScale();
  ss_.scaleLeft = v;
}
void Surface::setScaleTop(double v) {
  toUserScale();
  ss_.scaleTop = v;
}
void Surface::setScaleWidth(double v) {
  if (v == 0) runtime::raise(errInvalidPropertyValue, "Invalid property value");
  toUserScale();
  ss_.scaleWidth = v;
}
void Surface::setScaleHeight(double v) {
  if (v == 0) runtime::raise(errInvalidPropertyValue, "Invalid property value");
  toUserScale();
  ss_.scaleHeight = v;
}

double Surface::ScaleX(double v, int from, int to) const {
  double tw = from == 0 ? v / unitsPerTwipX() : v * twipsPerUnit(from);
  return to == 0 ? tw * unitsPerTwipX() : tw / twipsPerUnit(to);
}
double Surface::ScaleY(double v, int from, int to) const {
  double tw = from == 0 ? v / unitsPerTwipY() : v * twipsPerUnit(from);
  return to == 0 ? tw * unitsPerTwipY() : tw / twipsPerUnit(to);
}

void Surface::setDrawWidth(int w) {
  if (w < 1 || w > 32767) runtime::raise(errInvalidPropertyValue, "Invalid property value");
  ss_.drawWidth = w;
}

const DrawExtra& DrawOp::extraOrNone() const {
  static const DrawExtra none;
  return extra ? *extra : none;
}

void Surface::add(DrawOp op) {
  op.drawWidth = static_cast<std::int16_t>(ss_.drawWidth);
  op.drawStyle = static_cast<std::int16_t>(ss_.drawStyle);
  op.drawMode = static_cast<std::int16_t>(ss_.drawMode);
  op.serial = ss_.nextSerial++;
  if (replaceable(op)) {
    const Color background = resolveColor(surfaceBackColor());
    if (!ss_.pending.empty() && background != ss_.pendingBackground) lookUpPending();
    ss_.pendingBackground = background;
    ss_.pending.push_back({hashOf(keyOf(op)), ss_.ops.size(), op.serial});
  }
  ss_.ops.push_back(std::move(op));
  // Looked up in batches that double with the list, so that a line redrawn over and over does
  // not grow the list without end and the batches cost what the lines do; and that are long,
  // so that the index is asked for slots well ahead of the lines looked up.
  if (ss_.pending.size() >= std::max({std::size_t{4096}, ss_.ops.size() / 2,
                                      ss_.lineIndex ? ss_.lineIndex->slots.size() / 4 : 0}))
    lookUpPending();
  if (ss_.erased > 64 && 2 * ss_.erased > ss_.ops.size()) compact();
  surfaceChanged();
}

void Surface::compact() const {
  auto* self = const_cast<Surface*>(this);
  if (!ss_.pending.empty()) self->lookUpPending();
  if (!ss_.erased) return;
  std::erase_if(self->ss_.ops, [](const DrawOp& o) { return o.erased; });
  self->ss_.erased = 0;
}

void Surface::lookUpPending() {
  if (ss_.pending.empty()) return;
  if (!ss_.lineIndex) ss_.lineIndex = std::make_shared<LineIndex>();
  LineIndex& index = *ss_.lineIndex;
  const std::size_t count = ss_.pending.size();
  index.reserve(count);
  const Color background = ss_.pendingBackground;
  // In the order drawn. A line is read only when its slot names an earlier one, so that a
  // drawing of lines all its own reads the table and not the list. The slots a few lines ahead
  // are asked of memory while these are looked up, so that a table larger than the cache is not
  // waited on slot by slot; ordering the lines by slot first would cost more than it saves,
  // since a large drawing touches nearly every part of the table either way.
  const SurfaceState::PendingLine* const lines = ss_.pending.data();
  constexpr std::size_t kAhead = 16;
  for (std::size_t n = 0; n < count; ++n) {
    if (n + kAhead < count) index.prefetch(lines[n + kAhead].hash);
    const SurfaceState::PendingLine& p = lines[n];
    LineIndex::Slot& slot = index.slotFor(p.hash);
    if (slot.serial != 0) {
      DrawOp& op = ss_.ops[p.at];
      const auto before = ss_.ops.begin() + static_cast<std::ptrdiff_t>(p.at);
      auto pos =
          std::lower_bound(ss_.ops.begin(), before, slot.serial,
                           [](const DrawOp& o, std::uint64_t serial) { return o.serial < serial; });
      if (pos != before && pos->serial == slot.serial && replaceable(*pos) && !pos->erased &&
          keyOf(*pos) == keyOf(op)) {
        // The same line again covers every pixel of the earlier one.
        const bool erasedOne = pos->color != background;
        pos->erased = true;
        ++ss_.erased;
        // Drawn in the background over a line of its own ends: both are gone from the picture.
        if (erasedOne && op.color == background) {
          slot.serial = 0;
          op.erased = true;
          ++ss_.erased;
          continue;
        }
      }
    }
    slot.serial = p.serial;
  }
  ss_.pending.clear();
}

void Surface::clearList() {
  ss_.ops.clear();
  ss_.erased = 0;
  ss_.pending.clear();
  // The index starts afresh too, keeping its room for the next drawing. A copy of this state (a
  // form's design) may share it: then this one starts an index of its own.
  if (ss_.lineIndex && ss_.lineIndex.use_count() == 1)
    ss_.lineIndex->clear();
  else
    ss_.lineIndex.reset();
}

void Surface::Line(double x1, double y1, double x2, double y2, std::optional<Color> color) {
  DrawOp op;
  op.kind = DrawOp::Kind::Line;
  op.x1 = toTwipsX(x1);
  op.y1 = toTwipsY(y1);
  op.x2 = toTwipsX(x2);
  op.y2 = toTwipsY(y2);
  op.color = resolveColor(color.value_or(surfaceForeColor()));
  ss_.currentX = x2;
  ss_.currentY = y2;
  add(std::move(op));
}

void Surface::LineTo(double x2, double y2, std::optional<Color> color) {
  Line(ss_.currentX, ss_.currentY, x2, y2, color);
}

void Surface::Box(double x1, double y1, double x2, double y2, std::optional<Color> color,
                  bool fill) {
  DrawOp op;
  op.kind = DrawOp::Kind::Box;
  op.x1 = toTwipsX(x1);
  op.y1 = toTwipsY(y1);
  op.x2 = toTwipsX(x2);
  op.y2 = toTwipsY(y2);
  op.color = resolveColor(color.value_or(surfaceForeColor()));
  op.filled = fill;
  op.fillColor = resolveColor(ss_.fillColor);
  op.fillStyle = static_cast<std::int16_t>(ss_.fillStyle);
  ss_.currentX = x2;
  ss_.currentY = y2;
  add(std::move(op));
}

void Surface::Circle(double x, double y, double radius, std::optional<Color> color,
                     std::optional<double> start, std::optional<double> end,
                     std::optional<double> aspect) {
  constexpr double kTwoPi = 6.283185307179586;
  DrawOp op;
  op.kind = DrawOp::Kind::Circle;
  op.x1 = toTwipsX(x);
  op.y1 = toTwipsY(y);
  auto shape = std::make_shared<DrawExtra>();
  shape->radius = std::abs(radius / unitsPerTwipX());
  op.color = resolveColor(color.value_or(surfaceForeColor()));
  shape->aspect = aspect.value_or(1.0);
  op.fillColor = resolveColor(ss_.fillColor);
  op.fillStyle = static_cast<std::int16_t>(ss_.fillStyle);
  if (start || end) {
    double s = start.value_or(0), e = end.value_or(0);
    if (std::abs(s) > kTwoPi + 1e-9 || std::abs(e) > kTwoPi + 1e-9)
      runtime::raise(runtime::errInvalidCall);
    // Equal start and end angles draw the whole circle.
    shape->arc = std::abs(s) != std::abs(e);
    shape->start = s;
    shape->end = e;
  }
  op.extra = std::move(shape);
  ss_.currentX = x;
  ss_.currentY = y;
  add(std::move(op));
}

void Surface::PSet(double x, double y, std::optional<Color> color) {
  DrawOp op;
  op.kind = DrawOp::Kind::Point;
  op.x1 = op.x2 = toTwipsX(x);
  op.y1 = op.y2 = toTwipsY(y);
  op.color = resolveColor(color.value_or(surfaceForeColor()));
  ss_.currentX = x;
  ss_.currentY = y;
  add(std::move(op));
}

void Surface::Print(const std::string& text, bool lineEnd) {
  if (!text.empty()) {
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.x1 = toTwipsX(ss_.currentX);
    op.y1 = toTwipsY(ss_.currentY);
    auto words = std::make_shared<DrawExtra>();
    words->text = text;
    words->font = surfaceFont();
    words->fontTransparent = ss_.fontTransparent;
    op.color = resolveColor(surfaceForeColor());
    TextSize size =
        app().hasBackend() ? app().backend().measureText(words->font, text) : TextSize{};
    op.extra = std::move(words);
    op.x2 = op.x1 + size.width;
    op.y2 = op.y1 + size.height;
    add(std::move(op));
  }
  if (lineEnd) {
    ss_.currentX = ss_.scaleLeft;
    double lineTwips =
        app().hasBackend() ? app().backend().measureText(surfaceFont(), "X").height : 0;
    ss_.currentY = fromTwipsY(toTwipsY(ss_.currentY) + lineTwips);
  } else {
    ss_.currentX += TextWidth(text);
  }
}

void Surface::PrintZone() {
  // Print zones are 14 columns of the font's average character.
  double zone = TextWidth("0") * 14;
  if (zone <= 0) return;
  double rel = ss_.currentX - ss_.scaleLeft;
  double next = (std::floor(rel / zone + 1e-9) + 1) * zone;
  ss_.currentX = ss_.scaleLeft + next;
}

void Surface::PaintPicture(PicturePtr pic, double x, double y, std::optional<double> w,
                           std::optional<double> h) {
  if (!pic) runtime::raise(runtime::errInvalidCall);
  DrawOp op;
  op.kind = DrawOp::Kind::Picture;
  auto picture = std::make_shared<DrawExtra>();
  picture->picture = pic;
  op.extra = std::move(picture);
  op.x1 = toTwipsX(x);
  op.y1 = toTwipsY(y);
  op.x2 = w ? toTwipsX(x + *w) : op.x1 + pic->width * kTwipsPerPixel;
  op.y2 = h ? toTwipsY(y + *h) : op.y1 + pic->height * kTwipsPerPixel;
  add(std::move(op));
}

void Surface::Cls() {
  clearList();
  ss_.currentX = ss_.scaleLeft;
  ss_.currentY = ss_.scaleTop;
  surfaceChanged();
}

double Surface::TextWidth(const std::string& text) const {
  if (!app().hasBackend()) return 0;
  return app().backend().measureText(surfaceFont(), text).width * unitsPerTwipX();
}

double Surface::TextHeight(const std::string& text) const {
  if (!app().hasBackend()) return 0;
  return app().backend().measureText(surfaceFont(), text.empty() ? "X" : text).height *
         std::abs(unitsPerTwipY());
}

}  // namespace ui
