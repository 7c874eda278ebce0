#include "design/columns/wall_sections.h"

#include <cmath>

#include "design/columns/interaction.h"

namespace kvt::columns {

namespace {

// The split block of the moments over a width w from the top down to xu: a rectangle of
// 0.429 xu at 0.2145 xu and a curved part of 0.380286 xu, both at 0.45 fck, about ybar. The
// curved part acts at xu - 0.380286 xu above the centroid and at 0.6193 xu below it.
double splitBlock(double fck, double w, double xu, double ybar, bool aboveCentroid) {
  double cr = 0.45 * fck * w * (0.429 * xu);
  double cp = 0.45 * fck * w * (0.380286 * xu);
  double curvedLever = aboveCentroid ? ybar - xu + 0.380286 * xu : ybar - 0.6193 * xu;
  return cr * (ybar - 0.2145 * xu) + cp * curvedLever;
}

struct Part {
  double force = 0;
  double depth = 0;
};

// A flange along the top face once the neutral axis lies below it: the mean stress of a fully
// compressed depth Fd while the flange reaches below 0.428 xu, the full 0.447 fck after.
Part topFlange(double xu, double Fb1, double Fd, double fck) {
  if (Fd > 0.428 * xu) {
    CompressedBlock k = compressedBlock(xu, Fd);
    return {k.stressFactor * fck * Fb1 * Fd, k.centroidDepth};
  }
  return {0.447 * fck * Fb1 * Fd, Fd / 2};
}

// A flange at the bottom face cut by the neutral axis: the parabola's stress at its inner face
// (not capped at a strain of 0.002), 0.666 of it over the compressed depth, acting 0.333333 of
// that depth below the inner face.
Part bandBelow(double xu, double innerFace, double width, double fck) {
  double depth = xu - innerFace;
  double strain = 0.0035 * depth / xu;
  double r = strain / 0.002;
  double s = 0.447 * (2 * r - r * r);
  return {depth * 0.666 * s * fck * width, innerFace + 0.333333 * depth};
}

// T-1 (two webs, one flange) and T-2 (three webs, two flanges): flanges along the top face.
class TopFlanges : public WallSection {
 public:
  TopFlanges(const WallDimensions& d, int webs, int flanges)
      : D_(d.depth),
        Wb_(d.webWidth),
        Fb1_(d.flangeWidth),
        Fd_(d.flangeDepth),
        fck_(d.fck),
        n_(webs),
        m_(flanges) {
    grossArea = m_ * Fb1_ * Fd_ + n_ * Wb_ * D_;
    centroidDepth = (n_ * 0.5 * Wb_ * D_ * D_ + m_ * 0.5 * Fb1_ * Fd_ * Fd_) / grossArea;
  }
  double force(double xu) const override {
    double c = 0;
    // Tested in order; a later zone wins where two hold (a flange thicker than D).
    if (xu <= Fd_) c = 0.362 * fck_ * width() * xu;
    if (xu > Fd_ && xu <= D_) c = m_ * topFlange(xu, Fb1_, Fd_, fck_).force + webs(xu);
    if (xu > D_)
      c = n_ * compressedBlock(xu, D_).stressFactor * fck_ * Wb_ * D_ +
          m_ * 0.447 * fck_ * Fb1_ * Fd_;
    return c;
  }
  double moment(double xu) const override {
    const double ybar = centroidDepth;
    if (xu > D_) {
      CompressedBlock k = compressedBlock(xu, D_);
      return m_ * 0.447 * fck_ * Fb1_ * Fd_ * (ybar - Fd_ / 2) +
             n_ * k.stressFactor * fck_ * Wb_ * D_ * (ybar - k.centroidDepth);
    }
    const bool above = xu <= ybar;
    if (xu <= Fd_) return splitBlock(fck_, width(), xu, ybar, above);
    Part t = topFlange(xu, Fb1_, Fd_, fck_);
    double flanges = m_ * t.force * (ybar - t.depth);
    if (above) return flanges + webs(xu) * (ybar - 0.416 * xu);
    return flanges + splitBlock(fck_, n_ * Wb_, xu, ybar, false);
  }

 private:
  double width() const { return n_ * Wb_ + m_ * Fb1_; }
  double webs(double xu) const { return n_ * 0.362 * fck_ * Wb_ * xu; }
  double D_, Wb_, Fb1_, Fd_, fck_;
  int n_, m_;
};

// T-3: the closed box, two webs with a flange at the top and one at the bottom.
class Box : public WallSection {
 public:
  Box(const WallDimensions& d)
      : D_(d.depth), Wb_(d.webWidth), Fb1_(d.flangeWidth), Fd_(d.flangeDepth), fck_(d.fck) {
    grossArea = 2 * Fb1_ * Fd_ + 2 * D_ * Wb_;
    centroidDepth =
        (2 * Wb_ * D_ * D_ / 2 + Fb1_ * Fd_ * Fd_ / 2 + Fb1_ * Fd_ * (D_ - Fd_ / 2)) / grossArea;
  }
  double force(double xu) const override {
    double c = 0;
    // Tested in order; a later zone wins where flanges meet (Fd above D / 2).
    if (xu <= Fd_) c = 0.362 * fck_ * xu * (Fb1_ + 2 * Wb_);
    if (xu > Fd_ && xu <= D_ - Fd_) c = topFlange(xu, Fb1_, Fd_, fck_).force + webs(xu);
    if (xu > D_ - Fd_ && xu <= D_) c = fullTop() + webs(xu) + bottomFlange(xu).force;
    if (xu > D_) {
      double s = compressedBlock(xu, D_).stressFactor;
      c = fullTop() + 2 * s * fck_ * Wb_ * D_ + s * fck_ * Fb1_ * Fd_;
    }
    return c;
  }
  double moment(double xu) const override {
    const double ybar = centroidDepth;
    if (xu > D_) {
      CompressedBlock k = compressedBlock(xu, D_);
      return fullTop() * (ybar - Fd_ / 2) -
             2 * k.stressFactor * fck_ * Wb_ * D_ * (k.centroidDepth - ybar) -
             k.stressFactor * fck_ * Fb1_ * Fd_ * (D_ - Fd_ / 2 - ybar);
    }
    const bool above = xu <= ybar;
    double m = 0;
    if (xu <= Fd_) m = splitBlock(fck_, Fb1_ + 2 * Wb_, xu, ybar, above);
    if (xu > Fd_ && xu <= D_ - Fd_) {
      Part t = topFlange(xu, Fb1_, Fd_, fck_);
      m = t.force * (ybar - t.depth) +
          (above ? webs(xu) * (ybar - 0.416 * xu) : splitBlock(fck_, 2 * Wb_, xu, ybar, false));
    }
    if (!above && xu > D_ - Fd_) {
      Part b = bottomFlange(xu);
      m = fullTop() * (ybar - Fd_ / 2) + splitBlock(fck_, 2 * Wb_, xu, ybar, false) -
          b.force * (b.depth - ybar);
    }
    return m;
  }

 private:
  double fullTop() const { return 0.447 * fck_ * Fb1_ * Fd_; }
  double webs(double xu) const { return 2 * 0.362 * fck_ * Wb_ * xu; }
  Part bottomFlange(double xu) const { return bandBelow(xu, D_ - Fd_, Fb1_, fck_); }
  double D_, Wb_, Fb1_, Fd_, fck_;
};

// T-4 (two webs, one flange) and T-5 (three webs, two flanges): flanges along the bottom face.
class BottomFlanges : public WallSection {
 public:
  BottomFlanges(const WallDimensions& d, int webs, int flanges)
      : D_(d.depth),
        Wb_(d.webWidth),
        Fb1_(d.flangeWidth),
        Fd_(d.flangeDepth),
        fck_(d.fck),
        n_(webs),
        m_(flanges) {
    grossArea = n_ * Wb_ * D_ + m_ * Fb1_ * Fd_;
    centroidDepth = ((D_ - 0.5 * Fd_) * m_ * Fb1_ * Fd_ + n_ * 0.5 * Wb_ * D_ * D_) / grossArea;
  }
  double force(double xu) const override {
    double webs = n_ * 0.362 * fck_ * Wb_ * xu;
    if (xu <= D_ - Fd_) return webs;
    if (xu <= D_) return webs + flange(xu).force;
    double s = compressedBlock(xu, D_).stressFactor;
    return s * fck_ * (n_ * Wb_ * D_) + s * fck_ * m_ * Fb1_ * Fd_;
  }
  double moment(double xu) const override {
    const double ybar = centroidDepth;
    if (xu > D_) {
      CompressedBlock k = compressedBlock(xu, D_);
      return k.stressFactor * fck_ * m_ * Fb1_ * Fd_ * (ybar - (D_ - 0.5 * Fd_)) +
             n_ * k.stressFactor * fck_ * Wb_ * D_ * (ybar - k.centroidDepth);
    }
    double m = splitBlock(fck_, n_ * Wb_, xu, ybar, xu <= ybar);
    // A neutral axis in the flange band, on either side of the centroid (above it only for a
    // flange heavy against the webs), adds the band's force about the centroid.
    if (xu > D_ - Fd_) {
      Part f = flange(xu);
      m += f.force * (ybar - f.depth);
    }
    return m;
  }

 private:
  Part flange(double xu) const { return bandBelow(xu, D_ - Fd_, m_ * Fb1_, fck_); }
  double D_, Wb_, Fb1_, Fd_, fck_;
  int n_, m_;
};

}  // namespace

double wallShearStrength(double fck, double r) {
  double eq1 = 0.2 * std::sqrt(fck) * (3.0 - r);
  if (r <= 1) return eq1;
  double eq2 = 0.045 * std::sqrt(fck) * (r + 1) / (r - 1);
  return eq1 < eq2 ? eq1 : eq2;
}

double wallShearFloor(double fck) {
  return 0.15 * std::sqrt(fck);
}

std::unique_ptr<WallSection> makeWallSection(int type, const WallDimensions& d) {
  switch (type) {
    case 1:
      return std::make_unique<TopFlanges>(d, 2, 1);
    case 2:
      return std::make_unique<TopFlanges>(d, 3, 2);
    case 3:
      return std::make_unique<Box>(d);
    case 4:
      return std::make_unique<BottomFlanges>(d, 2, 1);
    case 5:
      return std::make_unique<BottomFlanges>(d, 3, 2);
    default:
      return nullptr;
  }
}

}  // namespace kvt::columns
