#include "engine/atlas.h"

#include <nlohmann/json.hpp>

#include "engine/internal/runtime.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace pip {
namespace {

Rect ReadRect(const nlohmann::json& box) { return {box.at(0), box.at(1), box.at(2), box.at(3)}; }

std::optional<std::map<std::string, AtlasImage, std::less<>>> ReadTable(const std::string& text) try {
  std::map<std::string, AtlasImage, std::less<>> images;
  const auto table = nlohmann::json::parse(text);
  for (const auto& entry : table.at("images")) {
    const std::string name = entry.at("name");
    const int index = static_cast<int>(images.size());
    images[name] = {name, index, ReadRect(entry.at("frame")), ReadRect(entry.at("paint")),
                    ReadRect(entry.at("uv"))};
  }
  return images;
} catch (const nlohmann::json::exception&) {
  return std::nullopt;
}

std::shared_ptr<Texture> LoadPlaceholder(const std::string& name) {
  const auto file = resources::Load("Images/Placeholders/" + name);
  auto texture = file ? Texture::Decode(*file) : nullptr;
  if (!texture) texture = Texture::Filled(4, 4, Colour::White(0));
  if (texture) texture->name = name;
  return texture;
}

}  // namespace

const Atlas& Atlas::Get(std::string_view name) {
  auto& atlases = Runtime::Get().atlases;
  if (const auto known = atlases.find(name); known != atlases.end()) return known->second;

  Atlas& atlas = atlases[std::string(name)];
  atlas.name_ = name;
  atlas.placeholder_ =
      std::make_shared<Material>(Material{.name = atlas.name_, .mainTexture = LoadPlaceholder(atlas.name_)});
  const auto file = resources::Load("Images/Tables/" + atlas.name_);
  if (auto images = file ? ReadTable(file->bytes) : std::nullopt) {
    atlas.images_ = std::move(*images);
  } else {
    LogError("The atlas " + atlas.name_ + " has no table");
  }
  return atlas;
}

const AtlasImage* Atlas::Find(std::string_view image) const {
  const auto entry = images_.find(image);
  return entry == images_.end() ? nullptr : &entry->second;
}

const AtlasImage& Atlas::Require(std::string_view image) const {
  static const AtlasImage nothing;
  if (const AtlasImage* found = Find(image)) return *found;
  LogError("The atlas " + name_ + " has no image " + std::string(image));
  return nothing;
}

}  // namespace pip
