/*
 * Gives each entity a slot and a generation, by which handles tell whether their target still
 * exists, and reuses the slots of destroyed entities.
 */
#include "engine/handle.h"

#include <cstdlib>

#include "engine/log.h"

namespace pip {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

Entity::Entity() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(slots_.size()));
    slots_.emplace_back();
  }
  id_.index = freeSlots.back();
  freeSlots.pop_back();
  id_.generation = slots_[id_.index].generation;
  slots_[id_.index].alive = true;
}

Entity::~Entity() {
  // The raised generation keeps old handles from matching the slot's next owner.
  slots_[id_.index] = {.generation = id_.generation + 1, .alive = false};
  freeSlots.push_back(id_.index);
}

void Entity::AbortOnStaleHandle() {
  LogError("An empty or stale handle was used");
  std::abort();
}

}  // namespace pip
