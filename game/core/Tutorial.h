#pragma once
// The guided tutorial. Only its running flag is here so far: the order
// list, the auctions and the screens ask it which of their rules apply.

namespace game {

class Tutorial {
public:
    // The guided tutorial is running.
    static inline bool mActive = false;
};

}  // namespace game
