#include "design/columns/pm_sections.h"

#include <cmath>

#include "design/columns/interaction.h"

namespace kvt::columns {

namespace {

// A force and the depth of its line of action below the top.
struct Part {
  double force = 0;
  double depth = 0;
};

// The two-part block of the moments, over a width b from the top down to xu: a rectangle of
// 0.429 xu at 0.2145 xu and a curved part of 0.380286 xu at `curvedDepth`, both at `stress`
// (0.45 fck, or 0.447 fck in T-9), taken about the depth cg.
double twoPartMoment(double stress, double b, double xu, double cg, double curvedDepth) {
  return stress * b * 0.429 * xu * (cg - 0.2145 * xu) +
         stress * b * 0.380286 * xu * (cg - curvedDepth);
}

// T-4: the rectangle Wb x Wd.
class Rectangle : public PmSection {
 public:
  Rectangle(const PmDimensions& d) : D_(d.depth), b_(d.webWidth), fck_(d.fck) {
    grossArea = D_ * b_;
    centroidDepth = D_ / 2;
    plotWidth = b_;
  }
  double force(double xu) const override { return rectangleConcrete(xu, b_, D_, fck_).force; }
  double moment(double xu) const override { return rectangleConcrete(xu, b_, D_, fck_).moment; }

 private:
  double D_, b_, fck_;
};

// T-3 (two outstands of Fb1) and T-5 (one outstand of Fb1): a web over the whole depth with a
// flange along the top face.
class TopFlange : public PmSection {
 public:
  TopFlange(const PmDimensions& d, double outstand)
      : D_(d.depth), web_(d.webWidth), out_(outstand), Fd_(d.flangeDepth), fck_(d.fck) {
    grossArea = out_ * Fd_ + web_ * D_;
    centroidDepth = (web_ * D_ * D_ / 2 + out_ * Fd_ * Fd_ / 2) / grossArea;
    plotWidth = grossArea / D_;
  }
  double force(double xu) const override {
    if (xu <= Fd_) return 0.362 * fck_ * (out_ + web_) * xu;
    if (xu <= D_) return outstands(xu).force + 0.362 * fck_ * web_ * xu;
    return 0.447 * fck_ * out_ * Fd_ + compressedBlock(xu, D_).stressFactor * fck_ * web_ * D_;
  }
  double moment(double xu) const override {
    const double cg = centroidDepth;
    if (xu > D_) {
      CompressedBlock k = compressedBlock(xu, D_);
      return 0.447 * fck_ * out_ * Fd_ * (cg - 0.5 * Fd_) +
             k.stressFactor * fck_ * web_ * D_ * (cg - k.centroidDepth);
    }
    const bool aboveCentroid = xu <= cg;
    if (xu <= Fd_)
      return twoPartMoment(0.45 * fck_, out_ + web_, xu, cg,
                           aboveCentroid ? xu - 0.356875 * xu : 0.64328 * xu);
    Part f = outstands(xu);
    double flange = f.force * (cg - f.depth);
    if (aboveCentroid) return flange + 0.362 * fck_ * web_ * xu * (cg - 0.416 * xu);
    return flange + twoPartMoment(0.45 * fck_, web_, xu, cg, 0.64328 * xu);
  }

 private:
  // The outstands once the neutral axis lies below the flange: the mean stress of a fully
  // compressed depth Fd while the flange reaches below 0.428 xu, the full stress after.
  Part outstands(double xu) const {
    if (Fd_ > 0.428 * xu) {
      CompressedBlock k = compressedBlock(xu, Fd_);
      return {k.stressFactor * fck_ * out_ * Fd_, k.centroidDepth};
    }
    return {0.447 * fck_ * out_ * Fd_, Fd_ / 2};
  }
  double D_, web_, out_, Fd_, fck_;
};

// T-2 (two plates of Wb), T-6 (one web of Wb) and T-7 (one web with two projections of Fb1):
// webs over the whole depth crossed at mid-depth by a flange `flange` wide in all and Fd thick.
class MidFlange : public PmSection {
 public:
  MidFlange(const PmDimensions& d, double webs, double flange)
      : D_(d.depth), web_(webs), flange_(flange), Fd_(d.flangeDepth), fck_(d.fck) {
    grossArea = web_ * D_ + flange_ * Fd_;
    centroidDepth = D_ / 2;
    plotWidth = grossArea / D_;
  }
  double force(double xu) const override {
    const double a = 0.5 * D_ - 0.5 * Fd_, c = 0.5 * Fd_ + 0.5 * D_;
    double webs = 0.362 * fck_ * web_ * xu;
    if (xu <= a) return webs;
    if (xu <= c) return webs + flangeBand(xu, a);
    if (xu <= D_) return webs + compressedBlock(xu, c).stressFactor * fck_ * flange_ * Fd_;
    return compressedBlock(xu, D_).stressFactor * fck_ * (web_ * D_ + flange_ * Fd_);
  }
  double moment(double xu) const override {
    const double yc = centroidDepth, a = 0.5 * D_ - 0.5 * Fd_, c = 0.5 * Fd_ + 0.5 * D_;
    if (xu > D_) {
      CompressedBlock k = compressedBlock(xu, D_);
      return k.stressFactor * fck_ * web_ * D_ * (yc - k.centroidDepth);
    }
    double webs = 0.362 * fck_ * web_ * xu * (yc - 0.416 * xu);
    // A flange wholly compressed is centred on the centroid and adds no moment.
    if (xu <= a || xu > c) return webs;
    return webs + flangeBand(xu, a) * (yc - (a + 0.375 * (xu - a)));
  }

 private:
  // The flange cut by the neutral axis: a block from the top down to xu less the block over
  // the depth a above the flange.
  double flangeBand(double xu, double a) const {
    return 0.362 * fck_ * flange_ * xu - compressedBlock(xu, a).stressFactor * fck_ * flange_ * a;
  }
  double D_, web_, flange_, Fd_, fck_;
};

// T-1: an I-section, a web over the whole depth with top outstands of Fb1 and bottom
// outstands of Fb2 on each side, both flanges Fd deep.
class ISection : public PmSection {
 public:
  ISection(const PmDimensions& d)
      : D_(d.depth),
        Wb_(d.webWidth),
        Fb1_(d.flangeWidth1),
        Fb2_(d.flangeWidth2),
        Fd_(d.flangeDepth),
        fck_(d.fck) {
    grossArea = (Fb1_ + Fb1_) * Fd_ + Fd_ * (Fb2_ + Fb2_) + Wb_ * D_;
    centroidDepth =
        (2 * Fd_ * Fd_ * Fb1_ * 0.5 + D_ * Wb_ * D_ * 0.5 + 2 * (D_ - 0.5 * Fd_) * Fd_ * Fb2_) /
        grossArea;
    plotWidth = grossArea / D_;
  }
  double force(double xu) const override {
    const double bft = D_ - Fd_;
    double f = 0;
    // The ranges are tested in order and a later one wins where flanges overlap.
    if (xu <= Fd_) f = 2 * (0.362 * fck_ * Fb1_) * xu + 0.362 * fck_ * Wb_ * xu;
    if (xu > Fd_ && xu <= bft) f = topOutstands(xu).force + web(xu);
    if (xu > bft && xu <= D_) f = fullTop() + web(xu) + bottomOutstands(xu).force;
    if (xu > D_) {
      double R = compressedBlock(xu, D_).stressFactor;
      f = fullTop() + R * fck_ * Wb_ * D_ + 2 * Fd_ * R * fck_ * Fb2_;
    }
    return f;
  }
  double moment(double xu) const override {
    const double bft = D_ - Fd_, cg = centroidDepth;
    double m = 0;
    if (xu <= Fd_)
      m = twoPartMoment(0.45 * fck_, 2 * Fb1_ + Wb_, xu, cg,
                        xu <= cg ? xu - 0.356875 * xu : 0.64328 * xu);
    if (xu > Fd_ && xu <= bft) {
      Part t = topOutstands(xu);
      m = t.force * (cg - t.depth) + (xu <= cg
                                          ? web(xu) * (cg - 0.416 * xu)
                                          : twoPartMoment(0.45 * fck_, Wb_, xu, cg, 0.64328 * xu));
    }
    // A neutral axis in the bottom flange but above the centroid (a heavy bottom flange) takes
    // the form of the rows below the centroid, with the web's two-part block.
    if (xu > bft && xu <= D_ && (xu > cg || xu > Fd_)) {
      Part b = bottomOutstands(xu);
      m = fullTop() * (cg - Fd_ / 2) + twoPartMoment(0.45 * fck_, Wb_, xu, cg, 0.64328 * xu) -
          b.force * (b.depth - cg);
    }
    if (xu > D_) {
      CompressedBlock k = compressedBlock(xu, D_);
      m = fullTop() * (cg - Fd_ / 2) - k.stressFactor * fck_ * Wb_ * D_ * (k.centroidDepth - cg) -
          2 * Fd_ * k.stressFactor * fck_ * Fb2_ * (D_ - Fd_ / 2 - cg);
    }
    return m;
  }

 private:
  double web(double xu) const { return 0.362 * fck_ * Wb_ * xu; }
  double fullTop() const { return 2 * 0.447 * fck_ * Fb1_ * Fd_; }
  Part topOutstands(double xu) const {
    if (Fd_ > 0.428 * xu) {
      CompressedBlock k = compressedBlock(xu, Fd_);
      return {2 * k.stressFactor * fck_ * Fb1_ * Fd_, k.centroidDepth};
    }
    return {fullTop(), Fd_ / 2};
  }
  Part bottomOutstands(double xu) const {
    const double bft = D_ - Fd_;
    double eta = 0.0035 * (xu - bft) / xu / 0.002;
    double stress = 0.447 * (2 * eta - eta * eta);
    return {2 * 0.666 * stress * fck_ * Fb2_ * (xu - bft), bft + 0.375 * (xu - bft)};
  }
  double D_, Wb_, Fb1_, Fb2_, Fd_, fck_;
};

// T-9: an L with its flange (an outstand of Fb1, Fd deep) along the bottom face.
class BottomL : public PmSection {
 public:
  BottomL(const PmDimensions& d)
      : D_(d.depth), Wb_(d.webWidth), Fb1_(d.flangeWidth1), Fd_(d.flangeDepth), fck_(d.fck) {
    grossArea = Fb1_ * Fd_ + Wb_ * D_;
    centroidDepth = ((D_ - Fd_ / 2) * Fb1_ * Fd_ + Wb_ * D_ * D_ / 2) / grossArea;
    plotWidth = grossArea / D_;
  }
  double force(double xu) const override {
    const double top = D_ - Fd_;
    if (xu <= top) return 0.362 * fck_ * Wb_ * xu;
    if (xu <= D_) return 0.362 * fck_ * Wb_ * xu + flange(xu).force;
    return compressedBlock(xu, D_).stressFactor * fck_ * (Fb1_ * Fd_ + Wb_ * D_);
  }
  double moment(double xu) const override {
    const double top = D_ - Fd_, cg = centroidDepth;
    if (xu > D_) {
      CompressedBlock k = compressedBlock(xu, D_);
      return k.stressFactor * fck_ * Fb1_ * Fd_ * (cg - (D_ - Fd_ / 2)) +
             k.stressFactor * fck_ * Wb_ * D_ * (cg - k.centroidDepth);
    }
    double leg = twoPartMoment(0.447 * fck_, Wb_, xu, cg, 0.64328 * xu);
    if (xu > top) {
      Part f = flange(xu);
      return leg + f.force * (cg - f.depth);
    }
    // Above the flange the leg takes the plain block until the curved part's force passes the
    // centroid (the step exactly at it takes the two-part block).
    if (0.64328 * xu < cg) return 0.362 * fck_ * Wb_ * xu * (cg - 0.416 * xu);
    return leg;
  }

 private:
  Part flange(double xu) const {
    const double top = D_ - Fd_;
    double strain = 0.0035 * (xu - top) / xu;
    double r = strain / 0.002;
    double stress = 0.447 * (2 * r - r * r);
    return {0.666 * stress * fck_ * Fb1_ * (xu - top), top + 0.375 * (xu - top)};
  }
  double D_, Wb_, Fb1_, Fd_, fck_;
};

constexpr double kPi = 3.141592654;

// T-8 (2): the circle in 1 mm strips under the curved block.
class CircleStrips : public PmSection {
 public:
  CircleStrips(double D, double fck) : D_(D), fck_(fck) {
    grossArea = D * (D * kPi) / 4;
    centroidDepth = D * 0.5;
    plotWidth = grossArea / D;
  }
  double force(double xu) const override {
    double sum = 0;
    int last = lastStrip(xu);
    for (int j = 1; j <= last; ++j) sum += stripForce(j, xu);
    return sum;
  }
  double moment(double xu) const override {
    double sum = 0;
    int last = lastStrip(xu);
    for (int j = 1; j <= last; ++j) sum += stripForce(j, xu) * (D_ / 2 - (j - 0.5));
    return sum;
  }

 private:
  int lastStrip(double xu) const { return static_cast<int>(std::floor(xu <= D_ ? xu : D_)); }
  double stripForce(int j, double xu) const {
    double width = 2 * std::sqrt(D_ * (D_ * 0.5 * 0.5) - (D_ * 0.5 - j) * (D_ * 0.5 - j));
    double strain;
    if (xu <= D_) {
      if (j <= 3.0 / 7.0 * xu) return 0.447 * fck_ * width;
      strain = 0.002 * (xu - j) / (4.0 / 7.0 * xu);
    } else {
      if (j <= 3.0 / 7.0 * D_) return 0.447 * fck_ * width;
      strain = 0.002 * (xu - j) / (xu - 3.0 / 7.0 * D_);
    }
    double eta = strain / 0.002;
    return 0.447 * fck_ * (2 * eta - eta * eta) * width;
  }
  double D_, fck_;
};

// T-8 (1): a uniform 0.362 fck over the circular segment above the neutral axis.
class CircleSegment : public PmSection {
 public:
  CircleSegment(double D, double fck) : D_(D), fck_(fck) {
    grossArea = D * kPi * D / 4;
    centroidDepth = D * 0.5;
    plotWidth = grossArea / D;
  }
  double force(double xu) const override {
    if (xu <= D_ / 2) return segment(angle((D_ * 0.5 - xu) / (D_ * 0.5))).area * 0.362 * fck_;
    if (xu <= D_) return (grossArea - bottom(xu).area) * 0.362 * fck_;
    return 0.362 * fck_ * grossArea;
  }
  double moment(double xu) const override {
    if (xu <= D_ / 2) {
      Segment s = segment(angle((D_ * 0.5 - xu) / (D_ * 0.5)));
      return s.area * 0.362 * fck_ * s.lever;
    }
    if (xu <= D_) {
      // The compressed part's moment about the centre is that of the missing bottom segment.
      Segment s = bottom(xu);
      return s.area * 0.362 * fck_ * s.lever;
    }
    return 0;
  }

 private:
  struct Segment {
    double area = 0;
    double lever = 0;  // distance of its centroid from the centre
  };
  // The angle (degrees) whose cosine is c.
  static double angle(double c) { return std::acos(c) * 180 / kPi; }
  Segment bottom(double xu) const {
    double c = (xu - D_ * 0.5) / (D_ * 0.5);
    return segment(c >= 1 ? 0 : angle(c));
  }
  // The segment of half-angle theta (degrees).
  Segment segment(double theta) const {
    double phi = 2 * theta;
    double spread = phi * 0.017453292 - std::sin(phi * 0.017453292);
    Segment s;
    s.area = D_ * (D_ * 0.5) * 0.5 * 0.5 * spread;
    double half = std::sin(phi * 0.008726646261);
    double numerator = D_ * 4 * 0.5 * half * half * half;
    double denominator = spread * 3;
    s.lever = numerator == 0 && denominator == 0 ? 0 : numerator / denominator;
    return s;
  }
  double D_, fck_;
};

}  // namespace

std::unique_ptr<PmSection> makePmSection(int type, const PmDimensions& d) {
  switch (type) {
    case 1:
      return std::make_unique<ISection>(d);
    case 2:
      return std::make_unique<MidFlange>(d, 2 * d.webWidth, d.flangeWidth1);
    case 3:
      return std::make_unique<TopFlange>(d, 2 * d.flangeWidth1);
    case 4:
      return std::make_unique<Rectangle>(d);
    case 5:
      return std::make_unique<TopFlange>(d, d.flangeWidth1);
    case 7:
      return std::make_unique<MidFlange>(d, d.webWidth, d.flangeWidth1);
    case 8:
      return std::make_unique<MidFlange>(d, d.webWidth, 2 * d.flangeWidth1);
    case 10:
      return std::make_unique<BottomL>(d);
    default:
      return nullptr;
  }
}

std::unique_ptr<PmSection> makeCircularSection(CircularMethod method, double D, double fck) {
  if (method == CircularMethod::Strips) return std::make_unique<CircleStrips>(D, fck);
  return std::make_unique<CircleSegment>(D, fck);
}

}  // namespace kvt::columns
