#pragma once
// Stored callbacks (`on…` fields) are run through a copy: the handler may
// replace the very callback that is running it, or destroy its owner, and
// the call still ends cleanly. An empty callback does nothing; one that
// answers a question answers its type's default (false, 0, null).

#include <functional>
#include <utility>

namespace engine {

template <class R, class... Args, class... Passed>
R Run(const std::function<R(Args...)>& stored, Passed&&... args) {
    if (!stored) return R();
    const std::function<R(Args...)> call = stored;
    return call(std::forward<Passed>(args)...);
}

}  // namespace engine
