/*
 * Draws a picture, or a flat colour when there is none, as triangles on one child node. SetLook
 * has to come before ShowSlices or ShowSector, since the texture it sets decides the texture
 * coordinates and the vertex format; these two collect vertices, and Commit hands them to the
 * node. Textures are shared by paint and tint through a map of weak pointers, so one lives only as
 * long as something holds it. Textured materials and the geometry are left in place when nothing
 * about them changed.
 */
#include "engine/canvas/sprite_node.h"

#include <QSGFlatColorMaterial>
#include <QSGTextureMaterial>
#include <numbers>

#include "engine/canvas/sprite_painter.h"

namespace engine::internal {
namespace {

// Reads the pixels as packed 32-bit values with alpha in the top byte, so the image must have such
// a format.
bool IsOpaque(const QImage& image) {
  const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()),
                         image.sizeInBytes() / sizeof(QRgb));
  return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

QImage Tinted(QImage image, QRgb tint) {
  if (tint == qRgb(255, 255, 255)) return image;
  // bits() detaches an image whose pixels are shared, so tinting leaves other holders of the
  // picture untouched.
  for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
    // Each channel is scaled by the tint: 200 under a tint of 128 becomes 100. Alpha stays as it
    // is, because the tint's own transparency is applied as the node's opacity.
    pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                  qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
  }
  return image;
}

std::shared_ptr<QSGTexture> TextureFor(QQuickWindow& window, const SpriteNode::Look& look) {
  static std::map<std::pair<QString, QRgb>, std::weak_ptr<QSGTexture>> textures;

  const SpritePaint paint = look.Paint();
  const QString name = paint.Key();
  // The key leaves out the tint's alpha, so a sprite that fades keeps its texture. A miss leaves
  // an empty entry behind, which fails to lock just as an expired one does.
  if (auto shared = textures[{name, look.color.rgb()}].lock()) return shared;

  QImage image = Tinted(sprite_painter::Take(paint), look.color.rgb());
  // Opaque pictures are drawn without blending, and hide what is behind them for free.
  if (IsOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);

  std::shared_ptr<QSGTexture> texture(window.createTextureFromImage(
      image, image.hasAlphaChannel() ? QQuickWindow::TextureCanUseAtlas : QQuickWindow::TextureIsOpaque));
  // Sweeping when a texture is made keeps the map from filling with dead entries. The empty one
  // from the lookup above goes too, and the next line puts it back filled.
  std::erase_if(textures, [](const auto& entry) { return entry.second.expired(); });
  textures[{name, look.color.rgb()}] = texture;
  return texture;
}

template <class Material>
Material* Textured(QSGTexture& texture) {
  // The material only points at the texture; the node's shared pointer is what keeps it alive.
  auto* const material = new Material;
  material->setTexture(&texture);
  material->setFiltering(QSGTexture::Linear);
  return material;
}

// A stretch along one axis: where it is drawn, and which share of the picture it shows.
struct Band {
  qreal from, to, pictureFrom, pictureTo;
};

std::vector<Band> Bands(qreal start, qreal length, qreal source, qreal border, qreal visibleFrom,
                        qreal visibleTo) {
  // Cuts the length into border, middle and border, then clips each to the visible part. With
  // length 100, source 40 and border 10, the edges are 0, 10, 90, 100 and the shares 0, 0.25,
  // 0.75, 1; visible up to 50, the middle band shows 0.25 to 0.5. A length under two borders is
  // split in half, without a middle.
  const qreal drawn = std::min(border, length / 2);
  const qreal share = std::min(border / source, 0.5);
  const qreal edges[] = {start, start + drawn, start + length - drawn, start + length};
  const qreal shares[] = {0, share, 1 - share, 1};
  std::vector<Band> bands;
  for (int i = 0; i < 3; ++i) {
    const qreal from = std::max(edges[i], visibleFrom);
    const qreal to = std::min(edges[i + 1], visibleTo);
    const auto shareAt = [&](qreal at) {
      return std::lerp(shares[i], shares[i + 1], (at - edges[i]) / (edges[i + 1] - edges[i]));
    };
    // Drops empty bands, such as borders of width 0, before shareAt would divide by their length.
    if (from < to) bands.push_back({from, to, shareAt(from), shareAt(to)});
  }
  return bands;
}

}  // namespace

// With these flags the node deletes its geometry and materials when they are replaced and when it
// goes itself.
SpriteNode::SpriteNode() { shape->setFlags(OwnsGeometry | OwnsMaterial | OwnsOpaqueMaterial); }

void SpriteNode::SetLook(QQuickWindow& window, const Look& look) {
  setOpacity(look.color.alphaF());
  if (!look.picture) {
    auto* const flat = new QSGFlatColorMaterial;
    flat->setColor(QColor(look.color.rgb()));
    // The scene graph prefers an opaque material at full opacity, so one left from a picture would
    // be drawn in place of the flat colour.
    shape->setOpaqueMaterial(nullptr);
    shape->setMaterial(flat);
    texture.reset();
  } else if (auto wanted = TextureFor(window, look); wanted != texture) {
    shape->setOpaqueMaterial(Textured<QSGOpaqueTextureMaterial>(*wanted));
    shape->setMaterial(Textured<QSGTextureMaterial>(*wanted));
    // Released only after both materials have been replaced, as the old ones pointed at the old
    // texture.
    texture = std::move(wanted);
  }
}

void SpriteNode::ShowSlices(const QRectF& box, QSizeF source, QSizeF border, const QRectF& visible) {
  for (const Band& y :
       Bands(box.y(), box.height(), source.height(), border.height(), visible.top(), visible.bottom())) {
    for (const Band& x :
         Bands(box.x(), box.width(), source.width(), border.width(), visible.left(), visible.right())) {
      // Bit 0 means right and bit 1 means low, which gives two triangles that share the diagonal
      // from top right to bottom left.
      for (const int corner : {0b00, 0b01, 0b10, 0b10, 0b01, 0b11}) {
        const bool right = corner & 1;
        const bool low = corner & 2;
        AddVertex({right ? x.to : x.from, low ? y.to : y.from},
                  {right ? x.pictureTo : x.pictureFrom, low ? y.pictureTo : y.pictureFrom});
      }
    }
  }
  Commit();
}

// A fan of up to eight triangles, each reaching from the centre to the edge of the box.
void SpriteNode::ShowSector(const QRectF& box, qreal share, bool clockwise) {
  // Every eighth of a turn from the top ends at a corner or at the middle of a side, so a
  // triangle's outer edge runs along one side; quarter turns would cut off the corners.
  constexpr qreal kEighth = 0.125;
  const auto add = [&](QPointF fromCentre) {
    const QPointF within = QPointF(0.5, 0.5) + fromCentre;
    AddVertex(box.topLeft() + QPointF(within.x() * box.width(), within.y() * box.height()), within);
  };
  const auto edgeAt = [&](qreal turn) {
    const qreal angle = 2 * std::numbers::pi * (clockwise ? turn : -turn);
    const QPointF ray(std::sin(angle), -std::cos(angle));
    // Stretches the ray until its longer coordinate is 0.5, the edge of a unit box around the
    // centre: an eighth of a turn clockwise gives (0.5, -0.5), the top right corner.
    return ray / (2 * std::max(std::abs(ray.x()), std::abs(ray.y())));
  };
  for (qreal turn = 0; turn < share; turn += kEighth) {
    add({});
    add(edgeAt(turn));
    // The last triangle stops at the share itself: 0.3 gives triangles that end at 0.125, 0.25 and
    // 0.3. A share of 0 gives none.
    add(edgeAt(std::min(turn + kEighth, share)));
  }
  Commit();
}

void SpriteNode::AddVertex(QPointF position, QPointF within) {
  // A texture in an atlas takes up only part of it, so shares of the picture are mapped into that
  // part. A flat colour gets zeros, which go unused.
  const QRectF area = texture ? texture->normalizedTextureSubRect() : QRectF();
  vertices.emplace_back().set(position.x(), position.y(), area.x() + within.x() * area.width(),
                              area.y() + within.y() * area.height());
}

bool SpriteNode::ShowsVertices() const {
  const QSGGeometry* const shown = shape->geometry();
  // The vertex size tells textured geometry from flat, and has to match before the data is read as
  // either type below.
  if (!shown || shown->vertexCount() != std::ssize(vertices) ||
      (shown->sizeOfVertex() == sizeof(QSGGeometry::TexturedPoint2D)) != static_cast<bool>(texture))
    return false;
  for (int i = 0; i < shown->vertexCount(); ++i) {
    const QSGGeometry::TexturedPoint2D& wanted = vertices[i];
    if (texture) {
      const QSGGeometry::TexturedPoint2D& vertex = shown->vertexDataAsTexturedPoint2D()[i];
      if (vertex.x != wanted.x || vertex.y != wanted.y || vertex.tx != wanted.tx || vertex.ty != wanted.ty)
        return false;
    } else if (const QSGGeometry::Point2D& vertex = shown->vertexDataAsPoint2D()[i];
               vertex.x != wanted.x || vertex.y != wanted.y) {
      return false;
    }
  }
  return true;
}

void SpriteNode::Commit() {
  // A new geometry makes the window regroup all that it draws with blending, even when it is the same.
  if (ShowsVertices()) {
    // The list has to be empty after either way out, as the next ShowSlices or ShowSector adds to
    // it.
    vertices.clear();
    return;
  }
  // A flat colour takes no texture coordinates.
  const auto count = static_cast<int>(vertices.size());
  auto* const geometry = new QSGGeometry(
      texture ? QSGGeometry::defaultAttributes_TexturedPoint2D() : QSGGeometry::defaultAttributes_Point2D(),
      count);
  geometry->setDrawingMode(QSGGeometry::DrawTriangles);
  for (int i = 0; i < count; ++i) {
    if (texture) {
      geometry->vertexDataAsTexturedPoint2D()[i] = vertices[i];
    } else {
      geometry->vertexDataAsPoint2D()[i].set(vertices[i].x, vertices[i].y);
    }
  }
  shape->setGeometry(geometry);
  vertices.clear();
  // The scene graph takes no node without a material and a geometry.
  if (!shape->parent()) appendChildNode(shape);
}

}  // namespace engine::internal
