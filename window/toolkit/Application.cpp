#include "window/toolkit/Application.hpp"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tollmark {

namespace {

struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

// What the message handler needs while the application object is being made.
// Qt takes the handler as a plain function, so this cannot be passed to it.
struct Startup {
  std::string program_name;
  // The platform named on the command line or in QT_QPA_PLATFORM, if any.
  std::string chosen_platform;
  std::vector<HeldMessage> held;
};
Startup* startup = nullptr;

// The desktop entry's name, which is also the icon's: docks and task switchers
// find the entry, and with it the icon, by the id the window announces.
constexpr char kAppId[] = TOLLMARK_APP_ID;

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string chosen_platform(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "-platform" || option == "--platform") {
      return argv[i + 1];
    }
  }
  return environment("QT_QPA_PLATFORM");
}

// Debian ships Qt's Wayland platform apart from the others, in qt6-wayland,
// so it is the one that can be missing while a Wayland session runs.
bool wayland_platform_installed() {
  for (const QString& path : QCoreApplication::libraryPaths()) {
    if (!QDir(path + "/platforms").entryList({"libqwayland-*.so"}, QDir::Files).isEmpty()) {
      return true;
    }
  }
  return false;
}

// What to do about it: only what would help, and never a variable that is
// already set. The platform a user chose is theirs to change, but the
// displays it needs are still worth naming.
std::string advice(const std::string& platform) {
  const bool x11_set = !environment("DISPLAY").empty();
  const bool wayland_set = !environment("WAYLAND_DISPLAY").empty();
  // A platform may be a list to try in turn ("wayland;xcb").
  const bool may_use_x11 = platform.empty() || platform.find("xcb") != std::string::npos;
  const bool may_use_wayland = platform.empty() || platform.find("wayland") != std::string::npos;
  const bool wants_wayland = platform.empty() ? wayland_set : may_use_wayland;
  std::vector<std::string> ways;
  if (wants_wayland && !wayland_platform_installed()) {
    ways.push_back("install qt6-wayland (Qt's Wayland platform)");
  }
  std::string unset;
  if (!x11_set && may_use_x11) {
    unset = "DISPLAY";
  }
  if (!wayland_set && may_use_wayland) {
    unset += unset.empty() ? "WAYLAND_DISPLAY" : " or WAYLAND_DISPLAY";
  }
  if (!unset.empty()) {
    ways.push_back("set " + unset);
  }
  ways.push_back(platform.empty() ? "choose a platform with -platform or QT_QPA_PLATFORM"
                                  : "choose another platform than " + platform);
  std::string line;
  for (std::size_t i = 0; i < ways.size(); ++i) {
    line += (i == 0 ? "" : i + 1 == ways.size() ? ", or " : ", ") + ways[i];
  }
  return line;
}

// When the platform cannot be opened, Qt writes a few lines of its own and
// then aborts the process with a fatal message. Its lines are held back
// until the application object exists; a fatal message in between ends the
// program with a plain explanation instead, which keeps Qt's first line as
// the reason.
void hold_startup_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const char* name = startup->program_name.c_str();
    const std::string reason =
        startup->held.empty() ? ""
                              : " (" + startup->held.front().text.trimmed().toStdString() + ")";
    std::fprintf(stderr, "%s: could not open a display%s\n%s: %s\n", name, reason.c_str(), name,
                 advice(startup->chosen_platform).c_str());
    std::fflush(stderr);
    // Nothing of the half-made application may run any more, so no exit
    // handlers either.
    std::_Exit(1);
  }
  startup->held.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

Application::Application(int& argc, char** argv, std::string_view program_name) {
  Startup state{std::string(program_name), chosen_platform(argc, argv), {}};
  startup = &state;
  // The X11 window class is the application's name; pinned here so that it
  // does not follow the name the program was started by. It stays the
  // program's plain name because the accessibility bus reads it out as the
  // application's name too; the desktop entry names it as StartupWMClass.
  QCoreApplication::setApplicationName(
      QString::fromUtf8(program_name.data(), static_cast<qsizetype>(program_name.size())));
  // The Wayland app id.
  QGuiApplication::setDesktopFileName(kAppId);
  const QtMessageHandler previous = qInstallMessageHandler(hold_startup_message);
  _application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  startup = nullptr;
  for (const HeldMessage& message : state.held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    previous(message.type, context, message.text);
  }
  // The installed theme's icon when there is one; from the build tree, the
  // same picture built into the program.
  QApplication::setWindowIcon(
      QIcon::fromTheme(kAppId, QIcon(QStringLiteral(":/icons/") + kAppId + ".svg")));
}

Application::~Application() = default;

}  // namespace tollmark
