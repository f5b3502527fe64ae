#pragma once

#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/sprite.h"
#include "framework/motion/moving_object_controller.h"
#include "framework/motion/object_size_getter.h"
#include "worlds/sea/turtle/turtle_animation.h"

// The turtle's second task: she throws three buckets onto the beach, for shells, starfish and stones, and in
// three batches the child sorts what lies on the sand into them.
namespace pip {

class TortoiseBucketController;
class TortoiseBucketObject;

class TortoiseBucket : public Component {
 public:
  enum class BUCKET_TYPE { shell = 0, star = 1, stone = 2 };
  static constexpr int kTypes = 3;
  // Also the beginning of the images' names; empty for a type that does not exist.
  static std::string TypeName(BUCKET_TYPE type);

  Ref<objectSizeGetter> script_objectSizeGetter;
  Ref<Sprite> spriteFront;
  Ref<Sprite> spriteBack;

  BUCKET_TYPE SelfType() const { return selfType; }
  // Shows the pictures of that kind.
  void SetSelfType(BUCKET_TYPE type);

  // Flies from where it is to there.
  void Show(Vec3 pos);
  void Hide(float delay);
  // Whether the thing lies over the bucket, or not far above it.
  bool CheckObjectPosition(const TortoiseBucketObject& objScript);
  bool CheckObjectType(const TortoiseBucketObject& objScript) const;
  // Takes the thing: it flies up over the bucket and drops in.
  void AddObject(TortoiseBucketObject& objScript);

 private:
  void OnHideComplete() { Object().SetActive(false); }
  void OnObjectMoveUpComplete(Ref<TortoiseBucketObject> objScript);
  void OnObjectMoveComplete(Ref<TortoiseBucketObject> objScript);

  BUCKET_TYPE selfType = BUCKET_TYPE::shell;
};

// A shell, a starfish or a stone on the sand.
class TortoiseBucketObject : public Component {
 public:
  static constexpr int kLooks = 5;

  Ref<Sprite> selfSprite;
  Ref<TortoiseBucketController> bucketController;

  TortoiseBucket::BUCKET_TYPE SelfType() const { return selfType; }
  // Shows that kind in one of its looks, from 1.
  void SetSelfType(TortoiseBucket::BUCKET_TYPE type, int look);

  // Pops up after the delay.
  void Show(float delay);
  // Back onto the sand: the higher it was let go, the lower it lands.
  void Fall();

 private:
  void OnShowComplete();

  TortoiseBucket::BUCKET_TYPE selfType = TortoiseBucket::BUCKET_TYPE::shell;
};

class TortoiseBucketController : public Component {
 public:
  using actionTortoiseBucketController = Callback<>;

  static constexpr int kBatches = 3;

  actionTortoiseBucketController OnTortoiseBucketComplete;  // the buckets have left after the last batch
  Template prefab_Bucket;
  Template prefab_BucketObject;
  Ref<Sea_Animals_TortoiseAnimation> script_Sea_Animals_TortoiseAnimation;
  Ref<MovingObjectController> script_MovingObjectController;
  std::vector<Ref<TortoiseBucket>> list_Buckets;              // in the order thrown
  std::vector<Ref<TortoiseBucketObject>> list_BucketObjects;  // sorted, and free to use again
  int generation_Count = 0;

  // Once only.
  void ShowBuckets();
  void OnMouseUp();
  // A thing that is picked up as it falls stops falling.
  void OnMouseDown();
  Vec3 OnMovePosition(Vec3 pos);
  TortoiseBucketObject& getBucketObject();
  void setBucketObject(TortoiseBucketObject& obj);
  // To the nearest thing that the child may drag, in the plane; the largest number when there is none.
  float GetMinDistance(Vec3 pos) const;
  // A place on the sand at least a thing's width from the others, or if there is none, the freest of many.
  Vec3 FreeSpot() const;

 private:
  void OnStart() override;
  void ShowBucket();
  TortoiseBucket::BUCKET_TYPE NewBucketType() const;
  void GenerateBucketObjects();
  void HideBuckets();
  void HideBucketsComplete() { OnTortoiseBucketComplete(); }
};

}  // namespace pip
