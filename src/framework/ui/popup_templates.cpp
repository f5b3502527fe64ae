/*
 * Builds the object trees of the four pop-ups from parts and marks of one drawing. Each builder
 * calls AddFrame for the component, the dimming and the panel they share, then adds its own
 * pictures, labels and buttons and stores them in the component's fields. Places and text boxes
 * come from the marks. The handlers and most texts are left to the pop-up classes, so a field
 * missed here is a reference they will find empty.
 */
#include "framework/ui/popup_templates.h"

#include "engine/assembly.h"
#include "framework/ui/button_template.h"
#include "framework/ui/popup_exit.h"
#include "framework/ui/popup_notification.h"
#include "framework/ui/popup_parent_lock.h"
#include "framework/ui/popup_rate_app.h"

namespace pip {

namespace {

constexpr float kLayer = -0.01f;  // from a thing to what lies on it

constexpr float kTextSize = 38;
constexpr float kCaptionSize = 30;
constexpr float kButtonTextSize = 36;
constexpr float kNumeralSize = 58;
constexpr Colour kInk = Colour::Hex(0x58369B);

// PopUp_Notification sets the green and red pictures by these same names, so a renamed part has to
// be changed there too.
constexpr const char* kGreenButton = "PopUpRate_ButtonRate";
constexpr const char* kBlueButton = "PopUpRate_ButtonRemind";
constexpr const char* kRedButton = "PopUpRate_ButtonDeclide";

const Drawing& Sheet() { return Drawing::Get("popups"); }

// The part says what is drawn, and the mark says where.
Sprite& AddPicture(SceneObject& root, std::string_view part, std::string_view mark) {
  return AddSprite(AddMark(root, Sheet(), mark, kLayer), Sheet(), part);
}

ButtonsMain& AddButton(SceneObject& root, std::string_view part, std::string_view mark) {
  return MakeButton(AddPicture(root, part, mark));
}

// The mark is the box that the text must fit.
TextLabel& AddLabel(SceneObject& parent, const std::string& mark, float size, Colour colour = kInk) {
  const Rect box = Sheet().Mark(mark).Box();
  // Two layers up, the text clears the pictures that AddPicture puts one layer above the same
  // parent.
  return parent.AddChild(mark, {box.Centre(), 2 * kLayer}).Add<TextLabel>(box.Size(), size, colour);
}

TextLabel& AddButtonLabel(const ButtonsMain& button) {
  // The label is a child of the button, so the mark's box counts from the button's own origin and
  // one mark serves them all.
  return AddLabel(button.Object(), "button_text", kButtonTextSize, Colour::White());
}

// The panel with Pip looking over it, the close button and the dimming.
template <class PopUp>
PopUp& AddFrame(SceneObject& root) {
  auto& popUp = root.Add<PopUp>();
  popUp.script_PopUp_FadeController = root.Add<PopUp_FadeController>();
  // Pip lies a layer behind the panel and the hands a layer in front of it, which makes him look
  // over its edge.
  AddPart(root, Sheet(), "pip", -kLayer);
  // The panel's two halves share one image.
  popUp.selfBgSprite = AddPart(root, Sheet(), "panel_half");
  // The second half is not kept, since PopUp_Controller needs the background for its height alone.
  AddPart(root, Sheet(), "panel_half").Object().Mirror();
  AddPart(root, Sheet(), "pip_hands", kLayer);
  popUp.buttonClose = MakeButton(AddPart(root, Sheet(), "button_close", kLayer));
  return popUp;
}

}  // namespace

void BuildRatePopUp(SceneObject& root) {
  auto& prompt = AddFrame<PopUp_RateApp>(root);
  AddPicture(root, "stars", "rate_stars");
  prompt.descriptionTxt = AddLabel(root, "rate_text", kCaptionSize);
  prompt.rateBtn = AddButton(root, kGreenButton, "rate_now");
  prompt.remindBtn = AddButton(root, kBlueButton, "rate_later");
  prompt.declideBtn = AddButton(root, kRedButton, "rate_never");
  prompt.rateBtnTxt = AddButtonLabel(*prompt.rateBtn);
  prompt.remindBtnTxt = AddButtonLabel(*prompt.remindBtn);
  prompt.declideBtnTxt = AddButtonLabel(*prompt.declideBtn);
}

void BuildParentLockPopUp(SceneObject& root) {
  auto& gate = AddFrame<PopUp_ParentLock>(root);
  AddPicture(root, "padlock", "gate_padlock");
  gate.captionTxt = AddLabel(root, "gate_text", kCaptionSize);
  gate.sampleTxt = AddLabel(root, "gate_sum", kNumeralSize);
  gate.decisionTxt = AddLabel(AddPicture(root, "field", "gate_answer").Object(), "field_text", kNumeralSize);
  // The order matters: PopUp_ParentLock takes the front of numBtnArr for zero.
  for (int number = 0; number <= 9; ++number) {
    const std::string digit = std::to_string(number);
    ButtonsMain& key = AddButton(root, PopUp_ParentLock::kKeyImage, "gate_" + digit);
    // The name is what a press adds to the typed answer, so it must be the bare digit.
    key.Object().name = digit;
    AddLabel(key.Object(), "key_text", kNumeralSize, Colour::White()).text = digit;
    gate.numBtnArr.emplace_back(key);
  }
  gate.escBtn = AddButton(root, "key_clear", "gate_clear");
  // The picture has to agree with the flag set below: ApplyBtnDisable returns early for a button
  // that is already disabled, and would not correct it.
  gate.applyBtn = AddButton(root, "Button_ApplyDisable", "gate_apply");
  gate.applyBtn->isDisable = true;  // until the sum has been typed
}

void BuildExitPopUp(SceneObject& root) {
  auto& question = AddFrame<PopUp_Exit>(root);
  AddPicture(root, "door", "message_picture");
  question.descriptionTxt = AddLabel(root, "message_text", kTextSize);
  question.yesBtn = AddButton(root, kGreenButton, "exit_yes");
  question.noBtn = AddButton(root, kRedButton, "exit_no");
  // PopUp_Exit writes its texts through all three labels in OnCreate without a check, so none may
  // be left out.
  question.yesBtnTxt = AddButtonLabel(*question.yesBtn);
  question.noBtnTxt = AddButtonLabel(*question.noBtn);
}

void BuildNotificationPopUp(SceneObject& root) {
  auto& notice = AddFrame<PopUp_Notification>(root);
  AddPicture(root, "bell", "message_picture");
  notice.descriptionTxt = AddLabel(root, "message_text", kTextSize);
  // Green is just the starting picture; each showing chooses it again from isError.
  notice.okBtn = AddButton(root, kGreenButton, "notice_ok");
  // A tick needs no translation.
  AddSprite(notice.okBtn->Object().AddChild("tick", {0, 0, kLayer}), Sheet(), "tick");
}

}  // namespace pip
