#pragma once
// Tweens of the engine's common targets. Each is owned by its target (a scene object or a
// component), so it dies with it, and is returned unplayed for further settings:
//
//     auto slide = TweenTo::AnchoredPosition(rect, {0, rect.GetSize().y}, 0.5);
//     slide->SetRelative().SetEase(Ease::OutBounce).OnComplete([] { ... });
//     tweens.Play(std::move(slide));
//
// Rotations move Euler angles (degrees) one by one, so an end of 720 about z turns twice; a
// relative rotation adds to the angles the object has when the tween begins. Scalar targets
// (alphas, material floats) are floats; colours move every channel.

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/ValueTween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Material;
class RectTransform;
class Renderer;
class SceneObject;
class SpriteRenderer;

namespace TweenTo {

std::unique_ptr<ValueTween<Vector3>> LocalPosition(SceneObject& object, const Vector3& to, double duration);
std::unique_ptr<ValueTween<Vector3>> Position(SceneObject& object, const Vector3& to, double duration);
std::unique_ptr<ValueTween<Vector3>> LocalScale(SceneObject& object, const Vector3& to, double duration);
std::unique_ptr<ValueTween<Vector3>> LocalRotation(SceneObject& object, const Vector3& eulerDegrees,
                                                   double duration);
std::unique_ptr<ValueTween<Vector2>> AnchoredPosition(RectTransform& rect, const Vector2& to,
                                                      double duration);
std::unique_ptr<ValueTween<float>> Alpha(CanvasGroup& group, float to, double duration);
std::unique_ptr<ValueTween<float>> Alpha(SpriteRenderer& sprite, float to, double duration);
std::unique_ptr<ValueTween<Color>> Tint(SpriteRenderer& sprite, const Color& to, double duration);
// A user-interface graphic's colour alpha, or whole colour (images, texts).
std::unique_ptr<ValueTween<float>> Alpha(Graphic& graphic, float to, double duration);
std::unique_ptr<ValueTween<Color>> Tint(Graphic& graphic, const Color& to, double duration);
// A named float of the renderer's own material copy (Renderer::GetMaterial), e.g. "_Distortion".
std::unique_ptr<ValueTween<float>> MaterialFloat(Renderer& renderer, std::string property, float to,
                                                 double duration);
// A named float of a material asset itself (every user of the asset sees it).
std::unique_ptr<ValueTween<float>> MaterialFloat(Material& material, std::string property, float to,
                                                 double duration);

// Moves with `jumps` hops of `height` (see JumpTween): of the local position, or of the anchored
// position of a user-interface element.
std::unique_ptr<JumpTween<Vector3>> LocalJump(SceneObject& object, const Vector3& to, float height, int jumps,
                                              double duration);
std::unique_ptr<JumpTween<Vector2>> AnchoredJump(RectTransform& rect, const Vector2& to, float height,
                                                 int jumps, double duration);

// Any float reached through a getter and a setter, owned by `owner`.
std::unique_ptr<ValueTween<float>> Float(WorkOwner owner, std::function<float()> get,
                                         std::function<void(const float&)> set, float to, double duration);

}  // namespace TweenTo

}  // namespace Engine
