/*
 * Runs routines and delayed calls from the frame clock, a pass at a time. Each await notes in the
 * routine's promise what it waits for and in which frame; CoroutineRunner::Tick follows the child
 * links to the innermost routine, asks Ready and resumes it. User code may start, stop or cancel
 * things in the middle of a pass, so those requests set flags or go to mAdded, and the main list
 * keeps its size and order until the pass ends. Collect then merges the newcomers and frees the
 * stopped frames; DelayedCalls does the like at the end of its own Tick.
 */
#include "engine/core/Coroutine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// An exception that leaves a routine ends the program; it never reaches the code that resumed it.
void Coroutine::promise_type::unhandled_exception() {
    Log::Error("Unhandled exception in a routine");
    std::terminate();
}

namespace {
// The frame number lets Ready refuse to resume a routine in the same frame it began to wait.
void Mark(Coroutine::promise_type& p, Coroutine::Wait w) {
    p.wait = w;
    p.frame = Time::FrameCount();
}
}  // namespace

// The time counts from the await: at 10.0 a wait of 2 seconds ends with the first pass at or after
// 12.0. This one follows TimeSinceStart, the next the unscaled clock.
std::suspend_always Coroutine::promise_type::await_transform(WaitForSeconds w) {
    Mark(*this, Wait::Seconds);
    until = Time::TimeSinceStart() + w.seconds;
    return {};
}
std::suspend_always Coroutine::promise_type::await_transform(WaitForSecondsRealtime w) {
    Mark(*this, Wait::RealSeconds);
    until = Time::UnscaledTimeSinceStart() + w.seconds;
    return {};
}
std::suspend_always Coroutine::promise_type::await_transform(NextFrame) {
    Mark(*this, Wait::NextFrame);
    return {};
}
std::suspend_always Coroutine::promise_type::await_transform(WaitForEndOfFrame) {
    Mark(*this, Wait::EndOfFrame);
    return {};
}
std::suspend_always Coroutine::promise_type::await_transform(WaitUntil w) {
    Mark(*this, Wait::Until);
    // Moved into the promise because the parameter is gone before the condition is first checked.
    condition = std::move(w.condition);
    return {};
}
std::suspend_always Coroutine::promise_type::await_transform(WaitWhile w) {
    Mark(*this, Wait::While);
    condition = std::move(w.condition);
    return {};
}

// Release gives up the handle, so the awaiter, and later the parent's promise, has to destroy the
// child's frame.
Coroutine::promise_type::ChildAwaiter Coroutine::promise_type::await_transform(Coroutine&& routine) {
    return ChildAwaiter{this, routine.Release()};
}

// The child runs at once, within its parent's turn, up to its first wait. Only if it is still
// unfinished is it linked to the parent and the parent suspended; returning false lets the parent
// go straight on, as it does for an empty child.
bool Coroutine::promise_type::ChildAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    if (!child) return false;
    child.resume();
    if (child.done()) {
        child.destroy();
        return false;  // finished at once: carry on without a frame's wait
    }
    parent->child = child;
    Mark(*parent, Wait::Child);
    return true;
}

// Frees a child still being waited for, and through its promise the whole chain below, so
// destroying the root is enough.
Coroutine::promise_type::~promise_type() {
    if (child) child.destroy();
}

Coroutine& Coroutine::operator=(Coroutine&& o) noexcept {
    if (this != &o) {
        if (mHandle) mHandle.destroy();
        mHandle = std::exchange(o.mHandle, {});
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (mHandle) mHandle.destroy();
}

// ---------------------------------------------------------------------------

CoroutineRunner::~CoroutineRunner() { Clear(); }

// Runs the routine up to its first wait before returning. An empty routine, or one that finishes
// in that first stretch, is never listed and gives 0.
std::uint64_t CoroutineRunner::Start(const void* owner, Coroutine routine, std::string name) {
    Coroutine::Handle h = routine.Release();
    if (!h) return 0;
    h.resume();
    if (h.done()) {
        h.destroy();
        return 0;
    }
    const std::uint64_t id = mNextId++;
    Entry e{id, owner, std::move(name), h};
    if (mTicking > 0)
        mAdded.push_back(std::move(e));
    else
        mEntries.push_back(std::move(e));
    return id;
}

// Only marks the entry; Collect does nothing during a pass, so a routine can stop itself without
// its frame being freed under it.
void CoroutineRunner::Stop(std::uint64_t id) {
    for (auto* list : {&mEntries, &mAdded})
        for (auto& e : *list)
            if (e.id == id) e.stopped = true;
    Collect();
}

void CoroutineRunner::Stop(const void* owner, std::string_view name) {
    for (auto* list : {&mEntries, &mAdded})
        for (auto& e : *list)
            if (e.owner == owner && e.name == name) e.stopped = true;
    Collect();
}

void CoroutineRunner::StopAll(const void* owner) {
    for (auto* list : {&mEntries, &mAdded})
        for (auto& e : *list)
            if (e.owner == owner) e.stopped = true;
    Collect();
}

// A stopped routine counts as gone even while its frame still waits to be freed.
bool CoroutineRunner::IsRunning(std::uint64_t id) const {
    for (const auto* list : {&mEntries, &mAdded})
        for (const auto& e : *list)
            if (e.id == id && !e.stopped) return true;
    return false;
}

int CoroutineRunner::CountFor(const void* owner) const {
    int n = 0;
    for (const auto* list : {&mEntries, &mAdded})
        for (const auto& e : *list)
            if (e.owner == owner && !e.stopped) ++n;
    return n;
}

bool CoroutineRunner::Ready(const Coroutine::promise_type& p, Phase phase) const {
    using W = Coroutine::Wait;
    // End-of-frame waits belong to this phase alone and skip the frame check below, so one begun
    // in frame 7 can finish at the end of frame 7.
    if (phase == Phase::EndOfFrame) return p.wait == W::EndOfFrame;
    if (p.wait == W::EndOfFrame) return false;
    // A wait begun in frame 7 is looked at from frame 8 on, even for zero seconds or a condition
    // that already holds.
    if (Time::FrameCount() <= p.frame) return false;
    switch (p.wait) {
        case W::None:
        case W::NextFrame:
            return true;
        case W::Seconds:
            return Time::TimeSinceStart() >= p.until;
        case W::RealSeconds:
            return Time::UnscaledTimeSinceStart() >= p.until;
        case W::Until:
            // An empty condition counts as met, so the routine isn't stuck for good.
            return !p.condition || p.condition();
        case W::While:
            return !p.condition || !p.condition();
        default:
            return false;
    }
}

// mTicking is a count rather than a flag, as Collect raises it too. Entries are reached by index,
// and the list can't grow here because Start puts new ones in mAdded.
void CoroutineRunner::Tick(Phase phase) {
    ++mTicking;
    // Only the routines present at the start of the pass take part in it.
    const std::size_t count = mEntries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // An entry may have been stopped by a routine that ran earlier in this same pass.
        if (mEntries[i].stopped) continue;
        const Coroutine::Handle root = mEntries[i].handle;
        // Find the innermost routine that is waiting.
        Coroutine::Handle h = root;
        while (h.promise().child) h = h.promise().child;
        if (!Ready(h.promise(), phase)) continue;
        h.resume();
        // A finished child hands control back to its parent at once.
        while (!mEntries[i].stopped && h.done() && h != root) {
            // Promises link only downwards, so the parent is found by walking from the root. With
            // root, A and B in a chain, B's end resumes A, and if A finishes too, the loop goes on
            // to the root. A stop made meanwhile breaks it off.
            Coroutine::Handle parent = root;
            while (parent.promise().child != h) parent = parent.promise().child;
            parent.promise().child.destroy();
            // Cleared before the parent resumes: it may await another child, and a stale link
            // would be freed a second time with the parent.
            parent.promise().child = {};
            parent.resume();
            h = parent;
        }
        if (root.done()) mEntries[i].stopped = true;
    }
    --mTicking;
    Collect();
}

void CoroutineRunner::Collect() {
    if (mTicking > 0) return;
    // The partition is stable so that the remaining routines keep running in the order they were
    // started.
    auto dead = std::stable_partition(mEntries.begin(), mEntries.end(), [](const Entry& e) { return !e.stopped; });
    std::vector<Coroutine::Handle> toFree;
    for (auto it = dead; it != mEntries.end(); ++it) toFree.push_back(it->handle);
    mEntries.erase(dead, mEntries.end());
    for (auto& e : mAdded) {
        if (e.stopped)
            toFree.push_back(e.handle);
        else
            mEntries.push_back(std::move(e));
    }
    mAdded.clear();
    // Freeing a frame may destroy objects that stop routines; keep it last.
    ++mTicking;
    // Destructors in a frame may call Start or Stop. With the count raised, a Stop just marks and
    // a Start goes to mAdded, which the last line then picks up by collecting once more.
    for (auto h : toFree) h.destroy();
    --mTicking;
    if (!mAdded.empty()) Collect();
}

// Goes through the flags like any stop, so when called during a pass it leaves the freeing to the
// end of that pass.
void CoroutineRunner::Clear() {
    for (auto& e : mEntries) e.stopped = true;
    for (auto& e : mAdded) e.stopped = true;
    Collect();
}

// ---------------------------------------------------------------------------

void DelayedCalls::Add(const void* owner, std::string name, float delay, float repeatRate, std::function<void()> call) {
    // A negative delay counts as zero. The repeat rate is kept as given, and zero or less means a
    // single call.
    Entry e{owner, std::move(name), Time::TimeSinceStart() + std::max(0.0f, delay), repeatRate, std::move(call)};
    if (mTicking > 0)
        mAdded.push_back(std::move(e));
    else
        mEntries.push_back(std::move(e));
}

// The entry stays in its list until the end of the next Tick, but IsPending no longer counts it.
void DelayedCalls::Cancel(const void* owner) {
    for (auto* list : {&mEntries, &mAdded})
        for (auto& e : *list)
            if (e.owner == owner) e.cancelled = true;
}

void DelayedCalls::Cancel(const void* owner, std::string_view name) {
    for (auto* list : {&mEntries, &mAdded})
        for (auto& e : *list)
            if (e.owner == owner && e.name == name) e.cancelled = true;
}

bool DelayedCalls::IsPending(const void* owner, std::string_view name) const {
    for (const auto* list : {&mEntries, &mAdded})
        for (const auto& e : *list)
            if (!e.cancelled && e.owner == owner && e.name == name) return true;
    return false;
}

bool DelayedCalls::IsPending(const void* owner) const {
    for (const auto* list : {&mEntries, &mAdded})
        for (const auto& e : *list)
            if (!e.cancelled && e.owner == owner) return true;
    return false;
}

void DelayedCalls::Tick() {
    ++mTicking;
    const double now = Time::TimeSinceStart();
    const std::size_t count = mEntries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (mEntries[i].cancelled || mEntries[i].due > now) continue;
        // The entry is settled before its call runs, so a repeating call can cancel itself and a
        // single one is no longer pending inside its own call. The next time is counted from the
        // due time: due at 1.0 with rate 0.5 and run at 2.2, it is next due at 1.5 and runs again
        // in the following pass.
        if (mEntries[i].repeat > 0.0f)
            mEntries[i].due += mEntries[i].repeat;
        else
            mEntries[i].cancelled = true;
        auto call = mEntries[i].call;  // the call may cancel or add others
        if (call) call();
    }
    --mTicking;
    std::erase_if(mEntries, [](const Entry& e) { return e.cancelled; });
    for (auto& e : mAdded)
        if (!e.cancelled) mEntries.push_back(std::move(e));
    mAdded.clear();
}

void DelayedCalls::Clear() {
    mEntries.clear();
    mAdded.clear();
}

}  // namespace engine
