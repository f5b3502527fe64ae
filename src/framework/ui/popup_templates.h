#pragma once

#include "engine/scene_object.h"

// The pop-ups, put together. Each shows itself at its start and is destroyed after closing.
namespace pip {

void BuildRatePopUp(SceneObject& root);          // PopUp_RateApp
void BuildParentLockPopUp(SceneObject& root);    // PopUp_ParentLock
void BuildExitPopUp(SceneObject& root);          // PopUp_Exit
void BuildNotificationPopUp(SceneObject& root);  // PopUp_Notification

}  // namespace pip
