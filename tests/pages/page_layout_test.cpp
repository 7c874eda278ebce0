// The pages as laid out from their descriptions: readable at their size, nothing on top of
// anything else, no text running out of its figure, and every page within a 1280 x 1024 screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "pages/page_loader.h"
#include "pages/text_fit.h"

namespace {

using kvt::pages::FigureOp;
using kvt::pages::PageControl;
using kvt::pages::PageDescription;
using kvt::pages::PageFigure;

bool overlap(const ui::Rect& a, const ui::Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

bool inside(const ui::Rect& r, double w, double h) {
  return r.left >= 0 && r.top >= 0 && r.left + r.width <= w && r.top + r.height <= h;
}

ui::Rect textBox(const FigureOp& op) {
  return {op.x1, op.y1, op.x2 - op.x1, op.y2 - op.y1};
}

std::string where(const PageDescription& p, int line) {
  return p.name + " (" + p.file + ":" + std::to_string(line) + ")";
}

TEST(PageLayout, NothingOverlapsAndEveryTextStaysOnItsPage) {
  constexpr double kScreenWidth = 1280 * 15, kScreenHeight = 1024 * 15 - 600;
  ASSERT_FALSE(kvt::pages::storedPages().empty());
  for (const PageDescription& p : kvt::pages::storedPages()) {
    EXPECT_LE(p.width, kScreenWidth) << p.name;
    EXPECT_LE(p.height, kScreenHeight) << p.name;
    // The page's own controls and figures.
    std::vector<std::pair<ui::Rect, int>> blocks;
    for (const PageControl& c : p.controls)
      if (c.figure < 0) blocks.push_back({c.rect, c.line});
    for (const PageFigure& f : p.figures) blocks.push_back({f.rect, f.line});
    for (size_t i = 0; i < blocks.size(); ++i) {
      EXPECT_TRUE(inside(blocks[i].first, p.width, p.height)) << where(p, blocks[i].second);
      for (size_t j = i + 1; j < blocks.size(); ++j)
        EXPECT_FALSE(overlap(blocks[i].first, blocks[j].first))
            << where(p, blocks[i].second) << " and line " << blocks[j].second;
    }
    // Each figure's texts, and the controls that stand on it.
    for (size_t fi = 0; fi < p.figures.size(); ++fi) {
      const PageFigure& f = p.figures[fi];
      std::vector<std::pair<ui::Rect, std::string>> texts;
      for (const FigureOp& op : f.ops)
        if (op.kind == FigureOp::Kind::Text) texts.push_back({textBox(op), op.text});
      for (const PageControl& c : p.controls)
        if (c.figure == static_cast<int>(fi)) texts.push_back({c.rect, c.name});
      for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(inside(texts[i].first, f.rect.width, f.rect.height))
            << where(p, f.line) << ": \"" << texts[i].second << "\" leaves the figure";
        for (size_t j = i + 1; j < texts.size(); ++j)
          EXPECT_FALSE(overlap(texts[i].first, texts[j].first))
              << where(p, f.line) << ": \"" << texts[i].second << "\" and \"" << texts[j].second
              << "\" overlap";
      }
    }
  }
}

TEST(PageLayout, LongTextsWrapWithinTheirWidth) {
  ui::Font f;
  std::vector<std::string> lines =
      kvt::pages::wrapText(f, "ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE TEN", 1500);
  ASSERT_GT(lines.size(), 1u);
  for (const std::string& l : lines) EXPECT_LE(kvt::pages::textWidth(f, l), 1500) << l;
  EXPECT_EQ(kvt::pages::wrapText(f, "A\r\nB", 9000).size(), 2u);
}

}  // namespace

// The suite lays out a stored page only when it is opened, from its own part of the stored text:
// the page comes out as it does when every page is read at once, down to the lines it cites.
TEST(PageLayout, APageLaidOutAloneIsThePageReadWithAllTheOthers) {
  const auto& all = kvt::pages::storedPages();
  ASSERT_EQ(kvt::pages::storedPageNames().size(), all.size());
  for (const PageDescription& p : all) {
    const PageDescription* alone = kvt::pages::findStoredPage(p.name);
    ASSERT_NE(alone, nullptr) << p.name;
    EXPECT_EQ(alone->name, p.name);
    EXPECT_EQ(alone->caption, p.caption) << p.name;
    EXPECT_EQ(where(*alone, alone->line), where(p, p.line));
    EXPECT_EQ(alone->width, p.width) << p.name;
    EXPECT_EQ(alone->height, p.height) << p.name;
    ASSERT_EQ(alone->controls.size(), p.controls.size()) << p.name;
    for (std::size_t i = 0; i < p.controls.size(); ++i) {
      EXPECT_EQ(alone->controls[i].text, p.controls[i].text) << p.name;
      EXPECT_EQ(alone->controls[i].line, p.controls[i].line) << p.name;
    }
    ASSERT_EQ(alone->figures.size(), p.figures.size()) << p.name;
    for (std::size_t i = 0; i < p.figures.size(); ++i) {
      EXPECT_EQ(alone->figures[i].line, p.figures[i].line) << p.name;
      EXPECT_EQ(alone->figures[i].ops.size(), p.figures[i].ops.size()) << p.name;
    }
  }
  EXPECT_EQ(kvt::pages::findStoredPage("NOSUCHPAGEFRM"), nullptr);
}
