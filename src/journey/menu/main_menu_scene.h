#pragma once

namespace pip {

// Fills the current scene with the main menu.
void BuildMainMenuScene();

}  // namespace pip
