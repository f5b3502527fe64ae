#pragma once

namespace pip {

// Registers every scene with the running engine and asks for the first.
void StartGame();

}  // namespace pip
