/*
 * Loads an atlas's placeholder and JSON table on the first request and answers later ones from the
 * entry kept in the runtime. Get fills the entry through LoadPlaceholder and ReadTable, and the
 * other methods only read it. Find reports an unknown image as null, while Require turns it into
 * an empty one.
 */
#include "engine/atlas.h"

#include <nlohmann/json.hpp>

#include "engine/internal/runtime.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace pip {
namespace {

Rect ReadRect(const nlohmann::json& box) { return {box.at(0), box.at(1), box.at(2), box.at(3)}; }

struct Table {
  std::map<std::string, AtlasImage, std::less<>> images;
  std::map<std::string, Vec2, std::less<>> pictureSizes;
};

// The handler covers the whole body: an absent key or a value of the wrong type discards all that
// was read, so the caller gets a complete table or none.
std::optional<Table> ReadTable(const std::string& text) try {
  Table read;
  const auto table = nlohmann::json::parse(text);
  for (const auto& entry : table.at("images")) {
    const std::string name = entry.at("name");
    // Taken before the image is inserted, so the first gets 0. Names must differ within a table: a
    // repeated one replaces the earlier image and does not raise the count.
    const int index = static_cast<int>(read.images.size());
    AtlasImage& image = read.images[name] = {name, index, ReadRect(entry.at("frame")),
                                             ReadRect(entry.at("paint")), ReadRect(entry.at("uv"))};
    if (const auto outline = entry.find("outline"); outline != entry.end()) {
      for (const auto& corner : *outline) image.outline.push_back({corner.at(0), corner.at(1)});
    }
    if (const auto core = entry.find("core"); core != entry.end()) image.core = ReadRect(*core);
  }
  if (const auto sizes = table.find("pictures"); sizes != table.end()) {
    for (const auto& [suffix, size] : sizes->items()) read.pictureSizes[suffix] = {size.at(0), size.at(1)};
  }
  return read;
} catch (const nlohmann::json::exception&) {
  return std::nullopt;
}

// Without its placeholder the atlas's pictures are clear until they come.
std::shared_ptr<Texture> LoadPlaceholder(const std::string& name) {
  const std::string path = "Images/Placeholders/" + name;
  const auto file = resources::Load(path);
  auto texture = file ? Texture::Decode(*file) : nullptr;
  if (!texture) {
    LogError(path + ".png is missing or garbled");
    texture = Texture::Filled(4, 4, Colour::White(0));
  }
  if (texture) texture->name = name;
  return texture;
}

}  // namespace

const Atlas& Atlas::Get(std::string_view name) {
  auto& atlases = Runtime::Get().atlases;
  if (const auto known = atlases.find(name); known != atlases.end()) return known->second;

  // The entry is made before its files are read and stays even when they fail, so a bad table is
  // logged once and not read again on the next request.
  Atlas& atlas = atlases[std::string(name)];
  atlas.name_ = name;
  atlas.placeholder_ =
      std::make_shared<Material>(Material{.name = atlas.name_, .mainTexture = LoadPlaceholder(atlas.name_)});
  const auto file = resources::Load("Images/Tables/" + atlas.name_);
  if (auto table = file ? ReadTable(file->bytes) : std::nullopt) {
    atlas.hasTable_ = true;
    atlas.images_ = std::move(table->images);
    atlas.pictureSizes_ = std::move(table->pictureSizes);
  } else {
    LogError(atlas.TableFile() + " is missing or garbled");
  }
  return atlas;
}

QuadShape Atlas::ShapeWith(const AtlasImage& image, const Material* material) const {
  // Textures are compared, not materials, so another material that shows the placeholder's texture
  // also gets the plain quad.
  if (!material || material->mainTexture == placeholder_->mainTexture) return {};
  return {image.outline, image.core};
}

std::optional<Vec2> Atlas::PictureSize(std::string_view suffix) const {
  const auto size = pictureSizes_.find(suffix);
  return size == pictureSizes_.end() ? std::nullopt : std::optional(size->second);
}

const AtlasImage* Atlas::Find(std::string_view image) const {
  const auto entry = images_.find(image);
  return entry == images_.end() ? nullptr : &entry->second;
}

const AtlasImage& Atlas::Require(std::string_view image) const {
  // Static, because a reference to it is returned and must outlive the call.
  static const AtlasImage nothing;
  if (const AtlasImage* found = Find(image)) return *found;
  // Get has already logged a missing table, so its images are not reported one by one.
  if (hasTable_) LogError("The atlas " + name_ + " has no image " + std::string(image));
  return nothing;
}

}  // namespace pip
