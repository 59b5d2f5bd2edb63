// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/Language.hpp"

#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tollmark::language {

namespace {

struct Chosen {
  std::string code = "en";
  // Plain digits, no grouping: the English texts as they have always read.
  QLocale locale = QLocale::c();
  std::unique_ptr<QTranslator> catalogue;
  bool right_to_left = false;
};

QString catalogue_path(const std::string& code) {
  return QStringLiteral(":/translations/tollmark_%1.qm").arg(QString::fromStdString(code));
}

// English until a language is chosen: the texts as written, with the plural
// forms of its own catalogue.
Chosen english() {
  Chosen language;
  language.catalogue = std::make_unique<QTranslator>();
  if (!language.catalogue->load(catalogue_path("en"))) {
    qFatal("the English catalogue is missing from the program");
  }
  return language;
}

Chosen& chosen() {
  static Chosen language = english();
  return language;
}

void take(const std::string& code, QLocale locale, std::unique_ptr<QTranslator> catalogue) {
  Chosen& language = chosen();
  language.code = code;
  language.locale = std::move(locale);
  language.catalogue = std::move(catalogue);
  //: The direction this language is written in: "LTR" (left to right) or
  //: "RTL" (right to left, as Arabic).
  language.right_to_left = translated("Language", "LTR") == "RTL";
}

bool load(const std::string& code, const QString& path) {
  auto catalogue = std::make_unique<QTranslator>();
  if (!catalogue->load(path)) {
    return false;
  }
  QLocale locale = code == "en" ? QLocale::c() : QLocale(QString::fromStdString(code));
  if (locale.language() == QLocale::Arabic) {
    // Speech synthesisers read the digits after an Arabic thousands separator
    // one by one ("١٬٠٠٠" as "one zero zero zero"), and a screen reader reads
    // the board's amounts as written: they go without it.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
  }
  take(code, locale, std::move(catalogue));
  return true;
}

bool means_untranslated(const char* locale) {
  const std::string_view name = locale ? locale : "";
  return name == "C" || name == "POSIX" || name.starts_with("C.");
}

}  // namespace

void choose_from_environment() {
  choose("en");
  if (!means_untranslated(std::getenv("LC_ALL"))) {
    for (const QString& language : QLocale::system().uiLanguages()) {
      const std::string code = language.section(u'-', 0, 0).section(u'_', 0, 0).toStdString();
      if (code == "en" || (QFile::exists(catalogue_path(code)) && choose(code))) {
        break;
      }
    }
  }
}

bool choose(const std::string& code) {
  if (load(code, catalogue_path(code))) {
    return true;
  }
  load("en", catalogue_path("en"));
  return code == "en";
}

bool choose_catalogue(const std::string& path) {
  return load("xx", QString::fromStdString(path));
}

std::string code() {
  return chosen().code;
}

bool is_english() {
  return chosen().code == "en";
}

bool right_to_left() {
  return chosen().right_to_left;
}

std::string translated_variants(const char* context, const char* source) {
  const Chosen& language = chosen();
  QString text;
  if (language.catalogue) {
    text = language.catalogue->translate(context, source);
  }
  return text.isEmpty() ? std::string(source) : text.toStdString();
}

std::string translated(const char* context, const char* source, const char* disambiguation, int n) {
  const Chosen& language = chosen();
  QString text;
  if (language.catalogue) {
    text = language.catalogue->translate(context, source, disambiguation, n);
  }
  if (text.isEmpty()) {
    text = QString::fromUtf8(source);
  }
  // The whole form; the shorter ones are for where room is short.
  if (const qsizetype shorter = text.indexOf(QChar(kVariantSeparator)); shorter >= 0) {
    text.truncate(shorter);
  }
  if (n >= 0) {
    text.replace(QStringLiteral("%n"), language.locale.toString(n));
  }
  return text.toStdString();
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string filled;
  filled.reserve(pattern.size() + 32);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (index < args.size()) {
        filled.append(*(args.begin() + index));
        ++i;
        continue;
      }
    }
    filled.push_back(c);
  }
  return filled;
}

std::string first_characters(const std::string& text, std::size_t count) {
  const QString whole = QString::fromStdString(text);
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, whole);
  qsizetype end = 0;
  for (std::size_t i = 0; i < count && end >= 0 && end < whole.size(); ++i) {
    end = characters.toNextBoundary();
  }
  return end < 0 ? text : whole.left(end).toStdString();
}

std::string capitalised(const std::string& text) {
  QString whole = QString::fromStdString(text);
  if (whole.isEmpty()) {
    return text;
  }
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, whole);
  const qsizetype first = std::max<qsizetype>(characters.toNextBoundary(), 1);
  return (whole.left(first).toUpper() + whole.mid(first)).toStdString();
}

std::string number(long long value) {
  return chosen().locale.toString(value).toStdString();
}

}  // namespace tollmark::language
