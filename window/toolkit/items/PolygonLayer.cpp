#include "window/toolkit/items/PolygonLayer.hpp"

#include <QGraphicsScene>
#include <QPaintEngine>
#include <QRegion>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include "window/toolkit/items/PolygonItem.hpp"

namespace tollmark::toolkit {

namespace {

// Every channel of `x` times a / 255, rounded as the raster engine rounds it.
constexpr QRgb byte_mul(QRgb x, unsigned a) {
  QRgb t = (x & 0xff00ffU) * a;
  t = (t + ((t >> 8) & 0xff00ffU) + 0x800080U) >> 8;
  t &= 0xff00ffU;
  x = ((x >> 8) & 0xff00ffU) * a;
  x = x + ((x >> 8) & 0xff00ffU) + 0x800080U;
  x &= 0xff00ff00U;
  return x | t;
}

// Premultiplied `source` over `dest`, as the raster engine draws an image.
constexpr QRgb source_over(QRgb dest, QRgb source) {
  if (source >= 0xff000000U) {
    return source;
  }
  if (source == 0) {
    return dest;
  }
  return source + byte_mul(dest, qAlpha(~source));
}

std::uint64_t tile_key(int tile_x, int tile_y) {
  return (std::uint64_t{static_cast<std::uint32_t>(tile_x)} << 32) |
         static_cast<std::uint32_t>(tile_y);
}

}  // namespace

PolygonLayer::~PolygonLayer() = default;

void PolygonLayer::append(PolygonItem& member) {
  std::uint32_t number = 0;
  if (_free_members.empty()) {
    number = static_cast<std::uint32_t>(_members.size());
    _members.emplace_back();
  } else {
    number = _free_members.back();
    _free_members.pop_back();
    _members[number] = Member{};
  }
  Member& added = _members[number];
  added.item = &member;
  added.order = _next_order++;
  added.stale = true;
  _stale.push_back(number);
  _by_item.emplace(&member, number);
  _stack.push_back(number);
  member.setFlag(QGraphicsItem::ItemHasNoContents);
  member.setParentItem(this);
  changed(number);
}

void PolygonLayer::remove(PolygonItem& member) {
  const auto found = _by_item.find(&member);
  if (found == _by_item.end()) {
    return;
  }
  const std::uint32_t number = found->second;
  if (!_members[number].painted.isEmpty() && scene()) {
    scene()->update(_members[number].painted);
  }
  if (_members[number].moved) {
    std::erase(_moved, number);
  }
  if (_members[number].listed) {
    unlist_member(number);
  }
  std::erase(_stack, number);
  if (_members[number].stale) {
    std::erase(_stale, number);
  }
  _by_item.erase(found);
  _members[number] = Member{};
  _free_members.push_back(number);
}

void PolygonLayer::move(PolygonItem& member, qreal dx, qreal dy) {
  const auto found = _by_item.find(&member);
  if (found == _by_item.end()) {
    member.moveBy(dx, dy);
    return;
  }
  member.moveBy(dx, dy);
  changed(found->second);
}

void PolygonLayer::restyled(PolygonItem& member) {
  const auto found = _by_item.find(&member);
  if (found != _by_item.end()) {
    changed(found->second);
  }
}

void PolygonLayer::changed(std::uint32_t member) {
  Member& changed_member = _members[member];
  // A member's image reaches a pixel beyond its bounding rectangle.
  changed_member.reach = changed_member.item->sceneBoundingRect().adjusted(-1, -1, 1, 1);
  if (!changed_member.stale) {
    changed_member.stale = true;
    _stale.push_back(member);
  }
  if (!changed_member.moved) {
    changed_member.moved = true;
    _moved.push_back(member);
  }
  if (!_flush_posted) {
    _flush_posted = true;
    QMetaObject::invokeMethod(
        _flusher.get(), [this] { flush_moves(); }, Qt::QueuedConnection);
  }
}

void PolygonLayer::flush_moves() {
  _flush_posted = false;
  QGraphicsScene* shown_in = scene();
  for (const std::uint32_t number : _moved) {
    Member& member = _members[number];
    member.moved = false;
    const QRectF painted = member.reach;
    if (!_bounds.contains(painted)) {
      prepareGeometryChange();
      // The whole scene at once, so that members moving about it seldom grow
      // the layer: each growth repaints all of it.
      _bounds = _bounds.united(painted);
      if (shown_in) {
        _bounds = _bounds.united(shown_in->sceneRect());
      }
    }
    // Through the scene, not this item: an item keeps a single dirty
    // rectangle, and one holding a token's old and new places would repaint
    // everything between them.
    if (shown_in) {
      if (!member.painted.isEmpty()) {
        shown_in->update(member.painted);
      }
      shown_in->update(painted);
    }
    member.painted = painted;
  }
  _moved.clear();
}

void PolygonLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                         QWidget* widget) {
  // A few members the raster engine draws faster on its own; only a crowd
  // is worth the lists, which are brought up to date only then. The few are
  // kept as they are found, so that a redraw far from any crowd walks the
  // members once.
  constexpr std::size_t kFew = 12;
  std::vector<std::uint32_t> reaching;
  for (const std::uint32_t number : _stack) {
    if (reaches(number, option->exposedRect)) {
      reaching.push_back(number);
      if (reaching.size() > kFew) {
        break;
      }
    }
  }
  if (reaching.size() > kFew) {
    if (composable(*painter) && sync(painter->worldTransform(), painter->renderHints())) {
      compose(*painter);
      return;
    }
    reaching.clear();
    std::copy_if(_stack.begin(), _stack.end(), std::back_inserter(reaching),
                 [&](std::uint32_t number) { return reaches(number, option->exposedRect); });
  }
  paint_each(painter, option, widget, reaching);
}

bool PolygonLayer::reaches(std::uint32_t member, const QRectF& exposed) const {
  return exposed.isEmpty() || _members[member].reach.intersects(exposed);
}

bool PolygonLayer::composable(QPainter& painter) const {
  const QPaintEngine* engine = painter.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
      engine->paintDevice()->devType() != QInternal::Image) {
    return false;
  }
  const QImage::Format format = static_cast<const QImage*>(engine->paintDevice())->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) {
    return false;
  }
  if (painter.opacity() != 1.0 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.hasClipping()) {
    return false;
  }
  // Whole pixels between the scene and the device: members' images then land
  // on whole device pixels, as when each draws its own.
  const QTransform world = painter.worldTransform();
  const QTransform device = painter.deviceTransform();
  return world.type() <= QTransform::TxTranslate && device.type() <= QTransform::TxTranslate &&
         device.dx() - world.dx() == std::round(device.dx() - world.dx()) &&
         device.dy() - world.dy() == std::round(device.dy() - world.dy());
}

void PolygonLayer::paint_each(QPainter* painter, const QStyleOptionGraphicsItem* option,
                              QWidget* widget, const std::vector<std::uint32_t>& members) {
  const QTransform world = painter->worldTransform();
  for (const std::uint32_t number : members) {
    PolygonItem& member = *_members[number].item;
    painter->setWorldTransform(member.sceneTransform() * world);
    member.paint(painter, option, widget);
  }
  painter->setWorldTransform(world);
}

bool PolygonLayer::sync(const QTransform& device, QPainter::RenderHints hints) {
  const auto place = [&](std::uint32_t number) {
    Member& member = _members[number];
    member.stale = false;
    std::optional<PolygonItem::Placement> placed =
        member.item->placement(member.item->sceneTransform() * device, hints);
    if (!placed) {
      return false;
    }
    member.image = std::move(placed->image);
    member.origin = placed->origin;
    member.pixels = reinterpret_cast<const QRgb*>(member.image.constBits());
    member.stride = static_cast<int>(member.image.bytesPerLine() / sizeof(QRgb));
    list_member(number);
    return true;
  };
  if (!_lists_valid || device != _lists_device || hints != _lists_hints) {
    forget_pixels();
    _lists_valid = true;
    _lists_device = device;
    _lists_hints = hints;
    // Bottom first: each member then goes on top of every list it joins.
    for (const std::uint32_t number : _stack) {
      if (!place(number)) {
        forget_pixels();
        return false;
      }
    }
    return true;
  }
  // Out first, all of them, then in again where they are now.
  for (const std::uint32_t number : _stale) {
    if (_members[number].listed) {
      unlist_member(number);
    }
  }
  std::vector<std::uint32_t> stale;
  stale.swap(_stale);
  for (const std::uint32_t number : stale) {
    if (!place(number)) {
      forget_pixels();
      return false;
    }
  }
  return true;
}

void PolygonLayer::forget_pixels() {
  _lists_valid = false;
  _tiles.clear();
  _nodes.clear();
  _free_lists.clear();
  _stale.clear();
  for (Member& member : _members) {
    member.listed = false;
    member.stale = false;
    member.image = QImage();
    member.pixels = nullptr;
  }
}

template <typename Visit>
void PolygonLayer::for_each_pixel(const Member& member, bool create, Visit visit) {
  const QImage& image = member.image;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const int py = member.origin.y() + y;
    int tile_x = 0;
    Tile* at = nullptr;
    bool looked = false;
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = qAlpha(row[x]);
      if (alpha == 0) {
        continue;
      }
      const int px = member.origin.x() + x;
      if (!looked || px >> kTileShift != tile_x) {
        tile_x = px >> kTileShift;
        at = tile(tile_x, py >> kTileShift, create);
        looked = true;
      }
      visit(px, py, alpha, at, ((py & (kTileSize - 1)) << kTileShift) | (px & (kTileSize - 1)));
    }
  }
}

void PolygonLayer::list_member(std::uint32_t number) {
  Member& member = _members[number];
  // A token joining a crowd is its topmost member, and heads every list it
  // joins: nothing above it to look past.
  const bool topmost = number == _stack.back();
  for_each_pixel(member, true, [&](int px, int py, int alpha, Tile* at, int index) {
    std::uint32_t* first = &at->heads[index];
    // Lists run from the top down to the topmost member opaque there.
    std::uint32_t above = 0;
    std::uint32_t below = *first;
    while (!topmost && below != 0 && _members[_nodes[below - 1].member].order > member.order) {
      above = below;
      below = _nodes[below - 1].next;
    }
    if (below == 0 && above != 0 && alpha_at(_nodes[above - 1].member, px, py) == 255) {
      return;  // under an opaque member: it does not show here
    }
    at->blended[index] = Blended::never;
    if (above == 0 && alpha == 255 && below != 0) {
      // It alone shows here now: the list's first node becomes its own, in
      // place, which keeps a pixel's node where the pixels beside it keep
      // theirs rather than wherever the last freed one was.
      const std::uint32_t rest = std::exchange(_nodes[below - 1], Node{number, 0}).next;
      if (rest != 0) {
        free_list(rest);
      }
      return;
    }
    const std::uint32_t node = new_node(number, below);
    if (above != 0) {
      _nodes[above - 1].next = node;
    } else {
      *first = node;
    }
    if (alpha == 255 && below != 0) {
      _nodes[node - 1].next = 0;
      free_list(below);
    }
  });
  member.listed = true;
}

void PolygonLayer::unlist_member(std::uint32_t number) {
  Member& member = _members[number];
  // Where it sits in the stack: the members below it are before it.
  const auto position =
      static_cast<std::size_t>(std::find(_stack.begin(), _stack.end(), number) - _stack.begin());
  // Those that may show again where it hid them, bottom first: found once,
  // since walking the whole stack at every pixel costs the whole roster.
  const QRect covered(member.origin, member.image.size());
  std::vector<std::uint32_t> beneath;
  for (std::size_t k = 0; k < position; ++k) {
    const Member& lower = _members[_stack[k]];
    if (lower.listed && covered.intersects(QRect(lower.origin, lower.image.size()))) {
      beneath.push_back(_stack[k]);
    }
  }
  for_each_pixel(member, false, [&](int px, int py, int alpha, Tile* at, int index) {
    if (!at) {
      return;
    }
    std::uint32_t* first = &at->heads[index];
    std::uint32_t above = 0;
    std::uint32_t node = *first;
    while (node != 0 && _nodes[node - 1].member != number) {
      above = node;
      node = _nodes[node - 1].next;
    }
    if (node == 0) {
      return;  // it did not show here
    }
    at->blended[index] = Blended::never;
    const std::uint32_t below = _nodes[node - 1].next;
    if (above != 0) {
      _nodes[above - 1].next = below;
    } else {
      *first = below;
    }
    _nodes[node - 1].next = 0;
    free_list(node);
    if (alpha != 255) {
      return;
    }
    // It hid everything below it here, and was last: the members below now
    // show, down to the next one opaque here.
    std::uint32_t tail = above;
    for (std::size_t k = beneath.size(); k-- > 0;) {
      const std::uint32_t lower = beneath[k];
      const int lower_alpha = alpha_at(lower, px, py);
      if (lower_alpha == 0) {
        continue;
      }
      const std::uint32_t added = new_node(lower, 0);
      if (tail != 0) {
        _nodes[tail - 1].next = added;
      } else {
        *first = added;
      }
      tail = added;
      if (lower_alpha == 255) {
        break;
      }
    }
  });
  member.listed = false;
}

void PolygonLayer::compose(QPainter& painter) {
  QPaintEngine& engine = *painter.paintEngine();
  auto& device = *static_cast<QImage*>(engine.paintDevice());
  const QTransform world = painter.worldTransform();
  const QTransform full = painter.deviceTransform();
  // From the scene's pixels (where the lists are) to the device's.
  const int to_x = static_cast<int>(std::lround(full.dx() - world.dx()));
  const int to_y = static_cast<int>(std::lround(full.dy() - world.dy()));
  QRegion region = engine.systemClip();
  if (region.isEmpty()) {
    region = QRegion(device.rect());
  }
  for (const QRect& piece : region) {
    const QRect area = (piece & device.rect()).translated(-to_x, -to_y);
    if (area.isEmpty()) {
      continue;
    }
    for (int tile_y = area.top() >> kTileShift; tile_y <= area.bottom() >> kTileShift; ++tile_y) {
      for (int tile_x = area.left() >> kTileShift; tile_x <= area.right() >> kTileShift; ++tile_x) {
        const auto found = _tiles.find(tile_key(tile_x, tile_y));
        if (found == _tiles.end()) {
          continue;
        }
        Tile& tile = *found->second;
        const QRect part =
            area & QRect(tile_x << kTileShift, tile_y << kTileShift, kTileSize, kTileSize);
        for (int y = part.top(); y <= part.bottom(); ++y) {
          const int row = (y & (kTileSize - 1)) << kTileShift;
          // The engine paints into these very pixels; it holds the image detached.
          auto* out = reinterpret_cast<QRgb*>(const_cast<uchar*>(device.constScanLine(y + to_y)));
          for (int x = part.left(); x <= part.right(); ++x) {
            const int index = row | (x & (kTileSize - 1));
            std::uint32_t node = tile.heads[index];
            if (node == 0) {
              continue;
            }
            QRgb& target = out[x + to_x];
            const Blended last = tile.blended[index];
            if (last == Blended::over_any ||
                (last == Blended::over_under && tile.under[index] == target)) {
              target = tile.result[index];
              continue;
            }
            tile.under[index] = target;
            const Node& top = _nodes[node - 1];
            QRgb bottom = 0;
            if (top.next == 0) {
              // One member shows: over what is there, unless it hides it.
              bottom = listed_pixel(top.member, x, y);
              target = source_over(target, bottom);
            } else {
              _scratch.clear();
              for (; node != 0; node = _nodes[node - 1].next) {
                _scratch.push_back(_nodes[node - 1].member);
              }
              // From the bottom one up: an opaque one at the bottom hides what is there.
              bottom = listed_pixel(_scratch.back(), x, y);
              QRgb pixel = source_over(target, bottom);
              for (std::size_t k = _scratch.size() - 1; k-- > 0;) {
                pixel = source_over(pixel, listed_pixel(_scratch[k], x, y));
              }
              target = pixel;
            }
            tile.result[index] = target;
            tile.blended[index] = qAlpha(bottom) == 255 ? Blended::over_any : Blended::over_under;
          }
        }
      }
    }
  }
}

int PolygonLayer::alpha_at(std::uint32_t member, int x, int y) const {
  const Member& at = _members[member];
  const int ix = x - at.origin.x();
  const int iy = y - at.origin.y();
  if (ix < 0 || iy < 0 || ix >= at.image.width() || iy >= at.image.height()) {
    return 0;
  }
  return qAlpha(at.pixels[iy * at.stride + ix]);
}

PolygonLayer::Tile* PolygonLayer::tile(int tile_x, int tile_y, bool create) {
  const std::uint64_t key = tile_key(tile_x, tile_y);
  auto found = _tiles.find(key);
  if (found == _tiles.end()) {
    if (!create) {
      return nullptr;
    }
    found = _tiles.emplace(key, std::make_unique<Tile>()).first;
  }
  return found->second.get();
}

std::uint32_t PolygonLayer::new_node(std::uint32_t member, std::uint32_t next) {
  if (!_free_lists.empty()) {
    std::uint32_t& first = _free_lists.back();
    const std::uint32_t node = first;
    first = _nodes[node - 1].next;
    if (first == 0) {
      _free_lists.pop_back();
    }
    _nodes[node - 1] = {member, next};
    return node;
  }
  _nodes.push_back({member, next});
  return static_cast<std::uint32_t>(_nodes.size());
}

void PolygonLayer::free_list(std::uint32_t node) {
  _free_lists.push_back(node);
}

}  // namespace tollmark::toolkit
