#pragma once

#include <string>

#include "engine/sprite.h"
#include "framework/ui/buttons_main.h"
#include "framework/ui/popup_fade_controller.h"

namespace pip {

// The base of the pop-ups. One is open at a time: it stops game time, dims the scene, slides in from above
// and leaves downwards. Its close button and the Escape and Menu keys cancel it.
class PopUp_Controller : public Component {
 public:
  enum class POPUP_HIDE_ACTION {
    Destroy,      // it shows itself at its start, and is destroyed after closing
    SetInactive,  // it waits, inactive, for each Show
  };
  using actionPopUpEvent = Callback<PopUp_Controller&>;

  // From Show until the slide-out has ended.
  static inline bool isPopUpOpen = false;

  POPUP_HIDE_ACTION popupHideAction = POPUP_HIDE_ACTION::Destroy;
  Ref<PopUp_FadeController> script_PopUp_FadeController;  // on its own object or below it
  Ref<ButtonsMain> buttonClose;
  Ref<Sprite> selfBgSprite;  // its height sets how far the pop-up slides
  float showDelay = 0;       // game time from Show to the slide-in, spent out of view

  actionPopUpEvent OnPopUpShow;  // the slide-in has ended
  actionPopUpEvent OnPopUpHide;  // the slide-out has ended, and time runs again; Show and cancelling clear it

  // Refused while any pop-up is open; one that shows itself is then destroyed.
  void Show();

 protected:
  void OnStart() override;
  void OnStep() override;
  void OnDestroy() override;

  // Subclasses fill in their texts and set up each showing here. A pop-up closed before this has run ends
  // at once.
  virtual void OnShowStart() {}
  virtual void OnShowUpdate() {}
  virtual void OnShowComplete() { OnPopUpShow(*this); }
  virtual void OnHideComplete();
  virtual void ShowStart();

  void Hide();
  // Hides, and raises `event` once it is out of view.
  void HideAndRaise(const actionPopUpEvent& event);
  virtual void OnButtonCloseClick(ButtonsMain& button);

  static bool IsBackKeyPressed();
  // The localised text, with a blank for each backslash and n.
  static std::string FlowingText(const std::string& key);

  bool isPopUpHide = false;  // the slide-out has begun
  // In this showing, OnShowStart has run.
  bool HasBegunToSlide() const { return hasBegunToSlide; }

 private:
  void BeginToSlide();
  void LetGameGoOn();
  float OffViewDistance() const;

  bool isOpen = false;  // this is the one that isPopUpOpen speaks of
  bool hasBegunToSlide = false;
};

}  // namespace pip
