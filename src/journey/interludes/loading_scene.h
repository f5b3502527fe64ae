#pragma once

namespace pip {

// Pip rides the train while the next scene loads.
void BuildLoadingScene();

}  // namespace pip
