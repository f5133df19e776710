#pragma once
// Calls into the code that hosts the game on its platform (on a phone, the
// app's own activity) and that code's answers.
//
// A call is a method name with text arguments, handed to the host, which
// runs it later on a thread of its own; nothing comes back from the call
// itself. The host answers, when it answers, with a text message addressed
// to a scene object by name. Answers may arrive on any thread: they wait in
// a queue until the world's next frame delivers them on the main thread,
// after the Start pass and before the updates, through
// GameObject::SendMessage. An answer for an object that is not there (or
// not active) is dropped and logged.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

struct NativeCall {
    std::string method;
    std::vector<std::string> args;
};

class NativeHost {
public:
    virtual ~NativeHost() = default;
    // Hands the call over and returns at once: empty when it was taken, else
    // why it could not be.
    virtual std::string Post(const NativeCall& call) = 0;
};

class NativeCalls {
public:
    static void SetHost(std::shared_ptr<NativeHost> host);
    static std::shared_ptr<NativeHost> Host();
    // Empty when the host took the call; the reason otherwise (also when
    // there is no host at all).
    static std::string Post(const NativeCall& call);

    // Any thread.
    static void Answer(std::string object, std::string method, std::string text);
    static std::size_t Pending();
    // Main thread, once a frame (the world does it); answers queued while
    // delivering wait for the next frame.
    static void Deliver(World& world);

    // Drops the host and every waiting answer.
    static void Reset();
};

}  // namespace engine
