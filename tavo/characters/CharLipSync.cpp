// The lip-sync side of Char: the mouth sprite and the shape the parameter engine writes.

#include "engine/render/SpriteRenderer.h"
#include "tavo/characters/Char.h"

namespace Tavo {

int Char::MouthFrameFor(LipSyncShape shape, int spriteCount) {
    if (spriteCount <= 0)
        return -1;
    const int index = static_cast<int>(shape);
    if (index < spriteCount)
        return index;
    return spriteCount > 1 ? 1 : 0;
}

void Char::SetLipSyncShape(LipSyncShape shape) {
    lipSyncShape_ = shape;
    Engine::SceneObject* mouth = mouthObject.Get();
    const int frame = MouthFrameFor(shape, static_cast<int>(mouthSprites.size()));
    if (!mouth || frame < 0)
        return;
    if (auto* renderer = mouth->GetComponent<Engine::SpriteRenderer>())
        renderer->SetSprite(mouthSprites[static_cast<std::size_t>(frame)].Get());
}

void Char::StopSpeaking() {
    isTalking = false;
    SetLipSyncShape(LipSyncShape::Rest);
}

}  // namespace Tavo
