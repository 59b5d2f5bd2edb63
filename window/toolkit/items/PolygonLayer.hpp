#pragma once

// Private to the toolkit layer: polygons that follow one another in the stack,
// painted together.

#include <QGraphicsItem>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QRectF>
#include <QTransform>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tollmark::toolkit {

class PolygonItem;

// Paints its members in their stacking order, at the place in the stack of the
// first one. The members have no contents for the view to paint, yet stay where
// they are for everything else (what lies under a point, say); the layer
// itself is never found there. Nothing else may
// stack between members, which holds when a polygon joins the layer only as
// the newest item of the canvas. The members are the layer's children, so
// that the scene's list of items, which it walks and sorts for redraws and
// additions, holds one layer rather than a roster of tokens; the layer stays
// at the scene's origin, so a member's place in it is its place in the scene.
//
// Many tokens on one space each cover most of those below them, yet their
// antialiased edges show through one another, so painting them one by one
// costs the whole crowd on every redraw there. The layer instead keeps, for
// every device pixel its members touch, the members that still show there:
// the topmost one opaque at that pixel and those above it. A redraw blends
// only those, with the raster engine's own arithmetic for drawing an image
// over another, straight into the pixels being painted: the same pixels as
// drawing every member, at a cost that does not grow with the crowd. Where the
// painting is not onto raster pixels at 1:1 (a scaled view, a printer, a
// pixmap), each member paints itself in turn, as it would alone.
class PolygonLayer final : public QGraphicsItem {
 public:
  // At `z`, the place in the stack of the first member: no other item is made
  // while members join, so painting them all there paints them in their places.
  explicit PolygonLayer(qreal z) {
    setFlag(ItemUsesExtendedStyleOption);
    setZValue(z);
  }
  ~PolygonLayer() override;
  PolygonLayer(const PolygonLayer&) = delete;
  PolygonLayer& operator=(const PolygonLayer&) = delete;

  // The member, already in the layer's scene, becomes its child and stacks
  // above every member so far; no item outside the layer may stack between
  // the first member and it.
  void append(PolygonItem& member);
  // Stops painting `member`, which is about to be removed from the scene
  // (which takes it from the layer too).
  void remove(PolygonItem& member);
  void move(PolygonItem& member, qreal dx, qreal dy);
  // After its pen or brush changed.
  void restyled(PolygonItem& member);
  bool empty() const { return _by_item.empty(); }

  QRectF boundingRect() const override { return _bounds; }
  QPainterPath shape() const override { return {}; }
  bool contains(const QPointF&) const override { return false; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  struct Member {
    PolygonItem* item = nullptr;
    std::uint64_t order = 0;  // stacking order: higher paints later
    // What the pixel lists hold for it, when they hold anything.
    bool listed = false;
    QImage image;
    QPoint origin;
    const QRgb* pixels = nullptr;  // the image's, kept while it is
    int stride = 0;                // in pixels
    bool stale = false;            // its look or place changed since it was listed
    // Where its image may reach now: kept, since every redraw asks it of
    // every member, and a crowd has thousands.
    QRectF reach;
    // Where the view was last told it paints, and whether it should be told again.
    QRectF painted;
    bool moved = false;
  };
  // One link of a pixel's list; `next` is a node number, 0 ends the list.
  struct Node {
    std::uint32_t member;
    std::uint32_t next;
  };
  static constexpr int kTileShift = 5;  // tiles of 32 x 32 pixels
  static constexpr int kTileSize = 1 << kTileShift;
  static constexpr int kTilePixels = kTileSize * kTileSize;
  // What a pixel's last blend is good for, until its list changes.
  enum class Blended : std::uint8_t {
    never,       // not blended since its list last changed
    over_under,  // over the pixel that lay under it then, `under`
    over_any,    // over anything: the list's bottom member is opaque there
  };
  // The pixels of one tile, row by row. A crowd stands still through most
  // redraws over it, on a tile that does not change either, so the last
  // blend of each pixel is kept and used again while nothing changed.
  struct Tile {
    // The first node of each pixel's list, topmost member first.
    std::uint32_t heads[kTilePixels] = {};
    Blended blended[kTilePixels] = {};
    QRgb under[kTilePixels] = {};
    QRgb result[kTilePixels] = {};
  };

  void changed(std::uint32_t member);
  // Tells the view, once the events already waiting have been handled, where
  // the members that moved or changed were and are: a token walking several
  // steps before a redraw repaints where it started and ended, not each step.
  void flush_moves();
  // Whether the member's image may reach into `exposed` (an empty one: anywhere).
  bool reaches(std::uint32_t member, const QRectF& exposed) const;
  bool composable(QPainter& painter) const;
  void compose(QPainter& painter);
  // Each of `members` (bottom first) paints itself in turn.
  void paint_each(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget,
                  const std::vector<std::uint32_t>& members);
  // Brings the pixel lists up to date for painting under `device`; false when
  // some member cannot be painted from its image.
  bool sync(const QTransform& device, QPainter::RenderHints hints);
  void forget_pixels();
  void list_member(std::uint32_t member);
  void unlist_member(std::uint32_t member);

  // Calls visit(x, y, alpha, tile, index) for every pixel the member's image
  // touches, the pixel being tile->heads[index] and the rest, or `tile` nullptr
  // when there is none and `create` is false.
  template <typename Visit>
  void for_each_pixel(const Member& member, bool create, Visit visit);
  int alpha_at(std::uint32_t member, int x, int y) const;
  // Only where the member is listed: no bounds to check.
  QRgb listed_pixel(std::uint32_t member, int x, int y) const {
    const Member& at = _members[member];
    return at.pixels[(y - at.origin.y()) * at.stride + (x - at.origin.x())];
  }
  Tile* tile(int tile_x, int tile_y, bool create);
  std::uint32_t new_node(std::uint32_t member, std::uint32_t next);
  // Frees the list starting at `node` whole, however long: new_node() takes
  // its nodes back one at a time.
  void free_list(std::uint32_t node);

  std::vector<Member> _members;  // by member number; removed ones are reused
  std::vector<std::uint32_t> _free_members;
  std::unordered_map<const PolygonItem*, std::uint32_t> _by_item;
  std::vector<std::uint32_t> _stack;  // member numbers, bottom first
  std::uint64_t _next_order = 0;
  QRectF _bounds;
  std::vector<std::uint32_t> _moved;
  // Receives the call that flushes the moves, and takes it along if the layer goes first.
  std::unique_ptr<QObject> _flusher = std::make_unique<QObject>();
  bool _flush_posted = false;

  // The pixel lists, for the device transform and hints they were made under.
  bool _lists_valid = false;
  QTransform _lists_device;
  QPainter::RenderHints _lists_hints;
  std::vector<std::uint32_t> _stale;
  std::vector<Node> _nodes;                // node n is _nodes[n - 1]
  std::vector<std::uint32_t> _free_lists;  // first nodes of freed lists
  std::unordered_map<std::uint64_t, std::unique_ptr<Tile>> _tiles;
  std::vector<std::uint32_t> _scratch;
};

}  // namespace tollmark::toolkit
