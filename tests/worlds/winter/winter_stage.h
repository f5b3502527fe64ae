#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/sprite.h"
#include "journey/level/landscape_paralax_controller.h"
#include "worlds/winter/winter_bg_snow.h"

namespace pip::winter_stage {

// Every picture that stands under `root`, itself included.
inline void ForEachPicture(const SceneObject& root, const std::function<void(const Sprite&)>& visit) {
  if (const Sprite* picture = root.Get<Sprite>()) visit(*picture);
  for (const SceneObject* child : root.Children()) ForEachPicture(*child, visit);
}

// Every picture under `root` lies nearer than the falling snow.
inline void ExpectInFrontOfTheSnow(const SceneObject& root) {
  const WinterBgSnow* flake = Find<WinterBgSnow>();
  ASSERT_NE(flake, nullptr);
  const float snow = flake->Object().Position().z;
  ForEachPicture(root, [&](const Sprite& picture) {
    if (!picture.Object().IsActive()) return;
    EXPECT_LT(picture.Object().Position().z, snow) << picture.ImageName();
  });
}

// No road decoration stands across a picture under `root`.
inline void ExpectClearOfDecorations(const SceneObject& root) {
  const auto& decorations = TheLevel().paralax.front().list_DecorationObjects;
  ForEachPicture(root, [&](const Sprite& picture) {
    if (!picture.Object().IsActive()) return;
    const Rect box = picture.Bounds();
    for (const auto& decoration : decorations) {
      if (!decoration) continue;
      const float x = decoration->Object().Position().x;
      const float reach = decoration->Size().x / 2;
      EXPECT_FALSE(x + reach > box.Left() && x - reach < box.Right())
          << decoration->ImageName() << " stands across " << picture.ImageName();
    }
  });
}

// The box around the active pictures under `root` whose image is one of `images`, or around all of them.
inline Rect BoundsOfPictures(const SceneObject& root, const std::vector<std::string>& images = {}) {
  std::optional<Rect> box;
  ForEachPicture(root, [&](const Sprite& picture) {
    if (!picture.Object().IsActive()) return;
    if (!images.empty() && std::ranges::find(images, picture.ImageName()) == images.end()) return;
    box = box ? box->Union(picture.Bounds()) : picture.Bounds();
  });
  EXPECT_TRUE(box) << "no picture to measure";
  return box.value_or(Rect{});
}

// As the camera stands now, no decoration of the road, nor of the plain behind it, shows across the box.
inline void ExpectNoDecorationBehind(const Rect& box) {
  for (std::size_t layer : {0, 1}) {
    for (const auto& decoration : TheLevel().paralax[layer].list_DecorationObjects) {
      if (!decoration) continue;
      EXPECT_FALSE(decoration->Bounds().Overlaps(box)) << decoration->ImageName();
    }
  }
}

}  // namespace pip::winter_stage
