// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/Application.hpp"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <QtGlobal>

#include "window/toolkit/Language.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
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
  NoDisplayAdvice advice;
  std::vector<HeldMessage> held;
};
Startup* startup = nullptr;

// The desktop entry's name, which is also the icon's: docks and task switchers
// find the entry, and with it the icon, by the id the window announces.
constexpr char kAppId[] = TOLLMARK_APP_ID;

// Debian ships Qt's Wayland platform apart from the others, in qt6-wayland.
bool wayland_installed() {
  for (const QString& path : QCoreApplication::libraryPaths()) {
    if (!QDir(path + "/platforms").entryList({"libqwayland-*.so"}, QDir::Files).isEmpty()) {
      return true;
    }
  }
  return false;
}

// When the platform cannot be opened, Qt writes a few lines of its own and
// then aborts the process with a fatal message. Its lines are held back
// until the application object exists; a fatal message in between ends the
// program with a plain explanation instead, which keeps Qt's first line as
// the reason.
void hold_startup_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const char* name = startup->program_name.c_str();
    std::string failure = language::translated("Application", "could not open a display");
    if (!startup->held.empty()) {
      //: %1 is the toolkit's own reason, in English.
      failure = language::fill(language::translated("Application", "could not open a display (%1)"),
                               {startup->held.front().text.trimmed().toStdString()});
    }
    std::fprintf(stderr, "%s: %s\n%s: %s\n", name, failure.c_str(), name,
                 startup->advice(wayland_installed()).c_str());
    std::fflush(stderr);
    // Nothing of the half-made application may run any more, so no exit
    // handlers either.
    std::_Exit(1);
  }
  startup->held.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

Application::Application(int& argc, char** argv, std::string_view program_name,
                         NoDisplayAdvice advice) {
  Startup state{std::string(program_name), std::move(advice), {}};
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
  // Debian ships Qt's own translations apart (qt6-translations-l10n); without
  // them its few texts stay English.
  if (!language::is_english()) {
    auto toolkit_texts = std::make_unique<QTranslator>();
    if (toolkit_texts->load(QStringLiteral("qtbase_") + QString::fromStdString(language::code()),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(toolkit_texts.get());
      _toolkit_texts = std::move(toolkit_texts);
    }
  }
  // Qt turns the whole window right to left for a right-to-left translation;
  // the board's layout stays, and what reads from the right says so itself.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  // The installed theme's icon when there is one; from the build tree, the
  // same picture built into the program.
  QApplication::setWindowIcon(
      QIcon::fromTheme(kAppId, QIcon(QStringLiteral(":/icons/") + kAppId + ".svg")));
}

Application::~Application() = default;

}  // namespace tollmark
