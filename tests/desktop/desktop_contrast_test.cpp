// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// What the desktop asks for, read as a Debian desktop tells programs: a
// desktop portal on a private session bus, played here by a stand-in that
// answers as the real one does (its values wrapped twice, its changes
// signalled), and a high-contrast widget style.
//
// It runs its own bus, which must be in place before the first connection
// to the session bus: hence a binary of its own.

#include <QApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QMap>
#include <QObject>
#include <QProcess>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "window/toolkit/DesktopContrast.hpp"

namespace tollmark {
namespace {

constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPath = "/org/freedesktop/portal/desktop";
constexpr const char* kSettings = "org.freedesktop.portal.Settings";

// The portal's Settings interface, with the values it is given.
class StandInPortal : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

 public:
  QMap<QString, QVariant> values;  // by "namespace key"

 public slots:
  // As the portal of Debian 12 answers: the value in a variant, in a variant.
  Q_SCRIPTABLE QDBusVariant Read(const QString& space, const QString& key) {
    const auto found = values.find(space + " " + key);
    if (found == values.end()) {
      sendErrorReply("org.freedesktop.portal.Error.NotFound", "Requested setting not found");
      return {};
    }
    return QDBusVariant(QVariant::fromValue(QDBusVariant(*found)));
  }

 public:
  void change(const QString& space, const QString& key, const QVariant& value) {
    values[space + " " + key] = value;
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kSettings, "SettingChanged");
    signal << space << key << QVariant::fromValue(QDBusVariant(value));
    QDBusConnection::sessionBus().send(signal);
  }
};

class DesktopContrastTest : public ::testing::Test {
 protected:
  DesktopContrastTest() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    EXPECT_TRUE(bus.registerObject(kPath, &portal, QDBusConnection::ExportScriptableSlots));
  }
  ~DesktopContrastTest() override {
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(kPath);
    bus.unregisterService(kPortal);
  }
  void portal_runs() { ASSERT_TRUE(QDBusConnection::sessionBus().registerService(kPortal)); }
  // Lets the bus deliver what was sent.
  static void settle() { QTest::qWait(100); }

  StandInPortal portal;
  std::vector<bool> heard;
};

TEST_F(DesktopContrastTest, GnomesSettingAsksForItAtStartAndAsItChanges) {
  portal.values["org.gnome.desktop.a11y.interface high-contrast"] = true;
  portal_runs();
  DesktopContrast desktop([&](bool asked) { heard.push_back(asked); });
  EXPECT_TRUE(desktop.asked());

  portal.change("org.gnome.desktop.a11y.interface", "high-contrast", false);
  settle();
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_FALSE(desktop.asked());
  // Each backend of the portal signals a change: the same change twice is
  // heard once; other settings are not heard at all.
  portal.change("org.gnome.desktop.a11y.interface", "high-contrast", true);
  portal.change("org.gnome.desktop.a11y.interface", "high-contrast", true);
  portal.change("org.gnome.desktop.interface", "gtk-theme", QString("HighContrast"));
  settle();
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(DesktopContrastTest, ThePortalsOwnContrastAsksForItToo) {
  portal.values["org.freedesktop.appearance contrast"] = 1u;
  portal_runs();
  DesktopContrast desktop([&](bool asked) { heard.push_back(asked); });
  EXPECT_TRUE(desktop.asked());
  portal.change("org.freedesktop.appearance", "contrast", 0u);
  settle();
  EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST_F(DesktopContrastTest, APortalThatDoesNotKeepTheSettingOrNoneAsksForNothing) {
  {
    DesktopContrast desktop([&](bool asked) { heard.push_back(asked); });
    EXPECT_FALSE(desktop.asked()) << "no portal";
  }
  portal_runs();
  DesktopContrast desktop([&](bool asked) { heard.push_back(asked); });
  EXPECT_FALSE(desktop.asked()) << "a portal without the setting";
  EXPECT_TRUE(heard.empty());
}

TEST_F(DesktopContrastTest, AHighContrastStyleAsksForIt) {
  QStyle* style = QStyleFactory::create("Adwaita-HighContrast");
  if (!style) {
    GTEST_SKIP() << "the Adwaita styles for Qt 6 are not installed";
  }
  QApplication::setStyle(style);
  DesktopContrast high([&](bool asked) { heard.push_back(asked); });
  EXPECT_TRUE(high.asked());
  QApplication::setStyle("Fusion");
  DesktopContrast plain([&](bool asked) { heard.push_back(asked); });
  EXPECT_FALSE(plain.asked());
}

}  // namespace
}  // namespace tollmark

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // A private session bus for this process alone.
  QProcess bus;
  bus.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
  if (!bus.waitForStarted() || !bus.waitForReadyRead(5000)) {
    std::fprintf(stderr, "no dbus-daemon to run a private session bus\n");
    return 1;
  }
  qputenv("DBUS_SESSION_BUS_ADDRESS", bus.readLine().trimmed());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setStyle("Fusion");
  const int result = RUN_ALL_TESTS();
  bus.terminate();
  bus.waitForFinished();
  return result;
}

#include "desktop_contrast_test.moc"
