#pragma once
// Routines that wait across frames, written as C++20 coroutines:
//
//   engine::Coroutine Bidder::Run() {
//       co_await engine::WaitForSeconds(1.5f);      // scaled time
//       co_await engine::NextFrame();               // the next frame
//       co_await engine::WaitUntil([&] { return mReady; });
//       co_await OtherRoutine();                    // runs it to the end first
//   }
//
// A routine runs at once up to its first wait (like a call), then resumes in
// the coroutine phase of a later frame, after the updates. WaitForEndOfFrame
// resumes at the end of the same frame. Nothing resumes in the frame in which
// it began to wait, except the end-of-frame wait.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// With constructors rather than as bare aggregates, so WaitUntil(...) with
// parentheses builds with clang++ 14 too (it lacks C++20's parenthesised
// aggregate initialisation, which g++ accepts).
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
};

class Coroutine {
public:
    enum class Wait { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until, While, Child };

    struct promise_type {
        Wait wait = Wait::None;
        double until = 0.0;
        long long frame = 0;
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> child;

        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);

        struct ChildAwaiter {
            promise_type* parent;
            std::coroutine_handle<promise_type> child;
            bool await_ready() const noexcept { return false; }
            bool await_suspend(std::coroutine_handle<>) noexcept;
            void await_resume() noexcept {}
        };
        ChildAwaiter await_transform(Coroutine&& routine);
        ~promise_type();
    };

    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : mHandle(h) {}
    Coroutine(Coroutine&& o) noexcept : mHandle(std::exchange(o.mHandle, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    bool Valid() const { return static_cast<bool>(mHandle); }
    bool Done() const { return !mHandle || mHandle.done(); }
    Handle Release() { return std::exchange(mHandle, {}); }

private:
    Handle mHandle;
};

// Runs routines and delayed calls for their owners (opaque keys: the world
// passes its behaviours). Starting and stopping from inside a routine is safe;
// stopped routines are freed after the current pass.
class CoroutineRunner {
public:
    enum class Phase { Update, EndOfFrame };

    CoroutineRunner() = default;
    CoroutineRunner(const CoroutineRunner&) = delete;
    CoroutineRunner& operator=(const CoroutineRunner&) = delete;
    ~CoroutineRunner();

    // Runs the routine up to its first wait; returns 0 when it finished there.
    std::uint64_t Start(const void* owner, Coroutine routine, std::string name = {});
    void Stop(std::uint64_t id);
    void Stop(const void* owner, std::string_view name);
    void StopAll(const void* owner);
    bool IsRunning(std::uint64_t id) const;
    int CountFor(const void* owner) const;
    void Tick(Phase phase);
    void Clear();

private:
    struct Entry {
        std::uint64_t id;
        const void* owner;
        std::string name;
        Coroutine::Handle handle;
        bool stopped = false;
    };
    bool Ready(const Coroutine::promise_type& p, Phase phase) const;
    void Collect();

    std::vector<Entry> mEntries;
    std::vector<Entry> mAdded;
    std::uint64_t mNextId = 1;
    int mTicking = 0;
};

// Calls that run once (or repeatedly) after a delay of scaled time.
class DelayedCalls {
public:
    void Add(const void* owner, std::string name, float delay, float repeatRate, std::function<void()> call);
    void Cancel(const void* owner);
    void Cancel(const void* owner, std::string_view name);
    bool IsPending(const void* owner, std::string_view name) const;
    bool IsPending(const void* owner) const;
    void Tick();
    void Clear();

private:
    struct Entry {
        const void* owner;
        std::string name;
        double due;
        float repeat;  // <= 0: once
        std::function<void()> call;
        bool cancelled = false;
    };
    std::vector<Entry> mEntries;
    std::vector<Entry> mAdded;
    int mTicking = 0;
};

}  // namespace engine
