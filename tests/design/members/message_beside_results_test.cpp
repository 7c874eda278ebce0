// A calculation that ends in a message, or tells one part way, is read with its window beside
// it: while the message shows, no result box of the case before stands next to it. Each page
// works a good case first, then one it refuses; the boxes it did not reach are empty as the
// message is read, not only once it is answered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/suite.h"
#include "ui/application.h"
#include "ui/controls.h"

namespace kvt {
namespace {

using kvt::testing::Suite;

struct Case {
  const char* page;
  // Fills the page, works the good case, and returns the result box to watch.
  std::function<ui::TextBox&(Suite&, ui::Form&)> good;
  // Changes what the refusal needs and asks for the calculation again.
  std::function<void(Suite&, ui::Form&)> refused;
  const char* message;  // nullptr: the page's own words for a box it cannot read
};

ui::TextBox& box(ui::Form& f, const std::string& name) {
  return *static_cast<ui::TextBox*>(f.controlNamed(name));
}

void fill(ui::Form& f, const std::vector<std::pair<const char*, const char*>>& values) {
  for (auto [name, text] : values) box(f, name).setText(text);
}

const Case kCases[] = {
    // A stop: the steel over-reinforced, by the calculation's own check.
    {"SLABONTWOTHREEEDGEFRM",
     [](Suite& s, ui::Form& f) -> ui::TextBox& {
       s->click(*static_cast<ui::OptionButton*>(f.controlNamed("Option2")));
       fill(f, {{"Text1", "415"}, {"Text2", "20"}, {"Text4", "4"}, {"Text5", "3"},
                {"Text6", "300"}, {"Text7", "300"}, {"Text8", "300"}, {"Text9", "300"},
                {"Text10", "100"}});
       s->click(*f.controlNamed("Command1"));
       return box(f, "Text11");
     },
     [](Suite& s, ui::Form& f) {
       box(f, "Text8").setText("1500");
       s->click(*f.controlNamed("Command1"));
     },
     "THE SELECTED SECTION IS OVER-REINFORCED,INCREASE THE DEPTH OR REDUCE ASTXN"},
    // A stop: the meeting point of the yield lines outside the triangle.
    {"YLINEFRM",
     [](Suite& s, ui::Form& f) -> ui::TextBox& {
       fill(f, {{"Text1", "150"}, {"Text2", "20"}, {"Text3", "415"}, {"Text4", "20"},
                {"Text5", "335"}, {"Text6", "335"}, {"Text7", "250"}, {"Text8", "250"}});
       s->click(*f.controlNamed("Option1"));
       fill(f, {{"Text9", "3"}, {"Text10", "5"}, {"Text11", "5.831"}, {"Text12", "1"},
                {"Text13", "1"}});
       s->click(*f.controlNamed("Command1"));
       return box(f, "Text15");
     },
     [](Suite& s, ui::Form& f) {
       fill(f, {{"Text12", "4"}, {"Text13", "2.5"}});
       s->click(*f.controlNamed("Command1"));
     },
     "The meeting point of the yield lines, X = 4 M and Y = 2.5 M, lies outside the triangle: "
     "X / L2 + Y / L1 = 1.633, where a point inside gives less than 1. Please give X and Y "
     "inside the triangle."},
    // A message and a return part way: the steel of a doubly case before.
    {"BEAMDOUBLYFRM",
     [](Suite& s, ui::Form& f) -> ui::TextBox& {
       fill(f, {{"Text1", "500"}, {"Text2", "50"}, {"Text3", "50"}, {"Text4", "300"},
                {"Text5", "415"}, {"Text6", "20"}, {"Text7", "250"}});
       s->click(*f.controlNamed("Command1"));
       return box(f, "Text12");
     },
     [](Suite& s, ui::Form& f) {
       box(f, "Text7").setText("150");
       s->click(*f.controlNamed("Command1"));
     },
     "AS MULIM IS GREATER THEN DESIGN MOMENT SECTION CAN BE DESIGNED AS SINGLY REINFORECED"},
    // A message of the value checks: a length left empty.
    {"EFFLENGTHFRM",
     [](Suite& s, ui::Form& f) -> ui::TextBox& {
       s->click(*f.controlNamed("Option1"));
       for (const char* b : {"Text1", "Text2", "Text8", "Text9", "Text15", "Text16"})
         box(f, b).setText("0.3");
       for (const char* b : {"Text3", "Text10", "Text17"}) box(f, b).setText("3");
       for (const char* b : {"Text4", "Text6", "Text11", "Text13"}) box(f, b).setText("0.3");
       for (const char* b : {"Text5", "Text7", "Text12", "Text14"}) box(f, b).setText("0.5");
       fill(f, {{"Text18", "5"}, {"Text19", "5"}});
       s->click(*f.controlNamed("Command1"));
       return box(f, "Text20");
     },
     [](Suite& s, ui::Form& f) {
       box(f, "Text19").setText("");
       s->click(*f.controlNamed("Command1"));
     },
     "Please give the Beamlength of the right beams in M (0 when there is none)."},
    // A box read as typed on a page that keeps its own results: the depth "500mm".
    {"DRAWINTERACTIONDIAGRAMFRM",
     [](Suite& s, ui::Form& f) -> ui::TextBox& {
       for (auto [name, text] : std::vector<std::pair<const char*, const char*>>{
                {"Text1", "50"}, {"Text2", "2"}, {"Text3", "3"}, {"Text4", "300"},
                {"Text5", "500"}, {"Text6", "415"}, {"Text7", "20"}, {"Text14", "1000"},
                {"Text15", "150"}}) {
         box(f, name).setText(text);
         s->pressKey(box(f, name), ui::vbKeyReturn);
       }
       s->click(*f.controlNamed("Command1"));
       return box(f, "Text13");
     },
     [](Suite& s, ui::Form& f) {
       box(f, "Text5").setText("500mm");
       s->click(*f.controlNamed("Command1"));
     },
     nullptr},
};

TEST(MessageBesideResults, NoResultOfTheCaseBeforeStandsBesideTheMessageAsItIsRead) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.page);
    Suite s;
    ui::Form& f = *ui::forms().find(c.page);
    f.Show();
    ui::TextBox& result = c.good(s, f);
    ASSERT_NE(result.text(), "");
    std::string besideTheMessage = "not shown";
    (c.message ? s->expectMsgBox(c.message) : s->expectAnyMsgBox()).during([&] {
      besideTheMessage = result.text();
    });
    c.refused(s, f);
    s->verifyAllShown();
    EXPECT_EQ(besideTheMessage, "");
    EXPECT_EQ(result.text(), "");
  }
}

}  // namespace
}  // namespace kvt
