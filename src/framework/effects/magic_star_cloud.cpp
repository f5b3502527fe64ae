/*
 * Gives each sprite its own MagicStar, which takes the sprite's present place as its start, and
 * keeps references for stopping them later.
 */
#include "framework/effects/magic_star_cloud.h"

namespace pip {

void MagicStarCloud::OnInit() {
  for (Sprite* sprite : Object().GetAllInChildren<Sprite>()) {
    auto& star = sprite->Object().Add<MagicStar>();
    star.selfSprite = sprite;
    star.selfStartPos = sprite->Object().LocalPosition();
    list_MsgicStars.push_back(star);
    // Uses the sprite and position at once, so both are set first.
    star.OnStartShine();
  }
}

void MagicStarCloud::ShineStop() {
  for (const auto& star : list_MsgicStars) {
    if (star) star->isStop = true;
  }
}

}  // namespace pip
