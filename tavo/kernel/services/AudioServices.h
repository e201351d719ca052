#pragma once
// What the kernel calls on the audio subsystem (tavo/audio).

namespace Tavo {

struct MainData;

// A registered Sound.
class ISound {
public:
    virtual ~ISound() = default;
    virtual void _Update() = 0;
    // Recomputes its maximum volume (speech lowers the others).
    virtual void SetMaxVolume() = 0;
};

// The music and ambience engines, as far as the main save record goes.
class ISoundtrack {
public:
    virtual ~ISoundtrack() = default;
    virtual void SaveMainData(MainData& mainData) = 0;
    virtual void LoadMainData(const MainData& mainData) = 0;
};

}  // namespace Tavo
