#pragma once

namespace pip {

// The title card. It also makes the audio controller, which stays for the whole run.
void BuildFirstScene();

}  // namespace pip
