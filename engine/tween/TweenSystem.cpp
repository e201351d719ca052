/*
 * Owns the playing tweens and moves them forward with the clock. Play, Step and a completing Kill
 * all go through Advance, the one place that calls GoTo. Tween callbacks may play or kill tweens
 * in the middle of this, so entries are found again by id after each call, and busy_ counts the
 * work in progress. While it is above 0, Drop only marks entries as killed; the outermost call
 * removes them with Compact.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tweens.h"

namespace Engine {

TweenSystem::TweenSystem(const Clock& clock) : clock_(clock) {}

TweenSystem::~TweenSystem() {
    // Another system may have become current since; it must stay in place.
    if (Tweens::Current() == this)
        Tweens::SetCurrent(nullptr);
}

// The pointer holds only until entries_ grows or is compacted, so callers look it up again after
// running callbacks.
TweenSystem::Entry* TweenSystem::FindEntry(std::uint64_t id) {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : &entries_[found->second];
}

TweenId TweenSystem::Play(std::unique_ptr<Tween> tween) {
    if (!tween) {
        Log::Warning("An empty tween cannot be played");
        return {};
    }
    const std::uint64_t id = nextId_++;
    // Read now, because the tween is moved into its entry before the value is needed.
    const bool beginsNow = tween->Delay() <= 0;
    Entry entry;
    entry.id = id;
    entry.tween = std::move(tween);
    entry.playedFrame = clock_.FrameCount();
    entries_.push_back(std::move(entry));
    byId_[id] = entries_.size() - 1;
    // A tween without a delay takes its start value and renders at once. It may even finish here,
    // in which case the returned id no longer finds anything.
    if (beginsNow)
        Advance(id, 0.0);
    return TweenId{id};
}

void TweenSystem::Advance(std::uint64_t id, double elapsed) {
    Entry* entry = FindEntry(id);
    if (!entry || entry->running)
        return;
    // The tween lives on the heap, so this pointer survives growth of entries_; the raised busy_
    // keeps Compact from destroying it while GoTo runs, even if its own callback kills it.
    Tween* tween = entry->tween.get();
    entry->running = true;
    ++busy_;
    bool done = tween->GoTo(elapsed);
    // Callbacks may have played tweens (moving the entries) or asked for this one's end.
    entry = FindEntry(id);
    // Kill with complete, called from the tween's own callback, only sets this flag; the jump to
    // the end happens here, after the first GoTo has returned.
    if (entry && entry->completeRequested && !done)
        done = tween->GoTo(tween->TotalLength());
    --busy_;
    entry = FindEntry(id);
    if (!entry) {
        // Killed from its own callback: its entry is already marked.
        if (busy_ == 0)
            Compact();
        return;
    }
    entry->running = false;
    if (done)
        Drop(*entry);
}

bool TweenSystem::Kill(TweenId id, bool complete) {
    Entry* entry = FindEntry(id.value);
    if (!entry)
        return false;
    if (!complete) {
        Drop(*entry);
        return true;
    }
    if (entry->running) {
        entry->completeRequested = true;
        return true;
    }
    Tween* tween = entry->tween.get();
    // Adding the elapsed time keeps the target at or past the end: length 3 with 1 elapsed asks
    // for 4. For a tween that loops forever it is infinite, which GoTo treats as the end.
    Advance(id.value, tween->TotalLength() + tween->Elapsed());
    return true;
}

int TweenSystem::KillAll(const EngineObject* owner, bool complete) {
    // Ids are gathered first because killing runs callbacks that can change entries_. A tween
    // already ended by an earlier one's callback makes Kill return false and is not counted.
    std::vector<std::uint64_t> ids;
    for (const Entry& entry : entries_) {
        if (!entry.killed && entry.tween->Owner().IsOwnedBy(owner))
            ids.push_back(entry.id);
    }
    int killed = 0;
    ++busy_;  // one compaction at the end rather than one per tween
    for (const std::uint64_t id : ids)
        killed += Kill(TweenId{id}, complete) ? 1 : 0;
    --busy_;
    if (needsCompaction_ && busy_ == 0)
        Compact();
    return killed;
}

bool TweenSystem::IsPlaying(TweenId id) const {
    return byId_.contains(id.value);
}

const Tween* TweenSystem::Find(TweenId id) const {
    const auto found = byId_.find(id.value);
    return found == byId_.end() ? nullptr : entries_[found->second].tween.get();
}

void TweenSystem::Drop(Entry& entry) {
    if (entry.killed)
        return;
    entry.killed = true;
    // The id stops being found at once, even while the entry waits for removal. When nothing is
    // busy, Compact destroys the entry, so callers must not use the reference afterwards.
    byId_.erase(entry.id);
    if (busy_ == 0)
        Compact();
    else
        needsCompaction_ = true;
}

void TweenSystem::Compact() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.killed; });
    // Removal shifts later entries down, so the indices are rebuilt: with ids 5, 6, 7 and 6
    // killed, 7 moves from index 2 to 1. Run this only while busy_ is 0, as Step relies on stable
    // indices.
    byId_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i)
        byId_[entries_[i].id] = i;
    needsCompaction_ = false;
}

void TweenSystem::Step() {
    const std::int64_t frame = clock_.FrameCount();
    const double gameDelta = clock_.DeltaTime();
    const double realDelta = clock_.UnscaledDeltaTime();
    ++busy_;
    // Index loop over the tweens present at the start: those played meanwhile wait for the next
    // Step, and the vector may grow, so no reference is kept across a tween's callbacks.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        if (entry.killed || entry.running)
            continue;
        // Tested before the frame check, so a tween whose target is gone is dropped even in the
        // frame it was played.
        if (!entry.tween->IsTargetAlive()) {
            Drop(entry);
            continue;
        }
        // Play already handled time 0 in this frame; adding the frame's delta now would start the
        // tween one step ahead.
        if (entry.playedFrame == frame)
            continue;
        const Tween& tween = *entry.tween;
        const double delta = tween.UpdateKind() == TimeKind::Game ? gameDelta : realDelta;
        Advance(entry.id, tween.Elapsed() + delta);
    }
    --busy_;
    if (needsCompaction_ && busy_ == 0)
        Compact();
}

}  // namespace Engine
