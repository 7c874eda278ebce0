#include "frame2d/member_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace kvt::frame2d {

namespace {

double pointToSegment(double px, double py, const MemberSegment& s) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
  const double t = l2 == 0 ? 0 : std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / l2, 0.0, 1.0);
  return std::hypot(px - (s.x1 + t * dx), py - (s.y1 + t * dy));
}

// Candidates are tried in tiers: clear of lines and boxes; clear of lines only; anywhere beside
// the member. A label takes the best tier it can.
enum Tier { kClear = 0, kOverBoxes = 1, kAnywhere = 2, kTiers = 3 };

}  // namespace

bool MemberLabelLayout::overlap(const LabelBox& a, const LabelBox& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

bool MemberLabelLayout::crosses(const LabelBox& b, const MemberSegment& s) {
  // The part of the segment inside the box, if any (Liang and Barsky's clipping).
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  double u0 = 0, u1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {s.x1 - b.left, b.left + b.width - s.x1, s.y1 - b.top,
                       b.top + b.height - s.y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double u = q[i] / p[i];
    if (p[i] < 0)
      u0 = std::max(u0, u);
    else
      u1 = std::min(u1, u);
  }
  return u0 < u1 || (u0 == u1 && dx == 0 && dy == 0 && q[0] >= 0 && q[1] >= 0 && q[2] >= 0 &&
                     q[3] >= 0);
}

double MemberLabelLayout::distance(const LabelBox& b, const MemberSegment& s) {
  if (crosses(b, s)) return 0;
  const double r = b.left + b.width, d = b.top + b.height;
  double best = std::numeric_limits<double>::infinity();
  for (auto [x, y] : {std::pair{b.left, b.top}, {r, b.top}, {b.left, d}, {r, d}})
    best = std::min(best, pointToSegment(x, y, s));
  for (auto [x, y] : {std::pair{s.x1, s.y1}, {s.x2, s.y2}}) {
    const double ox = std::max({b.left - x, 0.0, x - r}), oy = std::max({b.top - y, 0.0, y - d});
    best = std::min(best, std::hypot(ox, oy));
  }
  return best;
}

std::vector<MemberLabelLayout::Candidate> MemberLabelLayout::candidates(const Request& r) const {
  std::vector<Candidate> tiers[kTiers];
  const MemberSegment& own = lines_[static_cast<std::size_t>(r.line)];
  const double length = std::hypot(own.x2 - own.x1, own.y2 - own.y1);
  if (!(length > 0) || !std::isfinite(length)) return {};
  const double ux = (own.x2 - own.x1) / length, uy = (own.y2 - own.y1) / length;
  // The normal that points up the screen (right of an upright member).
  double nx = uy, ny = -ux;
  if (ny > 0 || (ny == 0 && nx < 0)) nx = -nx, ny = -ny;
  const double reach = r.width / 2 * std::abs(nx) + r.height / 2 * std::abs(ny);

  // How far apart a label and a line's bounding box are: no nearer than that to the line.
  auto boxGap = [](const LabelBox& b, const MemberSegment& s) {
    const double gx = std::max({std::min(s.x1, s.x2) - (b.left + b.width), 0.0,
                                b.left - std::max(s.x1, s.x2)});
    const double gy = std::max({std::min(s.y1, s.y2) - (b.top + b.height), 0.0,
                                b.top - std::max(s.y1, s.y2)});
    return std::max(gx, gy);
  };
  auto judge = [&](const LabelBox& b, double preference) {
    const double mine = distance(b, own);
    double others = std::numeric_limits<double>::infinity();
    for (std::size_t j = 0; j < lines_.size(); ++j) {
      const double gap = boxGap(b, lines_[j]);
      if (gap > 0 && gap >= others) continue;
      if (gap == 0 && crosses(b, lines_[j])) return;
      if (static_cast<int>(j) != r.line) others = std::min(others, distance(b, lines_[j]));
    }
    // Nearer its own member than any other: the label reads as that member's.
    if (!(mine < others)) {
      tiers[kAnywhere].push_back({b, preference + 1e6});
      return;
    }
    const bool overBox = std::any_of(boxes_.begin(), boxes_.end(),
                                     [&](const LabelBox& o) { return overlap(b, o); });
    const double score = preference + mine - std::min(others - mine, 300.0);
    tiers[overBox ? kOverBoxes : kClear].push_back({b, score});
  };
  // The usual place first: where it is clear, nothing moves.
  judge({r.preferred.left, r.preferred.top, r.width, r.height}, -1e5);
  constexpr double kGaps[] = {15, 45, 90};
  for (int k = 0; k <= 14; ++k) {
    const double t = 0.5 + ((k + 1) / 2) * 0.05 * (k % 2 ? 1 : -1);
    const double ax = own.x1 + t * (own.x2 - own.x1), ay = own.y1 + t * (own.y2 - own.y1);
    for (int side : {1, -1})
      for (double gap : kGaps) {
        const double cx = ax + side * nx * (gap + reach), cy = ay + side * ny * (gap + reach);
        judge({cx - r.width / 2, cy - r.height / 2, r.width, r.height},
              std::abs(t - 0.5) * 200 + gap);
      }
  }
  for (auto& tier : tiers) {
    if (tier.empty()) continue;
    std::stable_sort(tier.begin(), tier.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
    return tier;
  }
  return {};
}

std::vector<LabelBox> MemberLabelLayout::layAll(const std::vector<Request>& requests) const {
  const std::size_t n = requests.size();
  std::vector<LabelBox> placed(n);
  std::vector<std::vector<Candidate>> open(n);
  std::vector<LabelBox> reach(n);  // the room every candidate of a label takes together
  for (std::size_t i = 0; i < n; ++i) {
    open[i] = candidates(requests[i]);
    placed[i] = {requests[i].preferred.left, requests[i].preferred.top, requests[i].width,
                 requests[i].height};
    double l = placed[i].left, t = placed[i].top, r = l + placed[i].width,
           b = t + placed[i].height;
    for (const Candidate& c : open[i]) {
      l = std::min(l, c.box.left), t = std::min(t, c.box.top);
      r = std::max(r, c.box.left + c.box.width), b = std::max(b, c.box.top + c.box.height);
    }
    reach[i] = {l, t, r - l, b - t};
  }
  std::vector<bool> done(n, false);
  for (std::size_t round = 0; round < n; ++round) {
    std::size_t i = n;
    for (std::size_t j = 0; j < n; ++j)
      if (!done[j] && (i == n || open[j].size() < open[i].size())) i = j;
    done[i] = true;
    if (open[i].empty()) continue;  // keeps its usual place
    // The labels near it whose places are still open.
    std::vector<std::size_t> near;
    for (std::size_t j = 0; j < n; ++j)
      if (!done[j] && overlap(reach[i], reach[j])) near.push_back(j);
    // The best place that leaves every label near it a place of its own; failing that, the one
    // that takes the fewest places of the others.
    const Candidate* best = nullptr;
    for (const Candidate& c : open[i]) {
      const bool leavesRoom = std::all_of(near.begin(), near.end(), [&](std::size_t j) {
        return open[j].empty() || std::any_of(open[j].begin(), open[j].end(), [&](const Candidate& d) {
                 return !overlap(c.box, d.box);
               });
      });
      if (leavesRoom) {
        best = &c;
        break;
      }
    }
    if (!best) {
      std::size_t bestCost = 0;
      for (const Candidate& c : open[i]) {
        std::size_t cost = 0;
        for (std::size_t j : near)
          for (const Candidate& d : open[j]) cost += overlap(c.box, d.box);
        if (!best || cost < bestCost) best = &c, bestCost = cost;
      }
    }
    placed[i] = best->box;
    for (std::size_t j : near)
      std::erase_if(open[j], [&](const Candidate& d) { return overlap(placed[i], d.box); });
  }
  return placed;
}

LabelBox MemberLabelLayout::layOne(const Request& request,
                                   const std::vector<LabelBox>& laid) const {
  for (const Candidate& c : candidates(request))
    if (std::none_of(laid.begin(), laid.end(),
                     [&](const LabelBox& o) { return overlap(c.box, o); }))
      return c.box;
  return {request.preferred.left, request.preferred.top, request.width, request.height};
}

void layMemberLabels(ui::Form& form, ui::ControlArray<ui::Label>& labels,
                     const MemberLabelLayout& layout, const std::vector<LabelJob>& jobs,
                     bool together) {
  std::vector<MemberLabelLayout::Request> requests;
  for (const LabelJob& j : jobs) {
    const std::string caption = "M" + std::to_string(j.number);
    const double w = form.TextWidth(caption), h = form.TextHeight(caption);
    LabelBox usual = j.usual.value_or(LabelBox{});
    if (!j.usual) {
      // A member of no usual class: by its middle, to be moved clear.
      const MemberSegment& s = layout.line(j.line);
      usual = {(s.x1 + s.x2) / 2 + 60, (s.y1 + s.y2) / 2 + 60, w, h};
    }
    requests.push_back({j.line, w, h, usual});
  }
  std::vector<LabelBox> places;
  if (together) {
    places = layout.layAll(requests);
  } else {
    std::vector<LabelBox> laid;
    for (auto& [i, l] : labels) {
      const bool relaid = std::any_of(jobs.begin(), jobs.end(),
                                      [&, i = i](const LabelJob& j) { return j.label == i; });
      if (l->visible() && !relaid) laid.push_back({l->left(), l->top(), l->width(), l->height()});
    }
    for (const auto& r : requests) {
      places.push_back(layout.layOne(r, laid));
      laid.push_back(places.back());
    }
  }
  for (std::size_t n = 0; n < jobs.size(); ++n)
    showMemberLabel(labels(jobs[n].label), jobs[n].number, places[n]);
}

void addShownBoxes(MemberLabelLayout& layout, ui::ControlArray<ui::TextBox>& boxes) {
  for (auto& [b, box] : boxes)
    if (box->visible()) layout.addBox({box->left(), box->top(), box->width(), box->height()});
}

void showMemberLabel(ui::Label& label, int number, const LabelBox& box) {
  label.setCaption("M" + std::to_string(number));
  label.setBackStyle(0);
  label.move(box.left, box.top, box.width, box.height);
  label.setVisible(true);
}

}  // namespace kvt::frame2d
