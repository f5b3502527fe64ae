#pragma once

// The two scenes that are only looked at. Each function fills the current scene.
namespace pip {

// The title card. It also makes the audio controller, which stays for the whole run.
void BuildFirstScene();

// Pip rides the train while the next scene loads.
void BuildLoadingScene();

}  // namespace pip
