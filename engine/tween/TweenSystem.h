#pragma once
// Plays tweens: owns every tween given to Play and advances them once per frame. The runtime owns
// one and runs Step in the after-update phase, after the tasks and delayed calls (see Runtime.h);
// components reach it through Tweens::Current() (Tweens.h).
//
// Per frame (Step): each playing tween whose owner is gone is dropped without callbacks; the others
// advance by the frame's delta on their clock (real time by default, or game time), except those
// played during this frame, whose time starts with the next one. Tweens played from a callback
// during Step take part from the next Step. Completed and killed tweens are dropped.
//
// Play begins a tween without a delay at once: it takes its start value and writes it, and a tween
// whose whole length (delay and duration) is 0 completes inside Play, callbacks included.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

class Clock;

struct TweenId {
    std::uint64_t value = 0;
    bool IsValid() const { return value != 0; }
    friend bool operator==(TweenId, TweenId) = default;
};

class TweenSystem {
public:
    // The clock must outlive the system.
    explicit TweenSystem(const Clock& clock);
    // Drops every tween without callbacks; a current system stops being current.
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // Takes the tween over and plays it. An empty tween is reported and gives an invalid id. The id
    // of a tween that completed inside Play is valid but no longer playing.
    TweenId Play(std::unique_ptr<Tween> tween);

    // Stops a playing tween: with `complete`, it first jumps to its end (writing the end value and
    // running its callbacks). True if it was playing. Safe from the tween's own callbacks.
    bool Kill(TweenId id, bool complete = false);
    // Kills every playing tween owned by `owner`; returns how many.
    int KillAll(const EngineObject* owner, bool complete = false);

    bool IsPlaying(TweenId id) const;
    // The playing tween, for reading its state; nullptr when it is not playing.
    const Tween* Find(TweenId id) const;
    std::size_t Count() const { return byId_.size(); }

    void Step();

private:
    struct Entry {
        std::uint64_t id = 0;
        std::unique_ptr<Tween> tween;
        std::int64_t playedFrame = 0;
        bool killed = false;
        bool running = false;  // its callbacks are on the stack
        bool completeRequested = false;
    };

    Entry* FindEntry(std::uint64_t id);
    // Moves the tween to `elapsed` and drops it once complete.
    void Advance(std::uint64_t id, double elapsed);
    void Drop(Entry& entry);
    void Compact();

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::unordered_map<std::uint64_t, std::size_t> byId_;  // id -> index in entries_
    std::uint64_t nextId_ = 1;
    int busy_ = 0;  // > 0 while Step or a tween runs: removals wait for the compaction
    bool needsCompaction_ = false;
};

}  // namespace Engine
