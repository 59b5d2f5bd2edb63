// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/DesktopContrast.hpp"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <QStringList>
#include <QStyle>
#include <QVariant>

#include <optional>
#include <utility>

namespace tollmark {

namespace {

constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kSettings = "org.freedesktop.portal.Settings";
// The portal answers at once where it runs; where it does not, the bus says
// so at once, unless it first has to start it.
constexpr int kPortalTimeoutMs = 500;

// The settings that ask for high contrast: GNOME's, and the portal's own,
// which newer portals keep (1 for more contrast).
struct Setting {
  const char* space;
  const char* key;
};
constexpr Setting kGnomeHighContrast{"org.gnome.desktop.a11y.interface", "high-contrast"};
constexpr Setting kPortalContrast{"org.freedesktop.appearance", "contrast"};

bool is(const Setting& setting, const QString& space, const QString& key) {
  return space == QLatin1String(setting.space) && key == QLatin1String(setting.key);
}

// A setting's value: a boolean, or the portal's contrast, 1 for high.
bool asks_for_contrast(const QVariant& value) {
  return value.typeId() == QMetaType::Bool ? value.toBool() : value.toUInt() == 1;
}

QVariant unwrapped(QVariant value) {
  // The portal's Read wraps its value in a variant once more.
  while (value.canConvert<QDBusVariant>() && value.typeId() == qMetaTypeId<QDBusVariant>()) {
    value = qvariant_cast<QDBusVariant>(value).variant();
  }
  return value;
}

std::optional<bool> read_setting(const QDBusConnection& bus, const Setting& setting) {
  QDBusMessage call = QDBusMessage::createMethodCall(kPortal, kPortalPath, kSettings, "Read");
  call << QString::fromLatin1(setting.space) << QString::fromLatin1(setting.key);
  const QDBusMessage reply = bus.call(call, QDBus::Block, kPortalTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
    return std::nullopt;  // no portal, or a setting it does not keep
  }
  return asks_for_contrast(unwrapped(reply.arguments().constFirst()));
}

// Styles made for high contrast, as Qt names them once loaded.
bool style_is_high_contrast() {
  const QStyle* style = QApplication::style();
  if (!style) {
    return false;
  }
  static const QStringList kHighContrastStyles = {
      "adwaita-highcontrast", "adwaita-highcontrastinverse", "highcontrast", "highcontrastinverse"};
  return kHighContrastStyles.contains(style->name().toLower());
}

}  // namespace

// Hears the portal's changes: D-Bus delivers a signal only to a slot.
class SettingsListener final : public QObject {
  Q_OBJECT

 public:
  explicit SettingsListener(std::function<void(bool)> on_change)
      : _on_change(std::move(on_change)) {}
  bool asked = false;

 public slots:
  void setting_changed(const QString& space, const QString& key, const QDBusVariant& value) {
    if (is(kGnomeHighContrast, space, key) || is(kPortalContrast, space, key)) {
      const bool now = asks_for_contrast(unwrapped(value.variant()));
      // Every backend of the portal reports a change, so it may come twice.
      if (now != asked) {
        asked = now;
        _on_change(now);
      }
    }
  }

 private:
  std::function<void(bool)> _on_change;
};

struct DesktopContrast::Impl {
  explicit Impl(std::function<void(bool)> on_change) : listener(std::move(on_change)) {}
  SettingsListener listener;
};

DesktopContrast::DesktopContrast(std::function<void(bool asked)> on_change)
    : _impl(std::make_unique<Impl>(std::move(on_change))) {
  SettingsListener& listener = _impl->listener;
  listener.asked = style_is_high_contrast();
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    return;
  }
  for (const Setting& setting : {kGnomeHighContrast, kPortalContrast}) {
    if (const std::optional<bool> value = read_setting(bus, setting)) {
      listener.asked = listener.asked || *value;
    }
  }
  bus.connect(QString(), kPortalPath, kSettings, "SettingChanged", &listener,
              SLOT(setting_changed(QString, QString, QDBusVariant)));
}

DesktopContrast::~DesktopContrast() = default;

bool DesktopContrast::asked() const {
  return _impl->listener.asked;
}

}  // namespace tollmark

#include "DesktopContrast.moc"
