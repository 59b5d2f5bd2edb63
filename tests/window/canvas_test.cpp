/*
 * Exercises a canvas of drawn items, buttons and text entries inside a top-level window, checking
 * both its own getters and the Qt objects beneath it. The fixture gives each test a fresh window
 * and canvas; the create calls for shapes and text return ids, which later calls use to recolour,
 * move or remove the item. Tests that press buttons or read the window's pixels show the canvas
 * first, and a changed item reaches the window's pixels only after force_redraw. Once the window
 * is closed, force_redraw and pause throw WindowClosed, which a button absorbs when its callback
 * lets it out. Two further tests build their window without the fixture.
 */
#include <QApplication>
#include <QGraphicsView>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/InstantPause.hpp"
#include "support/ScriptedRandom.hpp"
#include "tools/QtAccess.hpp"
#include "window/GuiWindow.hpp"
#include "window/toolkit/Canvas.hpp"
#include "window/toolkit/TopLevel.hpp"

namespace tollmark {
namespace {

// Size of the canvas in its own units. The window has the same size in pixels only when it is
// shown unscaled.
constexpr double kWidth = 1400;
constexpr double kHeight = 1080;

// Holds one window and its canvas for each test. The pause object is declared first so that it
// exists before the window that takes it and is destroyed after it; tests read back from it which
// pauses were asked for.
class CanvasTest : public ::testing::Test {
 protected:
  InstantPause pauses;
  // The canvas must go before its window: members are destroyed in reverse.
  std::unique_ptr<TopLevel> top = std::make_unique<TopLevel>(pauses);
  std::unique_ptr<Canvas> canvas = std::make_unique<Canvas>(*top, kWidth, kHeight);

  CanvasTest() {
    // A failure reported by the window fails the running test, so no test has to check for one. A
    // test that expects a report must install its own in place of this one.
    top->set_failure_report(
        [](const std::string& line) { ADD_FAILURE() << "the canvas reported: " << line; });
  }

  // The item's bounds in scene coordinates, so moves are included.
  QRectF scene_rect_of(ItemId id) { return qt_item(*canvas, id)->sceneBoundingRect(); }

  // The pixels the window really shows, as the platform holds them.
  QColor window_pixel(int x, int y) {
    // Needs a shown window, since windowHandle() is null until a native window exists. The
    // coordinates are window pixels, which match canvas coordinates only at 1:1.
    QWindow* window = qt_widget(*top).windowHandle();
    return window->screen()->grabWindow(window->winId(), x, y, 1, 1).toImage().pixelColor(0, 0);
  }
};

// The canvas must hand back the very string it was given. Going through QColor would turn
// "#A52A2A" into lower case and lose "not a colour".
TEST_F(CanvasTest, ColoursReadBackExactlyAsSet) {
  const ItemId id = canvas->create_rectangle(0, 0, 10, 10, {"grey", "#4c68b5", 2.5});
  EXPECT_EQ(canvas->fill(id), "grey");
  EXPECT_EQ(canvas->outline(id), "#4c68b5");
  EXPECT_EQ(canvas->outline_width(id), 2.5);
  for (const std::string colour : {"", "brown", "#A52A2A", "not a colour"}) {
    canvas->set_fill(id, colour);
    canvas->set_outline(id, colour);
    EXPECT_EQ(canvas->fill(id), colour);
    EXPECT_EQ(canvas->outline(id), colour);
  }
}

// Order depends on creation alone: recolouring or moving an item doesn't raise it, and a removed
// id leaves a gap instead of being handed out again.
TEST_F(CanvasTest, ItemsStackInCreationOrderWhateverChangesLater) {
  const ItemId a = canvas->create_rectangle(0, 0, 100, 100, {"red"});
  const ItemId b = canvas->create_oval(0, 0, 100, 100, {"blue"});
  const ItemId c = canvas->create_text(50, 50, "c");
  const ItemId d = canvas->create_polygon({{0, 0}, {100, 0}, {0, 100}}, {"green"});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(canvas->items(), (std::vector<ItemId>{a, b, c, d}));

  canvas->set_fill(a, "yellow");
  canvas->move(a, 1, 1);
  canvas->remove(c);
  const ItemId e = canvas->create_rectangle(0, 0, 1, 1);
  EXPECT_GT(e, d) << "ids are never reused";
  EXPECT_EQ(canvas->items(), (std::vector<ItemId>{a, b, d, e}));
  EXPECT_FALSE(canvas->exists(c));

  // What is painted on top agrees with the list: the recoloured, moved bottom
  // item stays under the others.
  const QList<QGraphicsItem*> at = qt_scene(*canvas).items(QPointF(50, 20));
  // Qt lists the topmost item first. The point 50, 20 lies in the triangle (50 + 20 is below 100),
  // in the circle (30 from its centre, with radius 50) and in the square moved by 1, but outside
  // the 1 by 1 square added last. That leaves d, b and a, in that order.
  ASSERT_EQ(at.size(), 3);
  EXPECT_EQ(at.front(), qt_item(*canvas, d));
  EXPECT_EQ(at.back(), qt_item(*canvas, a));
}

// The coordinates and moves are sums of binary fractions such as 0.25 and 0.125, so exact
// comparison holds without a tolerance.
TEST_F(CanvasTest, CoordsAreExactAfterCreateAndMoves) {
  struct Case {
    const char* kind;
    ItemId id;
    std::vector<double> created;
  };
  const std::vector<Case> cases = {
      {"rectangle",
       canvas->create_rectangle(148.5, 87.75, 301.25, 200.125),
       {148.5, 87.75, 301.25, 200.125}},
      {"oval", canvas->create_oval(0.25, 10.5, 101.25, 60), {0.25, 10.5, 101.25, 60}},
      {"polygon",
       canvas->create_polygon({{1.5, 2.5}, {30.25, 4}, {12, 40.75}, {0, 20}}),
       {1.5, 2.5, 30.25, 4, 12, 40.75, 0, 20}},
      {"text", canvas->create_text(700.5, 540.25, "two\nlines", 12), {700.5, 540.25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(canvas->coords(c.id), c.created);
    canvas->move(c.id, 10.5, -3.25);
    canvas->move(c.id, -0.25, 100);
    std::vector<double> moved = c.created;
    for (std::size_t i = 0; i < moved.size(); ++i) {
      // Even positions are x and odd ones y. The two moves add up to 10.5 - 0.25 = 10.25 across
      // and -3.25 + 100 = 96.75 down.
      moved[i] += i % 2 == 0 ? 10.25 : 96.75;
    }
    EXPECT_EQ(canvas->coords(c.id), moved);
    // The item itself moved too, not just the numbers.
    EXPECT_EQ(qt_item(*canvas, c.id)->pos(), QPointF(10.25, 96.75));
  }
}

TEST_F(CanvasTest, TextBlockIsCentredOnItsPoint) {
  const ItemId id = canvas->create_text(700, 500, "Hello\nthe wider line", 14);
  EXPECT_EQ(canvas->font_size(id), 14.0);
  EXPECT_EQ(scene_rect_of(id).center(), QPointF(700, 500));

  canvas->move(id, 20, -30);
  EXPECT_EQ(scene_rect_of(id).center(), QPointF(720, 470));

  const ItemId single = canvas->create_text(200, 200, "Hello");
  const ItemId trailing = canvas->create_text(200, 200, "Hello\n");
  const QRectF one = scene_rect_of(single);
  const QRectF two = scene_rect_of(trailing);
  EXPECT_EQ(canvas->font_size(single), std::nullopt);
  EXPECT_EQ(two.center(), QPointF(200, 200));
  // A final line break counts as an empty second line. With a line height of h, the block grows
  // from h to 2h and its top rises from 200 - h/2 to 200 - h.
  EXPECT_DOUBLE_EQ(two.height(), 2 * one.height());
  // The visible line moves up by half a line to keep the block centred.
  EXPECT_DOUBLE_EQ(two.top(), one.top() - one.height() / 2);
  EXPECT_EQ(canvas->text(trailing), "Hello\n");
}

// Compares a text item that is changed again and again with one newly made from the same string.
// Bounds and pixels must both agree, since the right size could still hide lines drawn in the
// wrong place.
TEST_F(CanvasTest, ReplacedTextLooksLikeFreshText) {
  // Each step changes the text in a way a stale per-line cache would get
  // wrong: the longest line shrinking, lines dropping off, lines appearing, a
  // line changed where the texts part, a line break moved, a line added at
  // the end of text that otherwise stays.
  const std::vector<std::string> steps = {
      "short\na much much longer line\nmid",
      "short\nx\nmid",
      "short\nxy\nmid",
      "short\nxy\nmid\nmore",
      "short\nxy",
      "short\nxy\n",
      "shor\ntxy\n",
      "short",
      "short\n\n\nnew line at the end that is long",
      "",
      "again\n",
  };
  // The fresh text is made lower by whole pixels, away from the replaced one.
  constexpr double kApart = 400;
  const ItemId id = canvas->create_text(400, 300, "start", 11);
  for (const std::string& step : steps) {
    SCOPED_TRACE(step);
    canvas->set_text(id, step);
    const ItemId fresh = canvas->create_text(400, 300 + kApart, step, 11);
    EXPECT_EQ(scene_rect_of(id), scene_rect_of(fresh).translated(0, -kApart));
    EXPECT_EQ(canvas->text(id), step);
    const QImage image = grab_scene(*canvas);
    const QRect replaced = scene_rect_of(id).toAlignedRect();
    EXPECT_EQ(image.copy(replaced), image.copy(replaced.translated(0, kApart)));
    // Cleared away so that the next step's fresh text doesn't paint over this one.
    canvas->remove(fresh);
  }
}

TEST_F(CanvasTest, UnknownIdsAreIgnoredAndReadAsEmpty) {
  const ItemId known = canvas->create_rectangle(0, 0, 5, 5, {"red"});
  // Ids start at 1 and only one item exists, so 0, -1 and 99 all name nothing. Writes must do
  // nothing and reads must give empty values without throwing.
  for (const ItemId id : {ItemId{0}, ItemId{-1}, ItemId{99}}) {
    canvas->set_fill(id, "blue");
    canvas->set_outline(id, "blue");
    canvas->set_text(id, "x");
    canvas->move(id, 1, 1);
    canvas->remove(id);
    EXPECT_EQ(canvas->fill(id), "");
    EXPECT_EQ(canvas->outline(id), "");
    EXPECT_EQ(canvas->text(id), "");
    EXPECT_EQ(canvas->outline_width(id), 0);
    EXPECT_EQ(canvas->font_size(id), std::nullopt);
    EXPECT_TRUE(canvas->coords(id).empty());
    EXPECT_FALSE(canvas->exists(id));
  }
  // An id that exists but isn't text is ignored too, and the rectangle keeps its coordinates.
  canvas->set_text(known, "not a text item");
  EXPECT_EQ(canvas->items(), std::vector<ItemId>{known});
  EXPECT_EQ(canvas->coords(known), (std::vector<double>{0, 0, 5, 5}));
}

TEST_F(CanvasTest, RemoveTakesTheItemOffTheScene) {
  const ItemId id = canvas->create_oval(0, 0, 10, 10);
  canvas->remove(id);
  EXPECT_FALSE(canvas->exists(id));
  EXPECT_TRUE(canvas->items().empty());
  // Asks Qt's scene as well, because an item merely dropped from the canvas's list would still be
  // painted.
  EXPECT_TRUE(qt_scene(*canvas).items().empty());
}

TEST_F(CanvasTest, PixelsShowFillOutlineAndHollowness) {
  // Width 13.5 straddles the edge: 6.75 either side; mitred corners are square.
  canvas->create_rectangle(100, 100, 300, 250, {"#4c68b5", "black", 13.5});
  canvas->create_rectangle(400, 100, 500, 200, {"", "red", 2});
  canvas->create_rectangle(600, 100, 700, 200, {"green", ""});
  canvas->create_oval(800, 100, 900, 200, {"no such colour", "neither"});
  const QImage image = grab_scene(*canvas);
  struct Probe {
    int x, y;
    QColor expected;
  };
  // The thick outline covers 93.25 to 106.75, so pixel 94 is black. A rounded or bevelled corner
  // would leave 94, 94 transparent, which is why the corner has a probe of its own.
  const Probe probes[] = {
      {200, 175, QColor("#4c68b5")},  // inside
      {100, 175, Qt::black},          // on the edge
      {94, 175, Qt::black},           // outer half of the outline
      {94, 94, Qt::black},            // square corner
      {450, 150, Qt::transparent},    // hollow
      {400, 150, Qt::red},
      {650, 150, Qt::darkGreen},    // "green" is the SVG green, #008000
      {599, 150, Qt::transparent},  // no outline
      {850, 150, Qt::transparent},  // unparseable colours paint nothing
  };
  for (const Probe& probe : probes) {
    SCOPED_TRACE(::testing::PrintToString(probe.x) + "," + ::testing::PrintToString(probe.y));
    // Comparing with alpha tells a hollow spot from a black one: transparent and black differ only
    // in their alpha.
    EXPECT_EQ(image.pixelColor(probe.x, probe.y).rgba(), probe.expected.rgba());
  }
}

// Presses the button by two routes: an event sent straight to the widget, then a click on the
// view's viewport, which has to map the point and find the button there.
TEST_F(CanvasTest, ClickOnButtonRunsItsCallback) {
  int presses = 0;
  PushButton& button = canvas->create_button("Roll", 12, [&] { ++presses; });
  button.place(100, 173);
  show_unscaled(*canvas);
  QTest::mouseClick(&qt_button(button), Qt::LeftButton);
  EXPECT_EQ(presses, 1);
  // Through the view, where the button shows on the canvas.
  const QRectF shown = qt_proxy(button).sceneBoundingRect();
  QTest::mouseClick(qt_view(*canvas).viewport(), Qt::LeftButton, {},
                    viewport_point(*canvas, {shown.center().x(), shown.center().y()}));
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(button.label(), "Roll");
}

TEST_F(CanvasTest, ButtonSizesToItsLabelAndStaysOnTop) {
  PushButton& button = canvas->create_button("Go", 12, [] {});
  const ItemId later = canvas->create_rectangle(0, 0, 500, 500, {"red"});
  const qreal narrow = qt_button(button).width();
  button.set_label("A considerably longer label");
  EXPECT_EQ(button.label(), "A considerably longer label");
  EXPECT_GT(qt_button(button).width(), narrow);
  // The rectangle was created later, so creation order alone would let it cover the button.
  // Buttons therefore need a higher z value than drawn items.
  EXPECT_GT(qt_proxy(button).zValue(), qt_item(*canvas, later)->zValue());
}

TEST_F(CanvasTest, ButtonPlacedBeyondTheRightEdgeIsOutOfReach) {
  int presses = 0;
  PushButton& button = canvas->create_button("Buy", 12, [&] { ++presses; });
  // Gives Tab another widget to move to once the button is out of reach.
  Entry& entry = canvas->create_entry();
  entry.place(10, 10);
  button.place(100, 173);
  show_unscaled(*canvas);
  // Keys are sent to the window, not to the button, so that keyboard focus decides who receives
  // them.
  QWindow* window = qt_widget(*top).windowHandle();
  QAbstractButton& qbutton = qt_button(button);

  qbutton.setFocus();
  ASSERT_TRUE(qbutton.hasFocus());
  QTest::keyClick(window, Qt::Key_Space);
  ASSERT_EQ(presses, 1) << "the keyboard reaches a shown button";

  // Hidden, it keeps the keyboard it had, so that the player finds it there
  // again, but nothing presses it meanwhile, and Tab never comes back to it.
  button.place(100000, 173);
  EXPECT_EQ(button.position(), (Point{100000, 173}));
  EXPECT_FALSE(on_canvas(qbutton));
  EXPECT_TRUE(qbutton.hasFocus());
  QTest::keyClick(window, Qt::Key_Space);
  QTest::keyClick(window, Qt::Key_Return);
  // Four Tabs outnumber the two widgets on the canvas, so focus has the chance to come round to
  // the button again. The Space after each Tab would raise the count if the button still took
  // keys.
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_FALSE(qbutton.hasFocus());
    QTest::keyClick(window, Qt::Key_Space);
  }
  // Even a click delivered directly to the widget must not press it while it is out of reach, so
  // the count stays at 1.
  QTest::mouseClick(&qbutton, Qt::LeftButton);
  EXPECT_EQ(presses, 1);

  // Placing it back on the canvas makes it usable again with no further call, and the next Space
  // brings the count to 2.
  button.place(120.5, 200.25);
  EXPECT_EQ(button.position(), (Point{120.5, 200.25}));
  EXPECT_TRUE(on_canvas(qbutton));
  qbutton.setFocus();
  EXPECT_TRUE(qbutton.hasFocus());
  QTest::keyClick(window, Qt::Key_Space);
  EXPECT_EQ(presses, 2);
}

// Qt doesn't support exceptions that pass through its event dispatch, so whatever a callback
// throws has to be caught at the button.
TEST_F(CanvasTest, ButtonCallbackExceptionsStopAtTheButtonAndFailuresAreTold) {
  std::vector<std::string> reports;
  // Replaces the fixture's report, which would fail this test on the line it expects.
  top->set_failure_report([&](const std::string& line) { reports.push_back(line); });
  int presses = 0;
  PushButton& closing = canvas->create_button("Quit", 12, [&] {
    ++presses;
    throw WindowClosed{};
  });
  PushButton& failing = canvas->create_button("Oops", 12, [&] {
    ++presses;
    throw std::runtime_error("bad");
  });
  show_unscaled(*canvas);
  QTest::mouseClick(&qt_button(closing), Qt::LeftButton);
  QTest::mouseClick(&qt_button(failing), Qt::LeftButton);
  EXPECT_EQ(presses, 2);
  // The window closing is the normal way out of a step; only the fault is told.
  EXPECT_EQ(reports, std::vector<std::string>{"\"Oops\" failed: bad"});
}

// Text goes in and comes out as UTF-8, and the middle case includes a character outside Qt's
// single 16-bit units.
TEST_F(CanvasTest, EntryRoundTripsAnyText) {
  Entry& entry = canvas->create_entry();
  const std::string texts[] = {"", "Ærøskøbing – 東京 🎲", std::string(10000, 'x') + "ü"};
  for (const std::string& text : texts) {
    entry.set_text(text);
    EXPECT_EQ(entry.text(), text);
    EXPECT_EQ(qt_entry(entry).text(), QString::fromStdString(text));
  }
  // Typed keys add to the text already there, so the long string from the loop has to go first.
  qt_entry(entry).clear();
  QTest::keyClicks(&qt_entry(entry), QString::fromUtf8("Gwen ß"));
  EXPECT_EQ(entry.text(), "Gwen ß");
  entry.place(30.5, 40);
  EXPECT_EQ(entry.position(), (Point{30.5, 40}));
}

TEST_F(CanvasTest, ForceRedrawPaintsChangesMadeJustBefore) {
  const ItemId id = canvas->create_rectangle(100, 100, 300, 300, {"red", ""});
  show_unscaled(*canvas);
  canvas->force_redraw();
  // Establishes that red has reached the window, so that the later reads can tell an old picture
  // from a new one.
  ASSERT_EQ(window_pixel(200, 200), QColor(Qt::red));

  canvas->set_fill(id, "blue");
  EXPECT_EQ(window_pixel(200, 200), QColor(Qt::red)) << "nothing repaints on its own";
  canvas->force_redraw();
  EXPECT_EQ(window_pixel(200, 200), QColor(Qt::blue));

  // The rectangle goes from 100–300 to 400–600. Reading 450 shows that the new place was painted,
  // and 150 that the old one was cleared.
  canvas->move(id, 300, 0);
  canvas->force_redraw();
  EXPECT_EQ(window_pixel(450, 200), QColor(Qt::blue));
  EXPECT_NE(window_pixel(150, 200), QColor(Qt::blue));
}

TEST_F(CanvasTest, ForceRedrawHandlesAPendingCloseAndThrows) {
  show_unscaled(*canvas);
  canvas->force_redraw();
  // The timer is due at once but fires only when events are handled. The window is thus still open
  // on the next line, and force_redraw itself runs the close and then throws.
  QTimer::singleShot(0, &qt_widget(*top), [w = &qt_widget(*top)] { w->close(); });
  EXPECT_FALSE(top->is_closed());
  EXPECT_THROW(canvas->force_redraw(), WindowClosed);
  EXPECT_TRUE(top->is_closed());
  // The closed state lasts: a second call throws again with no close pending.
  EXPECT_THROW(canvas->force_redraw(), WindowClosed);
  // Closing keeps everything alive for whoever still holds it.
  const ItemId id = canvas->create_text(1, 1, "still here");
  EXPECT_TRUE(canvas->exists(id));
  top->run_event_loop();  // returns at once
}

// The queued click runs inside the event loop. Its callback closes the window and then throws out
// of force_redraw; the button absorbs that, and the loop must still end by itself.
TEST_F(CanvasTest, EventLoopEndsWhenTheWindowCloses) {
  PushButton& quit = canvas->create_button("Quit", 12, [&] {
    top->close();
    canvas->force_redraw();  // throws WindowClosed, which the button absorbs
  });
  show_unscaled(*canvas);
  QTimer::singleShot(0, &qt_button(quit),
                     [&] { QTest::mouseClick(&qt_button(quit), Qt::LeftButton); });
  // Keeps a loop that never ends from hanging the test run: after 5 seconds it forces an exit. A
  // single-shot timer is inactive once it has fired, so isActive() afterwards proves the loop
  // ended without it.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  guard.start(5000);
  top->run_event_loop();
  EXPECT_TRUE(guard.isActive()) << "the loop ended only on the guard's timeout";
  EXPECT_TRUE(top->is_closed());
  EXPECT_FALSE(qt_widget(*top).isVisible());
}

// Pending events are handled even when there is no visible window to paint, so the zero timer
// fires exactly once.
TEST_F(CanvasTest, ForceRedrawWorksBeforeTheWindowShows) {
  int fired = 0;
  QTimer::singleShot(0, &qt_widget(*top), [&] { ++fired; });
  canvas->force_redraw();
  EXPECT_EQ(fired, 1);
}

TEST_F(CanvasTest, PauseAsksThePauseFunctionUntilClosed) {
  top->pause(250);
  top->pause(0);
  EXPECT_EQ(pauses.requests(), (std::vector<int>{250, 0}));
  top->close();
  EXPECT_TRUE(top->is_closed());
  EXPECT_THROW(top->pause(100), WindowClosed);
  // The count is still 2, so the pause after closing threw before the pause function was asked.
  EXPECT_EQ(pauses.requests().size(), 2u);
}

TEST(GuiWindowTest, RandomComesFromTheWindowsSource) {
  auto scripted = std::make_unique<ScriptedRandom>();
  // Taken before the pointer is moved into the window. The object itself stays where it is, so the
  // reference stays valid as long as the window holds it.
  ScriptedRandom& random = *scripted;
  GuiWindow window(std::move(scripted), InstantPause{}, GuiWindow::EventLoop::kSkip);
  random.push({3, 12});
  EXPECT_EQ(window.random().uniform(1, 6), 3);
  EXPECT_EQ(window.random().uniform(2, 12), 12);
  // The script is used up, and a draw without a pushed number throws instead of making one up. The
  // 7 pushed next throws as well, because it lies outside 1 to 6.
  EXPECT_THROW(window.random().uniform(1, 6), std::logic_error);
  random.push(7);
  EXPECT_THROW(window.random().uniform(1, 6), std::logic_error);
}

TEST(TopLevelTest, TitleAndBackground) {
  TopLevel top(InstantPause{});
  top.set_title("Tollmark – 2 players");
  top.set_background("brown");
  EXPECT_EQ(top.title(), "Tollmark – 2 players");
  EXPECT_EQ(top.background(), "brown");
  // Reads the widget's palette to show that the colour was applied and not just stored; "brown" is
  // #a52a2a.
  EXPECT_EQ(qt_widget(top).palette().color(QPalette::Window), QColor(0xa5, 0x2a, 0x2a));
}

// Showing the window isn't enough: the view stays hidden until pack(), which then also makes it
// fill the window.
TEST_F(CanvasTest, NothingShowsUntilPacked) {
  canvas->create_rectangle(0, 0, 10, 10);
  top->show();
  EXPECT_FALSE(qt_view(*canvas).isVisible());
  canvas->pack();
  EXPECT_TRUE(qt_view(*canvas).isVisible());
  EXPECT_EQ(qt_view(*canvas).geometry(), qt_widget(*top).rect());
}

TEST_F(CanvasTest, WindowScalesDownToFitASmallScreen) {
  const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
  // Scaling happens only when the screen is too small in at least one direction, so on a larger
  // one there is nothing to test.
  if (room.width() >= kWidth && room.height() >= kHeight) {
    GTEST_SKIP() << "the screen has room for 1:1";
  }
  int presses = 0;
  PushButton& button = canvas->create_button("Far corner", 12, [&] { ++presses; });
  button.place(1200, 1000);
  canvas->pack();
  top->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&qt_widget(*top)));

  const QSize client = qt_widget(*top).size();
  EXPECT_LE(client.width(), room.width());
  EXPECT_LE(client.height(), room.height());
  // Window sizes are whole pixels, so the proportions can only come close to 1400 / 1080.
  EXPECT_NEAR(double(client.width()) / client.height(), kWidth / kHeight, 0.01);
  QGraphicsView& view = qt_view(*canvas);
  // The smaller ratio lets the canvas fit both ways, and using it for both axes keeps shapes
  // undistorted.
  const double scale = std::min(client.width() / kWidth, client.height() / kHeight);
  EXPECT_DOUBLE_EQ(view.transform().m11(), scale);
  EXPECT_DOUBLE_EQ(view.transform().m22(), scale);
  // Maps the viewport back to the scene and cuts it to the canvas. If any edge were scrolled out
  // of sight, the result would be smaller than the whole.
  EXPECT_EQ(view.mapToScene(view.viewport()->rect()).boundingRect().intersected(view.sceneRect()),
            view.sceneRect())
      << "the whole canvas is in sight";

  // The button sits near the lower right corner, where an error in the scale would shift the click
  // the furthest.
  const QPointF centre = qt_proxy(button).sceneBoundingRect().center();
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                    viewport_point(*canvas, {centre.x(), centre.y()}));
  EXPECT_EQ(presses, 1);

  // The user resizes the window; the canvas follows, at 1:1 at its own size.
  qt_widget(*top).resize(700, 540);
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(view.transform().m11(), 0.5);
  qt_widget(*top).resize(int(kWidth), int(kHeight));
  QApplication::processEvents();
  EXPECT_TRUE(view.transform().isIdentity());
  // With no scaling left, a canvas point and its viewport pixel are the same.
  EXPECT_EQ(viewport_point(*canvas, {148, 87}), QPoint(148, 87));
}

}  // namespace
}  // namespace tollmark
