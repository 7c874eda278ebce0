#include "runtime/array.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/error.h"
#include "support/error_of.h"

using namespace runtime;

TEST(FixedArray, BoundsRaiseSubscriptOutOfRange) {
  FixedArray<double, 0, 1500> memberX1;
  memberX1(1500) = 2.5;
  memberX1[0] = 1;
  EXPECT_EQ(memberX1(1500), 2.5);
  EXPECT_EQ(memberX1(0.0), 1);
  EXPECT_EQ(memberX1.lbound(), 0);
  EXPECT_EQ(memberX1.ubound(), 1500);
  EXPECT_EQ(errorOf([&] { memberX1(1501); }), errSubscript);
  EXPECT_EQ(errorOf([&] { memberX1(-1); }), errSubscript);
  EXPECT_EQ(errorOf([&] { memberX1[std::size_t{1501}]; }), errSubscript);
  EXPECT_EQ(memberX1(1500.4), 2.5);
  EXPECT_EQ(errorOf([&] { memberX1(1500.6); }), errSubscript);
}

TEST(FixedArray, RealIndexRoundsHalvesToEven) {
  FixedArray<int, 1, 500> rows;
  rows(2.5) = 7;  // slot 2
  rows(3.5) = 9;  // slot 4
  EXPECT_EQ(rows(2), 7);
  EXPECT_EQ(rows(4), 9);
  EXPECT_EQ(errorOf([&] { rows(0.4); }), errSubscript);
  EXPECT_EQ(errorOf([&] { rows(1e12); }), errOverflow);
}

TEST(FixedArray, CopiesAreDeepAndEraseResets) {
  FixedArray<std::string, 0, 3> a;
  a(1) = "x";
  auto b = a;
  b(1) = "y";
  EXPECT_EQ(a(1), "x");
  a.erase();
  EXPECT_EQ(a(1), "");
  FixedArray<bool, 0, 2> flags;
  flags(1) = true;
  flags.fill(false);
  EXPECT_FALSE(flags(1));
}

TEST(FixedArray2D, Bounds) {
  FixedArray2D<double, 0, 10, 1, 34> loads;
  loads(10, 34) = 5;
  EXPECT_EQ(loads(10, 34), 5);
  EXPECT_EQ(loads(0, 1), 0);
  EXPECT_EQ(loads.ubound(2), 34);
  EXPECT_EQ(errorOf([&] { loads(0, 0); }), errSubscript);
  EXPECT_EQ(errorOf([&] { loads(11, 1); }), errSubscript);
}

TEST(DynArray, RedimAndPreserve) {
  DynArray<double> a;
  EXPECT_EQ(errorOf([&] { a(0); }), errSubscript);
  EXPECT_EQ(errorOf([&] { a.ubound(); }), errSubscript);
  a.redim(1, 3);
  a(3) = 4;
  a.redimPreserve(5);
  EXPECT_EQ(a(3), 4);
  EXPECT_EQ(a(5), 0);
  EXPECT_EQ(a.lbound(), 1);
  a.redimPreserve(2);
  EXPECT_EQ(errorOf([&] { a(3); }), errSubscript);
  a.redim(0, 2);
  EXPECT_EQ(a(1), 0);
  EXPECT_EQ(errorOf([&] { a.redim(5, 2); }), errSubscript);
  a.erase();
  EXPECT_FALSE(a.allocated());

  DynArray2D<double> k(0, 2, 0, 2);
  k(2, 2) = 1;
  EXPECT_EQ(k(2, 2), 1);
  EXPECT_EQ(errorOf([&] { k(3, 0); }), errSubscript);
}
