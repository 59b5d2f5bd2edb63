// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// A click or a computer turn that fails ends where it failed and play goes on,
// but the failure is told: on stderr in the game, as a test failure here.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QTimer>

#include "GameFixture.hpp"
#include "tools/QtAccess.hpp"

namespace tollmark {
namespace {

class FailureReportTest : public GameFixture {
 protected:
  // Keeps the reports instead of failing the test with them.
  void record_reports() {
    top_level().set_failure_report([this](const std::string& line) { reports.push_back(line); });
  }
  // A named player in a given colour draws only its place on GO.
  void type_player() {
    name_entry().setText("Ann");
    colour_entry().setText("red");
  }
  std::vector<std::string> reports;
};

TEST_F(FailureReportTest, AFailedClickFailsTheTestThatMadeIt) {
  // Adding a player draws its place on GO; nothing is queued, so the draw fails.
  type_player();
  EXPECT_NONFATAL_FAILURE(click("add player"),
                          "the game reported: \"add player\" failed: ScriptedRandom: no value "
                          "queued for uniform(-20, -15)");
}

TEST_F(FailureReportTest, AFailedComputerTurnIsToldAndTheClickReturns) {
  add_player("H", "cyan");
  add_player("AI", "green", true);
  roll(2);  // AI moves; then H's turn
  record_reports();
  // H rolls 1; AI's buy decision then finds no draw queued and fails.
  game().get_player_object("AI").set_balance(2000);
  random().push(1);
  click("roll dice");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0],
            "a computer turn of 'AI' failed: ScriptedRandom: no value queued for uniform(1, 10)");
  EXPECT_EQ(game().get_player_current_position("H"), 1);
}

TEST_F(FailureReportTest, WithoutAReportOfItsOwnTheWindowTellsStderr) {
  top_level().set_failure_report(nullptr);
  type_player();
  ::testing::internal::CaptureStderr();
  click("add player");
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(told,
            "tollmark: \"add player\" failed: ScriptedRandom: no value queued for uniform(-20, "
            "-15)\n");
}

TEST_F(FailureReportTest, ClosingTheWindowMidMoveIsNoFailure) {
  add_player("A", "cyan");
  record_reports();
  QTimer::singleShot(0, [this] { top_level().widget().close(); });
  roll(4);
  EXPECT_TRUE(top_level().is_closed());
  EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace tollmark
