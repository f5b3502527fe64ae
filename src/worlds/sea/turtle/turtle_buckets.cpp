/*
 * Runs the sorting game in batches. ShowBuckets has the mother throw one bucket of each type, then
 * GenerateBucketObjects scatters things on the sand and lists them with the moving-object
 * controller. OnMouseUp decides each release: the right bucket takes the thing, anything else lets
 * it fall back to the sand. When the list is empty the next batch follows, and after the last
 * batch the buckets leave. Sorted things return to list_BucketObjects through setBucketObject and
 * are used again by getBucketObject.
 */
#include "worlds/sea/turtle/turtle_buckets.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/camera.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "framework/config/config_main.h"

namespace pip {

namespace {

using BUCKET_TYPE = TortoiseBucket::BUCKET_TYPE;

constexpr float kThrowInterval = 1;
constexpr float kVoiceAfter = 3;
constexpr float kFirstBatchAfter = 3;
constexpr float kThrownFromAbove = 160;  // the mother's feet
constexpr float kThrownBehind = 0.1f;
constexpr float kThrownScale = 0.25f;
constexpr float kRowLeftOfCamera = 280;
constexpr float kRowSpacing = 220;
constexpr float kThrowArc = 150;
constexpr float kThrowSpeed = 600;
constexpr float kGrowLonger = 1.25f;

constexpr int kFewest = 3;
constexpr int kMost = 5;
constexpr float kPopStagger = 0.25f;
constexpr float kPopTime = 0.5f;
constexpr float kBandBelowCamera = 200;  // the upper edge of the sand where things lie
constexpr float kApart = 100;
constexpr int kMostDraws = 100;
constexpr float kDepthFront = -6;  // at the band's lower edge
constexpr float kDepthRise = 200;  // a unit of depth for so much height

constexpr float kReachAbove = 150;  // over a bucket's top that still counts
constexpr float kMoodTime = 1;
constexpr float kUpOverBucket = 200;
constexpr float kUpSpeed = 400;
constexpr float kDownIntoBucket = 50;
constexpr float kInBucket = -0.1f;
constexpr float kShrunk = 0.25f;
constexpr float kDropTime = 0.5f;
constexpr float kNextBatchAfter = 1;
constexpr float kFallSpeed = 800;

constexpr float kHideStagger = 0.25f;
constexpr float kHideTime = 1;

Vec3 CameraPosition() { return Camera::Main().Position(); }

// Lower on the beach is nearer.
float DepthOnSand(float y) {
  // A third of a view below the camera's centre this gives -6, and 100 units higher -5.5.
  return (y - CameraPosition().y + ConfigMain::CameraSize().y / 3) / kDepthRise + kDepthFront;
}

}  // namespace

// --- A bucket

std::string TortoiseBucket::TypeName(BUCKET_TYPE type) {
  switch (type) {
    case BUCKET_TYPE::shell:
      return "shell";
    case BUCKET_TYPE::star:
      return "star";
    case BUCKET_TYPE::stone:
      return "stone";
  }
  return "";
}

void TortoiseBucket::SetSelfType(BUCKET_TYPE type) {
  selfType = type;
  spriteFront->SetImage("bin1_" + TypeName(type));
  spriteBack->SetImage("bin2_" + TypeName(type));
}

void TortoiseBucket::Show(Vec3 pos) {
  const Vec3 from = Object().Position();
  // Timed by the straight distance, not the arc: a landing place 300 away takes 0.5 seconds.
  const float time = std::hypot(pos.x - from.x, pos.y - from.y) / kThrowSpeed;
  tween::MoveAlong(Object(), {from, {(from.x + pos.x) / 2, from.y + kThrowArc, from.z}, pos},
                   {.time = time, .ease = Ease::Linear, .name = std::to_string(RandomInt(0, 999999))});
  // Growing outlasts the flight by a quarter, so the bucket reaches full size just after it lands:
  // 0.625 seconds for a flight of 0.5.
  tween::ScaleTo(Object(), {.x = 1, .y = 1}, {.time = time * kGrowLonger, .ease = Ease::OutBack});
  PlaySound(SOUND_TYPE::TOOL_OTHER);
}

void TortoiseBucket::Hide(float delay) {
  // Half the bucket's height is added to the view's upper edge, so that its lower part leaves the
  // view too.
  const float aboveView =
      CameraPosition().y + ConfigMain::CameraSize().y / 2 + script_objectSizeGetter->Size().y / 2;
  tween::MoveTo(Object(), {.y = aboveView},
                {.time = kHideTime,
                 .delay = delay,
                 .ease = Ease::InBack,
                 .onComplete = Call(&TortoiseBucket::OnHideComplete)});
}

bool TortoiseBucket::CheckObjectPosition(const TortoiseBucketObject& objScript) {
  Rect reach = script_objectSizeGetter->ObjectRect();
  // Things let go somewhat above the opening count as well. Only the thing's position is tested,
  // not its outline.
  reach.height += kReachAbove;
  return reach.Contains(objScript.Object().Position().xy());
}

bool TortoiseBucket::CheckObjectType(const TortoiseBucketObject& objScript) const {
  return objScript.SelfType() == selfType;
}

void TortoiseBucket::AddObject(TortoiseBucketObject& objScript) {
  SceneObject& thing = objScript.Object();
  // From here on the thing belongs to the bucket, so the depth set in OnObjectMoveUpComplete is
  // relative to it.
  thing.SetParent(Object());
  const Vec3 at = Object().Position();
  // The thing first goes to a place above the bucket and drops from there, so it enters from the
  // top wherever it was let go.
  tween::MoveTo(
      thing, {.x = at.x, .y = at.y + kUpOverBucket},
      {.speed = kUpSpeed,
       .ease = Ease::Linear,
       .onComplete = Call(&TortoiseBucket::OnObjectMoveUpComplete, Ref<TortoiseBucketObject>(objScript))});
  PlaySound(SOUND_TYPE::ITEM_BUCKET);
}

void TortoiseBucket::OnObjectMoveUpComplete(Ref<TortoiseBucketObject> objScript) {
  // The thing may be gone by the time the tween ends.
  if (!objScript) return;
  SceneObject& thing = objScript->Object();
  Vec3 local = thing.LocalPosition();
  local.z = kInBucket;
  thing.SetLocalPosition(local);
  const Vec3 at = Object().Position();
  tween::ScaleTo(thing, {.x = kShrunk, .y = kShrunk}, {.time = kDropTime, .ease = Ease::Linear});
  tween::MoveTo(thing, {.x = at.x, .y = at.y - kDownIntoBucket},
                {.time = kDropTime,
                 .ease = Ease::Linear,
                 .onComplete = Call(&TortoiseBucket::OnObjectMoveComplete, objScript)});
}

void TortoiseBucket::OnObjectMoveComplete(Ref<TortoiseBucketObject> objScript) {
  if (objScript && objScript->bucketController) objScript->bucketController->setBucketObject(*objScript);
}

// --- A thing to sort

void TortoiseBucketObject::SetSelfType(BUCKET_TYPE type, int look) {
  selfType = type;
  // The look is appended to the type's name: a star with look 2 shows "star2".
  selfSprite->SetImage(TortoiseBucket::TypeName(type) + std::to_string(look));
}

void TortoiseBucketObject::Show(float delay) {
  const Vec3 own = Object().LocalScale();
  // Set to nothing at once, not by the tween, so the thing stays unseen during its delay. The
  // scale it had before is the one it grows back to.
  Object().SetLocalScale({0, 0, own.z});
  tween::ScaleTo(Object(), {.x = own.x, .y = own.y},
                 {.time = kPopTime,
                  .delay = delay,
                  .ease = Ease::OutBack,
                  .onComplete = Call(&TortoiseBucketObject::OnShowComplete)});
}

void TortoiseBucketObject::OnShowComplete() { PlaySound(SOUND_TYPE::STAR_BUBBLE); }

void TortoiseBucketObject::Fall() {
  const float camera = CameraPosition().y;
  const Vec2 view = ConfigMain::CameraSize();
  const float band = camera - kBandBelowCamera;
  float y = Object().Position().y;
  // Heights from the sand's upper edge to the top of the view are mirrored and squeezed into the
  // sand, so a thing let go higher lands nearer the front. With a view 1200 high and the camera at
  // 0, the edge is at -200: a release at 200 lands at -300, and one at 600 lands at -400. A thing
  // already on the sand keeps its height.
  if (y > band) y = band - (view.y / 3 - kBandBelowCamera) * (y - band) / (view.y / 2 + kBandBelowCamera);
  tween::MoveTo(Object(), {.y = y, .z = DepthOnSand(y)}, {.speed = kFallSpeed, .ease = Ease::InSine});
}

// --- The course of the sorting

void TortoiseBucketController::OnStart() {
  script_MovingObjectController->OnMouseUp = Call(&TortoiseBucketController::OnMouseUp);
  script_MovingObjectController->OnMouseDown = Call(&TortoiseBucketController::OnMouseDown);
  script_MovingObjectController->OnMovePosition = Call(&TortoiseBucketController::OnMovePosition);
}

void TortoiseBucketController::ShowBuckets() {
  // One throw a second: with three types they come at 0, 1 and 2 seconds, and the voice and the
  // first batch follow at 3.
  for (int i = 0; i < TortoiseBucket::kTypes; ++i) {
    Invoke(&TortoiseBucketController::ShowBucket, kThrowInterval * static_cast<float>(i));
  }
  PlayVoice(VOICE_TYPE::SEA_TURTLE_BUCKET, kVoiceAfter);
  Invoke(&TortoiseBucketController::GenerateBucketObjects, kFirstBatchAfter);
}

BUCKET_TYPE TortoiseBucketController::NewBucketType() const {
  // Types that no listed bucket has yet. The caller lists its bucket after this draw, so no type
  // comes twice while one is free; once all are taken the answer is shell.
  std::vector<BUCKET_TYPE> free;
  for (int i = 0; i < TortoiseBucket::kTypes; ++i) {
    const auto type = static_cast<BUCKET_TYPE>(i);
    if (std::ranges::none_of(list_Buckets,
                             [&](const auto& bucket) { return bucket && bucket->SelfType() == type; }))
      free.push_back(type);
  }
  return free.empty() ? BUCKET_TYPE::shell : free[RandomIndex(free)];
}

void TortoiseBucketController::ShowBucket() {
  // The number of buckets already thrown is this one's place in the row, so it is read before the
  // new one is listed.
  const auto i = static_cast<float>(list_Buckets.size());
  script_Sea_Animals_TortoiseAnimation->HandMove();
  auto& bucket = Instantiate<TortoiseBucket>(prefab_Bucket);
  bucket.SetSelfType(NewBucketType());
  bucket.Object().SetLocalScale({kThrownScale, kThrownScale, 1});
  bucket.Object().SetParent(Object());
  const Vec3 feet = script_Sea_Animals_TortoiseAnimation->Object().Position();
  bucket.Object().SetPosition(Vec3{feet.x, feet.y + kThrownFromAbove, feet.z + kThrownBehind});
  const Vec3 from = bucket.Object().Position();
  // The row starts 280 left of the camera and goes on in steps of 220: -280, -60, 160. Height and
  // depth stay those of the throw.
  bucket.Show({CameraPosition().x - kRowLeftOfCamera + kRowSpacing * i, from.y, from.z});
  list_Buckets.push_back(bucket);
}

void TortoiseBucketController::GenerateBucketObjects() {
  // The call after the last batch ends the game instead of making another.
  if (generation_Count >= kBatches) {
    const float happy = PlaySound(SOUND_TYPE::ANIMAL_HAPPY_TURTLE);
    script_Sea_Animals_TortoiseAnimation->Happy();
    // A sound that reports no length still leaves her happy for one second.
    script_Sea_Animals_TortoiseAnimation->Normal(happy > 0 ? happy : 1);
    HideBuckets();
    return;
  }
  ++generation_Count;
  const int count = RandomInt(kFewest, kMost + 1);
  for (int k = 0; k < count; ++k) {
    TortoiseBucketObject& thing = getBucketObject();
    thing.SetSelfType(static_cast<BUCKET_TYPE>(RandomInt(0, TortoiseBucket::kTypes)),
                      RandomInt(1, TortoiseBucketObject::kLooks + 1));
    // Placed before it is listed: FreeSpot measures against the list, so the thing does not meet
    // itself, while the next one keeps clear of it.
    thing.Object().SetPosition(FreeSpot());
    thing.Show(kPopStagger * static_cast<float>(k));
    script_MovingObjectController->AddObjectToList(thing.Object());
  }
}

Vec3 TortoiseBucketController::FreeSpot() const {
  const Vec3 camera = CameraPosition();
  const Vec2 view = ConfigMain::CameraSize();
  Vec3 freest;
  // Below any real distance, so the first draw is always kept and there is a spot to return even
  // on crowded sand.
  float room = -1;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const float y = RandomReal(camera.y - view.y / 3, camera.y - kBandBelowCamera);
    const float x = RandomReal(camera.x - view.x / 3, camera.x + view.x / 3);
    const Vec3 spot{x, y, DepthOnSand(y)};
    const float distance = GetMinDistance(spot);
    // The first spot at least 100 from everything listed is taken; failing that, the freest of the
    // 100 draws is used.
    if (distance >= kApart) return spot;
    if (distance > room) {
      room = distance;
      freest = spot;
    }
  }
  return freest;
}

float TortoiseBucketController::GetMinDistance(Vec3 pos) const {
  // With nothing listed this stays at the maximum, so the first spot drawn is accepted.
  float nearest = std::numeric_limits<float>::max();
  for (const auto& listed : script_MovingObjectController->GetListGO()) {
    if (!listed) continue;
    const Vec3 at = listed->Position();
    nearest = std::min(nearest, std::hypot(at.x - pos.x, at.y - pos.y));
  }
  return nearest;
}

TortoiseBucketObject& TortoiseBucketController::getBucketObject() {
  // Entries at the front whose object is gone are dropped before one is reused.
  while (!list_BucketObjects.empty() && !list_BucketObjects.front())
    list_BucketObjects.erase(list_BucketObjects.begin());
  TortoiseBucketObject* thing = nullptr;
  if (!list_BucketObjects.empty()) {
    thing = list_BucketObjects.front().Get();
    list_BucketObjects.erase(list_BucketObjects.begin());
  } else {
    thing = &Instantiate<TortoiseBucketObject>(prefab_BucketObject);
    thing->Object().SetParent(Object());
    thing->bucketController = *this;
  }
  thing->Object().SetActive(true);
  // A used thing was shrunk to a quarter in its bucket. Show takes the present scale as its
  // target, so without this reset the thing would come back small.
  thing->Object().SetLocalScale({1, 1, 1});
  return *thing;
}

void TortoiseBucketController::setBucketObject(TortoiseBucketObject& obj) {
  obj.Object().SetActive(false);
  list_BucketObjects.push_back(obj);
}

Vec3 TortoiseBucketController::OnMovePosition(Vec3 pos) { return ClampToView(pos); }

void TortoiseBucketController::OnMouseDown() {
  // A thing caught while falling stops its move, or the tween would go on pulling it away from the
  // finger. Its growth is a scale tween and is left to finish.
  if (SceneObject* held = script_MovingObjectController->GetMoveObject())
    tween::Stop(*held, tween::Kind::Move);
}

void TortoiseBucketController::OnMouseUp() {
  SceneObject* held = script_MovingObjectController->GetMoveObject();
  if (!held) return;
  // Let go before the outcome is decided, so no branch below leaves the thing held.
  script_MovingObjectController->SetMovingObjectNull();
  auto* thing = held->Get<TortoiseBucketObject>();
  if (!thing) return;
  // The first bucket in reach decides, right or wrong; the others are not asked.
  for (const auto& bucket : list_Buckets) {
    if (!bucket || !bucket->CheckObjectPosition(*thing)) continue;
    auto& mother = *script_Sea_Animals_TortoiseAnimation;
    if (bucket->CheckObjectType(*thing)) {
      mother.Happy();
      mother.Normal(kMoodTime);
      // Taken off the list before the count below, so that a count of 0 means this was the last
      // thing of the batch. A wrongly placed thing stays listed and can be tried again.
      script_MovingObjectController->RemoveObjectFromList(thing->Object());
      bucket->AddObject(*thing);
      PlayVoice(VOICE_TYPE::TRUE);
      if (script_MovingObjectController->GetObjectGOCount() == 0)
        Invoke(&TortoiseBucketController::GenerateBucketObjects, kNextBatchAfter);
      return;
    }
    PlaySound(SOUND_TYPE::FALSE);
    PlayVoice(VOICE_TYPE::FALSE);
    mother.Sad();
    mother.Normal(kMoodTime);
    thing->Fall();
    return;
  }
  thing->Fall();
}

void TortoiseBucketController::HideBuckets() {
  for (int i = 0; i < std::ssize(list_Buckets); ++i) {
    if (list_Buckets[i]) list_Buckets[i]->Hide(kHideStagger * static_cast<float>(i));
  }
  // Waits for the last bucket's delay and its flight: three buckets take 2 * 0.25 + 1 = 1.5
  // seconds.
  Invoke(&TortoiseBucketController::HideBucketsComplete,
         static_cast<float>(std::ssize(list_Buckets) - 1) * kHideStagger + kHideTime);
}

}  // namespace pip
