// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer: the canvas's text item.

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QGraphicsItem>
#include <QList>
#include <QPointF>
#include <QString>

#include <string_view>
#include <vector>

namespace tollmark::toolkit {

// Canvas text sizes are points at a fixed 96 dpi, so the board looks the same
// on every screen.
int points_to_pixels(double points);
QFont canvas_font(double points);

// A block of lines, aligned on the side their language starts from, whose
// bounding box is centred on an anchor.
// Each line is shaped when it changes, so that a repaint shapes nothing.
class TextItem : public QGraphicsItem {
 public:
  TextItem(QPointF anchor, const QFont& font, std::string_view text);

  void set_text(std::string_view text);
  // Lines wider than `width` are fitted, in a translation: drawn smaller,
  // down to kSmallest of the size, and shortened beyond.
  void set_room(qreal width);
  static constexpr qreal kSmallest = 0.7;
  // Whether a line is drawn shortened, with an ellipsis.
  bool shortened() const { return _shortened; }
  // The middle of each line as drawn, in scene coordinates.
  std::vector<QPointF> line_middles() const;
  // The colour of each line, top first; lines beyond are black.
  void set_inks(std::vector<QColor> inks);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  struct Line {
    QString text;
    QList<QGlyphRun> glyphs;  // placed with the baseline at y = 0
    qreal width = 0;
  };

  Line lay_out_line(const QString& text) const;
  // A line that holds a translator's shorter forms, separated by U+009C, as
  // the longest of them that fits the room, or else the shortest.
  Line lay_out_variants(const QString& text) const;
  // The lines of _texts in the written font, then fitted into the room.
  void lay_out();
  void use_font(const QFont& font);
  qreal widest() const;
  void fit();
  void place_block();

  QPointF _anchor;
  QFont _written_font;  // as asked for
  QFont _font;          // as drawn
  qreal _room = 0;      // none
  bool _shortened = false;
  bool _right_to_left;
  qreal _line_spacing = 0;
  qreal _ascent = 0;
  std::vector<Line> _lines;
  std::vector<QColor> _inks;
  QStringList _texts;  // as written, before any shortening
  QRectF _rect;
};

}  // namespace tollmark::toolkit
