#include "window/toolkit/Application.hpp"

#include <QApplication>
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
  std::vector<HeldMessage> held;
};
Startup* startup = nullptr;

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
    std::fprintf(stderr,
                 "%s: could not open a display%s\n"
                 "%s: set DISPLAY or WAYLAND_DISPLAY, or choose a platform with -platform or "
                 "QT_QPA_PLATFORM\n",
                 name, reason.c_str(), name);
    std::fflush(stderr);
    // Nothing of the half-made application may run any more, so no exit
    // handlers either.
    std::_Exit(1);
  }
  startup->held.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

Application::Application(int& argc, char** argv, std::string_view program_name) {
  Startup state{std::string(program_name), {}};
  startup = &state;
  const QtMessageHandler previous = qInstallMessageHandler(hold_startup_message);
  _application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  startup = nullptr;
  for (const HeldMessage& message : state.held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    previous(message.type, context, message.text);
  }
}

Application::~Application() = default;

}  // namespace tollmark
