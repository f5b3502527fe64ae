#pragma once

#include "engine/drawing.h"
#include "engine/scene.h"

// `pictures` is a world's sheet. Its parts "pack1_...", "pack2_..." and so on make the packs.
namespace pip {

// Adds the icon, and the panel with every pack's silhouettes, to the scene being built.
void AddBackpack(const Drawing& pictures);

// A picture to hide by the road.
Template SearchItemTemplate(const Drawing& pictures);

}  // namespace pip
