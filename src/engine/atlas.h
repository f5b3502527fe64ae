#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/texture.h"

namespace pip {

// One picture of an atlas. Its boxes are in world units, measured from its pivot with y up.
struct AtlasImage {
  std::string name;
  int index = 0;  // its place in the atlas's table
  Rect frame;     // what the game measures
  Rect paint;     // where its pixels are drawn; their clear rim may overhang the frame. May be empty
  Rect uv;        // where the paint lies in the texture, as fractions from its top left corner
  // Round all of the paint that can show from the atlas's pictures, going round as fractions of the paint
  // from its top left corner; empty for all of it.
  std::vector<Vec2> outline;
  Rect core;  // where all of the paint that shows is opaque, in the same fractions; may be empty
};

// The table of an atlas, the same at every pixel density. It is read from "Images/Tables/<name>":
//   {"images": [{"name": "bag", "frame": [x, y, w, h], "paint": [x, y, w, h], "uv": [x, y, w, h],
//                "outline": [[x, y], ...], "core": [x, y, w, h]}, ...],
//    "pictures": {"": [w, h], "@2x": [w, h]}}
// where "pictures" gives the size in pixels of each of its pictures, by what follows the atlas's name in the
// picture's file name. A table may leave out "pictures", and an image its "outline" and "core".
class Atlas {
 public:
  // Read once and kept. A missing or garbled table is logged as an error and holds no images.
  static const Atlas& Get(std::string_view name);

  const std::string& Name() const { return name_; }
  bool HasTable() const { return hasTable_; }
  std::string TableFile() const { return "Images/Tables/" + name_ + ".json"; }
  // None when the table does not tell.
  std::optional<Vec2> PictureSize(std::string_view suffix) const;

  const AtlasImage* Find(std::string_view image) const;
  // An unknown name is logged as an error, unless the whole table is missing, and gives an empty image.
  const AtlasImage& Require(std::string_view image) const;
  const std::map<std::string, AtlasImage, std::less<>>& Images() const { return images_; }

  // What sprites and skeletons wear until the real texture is swapped in. Its tiny texture bears the
  // atlas's name.
  const std::shared_ptr<Material>& Placeholder() const { return placeholder_; }
  // What shows of the image when painted with the material: as its outline and core say, but from the
  // placeholder, whose blur reaches further, the plain quad.
  QuadShape ShapeWith(const AtlasImage& image, const Material* material) const;

 private:
  std::string name_;
  bool hasTable_ = false;
  std::map<std::string, AtlasImage, std::less<>> images_;
  std::map<std::string, Vec2, std::less<>> pictureSizes_;
  std::shared_ptr<Material> placeholder_;
};

}  // namespace pip
